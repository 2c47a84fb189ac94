// The small windows and system services of the desktop: the message window
// and its "don't show" box, the splash, the about box, the colour picker, the
// error report box, web links and the system-information program. With
// VERDELLE_SHOTS_DIR set, the windows are also saved there as PNGs for a look
// by eye.

#include "desktop/media/SysInfo.h"
#include "desktop/media/frmAbout.h"
#include "desktop/media/frmColorPicker.h"
#include "desktop/media/frmMessage.h"
#include "desktop/media/frmSplash.h"
#include "desktop/media/frmSystemInfo.h"
#include "desktop/paint/TablePictures.h"
#include "desktop/platform/QtErrorReporter.h"
#include "desktop/platform/WebLinks.h"
#include "engine/core/RandomSource.h"
#include "engine/core/Version.h"
#include "engine/session/GameSession.h"
#include "support/RecordingPorts.h"
#include "support/WhenModal.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QtTest>
#include <functional>
#include <memory>

using namespace vd;

namespace {

// A program folder in a temporary directory, with its Data folder.
struct TempProgramFolder {
    // Drives the desktop's small windows through a game session or by building them directly, then
    // checks their texts, geometry, colours and side effects. DesktopGame puts a GameSession on a
    // temporary program folder, and its view sends message requests to the real frmMessage. Each
    // window that runs modally is inspected and closed by code handed to WhenModal before the call
    // that opens it, since that call does not return until the window closes. Data-driven slots
    // pair a _data function with QFETCH calls in column order. Web pages go through injected
    // WebPageServices, so no browser is started unless the desktop services are kept.
    QTemporaryDir dir;
    // Only the Data/Backgrounds folders are made and no picture files are put there, so the
    // windows fall back to their painted pictures.
    TempProgramFolder() { QDir(dir.path()).mkpath(QStringLiteral("Data/Backgrounds")); }
    // Builds a new ProgramFolder from the temporary path on each call. QTemporaryDir deletes the
    // folder when it is destroyed, so a TempProgramFolder must outlive every window given its
    // Folder().
    ProgramFolder Folder() const { return ProgramFolder(dir.path().toStdString()); }
};

// A game whose message window is the real one.
class MessageWindowView : public test::RecordingTableView {
public:
    // Null until DesktopGame sets it just after building the session. ShowMessageWindow
    // dereferences it, so no message may be shown before then.
    Game* game = nullptr;
    // Replaces the recording view's message hook, so ShowMessage and ShowOptionalMessage in the
    // session open the real window with no parent. The result is passed back unchanged.
    bool ShowMessageWindow(const std::string& text, int number) override {
        return vd::ShowMessageWindow(nullptr, *game, text, number);
    }
};

// Members are built in declaration order, so the folder, view, card library, reporter and random
// source all exist before the session that is given them, and the session is destroyed before
// them.
struct DesktopGame {
    TempProgramFolder home;
    MessageWindowView view;
    test::RecordingCardLibrary cards;
    QtErrorReporter errors;
    // A fixed seed, so every run of the session gets the same random sequence.
    Mt64RandomSource random{7};
    std::unique_ptr<GameSession> game;
    DesktopGame() {
        game = std::make_unique<GameSession>(Ports{view, cards, errors, random}, home.Folder());
        view.game = game.get();
        // plainMessage_hasNoBoxAndWritesNothing expects this title as the message window's title.
        game->st.Title = "Verdelle";
        game->st.options.ColorStatus = 65535;
        // Called after the state is set up. The settings tests later read the settings file at
        // ProgramSettings.Path().
        game->OpenSettingsStores();
    }
};

// Empty when the variable is unset, which turns SaveShot into a no-op.
QString ShotsDir() { return qEnvironmentVariable("VERDELLE_SHOTS_DIR"); }

// A failed save is recorded by QVERIFY, which then returns only from this helper, so the calling
// test carries on.
void SaveShot(QWidget& widget, const QString& name) {
    const QString dir = ShotsDir();
    if (dir.isEmpty()) return;
    QDir().mkpath(dir);
    QVERIFY(widget.grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png")));
}

// Long enough that the message label grows taller than the text area, as
// message_longTextScrollsWithItsShadow checks before it scrolls.
const QString kLongText = QStringLiteral(
    "Card counting keeps a running tally of the cards already seen. Low cards leaving the shoe "
    "help the player, high cards leaving it help the house. Divide the running count by the "
    "decks that remain to get the true count, and raise your bet as the true count climbs. "
    "Practise with the flash cards until the count comes without effort, then try it at the "
    "table with counting mode on. Remember that a good count only tells you when the odds lean "
    "your way; basic strategy still decides how each hand is played. Keep your bets within your "
    "stake, and stop when the session's limit is reached, whatever the count says.");

}  // namespace

class MediaWindows : public QObject {
    Q_OBJECT

private slots:
    // --- the message window ---------------------------------------------------

