// The strategy editor, the strategy drills and the error log, offscreen.

#include "desktop/media/HelpImage.h"
#include "desktop/platform/QtCardLibrary.h"
#include "desktop/training/frmDrills.h"
#include "desktop/training/frmErrorLog.h"
#include "desktop/training/frmIndexPlays.h"
#include "desktop/training/frmStrategy.h"
#include "engine/core/RandomSource.h"
#include "engine/core/cHand.h"
#include "engine/counting/CountingSystem.h"
#include "engine/session/GameSession.h"
#include "engine/training/BasicStrategy.h"
#include "engine/training/IndexDrill.h"
#include "support/RecordingPorts.h"
#include "support/ScriptedFileChooser.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using namespace vd;

namespace {

// A program folder holding the shipped strategy, in use.
struct TrainingGame {
    QTemporaryDir dir;
    test::RecordingTableView view;
    QtCardLibrary cards;
    test::RecordingErrorReporter errors;
    Mt64RandomSource random{5};
    std::unique_ptr<GameSession> game;

    TrainingGame() {
        QDir(dir.path()).mkpath(QStringLiteral("Data"));
        const QString shipped = qEnvironmentVariable("VERDELLE_SOURCE_DIR") + QStringLiteral("/data/Data");
        QFile::copy(shipped + QStringLiteral("/Single Deck.VDS"), DataPath(QStringLiteral("Single Deck.VDS")));
        game =
            std::make_unique<GameSession>(Ports{view, cards, errors, random}, ProgramFolder(dir.path().toStdString()));
        game->OpenSettingsStores();
        GameState& st = game->st;
        st.Title = "Verdelle";
        st.options.ColorStatus = 0x00FFFF;  // yellow, as the table's status texts
        st.table.NumDecks = 1;
        st.rules.doubleOn = DoubleOn::AnyTwoCards;
        st.rules.doubleSoft = true;
        st.rules.doubleAfterSplit = true;
        st.rules.maxSplits = 3;
        st.rules.surrender = false;
        st.rules.peek = Peek::UnderAce;
        LoadStrategy(*game, DataPath(QStringLiteral("Single Deck.VDS")).toStdString());
        st.options.TrainingMode = true;
        view.events.clear();
    }
    QString DataPath(const QString& name) const { return dir.path() + QStringLiteral("/Data/") + name; }
};

QString ShotsDir() { return qEnvironmentVariable("VERDELLE_SHOTS_DIR"); }

void SaveShot(QWidget& widget, const QString& name) {
    if (ShotsDir().isEmpty()) return;
    QDir().mkpath(ShotsDir());
    const QString scale = widget.devicePixelRatioF() > 1.0 ? QStringLiteral("@2x") : QString();
    widget.grab().save(ShotsDir() + QLatin1Char('/') + name + scale + QStringLiteral(".png"));
}

// The right play of the drill's hand on the felt.
QString RightPlay(Game& game, const StrategyDrill& drill) {
    cHand hand(game);
    hand.Add(std::make_unique<cCard>(drill.Cards()[0]));
    hand.Add(std::make_unique<cCard>(drill.Cards()[1]));
    return QString::fromStdString(JudgeDrillPlay(game, hand, drill.Cards()[2], "?").correctPlay);
}

QColor Back(QWidget* widget) { return widget->palette().color(QPalette::Window); }

}  // namespace

