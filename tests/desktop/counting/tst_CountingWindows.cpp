// The counting system editor and the flash cards window, offscreen.

#include "desktop/counting/frmCardCounting.h"
#include "desktop/counting/frmFlashCards.h"
#include "desktop/platform/PausablePlay.h"
#include "desktop/platform/QtCardLibrary.h"
#include "engine/core/RandomSource.h"
#include "engine/core/cDeck.h"
#include "engine/session/GameSession.h"
#include "support/RecordingPorts.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <memory>

using namespace vd;

namespace {

// A program folder holding the shipped counting systems.
struct CountingGame {
    QTemporaryDir dir;
    test::RecordingTableView view;
    QtCardLibrary cards;
    test::RecordingErrorReporter errors;
    Mt64RandomSource random{5};
    std::unique_ptr<GameSession> game;

    CountingGame() {
        QDir(dir.path()).mkpath(QStringLiteral("Data"));
        const QString shipped = qEnvironmentVariable("VERDELLE_SOURCE_DIR") + QStringLiteral("/data/Data");
        for (const QString& name : QDir(shipped).entryList({QStringLiteral("*.VDC")}, QDir::Files))
            QFile::copy(shipped + QLatin1Char('/') + name, DataPath(name));
        game =
            std::make_unique<GameSession>(Ports{view, cards, errors, random}, ProgramFolder(dir.path().toStdString()));
        game->OpenSettingsStores();
        game->st.table.NumDecks = 1;
        game->st.NoDealPause = true;
        game->st.table.ShufflePointText = "1/4 Cards Remaining";
        // A flip is a play whose cards slide; here each flip is over when its click is.
        PausablePlay::SetInstant(true);
    }
    QString DataPath(const QString& name) const { return dir.path() + QStringLiteral("/Data/") + name; }
    // Counting mode with the Hi-Lo count, as the flash cards need it.
    void UseHiLo() {
        game->st.options.CountingSystem = DataPath(QStringLiteral("Hi-Lo.VDC")).toStdString();
        UseCountingSystem(*game, LoadCountingSystemFile(game->st.options.CountingSystem));
    }
};

QString ShotsDir() { return qEnvironmentVariable("VERDELLE_SHOTS_DIR"); }

void SaveShot(QWidget& widget, const QString& name) {
    if (ShotsDir().isEmpty()) return;
    QDir().mkpath(ShotsDir());
    // At QT_SCALE_FACTOR=2 the picture is taken at twice the size.
    const QString scale = widget.devicePixelRatioF() > 1.0 ? QStringLiteral("@2x") : QString();
    widget.grab().save(ShotsDir() + QLatin1Char('/') + name + scale + QStringLiteral(".png"));
}

}  // namespace

class CountingWindows : public QObject {
    Q_OBJECT
private slots:
    void editor_controlsRangesCaptionsAndToolTips() {
        CountingGame t;
        frmCardCounting editor(*t.game, [](bool) { return std::string(); });
        QCOMPARE(editor.windowTitle(), QStringLiteral("Card Counting Systems"));
        QCOMPARE(editor.StartCountBar()->minimum(), -99);
        QCOMPARE(editor.StartCountBar()->maximum(), 99);
        for (int cardValue = 1; cardValue <= 10; ++cardValue) {
            QCOMPARE(editor.CardBar(cardValue)->minimum(), -10);
            QCOMPARE(editor.CardBar(cardValue)->maximum(), 10);
            QCOMPARE(editor.CardLabel(cardValue)->text(), QStringLiteral("0"));
        }
        QCOMPARE(editor.SystemLabel()->text(), QStringLiteral("User Defined"));
        QCOMPARE(editor.LoadButton()->text(), QStringLiteral("&Open"));
        QCOMPARE(editor.LoadButton()->toolTip(), QStringLiteral("Load a Saved Counting System."));
        QCOMPARE(editor.SaveButton()->text(), QStringLiteral("&Save as..."));
        QCOMPARE(editor.SaveButton()->toolTip(), QStringLiteral("Save the Current Counting System."));
        QCOMPARE(editor.UseButton()->toolTip(), QStringLiteral("Start Counting Mode."));
        QCOMPARE(editor.DontUseButton()->text(), QStringLiteral("S&top Using"));
        QCOMPARE(editor.DontUseButton()->toolTip(), QStringLiteral("Stop Counting Mode."));
        // A moved bar shows its number at once.
        editor.CardBar(4)->setValue(-7);
        QCOMPARE(editor.CardLabel(4)->text(), QStringLiteral("-7"));
        editor.HelpButton()->click();
        QVERIFY(t.view.HasPrefix("message: Here's where you define a Card Counting System"));
    }

    void editor_openHiOptTwoAndUseIt() {
        CountingGame t;
        const std::string file = t.DataPath(QStringLiteral("Hi-Opt II.VDC")).toStdString();
        frmCardCounting editor(*t.game, [&](bool save) { return save ? std::string() : file; });
        editor.LoadButton()->click();
        QCOMPARE(editor.SystemLabel()->text(), QStringLiteral("Name: Hi-Opt II"));
        QCOMPARE(editor.CardLabel(4)->text(), QStringLiteral("2"));
        QCOMPARE(editor.CardLabel(10)->text(), QStringLiteral("-2"));
        editor.UseButton()->click();
        QCOMPARE(editor.result(), int(QDialog::Accepted));
        QVERIFY(t.game->st.options.CountingMode);
        QCOMPARE(t.game->st.options.CountValues[5], int16_t{2});
        QCOMPARE(t.game->st.options.CountValues[10], int16_t{-2});
        QCOMPARE(QString::fromStdString(t.game->st.ProgramSettings.GetSetting("Options", "CountingSystem")),
                 QStringLiteral("\\DATA\\Hi-Opt II.VDC"));
        SaveShot(editor, QStringLiteral("counting-editor"));
    }