    void optionalNotice_recordsTheBoxUnderItsKey_data() {
        // Each row gives the message number, its key under Messages, whether the box is ticked,
        // whether the window closes by OK (true) or by Escape, and the value expected in settings.
        QTest::addColumn<int>("messageId");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("tick");
        QTest::addColumn<bool>("viaOk");
        QTest::addColumn<QString>("stored");
        // Ticked and OK stores "False", so the notice is not shown again. Unticked stores "True".
        QTest::newRow("ticked, OK: never again") << 5 << "NoCurrentPlayer" << true << true << "False";
        QTest::newRow("unticked, OK: still shown") << 4 << "NoSoundCard" << false << true << "True";
        QTest::newRow("colours notice ticked") << 2 << "Colors" << true << true << "False";
        // Only OK takes the box: closing the window otherwise leaves the notice on.
        QTest::newRow("ticked, closed by Escape") << 5 << "NoCurrentPlayer" << true << false << "True";
    }
    // A fresh DesktopGame per row, so the settings file starts absent and each row writes into an
    // empty store.
    void optionalNotice_recordsTheBoxUnderItsKey() {
        QFETCH(int, messageId);
        QFETCH(QString, key);
        QFETCH(bool, tick);
        QFETCH(bool, viaOk);
        QFETCH(QString, stored);
        DesktopGame desk;
        bool boxShown = false;
        // Reads the box's visibility before changing it, so the check at the end confirms that
        // optional notices show the box.
        WhenModal([&](QWidget* modal) {
            auto* window = qobject_cast<frmMessage*>(modal);
            QVERIFY(window);
            boxShown = window->DontShowBox()->isVisible();
            window->DontShowBox()->setChecked(tick);
            if (viaOk)
                QTest::mouseClick(window->OkButton(), Qt::LeftButton);
            else
                QTest::keyClick(window, Qt::Key_Escape);
        });
        // Does not return until the handler has closed the window with OK or Escape.
        desk.game->ShowOptionalMessage("A notice.", messageId);
        QVERIFY(boxShown);
        // In the Escape row the ticked box is ignored and "True" is still stored, so even a window
        // closed without OK leaves a setting behind.
        QCOMPARE(QString::fromStdString(desk.game->st.ProgramSettings.GetSetting("Messages", key.toStdString())),
                 stored);
        // Exactly one entry: the window itself writes nothing.
        const QString file = QString::fromStdString(desk.game->st.ProgramSettings.Path().string());
        // Opening must succeed in every row, including Escape, so the file is always written. The
        // count of "key=" in its raw text then proves there is a single line for the key.
        QFile settings(file);
        QVERIFY(settings.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(settings.readAll()).count(key + QLatin1Char('=')), 1);
    }

