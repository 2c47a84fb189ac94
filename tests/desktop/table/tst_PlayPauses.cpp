// A play at the table pauses on timers of the window's one event loop: the
// play steps aside and comes back, input during a play waits its turn, and
// closing the window or opening a dialog in the middle of a deal leaves the
// round and its money whole.

#include "desktop/platform/PausablePlay.h"
#include "support/TableWindowFixture.h"
#include "support/WhenModal.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QThread>
#include <QTimer>
#include <QtTest>

using namespace vd;

namespace {

// Player 10 and 2 against the dealer's 7 (9 below); the player's hit brings
// the 5 (17), the dealer's 16 draws the 3 (19) and wins. The next hand is 19
// against the dealer's 16. (The advisor of the shipped settings lets only the
// right plays pass: hit the 12, stand on 17 and 19.)
const std::string kStiffHand = "TS 7D 2C 9H 5C 3D TS 7D 9C 9H 5C 3D 4S";

int LoopLevel() { return QThread::currentThread()->loopLevel(); }

// The table with its pauses back: short enough for a test, long enough that
// every deal steps aside several times.
void GivePausesBack(TableWindow& t) {
    PausablePlay::SetInstant(false);
    t.st().table.ShortPause = 40;
    t.st().table.MediumPause = 60;
    t.st().table.LongPause = 80;
}

// Waits out a play begun by the last input.
bool PlayEnds(int milliseconds = 10000) {
    QElapsedTimer clock;
    clock.start();
    while (PausablePlay::Busy() && clock.elapsed() < milliseconds) QTest::qWait(5);
    return !PausablePlay::Busy();
}

// A key, and the play it starts waited out.
void Press(TableWindow& t, Qt::Key key) {
    t.Key(key);
    QVERIFY(PlayEnds());
}

// The first hand's right plays, once it is dealt: the hit (17), then the
// stand against the dealer's 19.
void FinishFirstHand(TableWindow& t) {
    Press(t, Qt::Key_H);
    Press(t, Qt::Key_S);
    QVERIFY(!t.st().round.HandInProgress);
    QCOMPARE(t.st().bank.TableBalance, 95);
}

// A table with a bet laid, ready to deal.
void LayBet(TableWindow& t) {
    t.NewGame();
    QVERIFY(PlayEnds());
    Press(t, Qt::Key_B);
    QCOMPARE(t.st().bank.TableBalance, 95);
}

}  // namespace

class PlayPausesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QDir().mkpath(QStringLiteral("/tmp/verdelle-xdg"));
        qputenv("XDG_RUNTIME_DIR", "/tmp/verdelle-xdg");
    }

    void aPauseIsATimerOfTheOneLoop() {
        PausablePlay::SetInstant(false);
        int ticks = 0;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
        timer.start(10);
        QStringList steps;
        int ended = 0;
        const int level = LoopLevel();
        int deepest = level;
        QElapsedTimer clock;
        clock.start();
        PausablePlay::Start(
            [&] {
                for (int i = 0; i < 3; ++i) {
                    steps << QString::number(i);
                    deepest = std::max(deepest, LoopLevel());
                    PausablePlay::Pause(40);
                }
                steps << QStringLiteral("end");
            },
            [&] { ++ended; });
        // Start came back at the first pause, the play under way.
        QCOMPARE(steps, QStringList{QStringLiteral("0")});
        QVERIFY(PausablePlay::Busy());
        QVERIFY(!PausablePlay::OnPlayStack());
        QVERIFY(PlayEnds());
        QCOMPARE(steps,
                 (QStringList{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("end")}));
        QCOMPARE(ended, 1);
        QVERIFY(clock.elapsed() >= 115);
        QVERIFY(ticks >= 5);
        // No event loop of the play's own ran for its pauses.
        QCOMPARE(deepest, level);
    }

    void aHurriedPlayEndsWithoutWaiting() {
        PausablePlay::SetInstant(false);
        int steps = 0;
        auto slowPlay = [&steps] {
            for (int i = 0; i < 5; ++i) {
                PausablePlay::Pause(1000);
                ++steps;
            }
        };
        QElapsedTimer clock;
        clock.start();
        PausablePlay::Start(slowPlay, {});
        PausablePlay::Hurry();
        QVERIFY(PlayEnds(3000));
        QCOMPARE(steps, 5);
        QVERIFY(clock.elapsed() < 900);

        // Finishing now plays the rest at once; the finished play's timer
        // then resumes nothing, and a new play keeps its own pause.
        steps = 0;
        PausablePlay::Start(slowPlay, {});
        PausablePlay::FinishNow();
        QVERIFY(!PausablePlay::Busy());
        QCOMPARE(steps, 5);
        bool resumed = false;
        PausablePlay::Start(
            [&resumed] {
                PausablePlay::Pause(1500);
                resumed = true;
            },
            {});
        QTest::qWait(1200);  // past the first play's 1000 ms
        QVERIFY(!resumed);
        QVERIFY(PlayEnds());
        QVERIFY(resumed);
    }

    void inputDuringADealWaitsItsTurn() {
        TableWindow t({}, kStiffHand);
        GivePausesBack(t);
        LayBet(t);
        t.Key(Qt::Key_H);  // the deal: it steps aside between the cards
        QVERIFY(PausablePlay::Busy());
        QVERIFY(t.CardsInHand(1) < 2);
        t.Key(Qt::Key_H);  // a hit and a stand, pressed during the deal
        t.Key(Qt::Key_S);
        QVERIFY(t.CardsInHand(1) < 2);
        QVERIFY(PlayEnds());
        QVERIFY(!t.st().round.HandInProgress);
        // The hit came once the deal was done: 10, 2 and the 5.
        QCOMPARE(t.ui().lblPlayerTotal->Caption(), QStringLiteral("Player: 17"));
        QCOMPARE(t.st().bank.TableBalance, 95);  // 17 against the dealer's 19
    }

    void closingInTheMiddleOfADeal() {
        TableWindow t(QStringLiteral("[CurrentGambler]\r\nCurrentGambler=Tester\r\n"), kStiffHand);
        GivePausesBack(t);
        LayBet(t);
        t.Key(Qt::Key_H);
        QVERIFY(PausablePlay::Busy());
        // The window stays until the deal is over; then it asks, as for any
        // hand in play. Yes: the hand is finished, the bet still on the table.
        t.answers = {true};
        QVERIFY(!t.window->close());
        QVERIFY(PlayEnds());
        QTRY_COMPARE(t.questions.size(), 1);
        QVERIFY(t.questions[0].startsWith(QStringLiteral("If you don't finish playing this hand")));
        QVERIFY(t.window->isVisible());
        QVERIFY(t.st().round.HandInProgress);
        QCOMPARE(t.CardsInHand(1), 2);
        QCOMPARE(t.st().bank.TableBalance, 95);
        FinishFirstHand(t);

        // Closing during the dealer's turn: the hand is settled first, and
        // the window closes without a question.
        Press(t, Qt::Key_B);
        Press(t, Qt::Key_H);
        t.Key(Qt::Key_S);
        QVERIFY(PausablePlay::Busy());
        QVERIFY(!t.window->close());
        QVERIFY(PlayEnds());
        QTRY_VERIFY(!t.window->isVisible());
        QCOMPARE(t.questions.size(), 1);
        QVERIFY(!t.st().round.HandInProgress);
    }

    void aDialogDuringADeal() {
        TableWindow t({}, kStiffHand);
        GivePausesBack(t);
        LayBet(t);

        // A menu item chosen during the deal opens once the deal is done.
        bool opened = false, dealtWhenOpened = false;
        t.Key(Qt::Key_H);
        QVERIFY(PausablePlay::Busy());
        WhenModal([&](QWidget* dialog) {
            opened = true;
            dealtWhenOpened = t.CardsInHand(1) == 2;
            dialog->findChild<QAbstractButton*>(QStringLiteral("cmdCancel"))->click();
        });
        t.window->MenuAction(QStringLiteral("House Rules"))->trigger();
        QVERIFY(!opened);
        QTRY_VERIFY_WITH_TIMEOUT(opened, 10000);
        QVERIFY(dealtWhenOpened);
        QVERIFY(PlayEnds());
        FinishFirstHand(t);

        // A window that opens by itself during a deal (a message box) lets
        // the deal go on beneath it.
        Press(t, Qt::Key_B);
        bool boxDone = false, dealtUnderBox = false;
        t.Key(Qt::Key_H);
        QVERIFY(PausablePlay::Busy());
        QTimer::singleShot(0, [&] {
            QMessageBox box;
            box.setText(QStringLiteral("Meanwhile"));
            QTimer::singleShot(1500, &box, [&] {
                dealtUnderBox = !PausablePlay::Busy() && t.CardsInHand(1) == 2;
                box.accept();
            });
            box.exec();
            boxDone = true;
        });
        QTRY_VERIFY_WITH_TIMEOUT(boxDone, 10000);
        QVERIFY(dealtUnderBox);
        QVERIFY(t.st().round.HandInProgress);
        QCOMPARE(t.st().bank.TableBalance, 90);
    }
};

QTEST_MAIN(PlayPausesTest)
#include "tst_PlayPauses.moc"