class TrainingWindows : public QObject {
    Q_OBJECT
private slots:
    void editor_captionsTablesAndClicks() {
        TrainingGame t;
        test::ScriptedFileChooser chooser(*t.game);
        frmStrategy editor(*t.game, &chooser);
        QCOMPARE(editor.windowTitle(), QStringLiteral("Basic Strategy"));
        QCOMPARE(editor.TitleLabel()->text(), QStringLiteral("Hard Totals"));
        QCOMPARE(editor.NameLabel()->text(), QStringLiteral("Name: Single Deck"));
        QCOMPARE(editor.LoadButton()->toolTip(), QStringLiteral("Load a Saved Strategy."));
        QCOMPARE(editor.SaveButton()->text(), QStringLiteral("&Save as..."));
        QCOMPARE(editor.UseButton()->toolTip(), QStringLiteral("Start Training Mode."));
        QCOMPARE(editor.DontUseButton()->text(), QStringLiteral("S&top Using"));
        QCOMPARE(editor.DontUseButton()->toolTip(), QStringLiteral("Stop Training Mode."));
        QCOMPARE(editor.RowLabel(1)->text(), QStringLiteral("17"));
        // Hard 11 against an Ace: "Dh" in blue, white text.
        QCOMPARE(editor.Cell(70)->text(), QStringLiteral("Dh"));
        QCOMPARE(Back(editor.Cell(70)), QColor(0, 0, 255));

        QTest::mouseClick(editor.PairsButton(), Qt::LeftButton);
        QCOMPARE(editor.TitleLabel()->text(), QStringLiteral("Pairs"));
        QCOMPARE(editor.RowLabel(2)->text(), QStringLiteral("TT"));
        QCOMPARE(editor.Cell(1)->text(), QStringLiteral("Ph"));
        QCOMPARE(Back(editor.Cell(1)), QColor(255, 255, 0));

        // A release of the left button steps forwards, any other backwards,
        // and the table takes the code at once.
        QTest::mouseClick(editor.Cell(11), Qt::LeftButton);  // TT against 2: S -> H
        QCOMPARE(editor.Cell(11)->text(), QStringLiteral("H"));
        QCOMPARE(QString::fromStdString(StrategyCellAt(t.game->st.options.PairsTable, 11)), QStringLiteral("H"));
        QTest::mouseClick(editor.Cell(12), Qt::RightButton);  // S -> Rs
        QCOMPARE(editor.Cell(12)->text(), QStringLiteral("Rs"));
        QCOMPARE(Back(editor.Cell(12)), QColor(255, 128, 255));

        // The cost line answers for the grid as it stands.
        QTRY_VERIFY_WITH_TIMEOUT(editor.CostKnown(), 60000);
        QVERIFY2(editor.CostLabel()->text().startsWith(QStringLiteral("This strategy costs ")),
                 qPrintable(editor.CostLabel()->text()));

        // A cancelled Open changes nothing.
        chooser.Cancel();
        QTest::mouseClick(editor.LoadButton(), Qt::LeftButton);
        QCOMPARE(editor.NameLabel()->text(), QStringLiteral("Name: Single Deck"));
        QVERIFY(t.game->st.options.TrainingMode);
        QCOMPARE(editor.Cell(11)->text(), QStringLiteral("H"));
        SaveShot(editor, QStringLiteral("strategy-editor-pairs"));
    }

    void editor_generateUseAndHelp() {
        TrainingGame t;
        t.game->st.table.NumDecks = 6;
        test::ScriptedFileChooser chooser(*t.game);
        frmStrategy editor(*t.game, &chooser);
        QTest::mouseClick(editor.GenerateButton(), Qt::LeftButton);
        QCOMPARE(editor.Cell(1)->text(), QStringLiteral("S"));   // hard 17 against 2
        QCOMPARE(editor.Cell(50)->text(), QStringLiteral("H"));  // hard 13 against an Ace
        QTRY_VERIFY_WITH_TIMEOUT(editor.CostKnown(), 60000);
        QVERIFY2(editor.CostLabel()->text().startsWith(QStringLiteral("This is the best basic strategy")),
                 qPrintable(editor.CostLabel()->text()));
        SaveShot(editor, QStringLiteral("strategy-editor"));

        editor.HelpButton()->onClick();
        QVERIFY(t.view.HasPrefix("message: Here's where you define a Basic Strategy"));

        chooser.Type("Six Deck");
        QTest::mouseClick(editor.SaveButton(), Qt::LeftButton);
        QCOMPARE(editor.NameLabel()->text(), QStringLiteral("Name: Six Deck"));
        QVERIFY(QFile::exists(t.DataPath(QStringLiteral("Six Deck.VDS"))));
        QTest::mouseClick(editor.UseButton(), Qt::LeftButton);
        QCOMPARE(editor.result(), int(QDialog::Accepted));
        QCOMPARE(t.view.Last("training: "), std::string("Basic"));
    }