    void plainMessage_hasNoBoxAndWritesNothing() {
        DesktopGame desk;
        // Starts true so that a handler that never runs also fails the check below.
        bool boxShown = true;
        WhenModal([&](QWidget* modal) {
            auto* window = qobject_cast<frmMessage*>(modal);
            QVERIFY(window);
            boxShown = window->DontShowBox()->isVisible();
            // Only the text before the bar reaches the label. "First part|second part" shows
            // "First part".
            QCOMPARE(window->MessageLabel()->text(), QStringLiteral("First part"));
            QCOMPARE(window->windowTitle(), QStringLiteral("Verdelle"));
            QTest::keyClick(window, Qt::Key_Return);  // OK is the default button
        });
        // Blocks until the handler presses Return.
        desk.game->ShowMessage("First part|second part");
        QVERIFY(!boxShown);
        // The session's showing flag must be cleared again once the window returns.
        QVERIFY(!desk.game->st.MessageShowing);
        // A plain message creates no settings file at all.
        QVERIFY(!QFile::exists(QString::fromStdString(desk.game->st.ProgramSettings.Path().string())));
    }

    void message_textAndShadowCarryTheText() {
        TempProgramFolder home;
        // Built directly, with no parent, on a folder with no pictures.
        frmMessage window(nullptr, home.Folder(), QStringLiteral("Verdelle"));
        // Plain text: markup characters are shown as typed.
        const QString text = QStringLiteral("Line <b>one</b>\r\nLine two & more");
        // The colour has red in its low byte, so 0x0000FF becomes QColor(255, 0, 0) below. With
        // number 0 the "don't show" box stays hidden, unlike number 5 in the next test.
        window.SetMessage(text, 0x0000FF /* red */, 0);
        window.show();
        // The CR LF pair is shown as a single newline, and the markup stays as literal text.
        const QString shown = QStringLiteral("Line <b>one</b>\nLine two & more");
        QCOMPARE(window.MessageLabel()->text(), shown);
        QCOMPARE(window.ShadowLabel()->text(), shown);
        QCOMPARE(window.MessageLabel()->textFormat(), Qt::PlainText);
        // The shadow sits one pixel right of and below the text; the scroll checks later keep this
        // offset.
        QCOMPARE(window.ShadowLabel()->pos(), window.MessageLabel()->pos() + QPoint(1, 1));
        // A text that fits needs no scrolling: no scroll bar shows.
        QVERIFY(window.MessageLabel()->height() <= window.TextArea()->height());
        QVERIFY(!window.ScrollBar()->isEnabled());
        QVERIFY(!window.ScrollBar()->isVisible());
        QCOMPARE(window.MessageLabel()->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        // The shadow is black whatever colour the text is given.
        QCOMPARE(window.ShadowLabel()->palette().color(QPalette::WindowText), QColor(0, 0, 0));
        QVERIFY(window.ShadowLabel()->parentWidget() == window.TextArea());
        QVERIFY(!window.DontShowBox()->isVisible());
        QCOMPARE(window.OkButton()->text(), QStringLiteral("&OK"));
        // The picture is the painted one when the folder has none.
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("Image1"))->pixmap().deviceIndependentSize().toSize(),
                 TablePictures::kAboutSize);
        SaveShot(window, QStringLiteral("message-short"));
    }

