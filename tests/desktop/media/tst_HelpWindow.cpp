// The help on the screen: F1 in every window opens that window's topic, also
// from a dialog open modally; the help window's contents, back and forward,
// and search; every page shows its pictures in the help's own style. With
// VERDELLE_SHOTS_DIR set, the help window is also saved there as PNGs.

#include "desktop/counting/frmCardCounting.h"
#include "desktop/counting/frmFlashCards.h"
#include "desktop/media/HelpKey.h"
#include "desktop/media/frmAbout.h"
#include "desktop/media/frmColorPicker.h"
#include "desktop/media/frmHelp.h"
#include "desktop/media/frmMessage.h"
#include "desktop/platform/QtCardLibrary.h"
#include "desktop/players/frmBank.h"
#include "desktop/players/frmGambler.h"
#include "desktop/players/frmStakeCalculator.h"
#include "desktop/rules/QtFileChooser.h"
#include "desktop/rules/frmGameOptions.h"
#include "desktop/rules/frmHouseRules.h"
#include "desktop/rules/frmPlaySets.h"
#include "desktop/table/frmMain.h"
#include "desktop/training/frmDrills.h"
#include "desktop/training/frmErrorLog.h"
#include "desktop/training/frmIndexPlays.h"
#include "desktop/training/frmStrategy.h"
#include "engine/core/RandomSource.h"
#include "engine/rules/OptionsMedia.h"
#include "engine/session/GameSession.h"
#include "support/RecordingPorts.h"
#include "support/ScriptedFileChooser.h"
#include "support/WhenModal.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <filesystem>
#include <functional>
#include <memory>

using namespace vd;

namespace {

std::filesystem::path SourceDir() {
    const QByteArray dir = qgetenv("VERDELLE_SOURCE_DIR");
    return dir.isEmpty() ? std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path()
                         : std::filesystem::path(dir.toStdString());
}

// A program folder with the shipped data and quiet start-up notices.
struct ProgramHome {
    QTemporaryDir dir;
    ProgramHome() {
        std::filesystem::copy(SourceDir() / "data", dir.path().toStdString(), std::filesystem::copy_options::recursive);
        QFile settings(dir.filePath(QStringLiteral("Data/VDL.DAT")));
        settings.open(QIODevice::WriteOnly);
        settings.write("[Messages]\r\nNoSoundCard=False\r\nNoCurrentPlayer=False\r\nColors=False\r\n");
    }
    ProgramFolder Folder() const { return ProgramFolder(dir.path().toStdString()); }
};

// A game on that folder for the dialogs.
struct DialogGame {
    ProgramHome home;
    test::RecordingTableView view;
    QtCardLibrary cards;
    test::RecordingErrorReporter errors;
    Mt64RandomSource random{3};
    std::unique_ptr<GameSession> game;
    DialogGame() {
        game = std::make_unique<GameSession>(Ports{view, cards, errors, random}, home.Folder());
        game->OpenSettingsStores();
    }
};

// F1 pressed on the control that has the focus in the window.
void PressF1(QWidget* window) {
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus && focus->window() == window ? focus : window, Qt::Key_F1);
}

QString ShownPage() { return HelpWindow() ? HelpWindow()->CurrentPage() : QString(); }

void SaveShot(QWidget& widget, const QString& name) {
    const QString dir = qEnvironmentVariable("VERDELLE_SHOTS_DIR");
    if (dir.isEmpty()) return;
    QDir().mkpath(dir);
    const QString scale = widget.devicePixelRatioF() > 1.0 ? QStringLiteral("@2x") : QString();
    widget.grab().save(dir + QLatin1Char('/') + name + scale + QStringLiteral(".png"));
}

}  // namespace

class HelpWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        if (HelpWindow()) delete HelpWindow();
    }

    void f1InEveryWindowOpensItsTopic() {
        DialogGame t;
        test::ScriptedFileChooser chooser(*t.game);
        SilentOptionsMedia media;
        struct Case {
            const char* page;
            std::function<std::unique_ptr<QWidget>()> make;
        };
        const std::vector<Case> cases = {
            {"bank.html", [&] { return std::make_unique<frmBank>(nullptr, *t.game); }},
            {"player.html",
             [&] { return std::make_unique<frmGambler>(nullptr, *t.game, [](const std::string&) { return false; }); }},
            {"stake-calculator.html", [&] { return std::make_unique<frmStakeCalculator>(nullptr, *t.game); }},
            {"counting-systems.html",
             [&] { return std::make_unique<frmCardCounting>(*t.game, [](bool) { return std::string(); }); }},
            {"flash-cards.html", [&] { return std::make_unique<frmFlashCards>(*t.game, t.cards); }},
            {"about.html", [&] { return std::make_unique<frmAbout>(nullptr, t.home.Folder()); }},
            {"color-picker.html", [&] { return std::make_unique<frmColorPicker>(nullptr); }},
            {"house-rules.html", [&] { return std::make_unique<frmHouseRules>(nullptr, *t.game, chooser); }},
            {"game-options.html",
             [&] { return std::make_unique<frmGameOptions>(nullptr, *t.game, chooser, media, t.cards); }},
            {"play-sets.html", [&] { return std::make_unique<frmPlaySets>(nullptr, *t.game, chooser, [] {}); }},
            {"basic-strategies.html", [&] { return std::make_unique<frmStrategy>(*t.game, &chooser, nullptr); }},
            {"strategy-drills.html", [&] { return std::make_unique<frmDrills>(*t.game, t.cards, nullptr); }},
            {"error-logging.html", [&] { return std::make_unique<frmErrorLog>(*t.game, nullptr); }},
            {"index-plays.html", [&] { return std::make_unique<frmIndexPlays>(*t.game, nullptr); }},
            {"message-window.html",
             [&] { return std::make_unique<frmMessage>(nullptr, t.home.Folder(), QStringLiteral("Verdelle")); }},
        };
        for (const Case& c : cases) {
            std::unique_ptr<QWidget> window = c.make();
            PressF1(window.get());
            QTRY_COMPARE(ShownPage(), QString::fromLatin1(c.page));
            QVERIFY(HelpWindow()->isVisible());
            QCOMPARE(HelpWindow()->Owner(), window.get());
            window->hide();
        }
    }

    // The table's F1 gives its own topic; Help > Contents the list of topics.
    void theTableWindowsF1AndContents() {
        ProgramHome home;
        frmMain window(home.Folder());
        window.view().messageWindow = [](const std::string&, int) { return false; };
        QVERIFY(window.FormLoad());
        PressF1(&window);
        QTRY_COMPARE(ShownPage(), QStringLiteral("table.html"));
        QAction* contents = window.MenuAction(QStringLiteral("Contents..."));
        QVERIFY(contents && contents->isEnabled());
        contents->trigger();
        QTRY_COMPARE(ShownPage(), QStringLiteral("index.html"));
        // The help belongs to the table: it closes with it rather than keep the program running.
        QCOMPARE(HelpWindow()->Owner(), &window);
    }

    // A modal dialog blocks every other window: the help opened from it
    // belongs to it, and passes to the window beneath when it closes.
    void f1InAModalDialogGivesAUsableHelpThatOutlivesIt() {
        DialogGame t;
        QWidget table;
        table.show();
        QtFileChooser chooser(&table, *t.game);
        FileRequest request;
        request.InitDir = (t.home.Folder().Root() / "Data").string();
        request.DialogTitle = "Open Counting System";
        request.Filter = "*.VDC";
        QPointer<QWidget> dialogSeen;
        bool ownedByDialog = false;
        WhenModal([&](QWidget* dialog) {
            dialogSeen = dialog;
            QTest::keyClick(dialog, Qt::Key_F1);
            ownedByDialog = HelpWindow() && HelpWindow()->Owner() == dialog && HelpWindow()->isVisible();
            QCOMPARE(ShownPage(), QStringLiteral("file-chooser.html"));
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        QCOMPARE(chooser.ChooseFile(request), std::string());
        QVERIFY(dialogSeen.isNull() || !dialogSeen->isVisible());
        QVERIFY(ownedByDialog);
        QVERIFY(HelpWindow());
        QCOMPARE(HelpWindow()->Owner(), &table);
        QVERIFY(HelpWindow()->isVisible());
    }

    void contentsBackAndForward() {
        QWidget owner;
        frmHelp* help = ShowHelp(HelpTopicId::HouseRules, &owner);
        QCOMPARE(help->CurrentPage(), QStringLiteral("house-rules.html"));
        QCOMPARE(help->ContentsList()->currentItem()->text(), QStringLiteral("House Rules"));
        QVERIFY(!help->BackButton()->isEnabled());

        // A click in the contents; then a link of the page.
        QListWidget* contents = help->ContentsList();
        const auto rows = contents->findItems(QStringLiteral("Trip Stake Calculator"), Qt::MatchExactly);
        QCOMPARE(rows.size(), 1);
        QTest::mouseClick(contents->viewport(), Qt::LeftButton, {}, contents->visualItemRect(rows[0]).center());
        QCOMPARE(help->CurrentPage(), QStringLiteral("stake-calculator.html"));
        help->Browser()->setSource(QUrl(QStringLiteral("bank.html")));
        QCOMPARE(help->CurrentPage(), QStringLiteral("bank.html"));
        QCOMPARE(help->ContentsList()->currentItem()->text(), QStringLiteral("Bank & Players"));

        QVERIFY(help->BackButton()->isEnabled());
        help->BackButton()->click();
        help->BackButton()->click();
        QCOMPARE(help->CurrentPage(), QStringLiteral("house-rules.html"));
        QCOMPARE(help->ContentsList()->currentItem()->text(), QStringLiteral("House Rules"));
        QVERIFY(help->ForwardButton()->isEnabled());
        help->ForwardButton()->click();
        QCOMPARE(help->CurrentPage(), QStringLiteral("stake-calculator.html"));
        QVERIFY(help->windowTitle().endsWith(QStringLiteral("Trip Stake Calculator")));

        // The browser's keys, with the focus in the contents; Escape closes.
        help->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(help));
        contents->setFocus();
        QTest::keyClick(contents, Qt::Key_Left, Qt::AltModifier);
        QCOMPARE(help->CurrentPage(), QStringLiteral("house-rules.html"));
        QTest::keyClick(contents, Qt::Key_Right, Qt::AltModifier);
        QCOMPARE(help->CurrentPage(), QStringLiteral("stake-calculator.html"));
        QTest::keyClick(contents, Qt::Key_Escape);
        QTRY_VERIFY(!HelpWindow());
    }

    void searchFindsTopicsAndOpensTheFirst() {
        QWidget owner;
        frmHelp* help = ShowHelp(HelpTopicId::Contents, &owner);
        QTest::keyClicks(help->SearchBox(), QStringLiteral("true count"));
        QListWidget* results = help->SearchResults();
        QVERIFY(results->count() >= 2);
        QStringList titles;
        for (int i = 0; i < results->count(); ++i) titles << results->item(i)->text();
        QVERIFY2(titles.contains(QStringLiteral("Card Counting")), qPrintable(titles.join(QLatin1String(", "))));
        QVERIFY(!titles.contains(QStringLiteral("Trip Stake Calculator")));
        QTest::keyClick(help->SearchBox(), Qt::Key_Return);
        QCOMPARE(help->windowTitle(), QStringLiteral("Verdelle Help - ") + titles.first());
        // The words found are marked on the page, each mark one of them.
        const QList<QTextEdit::ExtraSelection> marks = help->FoundMarks();
        QVERIFY(marks.size() >= 2);
        QStringList marked;
        for (const QTextEdit::ExtraSelection& mark : marks) marked << mark.cursor.selectedText().toLower();
        QVERIFY(marked.contains(QStringLiteral("true")));
        QVERIFY(marked.contains(QStringLiteral("count")));
        for (const QString& word : marked)
            QVERIFY2(word == QLatin1String("true") || word == QLatin1String("count"), qPrintable(word));
        QVERIFY(marks.front().format.background().color() != help->Browser()->palette().color(QPalette::Base));
        // A page opened from the contents is not marked.
        help->ShowHelpTopic(HelpContents().front());
        QVERIFY(help->FoundMarks().isEmpty());

        help->Search(QStringLiteral("xyzzy plugh"));
        QCOMPARE(results->count(), 1);
        QCOMPARE(results->item(0)->flags(), Qt::NoItemFlags);
    }

    // Every page shows each of its pictures and takes the help's style sheet
    // (a plain QTextBrowser would show the headings black).
    void everyPageShowsItsPicturesInTheHelpsStyle() {
        QWidget owner;
        frmHelp* help = ShowHelp(HelpTopicId::Contents, &owner);
        int pictures = 0;
        for (const HelpTopic& topic : HelpContents()) {
            const QString page = QString::fromStdString(topic.page);
            help->ShowHelpTopic(topic);
            QCOMPARE(help->CurrentPage(), page);
            QTextDocument* document = help->Browser()->document();
            bool headingSeen = false;
            for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
                if (block.blockFormat().headingLevel() == 1 && !headingSeen) {
                    headingSeen = true;
                    QCOMPARE(block.text(), QString::fromStdString(topic.title));
                    QCOMPARE(block.charFormat().foreground().color(), QColor(0x10, 0x52, 0x2c));
                }
                for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
                    const QTextCharFormat format = fragment.fragment().charFormat();
                    if (!format.isImageFormat()) continue;
                    const QString name = format.toImageFormat().name();
                    const QVariant image = help->Browser()->loadResource(QTextDocument::ImageResource, QUrl(name));
                    QVERIFY2(image.isValid() && !image.value<QByteArray>().isEmpty(), qPrintable(page + ": " + name));
                    ++pictures;
                }
            }
            QVERIFY2(headingSeen, qPrintable(page));
        }
        QVERIFY(pictures > 0);
    }

    void aMissingPageSaysWhereItWasLookedFor() {
        QTemporaryDir empty;
        frmHelp help(empty.path().toStdString());
        help.ShowHelpTopic(*FindHelpTopic("House Rules"));
        const QString text = help.Browser()->toPlainText();
        QVERIFY(text.contains(QStringLiteral("house-rules.html")));
        QVERIFY(text.contains(empty.path()));
    }

    // The help window at its opening size and at 800 x 600, for a look by eye.
    void shots() {
        if (qEnvironmentVariable("VERDELLE_SHOTS_DIR").isEmpty()) QSKIP("VERDELLE_SHOTS_DIR not set");
        QWidget owner;
        frmHelp* help = ShowHelp(HelpTopicId::HouseRules, &owner);
        QTest::qWait(200);
        SaveShot(*help, QStringLiteral("help-house-rules"));
        help->resize(800, 600);
        help->ShowHelpTopic(TopicOf(HelpTopicId::Table));
        QTest::qWait(200);
        SaveShot(*help, QStringLiteral("help-table-800x600"));
        help->Search(QStringLiteral("surrender"));
        QTest::qWait(200);
        SaveShot(*help, QStringLiteral("help-search-800x600"));
    }
};

QTEST_MAIN(HelpWindowTest)
#include "tst_HelpWindow.moc"