    void drills_keysScoreAndTheCellOfAMiss() {
        TrainingGame t;
        frmDrills drills(*t.game, t.cards);
        QCOMPARE(drills.windowTitle(), QStringLiteral("Strategy Drills"));
        QVERIFY(t.game->st.DrillsOpen);
        QCOMPARE(drills.AccuracyLabel()->text(), QStringLiteral("0%"));
        QVERIFY(!drills.LogButton()->isVisibleTo(&drills));
        QCOMPARE(Back(drills.CounterLabel(2, 2)), QColor(192, 255, 192));
        QCOMPARE(Back(drills.CounterLabel(2, 1)), QColor(Qt::white));
        QCOMPARE(drills.CounterLabel(0, 1)->objectName(), QStringLiteral("lblHS"));

        QTest::keyClick(&drills, Qt::Key_H);  // nothing before the deal
        QCOMPARE(drills.HandsPlayedLabel()->text(), QStringLiteral("0"));
        QTest::mouseClick(drills.ActionButton(0), Qt::LeftButton);
        QVERIFY(!drills.ActionButton(0)->isEnabled());
        QCOMPARE(drills.AccuracyLabel()->text(), QStringLiteral("100.00%"));

        // Nine hands right by their keys, then a wrong one.
        for (int i = 0; i < 9; ++i) {
            const QString right = RightPlay(*t.game, drills.Drill());
            QTest::keyClick(drills.ActionButton(1), right.at(0).toLatin1());  // keys work wherever the focus is
        }
        QCOMPARE(drills.HandsPlayedLabel()->text(), QStringLiteral("10"));
        const QString right = RightPlay(*t.game, drills.Drill());
        QTest::keyClick(&drills, right == QStringLiteral("S") ? Qt::Key_H : Qt::Key_S);
        QCOMPARE(drills.AccuracyLabel()->text(), QStringLiteral("90.00%"));
        QVERIFY(t.view.HasPrefix("message: You should "));
        QVERIFY2(drills.CellLine()->text().contains(QStringLiteral("Pairs, 22 against")),
                 qPrintable(drills.CellLine()->text()));
        SaveShot(drills, QStringLiteral("strategy-drills"));
    }

    // Another set of hands in the middle of a drill asks before the score
    // goes: No keeps the drill and the list shows its hands again.
    void drills_otherHandsAskBeforeTheScoreGoes() {
        TrainingGame t;
        frmDrills drills(*t.game, t.cards);
        QTest::mouseClick(drills.ActionButton(0), Qt::LeftButton);
        for (int i = 0; i < 3; ++i) {
            const QString right = RightPlay(*t.game, drills.Drill());
            QTest::keyClick(&drills, right.at(0).toLatin1());
        }
        QCOMPARE(drills.HandsPlayedLabel()->text(), QStringLiteral("4"));
        t.view.answers = {false};
        drills.HandsList()->setCurrentIndex(3);  // pairs
        QVERIFY(t.view.HasPrefix("question: Attention | Start a new drill of pairs?"));
        QCOMPARE(drills.HandsList()->currentIndex(), 0);
        QCOMPARE(drills.HandsPlayedLabel()->text(), QStringLiteral("4"));
        QCOMPARE(drills.AccuracyLabel()->text(), QStringLiteral("100.00%"));
        t.view.answers = {true};
        drills.HandsList()->setCurrentIndex(3);
        QCOMPARE(drills.HandsList()->currentIndex(), 3);
        QCOMPARE(drills.HandsPlayedLabel()->text(), QStringLiteral("0"));
        QVERIFY(drills.ActionButton(0)->isEnabled());
    }

    void drills_allHandsEndWithTheCongratulation() {
        TrainingGame t;
        frmDrills drills(*t.game, t.cards);
        drills.RandomOption()->setChecked(true);
        QTest::mouseClick(drills.ActionButton(0), Qt::LeftButton);
        int plays = 0;
        while (!drills.Drill().Finished() && plays < 600) {
            const QString right = RightPlay(*t.game, drills.Drill());
            const int button = QStringLiteral("HSDPR").indexOf(right) + 1;
            QTest::mouseClick(drills.ActionButton(button), Qt::LeftButton);
            ++plays;
        }
        QCOMPARE(plays, 540);
        QCOMPARE(drills.result(), int(QDialog::Accepted));
        QVERIFY(t.view.Has("message: Congratulations...You have made it through all 540 possible hand combinations!"));
    }

    // The drills open only in training mode; closing them lets the table
    // count statistics again.
    void drills_needATrainingStrategyAndCloseCleanly() {
        TrainingGame t;
        t.game->st.options.TrainingMode = false;
        RunDrills(*t.game, t.cards, nullptr);
        QVERIFY(t.view.Has("box: Attention | Please Select a Basic Strategy."));
        QVERIFY(!t.game->st.DrillsOpen);

        t.game->st.options.TrainingMode = true;
        {
            frmDrills drills(*t.game, t.cards);
            QVERIFY(t.game->st.DrillsOpen);
            drills.HelpButtonClick();
            QVERIFY(
                t.view.HasPrefix("message: This is a great tool that you can use to help teach you Basic Strategy."));
            QTest::mouseClick(drills.CloseButton(), Qt::LeftButton);
            QCOMPARE(drills.result(), int(QDialog::Accepted));
        }
        QVERIFY(!t.game->st.DrillsOpen);
    }