    void message_longTextScrollsWithItsShadow() {
        TempProgramFolder home;
        frmMessage window(nullptr, home.Folder(), QStringLiteral("Verdelle"));
        // Colour 65535 with number 5: a notice that shows the "don't show" box (checked at 204).
        window.SetMessage(kLongText, 65535, 5);
        window.show();
        // The geometry and scroll range checked below are those of the window once it is shown.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QLabel* text = window.MessageLabel();
        QScrollBar* bar = window.ScrollBar();
        QVERIFY2(text->height() > window.TextArea()->height(), "the long text should overflow its area");
        // The scroll runs to the last line, no further.
        QCOMPARE(bar->maximum(), text->height() - window.TextArea()->height());
        QVERIFY(bar->isEnabled());
        QVERIFY(bar->isVisible());
        QCOMPARE(bar->singleStep(), 10);
        QCOMPARE(bar->pageStep(), 50);
        QVERIFY(window.DontShowBox()->isVisible());
        QCOMPARE(window.DontShowBox()->text(), QStringLiteral("&Don't Show This Message Again."));
        SaveShot(window, QStringLiteral("message-long-top"));

        // Dragging the thumb moves the text as it goes.
        bar->setSliderDown(true);
        bar->setSliderPosition(60);
        // Text y is the negative of the position. The shadow follows at y + 1, here -59.
        QCOMPARE(text->y(), -60);
        QCOMPARE(window.ShadowLabel()->pos(), QPoint(text->x() + 1, -59));
        bar->setSliderDown(false);
        // The arrow and page steps move it too.
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        // One single step of 10 moves the position from 60 to 70, so y becomes -70.
        QCOMPARE(text->y(), -70);
        bar->triggerAction(QAbstractSlider::SliderPageStepSub);
        // One page step of 50 moves it back from 70 to 20, so y becomes -20 and the shadow -19.
        QCOMPARE(text->y(), -20);
        QCOMPARE(window.ShadowLabel()->y(), -19);
        // At the end the last line rests at the bottom of the area.
        bar->triggerAction(QAbstractSlider::SliderToMaximum);
        // At the maximum the label's bottom edge lines up with the area's bottom edge.
        QCOMPARE(text->geometry().bottom(), window.TextArea()->rect().bottom());
        SaveShot(window, QStringLiteral("message-long-scrolled"));
    }

    // --- the colour picker ------------------------------------------------------