    void flash_listsButtonsAndFlips() {
        CountingGame t;
        t.UseHiLo();
        t.game->st.RunningCount = 5;
        {
            frmFlashCards window(*t.game, t.cards);
            window.show();
            QCOMPARE(window.CardsList()->count(), 4);
            QCOMPARE(window.CardsList()->currentText(), QStringLiteral("Flip 1"));
            QCOMPARE(window.SpeedList()->currentText(), QStringLiteral("1.0 Sec"));
            QCOMPARE(window.CountDownList()->count(), 42);
            QCOMPARE(window.RunningCountLabel()->text(), QStringLiteral("."));
            window.CardsList()->setCurrentIndex(3);
            window.FlipButton()->click();
            QCOMPARE(window.Exercise().CardsRemaining(), 48);
            // Hidden, the count is not shown while flipping.
            QCOMPARE(window.RunningCountLabel()->text(), QStringLiteral("."));
            window.ShowCountButton()->click();
            QCOMPARE(window.ShowCountButton()->text(), QStringLiteral("&Hide Count"));
            QCOMPARE(window.RunningCountLabel()->text(), QString::number(t.game->st.RunningCount));
            // A count-down of 30 seconds at four cards a flip.
            window.CountDownList()->setCurrentText(QStringLiteral("30"));
            QVERIFY(!window.SpeedList()->isEnabled());
            window.PauseButton()->click();
            QCOMPARE(window.PauseButton()->text(), QStringLiteral("&Pause"));
            QVERIFY(window.FlipTimer()->isActive());
            QCOMPARE(window.FlipTimer()->interval(), 2308);
            SaveShot(window, QStringLiteral("flash-cards"));
            window.PauseButton()->click();
            QVERIFY(!window.FlipTimer()->isActive());
            QTest::keyClick(&window, Qt::Key_F);
            QCOMPARE(window.Exercise().CardsRemaining(), 44);
        }
        // The table's count comes back when the window goes.
        QCOMPARE(t.game->st.RunningCount, 5);
        QVERIFY(!t.game->st.FlashCardsOpen);
    }

    // At the end of the shoe the window asks for the running count in its own
    // question row, below the cards: the last flip stays in sight, the flips
    // wait, and Enter scores the answer.
    void flash_asksForTheCountAtTheEndOfTheShoe() {
        CountingGame t;
        t.UseHiLo();
        frmFlashCards window(*t.game, t.cards);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(!window.QuestionRow()->isVisible());
        window.CardsList()->setCurrentIndex(3);
        for (int flip = 0; flip < 13; ++flip) window.FlipButton()->click();
        QVERIFY(window.QuestionRow()->isVisible());
        QCOMPARE(window.QuestionLabel()->text(),
                 QStringLiteral("That was the last card of the shoe. What is the running count?"));
        for (QWidget* shown : QApplication::topLevelWidgets())  // no window of its own
            QVERIFY(!shown->isVisible() || shown == &window);
        QVERIFY(!window.FlipButton()->isEnabled());
        QVERIFY(window.rect().contains(window.QuestionRow()->geometry()));
        window.AnswerBox()->setValue(t.game->st.RunningCount);
        QTest::keyClick(window.AnswerBox(), Qt::Key_Return);
        QCOMPARE(window.Exercise().AnswersRight(), 1);
        QVERIFY(!window.QuestionRow()->isVisible());
        QVERIFY(window.ScoreLabel()->text().startsWith(QStringLiteral("Right")));
        QVERIFY(window.FlipButton()->isEnabled());
    }

    // The true count drill asks in the same row, and the bar shows the cards
    // the question speaks of.
    void flash_trueCountDrillAgreesWithTheBar() {
        CountingGame t;
        t.UseHiLo();
        t.game->st.table.NumDecks = 6;
        frmFlashCards window(*t.game, t.cards);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.DrillButton()->click();
        QVERIFY(window.QuestionRow()->isVisible());
        const QRegularExpressionMatch figures =
            QRegularExpression(QStringLiteral("with (\\d+) cards left")).match(window.QuestionLabel()->text());
        QVERIFY2(figures.hasMatch(), qPrintable(window.QuestionLabel()->text()));
        QCOMPARE(window.BarCardsRemaining(), figures.captured(1).toInt());
        // Never wider than the window.
        QVERIFY(window.QuestionLabel()->width() < window.width());
        QTest::keyClick(window.AnswerBox(), Qt::Key_Escape);  // let it go
        QVERIFY(!window.QuestionRow()->isVisible());
        QVERIFY(window.isVisible());
        QCOMPARE(window.BarCardsRemaining(), window.Exercise().CardsRemaining());
    }
};

QTEST_MAIN(CountingWindows)
#include "tst_CountingWindows.moc"
