#include "desktop/media/HelpKey.h"
#include "desktop/platform/WindowPlacement.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QShortcut>
#include <QWidget>
#include <algorithm>

#include "desktop/media/frmHelp.h"

namespace vd {

namespace {

QPointer<frmHelp>& TheHelpWindow() {
    static QPointer<frmHelp> window;
    return window;
}

// The help stays usable over a dialog open modally: it then belongs to that
// dialog, as Qt blocks every window but the dialog's own.
QWidget* HelpOwner(QWidget* from) {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    return from ? from->window() : nullptr;
}

// The first opening centres the help over the window it was asked from,
// within that screen's free area.
void PlaceOver(QWidget* help, QWidget* owner) {
    const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect free = screen->availableGeometry();
    // Whole on the screen with its frame: cut to the free area first.
    help->resize(help->size().boundedTo(free.size() - kWindowFrameRoom).expandedTo(help->minimumSize()));
    QRect place(QPoint(), help->size() + kWindowFrameRoom);
    place.moveCenter(owner ? owner->frameGeometry().center() : free.center());
    place.moveLeft(std::clamp(place.left(), free.left(), std::max(free.left(), free.right() - place.width())));
    place.moveTop(std::clamp(place.top(), free.top(), std::max(free.top(), free.bottom() - place.height())));
    help->move(place.topLeft());
}

}  // namespace

void InstallHelpKey(QWidget* window, HelpTopicId topic) {
    auto* key = new QShortcut(QKeySequence(Qt::Key_F1), window);
    key->setObjectName(QStringLiteral("HelpKey"));
    key->setContext(Qt::WindowShortcut);
    QObject::connect(key, &QShortcut::activated, window, [window, topic] { ShowHelp(topic, window); });
}

frmHelp* ShowHelp(HelpTopicId topic, QWidget* from) {
    QPointer<frmHelp>& window = TheHelpWindow();
    QWidget* owner = HelpOwner(from);
    if (!window) {
        const std::filesystem::path exeDir = QApplication::applicationDirPath().toStdString();
        window = new frmHelp(HelpFolder(exeDir), owner);
        window->setAttribute(Qt::WA_DeleteOnClose);
        PlaceOver(window, owner);
    } else {
        window->SetOwner(owner);
    }
    ShowHelp(*window, topic);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

frmHelp* HelpWindow() { return TheHelpWindow(); }

}  // namespace vd