    void drills_loggingModeAndTheErrorLog() {
        TrainingGame t;
        t.game->st.options.LoggingMode = true;
        frmDrills drills(*t.game, t.cards);
        QVERIFY(drills.LogButton()->isVisibleTo(&drills));
        QCOMPARE(drills.LogButton()->text(), QStringLiteral("&View Error Log"));
        QTest::mouseClick(drills.ActionButton(0), Qt::LeftButton);
        QTest::keyClick(&drills, Qt::Key_S);  // 2-2 against an Ace: a hit was right
        QCOMPARE(QString::fromStdString(t.game->st.ErrorLogText),
                 QStringLiteral("Player 2 2  vs Dealer's Ace     You Stood when you should have Hit.\r\n"));
        QVERIFY(!t.view.HasPrefix("message: "));

        frmErrorLog log(*t.game);
        QCOMPARE(log.windowTitle(), QStringLiteral("Verdelle Error Log"));
        QVERIFY(log.LogBox()->toPlainText().startsWith(QStringLiteral("Player 2 2  vs Dealer's Ace")));
        QCOMPARE(log.LogBox()->palette().color(QPalette::Base), QColor(0, 128, 0));
        QVERIFY(log.OkButton()->isDefault());
        SaveShot(log, QStringLiteral("error-log"));
        QTest::mouseClick(log.ClearButton(), Qt::LeftButton);
        QCOMPARE(log.LogBox()->toPlainText(), QString());
        QVERIFY(t.game->st.ErrorLogText.empty());
    }

    void indexPlays_tableFiltersDrillsAndWorkingOut() {
        TrainingGame t;
        const QString shipped = qEnvironmentVariable("VERDELLE_SOURCE_DIR") + QStringLiteral("/data/Data");
        QFile::copy(shipped + QStringLiteral("/Hi-Lo.VDC"), t.DataPath(QStringLiteral("Hi-Lo.VDC")));
        QFile::copy(shipped + QStringLiteral("/Hi-Lo.VDI"), t.DataPath(QStringLiteral("Hi-Lo.VDI")));
        GameState& st = t.game->st;
        // The shipped table's six decks and default rules.
        st.table.NumDecks = 6;
        st.rules.maxSplits = 4;
        st.rules.resplitAces = true;
        const std::string system = t.DataPath(QStringLiteral("Hi-Lo.VDC")).toStdString();
        ApplyCountingSystem(*t.game, LoadCountingSystemFile(system));
        st.options.CountingSystem = system;

        frmIndexPlays window(*t.game);
        QVERIFY2(window.CaptionLabel()->text().startsWith(QStringLiteral("Hi-Lo, 6 decks, S17 DAS")),
                 qPrintable(window.CaptionLabel()->text()));
        QCOMPARE(window.Table()->rowCount(), 18);
        QCOMPARE(window.Table()->item(0, 0)->text(), QStringLiteral("Insurance"));
        QCOMPARE(window.Table()->item(1, 0)->text(), QStringLiteral("Hard 16"));
        QCOMPARE(window.Table()->item(1, 3)->text(), QStringLiteral("Stand at +1 and above"));
        window.FilterList()->setCurrentIndex(5);  // insurance
        QCOMPARE(window.Table()->rowCount(), 1);
        window.FilterList()->setCurrentIndex(1);  // all
        QVERIFY(window.Table()->rowCount() > 18);
        window.resize(800, 600);
        window.show();
        SaveShot(window, QStringLiteral("index-plays"));

        window.Tabs()->setCurrentIndex(1);
        QVERIFY(!window.QuestionLabel()->text().isEmpty());
        const std::string answer = window.Drill()->Current().answer;
        QTest::keyClick(&window, static_cast<Qt::Key>(answer[0]));
        QVERIFY2(window.ResultLabel()->text().startsWith(QStringLiteral("Right: ")),
                 qPrintable(window.ResultLabel()->text()));
        QCOMPARE(window.ScoreLabel()->text(), QStringLiteral("Score: 1 right of 1 (100%)"));
        SaveShot(window, QStringLiteral("index-drills"));

        // Worked out again for one deck: a bar while it runs, then the new table.
        st.table.NumDecks = 1;
        window.Tabs()->setCurrentIndex(0);
        QTest::mouseClick(window.WorkOutButton(), Qt::LeftButton);
        QVERIFY(window.Progress()->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!window.Working(), 120000);
        QVERIFY2(window.CaptionLabel()->text().startsWith(QStringLiteral("Hi-Lo, 1 deck, S17 DAS")),
                 qPrintable(window.CaptionLabel()->text()));
        QVERIFY(window.Table()->rowCount() > 18);
    }
};

QTEST_MAIN(TrainingWindows)
#include "tst_TrainingWindows.moc"
