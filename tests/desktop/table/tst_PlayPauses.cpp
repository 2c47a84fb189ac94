// A play at the table pauses on timers of the window's one event loop: the
// play steps aside and comes back, input during a play waits its turn, and
// closing the window or opening a dialog in the middle of a deal leaves the
// round and its money whole. A dialog opened by a play runs plays of its own
// on top (the flash cards' flips), which pause the same way.

#include "desktop/counting/frmFlashCards.h"
#include "desktop/platform/PausablePlay.h"
#include "desktop/platform/QtCardLibrary.h"
#include "support/TableWindowFixture.h"
#include "support/WhenModal.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QtTest>
#include <functional>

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

// Waits (driving the event loop) until done() holds.
bool Until(const std::function<bool()>& done, int milliseconds = 5000) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < milliseconds) QTest::qWait(2);
    return done();
}

// The table with Hi-Lo in use, its pauses back, and the flash cards opened
// from the menu: act runs inside the window (on the stack of the menu's play,
// in the window's event loop), which it must close.
void InFlashCards(TableWindow& t, const std::function<void(frmFlashCards&)>& act) {
    GivePausesBack(t);
    t.st().options.CountingMode = true;
    t.st().options.CountValues = {0, -1, 1, 1, 1, 1, 1, 0, 0, 0, -1};
    bool opened = false;
    WhenModal([&](QWidget* dialog) {
        opened = true;
        auto* flash = qobject_cast<frmFlashCards*>(dialog);
        QVERIFY(flash != nullptr);
        flash->CardsList()->setCurrentIndex(3);  // four cards a flip
        act(*flash);
    });
    t.window->MenuAction(QStringLiteral("Flash Cards"))->trigger();
    QTRY_VERIFY(opened);
    QVERIFY(PlayEnds());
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

    // A play started inside a dialog of another play pauses by the dialog's
    // loop while the outer play waits in the dialog; once the dialog has
    // closed, the outer play goes on, and a play of the dialog left paused
    // ends before it.
    void playsNestInsideADialogOfAPlay() {
        PausablePlay::SetInstant(false);
        for (const int innerPause : {30, 2000}) {
            QStringList log;
            QElapsedTimer clock;
            clock.start();
            PausablePlay::PlayId inner = 0;
            PausablePlay::Start(
                [&] {
                    QDialog dialog;
                    QTimer::singleShot(0, &dialog, [&] {
                        inner = PausablePlay::Start(
                            [&] {
                                for (int i = 0; i < 3; ++i) {
                                    log << QStringLiteral("inner step");
                                    PausablePlay::Pause(innerPause);
                                }
                            },
                            [&] { log << QStringLiteral("inner ended"); });
                        log << QStringLiteral("inner paused");
                    });
                    // Well after three short pauses, well before one long one.
                    QTimer::singleShot(400, &dialog, &QDialog::accept);
                    dialog.exec();
                    log << QStringLiteral("dialog closed");
                    PausablePlay::Pause(20);
                    log << QStringLiteral("outer ended");
                },
                {});
            QVERIFY(PlayEnds());
            QVERIFY(inner != 0);
            const QString step = QStringLiteral("inner step");
            if (innerPause < 100) {
                QCOMPARE(log,
                         (QStringList{step, QStringLiteral("inner paused"), step, step, QStringLiteral("inner ended"),
                                      QStringLiteral("dialog closed"), QStringLiteral("outer ended")}));
            } else {
                QCOMPARE(log, (QStringList{step, QStringLiteral("inner paused"), QStringLiteral("dialog closed"), step,
                                           step, QStringLiteral("inner ended"), QStringLiteral("outer ended")}));
                QVERIFY2(clock.elapsed() < 1500, qPrintable(QString::number(clock.elapsed())));
            }
        }
        // Nothing starts on top of a paused play, from outside it.
        PausablePlay::Start([] { PausablePlay::Pause(50); }, {});
        QVERIFY(!PausablePlay::MayStart());
        QCOMPARE(PausablePlay::Start([] {}, {}), PausablePlay::PlayId{0});
        QVERIFY(PlayEnds());
    }

    // The flash cards, opened from the menu, slide their cards: a flip takes
    // its time while the window goes on, and a key or a choice made during
    // a flip waits for its end.
    void flashCardsSlideInsideTheMenusPlay() {
        TableWindow t;
        LayBet(t);
        InFlashCards(t, [&](frmFlashCards& flash) {
            const int before = flash.Exercise().CardsRemaining();
            QElapsedTimer clock;
            clock.start();
            flash.FlipButton()->click();
            // Back at the first card's slide: one card out, the outer play waiting.
            QCOMPARE(flash.Exercise().CardsRemaining(), before - 1);
            QVERIFY(PausablePlay::OnPlayStack());
            QTest::keyClick(&flash, Qt::Key_F);
            flash.CardsList()->setCurrentIndex(0);  // one card a flip, from the next choice on
            QCOMPARE(flash.Exercise().CardsRemaining(), before - 1);
            QVERIFY(Until([&] { return flash.Exercise().CardsRemaining() == before - 8; }));
            // Eight slides, each of them taking its time (with room for a loaded machine).
            QVERIFY2(clock.elapsed() >= 8 * QtCardLibrary::kDealMilliseconds * 3 / 4,
                     qPrintable(QString::number(clock.elapsed())));
            flash.FlipButton()->click();
            QVERIFY(Until([&] { return flash.Exercise().CardsRemaining() == before - 9; }));
            QTest::qWait(100);
            QCOMPARE(flash.Exercise().CardsRemaining(), before - 9);
            flash.close();
        });
        QVERIFY(!t.st().FlashCardsOpen);
        QCOMPARE(t.st().bank.TableBalance, 95);  // the bet laid before is still there
    }

    // Closing the flash cards or the table in the middle of a flip: the flip
    // ends at once, before the window lets its exercise go, and the table's
    // count comes back whole.
    void closingDuringAFlip() {
        TableWindow t;
        const int32_t count = t.st().RunningCount = 3;
        InFlashCards(t, [&](frmFlashCards& flash) {
            flash.FlipButton()->click();
            QTest::keyClick(&flash, Qt::Key_F);  // dropped with the window
            QVERIFY(flash.Exercise().CardsRemaining() > 48);
            QElapsedTimer clock;
            clock.start();
            QVERIFY(flash.close());
            QVERIFY(clock.elapsed() < 100);
        });
        QCOMPARE(t.st().RunningCount, count);
        QVERIFY(!t.st().FlashCardsOpen);
        QTest::qWait(300);  // the flip's timers, if any were left, resume nothing
        QCOMPARE(t.st().RunningCount, count);

        // The table closes only after the window its play opened, the flip
        // hurried to its end meanwhile.
        InFlashCards(t, [&](frmFlashCards& flash) {
            flash.FlipButton()->click();
            const int before = flash.Exercise().CardsRemaining();
            QVERIFY(!t.window->close());
            QVERIFY(Until([&] { return flash.Exercise().CardsRemaining() == before - 3; }, 200));
            QVERIFY(flash.isVisible());
            flash.close();
        });
        QTRY_VERIFY(!t.window->isVisible());
        QCOMPARE(t.st().RunningCount, count);
    }
};

QTEST_MAIN(PlayPausesTest)
#include "tst_PlayPauses.moc"
