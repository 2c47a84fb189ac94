#pragma once
// The table window on a program folder of its own, for widget tests: the
// shipped data, quiet start-up notices, scripted answers to its questions,
// and plays without pauses (a test may give them back).

#include "desktop/platform/PausablePlay.h"
#include "desktop/table/frmMain.h"
#include "engine/core/ProgramFolder.h"
#include "engine/core/cHand.h"
#include "engine/core/cHands.h"
#include "engine/session/GameSession.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <deque>
#include <filesystem>
#include <memory>

namespace vd {

// A program folder with the shipped data and a settings file that keeps the
// start-up notices quiet.
struct ProgramHome {
    QTemporaryDir dir;
    explicit ProgramHome(const QString& extraSettings = {}) {
        const QByteArray sourceDir = qgetenv("VERDELLE_SOURCE_DIR");
        const std::filesystem::path root =
            sourceDir.isEmpty() ? std::filesystem::path(__FILE__).parent_path().parent_path().parent_path()
                                : std::filesystem::path(sourceDir.toStdString());
        const std::filesystem::path source = root / "data";
        std::filesystem::copy(source, dir.path().toStdString(), std::filesystem::copy_options::recursive);
        QFile settings(dir.filePath(QStringLiteral("Data/VDL.DAT")));
        settings.open(QIODevice::WriteOnly);
        settings.write(
            "[Options]\r\nDealSpeed=Fast\r\n[Messages]\r\nNoSoundCard=False\r\nNoCurrentPlayer=False\r\n"
            "Colors=False\r\n");
        settings.write(extraSettings.toUtf8());
    }
    ProgramFolder Folder() const { return ProgramFolder(dir.path().toStdString()); }
};

// The table window on a program folder, with scripted answers and no pauses.
struct TableWindow {
    ProgramHome home;
    std::unique_ptr<frmMain> window;
    std::deque<bool> answers;
    QStringList questions, boxes, messages;

    explicit TableWindow(const QString& extraSettings = {}, const std::string& stack = {}) : home(extraSettings) {
        frmMain::Options options;
        options.seed = 7;
        options.stackText = stack;
        window = std::make_unique<frmMain>(home.Folder(), options);
        QtTableView& view = window->view();
        view.askYesNo = [this](const QString&, const QString& text) {
            questions << text;
            if (answers.empty()) return false;
            const bool yes = answers.front();
            answers.pop_front();
            return yes;
        };
        view.messageBox = [this](const QString&, const QString& text, MessageIcon) { boxes << text; };
        view.messageWindow = [this](const std::string& text, int) {
            messages << QString::fromStdString(text);
            return false;
        };
        loaded = window->FormLoad();
        window->show();
        QVERIFY2(QTest::qWaitForWindowExposed(window.get()), "the table window shows");
        GameState& st = game().st;
        st.table.LongPause = st.table.MediumPause = st.table.ShortPause = 0;
        PausablePlay::SetInstant(true);
    }
    bool loaded = false;
    GameSession& game() { return window->game(); }
    GameState& st() { return window->game().st; }
    const frmMain::Controls& ui() { return window->Widgets(); }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(window.get(), key, modifiers);
    }
    void NewGame() { window->MenuAction(QStringLiteral("New Game"))->trigger(); }
    // A click at a point of the felt given in felt pixels, whatever the felt's scale.
    void ClickFelt(QPointF feltPoint, Qt::MouseButton button = Qt::LeftButton) {
        const QPoint at = (feltPoint * window->FeltScale()).toPoint();
        QTest::mouseClick(ui().picFelt, button, Qt::NoModifier, at);
    }
    // A point of a picture area given in picture pixels, as a point of the widget.
    static QPoint On(const PictureArea* area, QPointF picturePoint) { return (picturePoint * area->Scale()).toPoint(); }
    int CardsInHand(int n) {
        const cHand* hand = st().round.PlayerHands ? st().round.PlayerHands->Item(n) : nullptr;
        return hand ? hand->Count() : 0;
    }
};

}  // namespace vd