    void colorPicker_swatchGivesItsColour_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<uint>("expected");  // red in the low byte
        // Each row pairs a swatch index, counted across rows of 8, with its colour value.
        QTest::newRow("white, first") << 0 << 0xFFFFFFu;
        QTest::newRow("light orange") << 2 << 0xC0E0FFu;
        QTest::newRow("red") << 17 << 0x0000FFu;
        QTest::newRow("yellow, the default status colour") << 19 << 65535u;
        QTest::newRow("blue") << 22 << 0xFF0000u;
        QTest::newRow("brown 804040") << 42 << 0x404080u;
        QTest::newRow("black") << 40 << 0u;
        QTest::newRow("last") << 47 << 0x400040u;
    }
    // One click on a swatch sets Color, marks it as picked, hides the picker and accepts the
    // dialog.
    void colorPicker_swatchGivesItsColour() {
        QFETCH(int, index);
        QFETCH(uint, expected);
        // No parent and not modal, so the click can be made straight after show().
        frmColorPicker picker;
        QCOMPARE(picker.windowTitle(), QStringLiteral("Choose a Color"));
        picker.show();
        QTest::mouseClick(picker.Swatch(index), Qt::LeftButton);
        QCOMPARE(picker.Color, static_cast<uint32_t>(expected));
        QVERIFY(picker.Picked());
        QVERIFY(!picker.isVisible());
        QCOMPARE(picker.result(), int(QDialog::Accepted));
    }

    void colorPicker_closedWithoutSwatchGivesZero() {
        // Closing the picker gives 0 from PickColor, the same value black gives, so PickColor
        // cannot tell the two apart.
        WhenModal([](QWidget* modal) { modal->close(); });
        QCOMPARE(PickColor(nullptr), 0u);
        WhenModal([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); });
        // Escape gives no value from ChooseColor.
        QVERIFY(!ChooseColor(nullptr).has_value());
        // Black is a real choice, told apart from closing.
        WhenModal([](QWidget* modal) {
            QTest::mouseClick(qobject_cast<frmColorPicker*>(modal)->Swatch(40), Qt::LeftButton);
        });
        // Swatch 40 (black) gives a value of 0 that is present, so ChooseColor does tell black
        // from closing.
        QCOMPARE(ChooseColor(nullptr), std::optional<uint32_t>(0u));
    }

    void colorPicker_hasTheWholePalette() {
        frmColorPicker picker;
        picker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
        // Every QAbstractButton child counts, so any button other than a swatch would break this
        // equality.
        QCOMPARE(picker.findChildren<QAbstractButton*>().size(), frmColorPicker::kSwatches);
        // Row 4, column 6 repeats row 3's cyan; every other swatch is where the
        // table puts it: 8 across, 6 down.
        QCOMPARE(frmColorPicker::SwatchRgb(29), 0x00FFFFu);
        // 8 * 5 = 40 is the first swatch of the sixth row, which is black.
        QCOMPARE(frmColorPicker::SwatchRgb(8 * 5), 0x000000u);
        const QPoint first = picker.Swatch(0)->pos();
        // Swatches fill rows left to right: index 7 ends the first row and index 8 starts the
        // second, under index 0.
        QCOMPARE(picker.Swatch(7)->y(), first.y());
        QVERIFY(picker.Swatch(7)->x() > picker.Swatch(6)->x());
        QCOMPARE(picker.Swatch(8)->x(), first.x());
        QVERIFY(picker.Swatch(8)->y() > first.y());
        // The swatch shows its colour.
        const QImage shot = picker.grab().toImage();
        const QRect red = picker.Swatch(17)->geometry();
        // Samples the centre of swatch 17 in the grabbed picker to check the colour that was
        // painted, not just the value stored.
        QCOMPARE(QColor(shot.pixel(red.center())), QColor(255, 0, 0));
        SaveShot(picker, QStringLiteral("color-picker"));
    }

    // --- splash and about -------------------------------------------------------

    void splash_paintedPictureAndClickCloses() {
        TempProgramFolder home;
        QtErrorReporter reporter;
        // Open gives a QPointer, which nulls itself when the splash is destroyed, so the later
        // check can see the deletion.
        QPointer<frmSplash> splash = frmSplash::Open(home.Folder(), &reporter);
        QVERIFY(splash);
        QVERIFY(splash->isVisible());
        QCOMPARE(splash->size(), TablePictures::kSplashSize);
        QVERIFY(splash->windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(splash->windowFlags() & Qt::FramelessWindowHint);
        SaveShot(*splash, QStringLiteral("splash"));
        // Clicks inside the 40, 40 point of the splash. QTRY_VERIFY polls because the deletion may
        // not happen during the click itself.
        QTest::mouseClick(splash, Qt::LeftButton, {}, QPoint(40, 40));
        QTRY_VERIFY(splash.isNull());  // closed and gone
    }

    void splash_usesTheInstallationPictureWhateverItsCase() {
        TempProgramFolder home;
        // On a case-sensitive file system this upper-case folder is separate from the
        // Data/Backgrounds folder made by TempProgramFolder, so the loader must match case to find
        // the file.
        QDir(home.dir.path()).mkpath(QStringLiteral("DATA/BACKGROUNDS"));
        QImage own(300, 200, QImage::Format_RGB32);
        own.fill(QColor(90, 20, 20));
        // A PNG under the GIF's name: the loader looks at the content.
        QVERIFY(own.save(home.dir.path() + QStringLiteral("/DATA/BACKGROUNDS/VdlSplash.GIF"), "PNG"));
        frmSplash splash(home.Folder());
        // The splash takes the file's 300 by 200 size rather than the painted size. Its centre
        // pixel has the fill colour.
        QCOMPARE(splash.size(), QSize(300, 200));
        QCOMPARE(QColor(splash.grab().toImage().pixel(150, 100)), QColor(90, 20, 20));
    }

    // The splash stays through the game's start-up steps (the table window
    // closes it once painted), but never hides a report.
    void errorReporter_closesTheSplashBeforeAReport() {
        TempProgramFolder home;
        QtErrorReporter reporter;
        frmSplash splash(home.Folder());
        splash.show();
        // Registers the splash with the reporter, so the reporter can hide it before a report.
        reporter.SetSplash(&splash);
        // On its own, CloseSplash leaves the splash showing, as the next check confirms.
        reporter.CloseSplash();
        QVERIFY(splash.isVisible());
        WhenModal([](QWidget* box) { box->close(); });
        // The splash must be hidden by the time the report box has been shown and closed.
        reporter.ShowReport("Error # 5", "notice");
        QVERIFY(!splash.isVisible());
        // A second call after the splash is hidden must not fail.
        reporter.CloseSplash();  // harmless once closed
    }

    void about_showsTitleVersionAndButtons() {
        TempProgramFolder home;
        frmAbout about(nullptr, home.Folder(), QStringLiteral("Verdelle"));
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        QCOMPARE(about.windowTitle(), QStringLiteral("About Verdelle"));
        QCOMPARE(about.TitleLabel()->text(), QStringLiteral("Verdelle"));
        // The label reads "Version " followed by the engine's version string.
        QCOMPARE(about.VersionLabel()->text(), QStringLiteral("Version ") + QString::fromUtf8(vd::kVersion));
        QCOMPARE(about.OkButton()->text(), QStringLiteral("&OK"));
        // OK is the default button, and Escape at the end closes the box through it too.
        QVERIFY(about.OkButton()->isDefault());
        QCOMPARE(about.SysInfoButton()->text(), QStringLiteral("&System Info..."));
        SaveShot(about, QStringLiteral("about"));
        QTest::keyClick(&about, Qt::Key_Escape);  // OK is also the cancel button
        QVERIFY(!about.isVisible());
    }

    // --- the error report -------------------------------------------------------

    void errorReport_goesToClipboardAndAttentionBox() {
        DesktopGame desk;
        // A known value is set first so that a report copy, or its absence in the next test, can
        // be seen.
        QApplication::clipboard()->setText(QStringLiteral("before"));
        QString title, text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        WhenModal([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box);
            title = box->windowTitle();
            text = box->text();
            icon = box->icon();
            SaveShot(*box, QStringLiteral("error-report"));
            box->accept();
        });
        desk.game->ReportError("frmMain.NewHand", 53, "File not found", 12);
        const QString report =
            QString::fromStdString(Game::BuildErrorReport("frmMain.NewHand", 53, "File not found", 12));
        // The clipboard holds exactly what BuildErrorReport gives for the same arguments.
        QCOMPARE(QApplication::clipboard()->text(), report);
        // The clipboard copy uses CR LF line ends. The box text below uses LF only and has no CR
        // at all.
        QVERIFY(report.startsWith(QStringLiteral("Error # 53 at Line 12\r\nFile not found\r\n")));
        QCOMPARE(title, QStringLiteral("Attention"));
        QCOMPARE(icon, QMessageBox::Information);
        QVERIFY(text.startsWith(QStringLiteral("Error # 53 at Line 12\nFile not found\n")));
        QVERIFY(text.contains(QStringLiteral("Module frmMain.NewHand.\n")));
        QVERIFY(text.contains(
            QStringLiteral("\n\nThis message has been copied to your clipboard for your convenience.\n")));
        QVERIFY(text.endsWith(QStringLiteral("\n\nThank You. Your time is very much appreciated.")));
        QVERIFY(!text.contains(QLatin1Char('\r')));
    }

    void errorReport_quietNumbersLeaveTheClipboard() {
        DesktopGame desk;
        QApplication::clipboard()->setText(QStringLiteral("before"));
        // No WhenModal handler is set here, and the clipboard must keep its earlier value after a
        // report with this number.
        desk.game->ReportError("frmMain.Agent", ErrorNumber::AutomationObjectGone, "Object gone");
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("before"));
    }

    // --- system information -----------------------------------------------------

    // System Info shows what the program finds itself, in text that can be
    // selected, with a button that copies it all.
    void sysInfo_showsWhatItFindsAndCopiesIt() {
        TempProgramFolder home;
        // Each fact is a label and a value. The loop below requires every listed label to appear.
        const std::vector<SystemFact> facts = DesktopSystemFacts(home.Folder());
        QStringList labels;
        for (const SystemFact& fact : facts) labels << QString::fromStdString(fact.label);
        for (const char* label : {"Verdelle", "Operating system", "Kernel", "Processor", "Logical cores", "Memory",
                                  "Screen", "Qt", "FluidSynth", "Audio output", "Program folder"})
            QVERIFY2(labels.contains(QLatin1String(label)), label);
        // The program folder is the last fact, and its value is the folder's root path.
        QCOMPARE(facts.back().value, home.Folder().Root().string());
        // The Qt fact must include the running Qt version.
        for (const SystemFact& fact : facts)
            if (fact.label == "Qt") QVERIFY(QString::fromStdString(fact.value).contains(QLatin1String(qVersion())));

        // The about box hosts the System Info button that opens the modal system-information
        // window.
        frmAbout about(nullptr, home.Folder(), QStringLiteral("Verdelle"));
        about.show();
        QString report;
        bool selectable = false;
        WhenModal([&](QWidget* modal) {
            auto* window = qobject_cast<frmSystemInfo*>(modal);
            QVERIFY(window);
            QCOMPARE(window->windowTitle(), QStringLiteral("System Information"));
            report = window->Report()->toPlainText();
            // The report must be read-only yet selectable by mouse.
            selectable = window->Report()->isReadOnly() &&
                         window->Report()->textInteractionFlags().testFlag(Qt::TextSelectableByMouse);
            // Reset just before the copy, so the final comparison proves that the copy button
            // wrote the report.
            QApplication::clipboard()->setText(QStringLiteral("before"));
            QTest::mouseClick(window->CopyButton(), Qt::LeftButton);
            SaveShot(*window, QStringLiteral("system-info"));
            // The window must fit within 800 by 600.
            QVERIFY(window->width() <= 800 && window->height() <= 600);
            window->accept();
        });
        // Returns once the handler has accepted the system-information window.
        QTest::mouseClick(about.SysInfoButton(), Qt::LeftButton);
        QVERIFY(selectable);
        QVERIFY(report.contains(QStringLiteral("Operating system: ")));
        // No fact may come out as "Unavailable" on the test machine.
        QVERIFY(!report.contains(QStringLiteral("Unavailable")));
        QCOMPARE(QApplication::clipboard()->text(), report);
    }

    // --- web pages ----------------------------------------------------------------

    void webPage_outcomes_data() {
        // Columns: whether a browser is found, whether opening succeeds, the address, the expected
        // result, the expected warning, and whether the address reached the opener.
        QTest::addColumn<bool>("browser");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QString>("warning");  // "title|text", empty for none
        QTest::addColumn<bool>("handedOver");
        const QString noBrowser = QStringLiteral("Browser Not Found|Could not find associated Browser");
        const QString failed = QStringLiteral("URL Failed|Web Page not Opened");
        // A web page that did not open gives its address, to copy by hand.
        const QString copyIt = QStringLiteral("\n\nTo see the page, copy this address into a web browser:\n");
        QTest::newRow("opened") << true << true << QString(kProductPageAddress) << true << QString() << true;
        QTest::newRow("no browser") << false << true << QString(kBlackjackInfoAddress) << false
                                    << noBrowser + copyIt + QString(kBlackjackInfoAddress) << false;
        QTest::newRow("browser refuses") << true << false << QString(kProductPageAddress) << false
                                         << failed + copyIt + QString(kProductPageAddress) << true;
        // A non-web address gets the plain failure warning with no address to copy, and it never
        // reaches the opener even though a browser is available.
        QTest::newRow("not a web address")
            << true << true << QStringLiteral("file:///etc/passwd") << false << failed << false;
        QTest::newRow("program, not an address")
            << true << true << QStringLiteral("/usr/bin/xterm") << false << failed << false;
    }
    void webPage_outcomes() {
        QFETCH(bool, browser);
        QFETCH(bool, opens);
        QFETCH(QString, address);
        QFETCH(bool, result);
        QFETCH(QString, warning);
        QFETCH(bool, handedOver);
        QString shown;
        QUrl given;
        // The three callables are, in order, the browser check, the opener (which records the
        // address it gets) and the warning (which joins title and text with a bar).
        WebPageServices services{
            [browser] { return browser; },
            [&](const QUrl& url) {
                given = url;
                return opens;
            },
            [&](const QString& title, const QString& text) { shown = title + QLatin1Char('|') + text; },
        };
        QCOMPARE(OpenWebPage(address, services), result);
        QCOMPARE(shown, warning);
        // An empty given URL means the opener was never called.
        QCOMPARE(!given.isEmpty(), handedOver);
        if (handedOver) QCOMPARE(given.toString(), address);
    }

    void webPage_noBrowserOnThisMachine() {
        // qgetenv gives a null array for an unset variable, which the restore below tells apart
        // from an empty one.
        const QByteArray path = qgetenv("PATH");
        const QByteArray browser = qgetenv("BROWSER");
        const QByteArray defaultBrowser = qgetenv("DEFAULT_BROWSER");
        // With an empty PATH and no browser variables, the desktop's own browser check, kept from
        // DesktopWebPageServices, is expected to find no browser.
        qputenv("PATH", "");
        qunsetenv("BROWSER");
        qunsetenv("DEFAULT_BROWSER");
        WebPageServices services = DesktopWebPageServices(nullptr);
        bool handed = false;
        // The opener is replaced anyway, so nothing is started if the check does pass. The
        // assignment both sets handed and returns true.
        services.openUrl = [&](const QUrl&) { return handed = true; };
        QString shown;
        services.warn = [&](const QString& title, const QString& text) { shown = title + QLatin1Char('|') + text; };
        const bool opened = OpenWebPage(QString(kProductPageAddress), services);
        // The environment is restored before any check, because a failing QVERIFY returns at once
        // and would otherwise leave PATH empty for later tests.
        qputenv("PATH", path);
        if (!browser.isNull()) qputenv("BROWSER", browser);
        if (!defaultBrowser.isNull()) qputenv("DEFAULT_BROWSER", defaultBrowser);
        QVERIFY(!opened);
        QVERIFY(!handed);
        // The warning is the title, a bar, the text and a blank line, and it ends with the address
        // on its own line.
        QVERIFY(shown.startsWith(QStringLiteral("Browser Not Found|Could not find associated Browser\n\n")));
        QVERIFY(shown.endsWith(QLatin1Char('\n') + QString(kProductPageAddress)));
    }

    // The desktop's box shows the address in text the user can select.
    void webPage_addressInTheBoxCanBeSelected() {
        // Keeps the desktop warning, which shows a QMessageBox, and forces the browser check to
        // fail so that the box appears.
        WebPageServices services = DesktopWebPageServices(nullptr);
        services.browserAvailable = [] { return false; };
        QString text;
        Qt::TextInteractionFlags flags;
        WhenModal([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box);
            text = box->text();
            flags = box->textInteractionFlags();
            SaveShot(*box, QStringLiteral("web-page-no-browser"));
            box->accept();
        });
        QVERIFY(!OpenWebPage(QString(kBlackjackInfoAddress), services));
        QVERIFY(text.contains(QString(kBlackjackInfoAddress)));
        // The address in the box must be selectable by both mouse and keyboard.
        QVERIFY(flags.testFlag(Qt::TextSelectableByMouse));
        QVERIFY(flags.testFlag(Qt::TextSelectableByKeyboard));
    }
};

QTEST_MAIN(MediaWindows)
#include "tst_MediaWindows.moc"
