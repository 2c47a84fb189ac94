// The table window: its buttons, felt, keys and side-bet areas reach the
// engine; the layout keeps its rules at every size; closing during a hand
// asks first. Each test builds its own program folder.

#include "desktop/paint/TablePictures.h"
#include "desktop/platform/WindowPlacement.h"
#include "desktop/players/frmBank.h"
#include "desktop/table/TableLayout.h"
#include "desktop/table/frmMain.h"
#include "engine/core/cChips.h"
#include "engine/core/cHand.h"
#include "engine/core/cHands.h"
#include "engine/players/PlayerAccounts.h"
#include "engine/session/GameSession.h"
#include "engine/session/TableStartUp.h"
#include "engine/table/BetChips.h"
#include "engine/table/FeltPlaces.h"
#include "engine/table/SideBets.h"
#include "engine/table/Table.h"
#include "engine/table/TableControls.h"
#include "support/TableWindowFixture.h"
#include "support/WhenModal.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHelpEvent>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolTip>
#include <QtTest>
#include <deque>
#include <filesystem>

using namespace vd;

namespace {

// Player 10 and 2 against the dealer's 7 (9 below): basic strategy hits, and
// the 5 that comes makes 17, where it stands.
const std::string kStiffHand = "TS 7D 2C 9H 5C 3D 4S";

}  // namespace

class TableWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QDir().mkpath(QStringLiteral("/tmp/verdelle-xdg"));
        qputenv("XDG_RUNTIME_DIR", "/tmp/verdelle-xdg");
    }

    void loadsTheTable() {
        TableWindow t;
        QVERIFY(t.loaded);
        QCOMPARE(t.window->windowTitle(), QStringLiteral("Verdelle"));
        QCOMPARE(t.ui().lblCurrentStatus->Caption(), QStringLiteral("Start a New Game"));
        QCOMPARE(t.ui().lblAdvice->Caption(), QStringLiteral("Good Luck Playing Verdelle."));
        QCOMPARE(t.ui().lblWinsCaption->Caption(), QStringLiteral("Wins/Losses:"));
        QCOMPARE(t.ui().lblCurrentCount->toolTip(), QStringLiteral("Click to Show/Hide Count"));
        QCOMPARE(t.ui().lblPlayerTotal->toolTip(), QStringLiteral("Left / Right click stack to adjust bet"));
        QVERIFY(!t.ui().lblPlayerTotal->isVisible());
        for (const char* item : {"House Rules", "Game Options", "Play Sets"})
            QVERIFY(t.window->MenuAction(QString::fromLatin1(item))->isEnabled());
        QVERIFY(t.window->MenuAction(QStringLiteral("New Game"))->isEnabled());
        QCOMPARE(t.window->MenuAction(QStringLiteral("New Game"))->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
        QVERIFY(t.window->MenuAction(QStringLiteral("About Verdelle")) != nullptr);
        QVERIFY(t.window->MenuAction(QStringLiteral("Verdelle on the Web")) != nullptr);
        QVERIFY(t.boxes.isEmpty());
    }

    void keysLayTheBetAndDeal() {
        TableWindow t({}, kStiffHand);
        t.NewGame();
        QVERIFY(t.st().GameStarted);
        QCOMPARE(t.ui().lblCurrentBalance->Caption(), QStringLiteral("$100"));
        t.Key(Qt::Key_B);
        QVERIFY(t.st().round.BetPlaced);
        QCOMPARE(t.st().bank.TableBalance, 95);
        QCOMPARE(t.ui().lblCurrentBalance->Caption(), QStringLiteral("$95"));
        QCOMPARE(t.window->Felt().betChips.size(), size_t(1));
        t.Key(Qt::Key_H);
        QVERIFY(t.st().round.HandInProgress);
        QCOMPARE(t.CardsInHand(1), 2);
        QCOMPARE(t.ui().lblPlayerTotal->Caption(), QStringLiteral("Player: 12"));
        QVERIFY(t.ui().lblPlayerTotal->isVisible());
        t.Key(Qt::Key_H);  // hit: the 5
        QCOMPARE(t.CardsInHand(1), 3);
        t.Key(Qt::Key_S);  // stand: the dealer plays the hand out
        QVERIFY(!t.st().round.HandInProgress);
    }

    // H between hands deals the next hand once a bet lies in the circle: after
    // a hand the chips come back and H asks for a bet (B lays it); with Let It
    // Ride the chips of a won hand stay as the next bet and H deals at once.
    void hitBetweenHandsDealsOnceABetIsLaid() {
        // The player's 19 against the dealer's 16, who draws the 8 and busts.
        TableWindow t({}, "TS 7D 9C 9H 8C 5C 6D 7S 8H 2C 3D 4S");
        t.NewGame();
        t.Key(Qt::Key_B);
        t.Key(Qt::Key_H);
        t.Key(Qt::Key_S);
        QVERIFY(!t.st().round.HandInProgress);
        QCOMPARE(t.st().bank.TableBalance, 105);
        t.Key(Qt::Key_H);
        QVERIFY(!t.st().round.HandInProgress);
        QCOMPARE(t.ui().lblCurrentStatus->Caption(), QStringLiteral("Bets Please..."));
        t.Key(Qt::Key_B);
        t.Key(Qt::Key_H);
        QVERIFY(t.st().round.HandInProgress);

        TableWindow ride({}, "TS 7D 9C 9H 8C 5C 6D 7S 8H 2C 3D 4S");
        ride.st().table.LetItRide = 1;
        ride.NewGame();
        ride.Key(Qt::Key_B);
        ride.Key(Qt::Key_H);
        ride.Key(Qt::Key_S);
        QVERIFY(!ride.st().round.HandInProgress);
        ride.Key(Qt::Key_H);
        QVERIFY(ride.st().round.HandInProgress);
    }

    void keysMapToTableKeys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("tableKey");
        QTest::newRow("H") << int(Qt::Key_H) << 0 << int(TableKey::H);
        QTest::newRow("shifted H") << int(Qt::Key_H) << int(Qt::ShiftModifier) << int(TableKey::H);
        QTest::newRow("keypad plus") << int(Qt::Key_Plus) << int(Qt::KeypadModifier) << int(TableKey::NumPadPlus);
        QTest::newRow("plus/equals") << int(Qt::Key_Equal) << 0 << int(TableKey::Plus);
        QTest::newRow("keypad minus") << int(Qt::Key_Minus) << int(Qt::KeypadModifier) << int(TableKey::NumPadMinus);
        QTest::newRow("minus") << int(Qt::Key_Minus) << 0 << int(TableKey::Minus);
        QTest::newRow("comma") << int(Qt::Key_Comma) << 0 << int(TableKey::Comma);
        QTest::newRow("full stop") << int(Qt::Key_Period) << 0 << int(TableKey::Period);
        QTest::newRow("left arrow") << int(Qt::Key_Left) << 0 << int(TableKey::Left);
        QTest::newRow("other") << int(Qt::Key_Q) << 0 << int(TableKey::Other);
    }
    void keysMapToTableKeys() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, tableKey);
        QCOMPARE(int(frmMain::ToTableKey(key, Qt::KeyboardModifiers(modifiers))), tableKey);
    }

    void shiftedHotKeyPassesTheAdvisor() {
        TableWindow t({}, kStiffHand);
        t.NewGame();
        t.Key(Qt::Key_B);
        t.Key(Qt::Key_H);
        QVERIFY(!t.st().round.SkipAdviceOnce);
        QTest::keyPress(t.window.get(), Qt::Key_H, Qt::ShiftModifier);
        QVERIFY(t.st().round.SkipAdviceOnce);
        QTest::keyRelease(t.window.get(), Qt::Key_H, Qt::ShiftModifier);
        QCOMPARE(t.CardsInHand(1), 3);
    }

    // A wrong play logged while error logging goes ahead; once logging stops,
    // the next wrong play is refused and explained at the table.
    void adviceReturnsAfterLoggingStops() {
        TableWindow t({}, kStiffHand);
        QVERIFY(t.st().options.TrainingMode);  // the shipped strategy is in use
        t.NewGame();
        t.window->MenuAction(QStringLiteral("Start Logging"))->trigger();
        QVERIFY(t.st().options.LoggingMode);
        t.Key(Qt::Key_B);
        t.Key(Qt::Key_H);  // the deal
        QCOMPARE(t.CardsInHand(1), 2);
        t.Key(Qt::Key_H);  // 10 and 2 against a 7: right; the 5 makes 17
        QCOMPARE(t.CardsInHand(1), 3);
        t.Key(Qt::Key_H);  // a hit on hard 17: wrong, logged, and the 3 makes 20
        QCOMPARE(t.CardsInHand(1), 4);
        QVERIFY(
            QString::fromStdString(t.st().ErrorLogText).contains(QStringLiteral("You Hit when you should have Stood")));
        t.window->MenuAction(QStringLiteral("Stop Logging"))->trigger();
        QVERIFY(!t.st().options.LoggingMode);
        t.Key(Qt::Key_H);  // a hit on hard 20: refused, with the advice
        QCOMPARE(t.CardsInHand(1), 4);
        QVERIFY(t.st().round.HandInProgress);
        QVERIFY2(t.ui().lblAdvice->Caption().contains(QStringLiteral("You should stand on 20 with a 7 showing.")),
                 qPrintable(t.ui().lblAdvice->Caption()));
    }

    // A question before something is destroyed (asked as a warning) answers
    // No to Enter; any other question Yes.
    void destroyingQuestionsDefaultToNo() {
        TableWindow t;
        t.window->view().askYesNo = nullptr;
        for (const MessageIcon icon : {MessageIcon::Warning, MessageIcon::Question}) {
            QString pressed;
            WhenModal([&pressed](QWidget* modal) {
                auto* box = qobject_cast<QMessageBox*>(modal);
                QVERIFY(box);
                pressed = box->defaultButton() == box->button(QMessageBox::No)    ? QStringLiteral("No")
                          : box->defaultButton() == box->button(QMessageBox::Yes) ? QStringLiteral("Yes")
                                                                                  : QString();
                QTest::keyClick(box, Qt::Key_Return);
            });
            const bool yes = t.window->view().AskYesNo("Attention", "Vegas.HRL already exists.", icon);
            QCOMPARE(yes, icon != MessageIcon::Warning);
            QCOMPARE(pressed, icon == MessageIcon::Warning ? QStringLiteral("No") : QStringLiteral("Yes"));
        }
    }

    // Deleting the current player in the bank leaves the table with no
    // player, and the table says so, until one is chosen.
    void deletingTheCurrentPlayerLeavesTheTableWithNone() {
        TableWindow t;
        CreatePlayer(t.game(), "Ann", 1000, 100, 1700000000);
        CreatePlayer(t.game(), "Bob", 1000, 100, 1700000000);
        t.NewGame();
        QCOMPARE(t.ui().lblGambler->Caption(), QStringLiteral("Bob"));
        auto answer = [](QMessageBox::StandardButton button) {
            return [button](QWidget* modal) {
                auto* box = qobject_cast<QMessageBox*>(modal);
                QVERIFY(box);
                box->button(button)->click();
            };
        };
        QStringList asked;
        WhenModal([&](QWidget* modal) {
            auto* bank = qobject_cast<frmBank*>(modal);
            QVERIFY(bank);
            WhenModal(answer(QMessageBox::Yes));  // delete Bob
            bank->cmdDelete();
            bank->PlayerList()->setFocus(Qt::TabFocusReason);
            asked << bank->StatisticText(QStringLiteral("lblName"));
            WhenModal(answer(QMessageBox::No));  // no player now
            bank->accept();
        });
        t.window->MenuAction(QStringLiteral("Bank & Players"))->trigger();
        QCOMPARE(asked, QStringList{QStringLiteral("No current player: choose one from the list.")});
        QVERIFY(!t.st().PlayerFile);
        QCOMPARE(t.ui().lblGambler->Caption(), QStringLiteral("None"));
    }

    void actionPictureHitAreas() {
        TableWindow t({}, kStiffHand);
        t.NewGame();
        t.Key(Qt::Key_B);
        // Stand, Double Down, Split and Surrender do nothing between hands; Hit deals.
        QTest::mouseClick(t.ui().picAction, Qt::LeftButton, Qt::NoModifier, t.On(t.ui().picAction, QPointF(150, 20)));
        QVERIFY(!t.st().round.HandInProgress);
        QTest::mouseClick(t.ui().picAction, Qt::LeftButton, Qt::NoModifier, t.On(t.ui().picAction, QPointF(105, 20)));
        QVERIFY(t.st().round.HandInProgress);
        QCOMPARE(t.CardsInHand(1), 2);
        // x 105, y 20 lies where Hit and Stand overlap: it is a Hit.
        QTest::mouseClick(t.ui().picAction, Qt::LeftButton, Qt::NoModifier, t.On(t.ui().picAction, QPointF(105, 20)));
        QVERIFY(t.st().round.HandInProgress);
        QCOMPARE(t.CardsInHand(1), 3);
        // Stand.
        QTest::mouseClick(t.ui().picAction, Qt::LeftButton, Qt::NoModifier, t.On(t.ui().picAction, QPointF(150, 20)));
        QVERIFY(!t.st().round.HandInProgress);
        QCOMPARE(t.window->ActionLook().index, 0);
    }

    void buttonLooks() {
        TableWindow t;
        QTest::mouseMove(t.ui().picAction, t.On(t.ui().picAction, QPointF(40, 20)));
        QCOMPARE(t.window->ActionLook().index, 1);
        QVERIFY(t.window->ActionLook().look == TableView::ButtonLook::Lit);
        QTest::mousePress(t.ui().picAction, Qt::LeftButton, Qt::NoModifier, t.On(t.ui().picAction, QPointF(40, 80)));
        QCOMPARE(t.window->ActionLook().index, 5);
        QVERIFY(t.window->ActionLook().look == TableView::ButtonLook::Pressed);
        QTest::mouseRelease(t.ui().picAction, Qt::LeftButton, Qt::NoModifier, t.On(t.ui().picAction, QPointF(40, 80)));
        QCOMPARE(t.window->ActionLook().index, 0);
    }

    void chipRackAdjustsTheBet() {
        TableWindow t;
        t.NewGame();
        QCOMPARE(t.st().round.Bet, 5);
        QTest::mouseClick(t.ui().picChipArea, Qt::LeftButton, Qt::NoModifier,
                          t.On(t.ui().picChipArea, QPointF(180, 30)));  // 25
        QCOMPARE(t.st().round.Bet, 30);
        QCOMPARE(t.ui().lblCurrentBet->Caption(), QStringLiteral("$30"));
        QTest::mouseClick(t.ui().picChipArea, Qt::RightButton, Qt::NoModifier,
                          t.On(t.ui().picChipArea, QPointF(180, 30)));
        QCOMPARE(t.st().round.Bet, 5);
        t.Key(Qt::Key_Equal);
        QCOMPARE(t.st().round.Bet, 10);
        t.Key(Qt::Key_Minus, Qt::KeypadModifier);
        QCOMPARE(t.st().round.Bet, 5);
    }

    // After "Please increase your bet" a chip button and = raise the bet in
    // the circle at once; the next deal plays it.
    void aBetRefusedForTheMinimumTakesChipsAtOnce() {
        TableWindow t({}, "TS 9H 6C 7D TS 9H 8C 7D 5S");
        t.NewGame();
        t.st().table.LetItRide = 1;
        t.st().rules.surrender = true;
        t.st().options.TrainingMode = false;
        t.Key(Qt::Key_B);
        t.Key(Qt::Key_H);  // the deal: 16 against 9
        t.Key(Qt::Key_R);  // surrender: 2 of the 5 stay and ride
        QCOMPARE(t.st().round.BettedChips->TotalValue(), 2);
        t.Key(Qt::Key_H);  // the deal is refused
        QCOMPARE(t.ui().lblAdvice->Caption(),
                 QStringLiteral("The minimum bet at this table is $5. Please increase your bet."));
        QTest::mouseClick(t.ui().picChipArea, Qt::LeftButton, Qt::NoModifier,
                          t.On(t.ui().picChipArea, QPointF(180, 30)));  // 25
        QCOMPARE(t.st().round.Bet, 27);
        t.Key(Qt::Key_Equal);
        QCOMPARE(t.st().round.Bet, 32);
        QCOMPARE(t.ui().lblCurrentBet->Caption(), QStringLiteral("$32"));
        QCOMPARE(t.st().bank.TableBalance, 65);
        QCOMPARE(t.ui().lblCurrentBalance->Caption(), QStringLiteral("$65"));
        t.Key(Qt::Key_H);  // dealt with the raised bet
        QVERIFY(t.st().round.HandInProgress);
        QCOMPARE(t.st().round.PlayerHands->Item(1)->Bet(), 32);
    }

    void aNewGameHidesTheLastGamesTotals() {
        TableWindow t({}, kStiffHand);
        t.NewGame();
        t.Key(Qt::Key_B);
        t.Key(Qt::Key_H);
        t.Key(Qt::Key_H);  // the 5: 17
        t.Key(Qt::Key_S);
        QVERIFY(!t.st().round.HandInProgress);
        QVERIFY(t.ui().lblDealerTotal->isVisible());
        t.NewGame();
        for (const ShadowLabel* label : {t.ui().lblDealerTotal, t.ui().lblvsCaption, t.ui().lblPlayerTotal})
            QVERIFY(!label->isVisible());
        QCOMPARE(t.ui().lblPlayerTotal->Caption(), QStringLiteral("Player:"));
        QCOMPARE(t.ui().lblDealerTotal->Caption(), QStringLiteral("Dealer:"));
    }

    void feltClicksAtAnyScale() {
        TableWindow t({}, kStiffHand);
        t.window->resize(1900, 1040);
        QTRY_VERIFY(t.window->FeltScale() > 1.5);
        t.NewGame();
        t.ClickFelt(QPointF(felt::kCircleX, felt::kCircleY));  // the betting circle lays the bet
        QVERIFY(t.st().round.BetPlaced);
        const auto& chip = t.window->Felt().betChips.front();
        t.ClickFelt(QPointF(chip.x + 10, chip.y + 7), Qt::RightButton);  // a right click on a chip takes it back
        QVERIFY(!t.st().round.BetPlaced);
        QCOMPARE(t.st().bank.TableBalance, 100);
        t.ClickFelt(QPointF(felt::kCircleX, felt::kCircleY));
        t.ClickFelt(QPointF(500, 300));  // elsewhere: deals
        QVERIFY(t.st().round.HandInProgress);
        // A left click on the current hand's last card is a Hit.
        const cHand* hand = t.st().round.PlayerHands->Item(1);
        const auto& last = *hand->Cards().back();
        t.ClickFelt(QPointF(last.CurX + 30, last.CurY + 40));
        QCOMPARE(t.CardsInHand(1), 3);
    }

    // The window's least size, and the whole table shown at one scale at
    // every size: the status column, the felt, the buttons and the bet panel
    // grow together, in the places the layout gives them in table pixels,
    // with an even margin round the table.
    void layoutRulesAtEveryScale_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("least") << QSize(734, 490);
        QTest::newRow("default") << QSize(900, 620);
        QTest::newRow("wide") << QSize(1900, 700);
        QTest::newRow("full HD") << QSize(1920, 1080);
    }
    void layoutRulesAtEveryScale() {
        QFETCH(QSize, size);
        TableWindow t;
        t.window->resize(500, 300);
        QTRY_VERIFY(t.window->width() >= 734 && t.window->height() >= 490);
        t.window->resize(size);
        QTRY_COMPARE(t.window->size(), size);
        const frmMain::Controls& ui = t.ui();
        const double s = t.window->TableScale();
        const QSize inner = t.window->centralWidget()->size();
        QCOMPARE(s, frmMain::ScaleFor(inner));
        QCOMPARE(t.window->FeltScale(), s);
        // Centred: what is left over is an even margin, at least 5 pixels.
        const QRect table = ui.picContainer->geometry();
        QVERIFY(qAbs(table.left() - (inner.width() - table.right() - 1)) <= 1);
        QVERIFY(qAbs(table.top() - (inner.height() - table.bottom() - 1)) <= 1);
        QVERIFY(std::min(table.left(), table.top()) >= 4);
        QVERIFY(std::min(table.left(), table.top()) <= 6);
        // Every region at its table place times the one scale.
        for (const TableControl* control : std::initializer_list<const TableControl*>{
                 ui.picStatusContainer, ui.picStatus, ui.picAdvice, ui.picFelt, ui.picAction, ui.picChipArea,
                 ui.picspacer, ui.picCurrBet, ui.lblCurrentBalance, ui.lblWinsCaption}) {
            const auto* widget = dynamic_cast<const QWidget*>(control);
            QCOMPARE(widget->geometry(), TableControl::Scaled(control->BaseGeometry(), s));
        }
        QVERIFY(qAbs(ui.picStatusContainer->width() - TablePictures::kStatusPanelSize.width() * s) <= 1);
        QVERIFY(qAbs(ui.picAction->height() - TablePictures::kActionButtonsSize.height() * s) <= 1);
        // The layout's rules, in table pixels.
        auto base = [](const TableControl* c) { return c->BaseGeometry(); };
        const QRectF container = base(ui.picContainer);
        QCOMPARE(base(ui.picStatusContainer).topLeft(), QPointF(5, 5));
        QCOMPARE(base(ui.picStatusContainer).height(), container.height() - base(ui.picAction).height() - 15);
        QCOMPARE(base(ui.picfeltcontainer).left(), 5 + base(ui.picStatusContainer).width() + 5);
        QCOMPARE(base(ui.picfeltcontainer).width(), container.width() - (base(ui.picStatusContainer).width() + 15));
        QCOMPARE(base(ui.picAction).topLeft(), QPointF(5, base(ui.picStatusContainer).bottom() + 5));
        // No side bet: the chip rack follows the action buttons.
        QVERIFY(!ui.picS7->isVisible() && !ui.PicOU->isVisible());
        QCOMPARE(base(ui.picChipArea).left(), base(ui.picAction).right() + 5);
        QCOMPARE(base(ui.picspacer).width(),
                 container.width() - (base(ui.picAction).width() + base(ui.picChipArea).width() + 20));
        QCOMPARE(base(ui.picAdvice).top(), base(ui.lblPlayerTotal).bottom() + 15);
        // The felt fills its container but for its border.
        QCOMPARE(base(ui.picFelt).topLeft(), QPointF(TableLayout::kFeltBorder, TableLayout::kFeltBorder));
    }

    // The window opens within the screen's available area, at its least size or more.
    void opensWithinTheScreen() {
        TableWindow t;
        const QRect available = t.window->screen()->availableGeometry();
        const QRect frame = t.window->frameGeometry();
        QVERIFY2(available.contains(frame), qPrintable(QStringLiteral("%1,%2 %3x%4 on %5x%6")
                                                           .arg(frame.x())
                                                           .arg(frame.y())
                                                           .arg(frame.width())
                                                           .arg(frame.height())
                                                           .arg(available.width())
                                                           .arg(available.height())));
        QVERIFY(t.window->width() >= TableLayout::kMinimumWindow.width());
        QVERIFY(t.window->minimumWidth() <= 800 && t.window->minimumHeight() <= 600);
    }

    // The screen check asks whether the table fits the screen's area, in the
    // logical pixels the window is laid out in: 1920 x 1080 at a scale of 2
    // is 960 x 540 and holds it.
    void screenCheckAsksWhetherTheTableFits() {
        const struct {
            QSize available;
            bool fits;
        } cases[] = {
            {{960, 540}, true},  {{800, 600}, true},  {{744, 530}, true},
            {{743, 530}, false}, {{744, 529}, false}, {{640, 480}, false},
        };
        for (const auto& c : cases)
            QVERIFY2(frmMain::TableFitsScreen(c.available) == c.fits,
                     qPrintable(QStringLiteral("%1 x %2").arg(c.available.width()).arg(c.available.height())));
    }

    // Every dialog the menus open fits the screen whole and stands centred on
    // the table (or as near as the screen's edges allow), and can shrink to
    // fit an 800 x 600 screen.
    void everyDialogFitsTheScreenCentredOnTheTable() {
        static bool placing = false;
        if (!placing) PlaceDialogsOnShow(QCoreApplication::instance());
        placing = true;
        TableWindow t;
        const QRect free = t.window->screen()->availableGeometry();
        const QPoint table = t.window->frameGeometry().center();
        QStringList problems;
        // Where the dialog stands: whole on the screen, centred on the table
        // unless an edge of the screen holds it in.
        auto checkPlace = [&](QWidget* dialog, const QString& item) {
            const QRect frame = dialog->frameGeometry();
            const QString where = QStringLiteral("%1 (%2 x %3 at %4,%5)")
                                      .arg(item)
                                      .arg(frame.width())
                                      .arg(frame.height())
                                      .arg(frame.x())
                                      .arg(frame.y());
            if (!free.contains(frame)) problems << where + QStringLiteral(" is not whole on the screen");
            // On an 800 x 600 screen it can shrink to fit, frame and all.
            const QSize least = dialog->minimumSize().expandedTo(dialog->minimumSizeHint()) + kWindowFrameRoom;
            if (least.width() > 800 || least.height() > 600)
                problems << QStringLiteral("%1 needs at least %2 x %3 with its frame, more than 800 x 600")
                                .arg(item)
                                .arg(least.width())
                                .arg(least.height());
            const QPoint off = frame.center() - table;
            const bool heldX = frame.left() == free.left() || frame.right() == free.right();
            const bool heldY = frame.top() == free.top() || frame.bottom() == free.bottom();
            if (!heldX && std::abs(off.x()) > 1) problems << where + QStringLiteral(" is not centred across");
            if (!heldY && std::abs(off.y()) > 1) problems << where + QStringLiteral(" is not centred down");
        };
        // The keyboard: each push button has a mnemonic, no two controls
        // share one, and Escape closes the dialog.
        auto checkKeys = [&](QWidget* dialog, const QString& item) {
            QSet<QString> keys;
            for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
                if (!button->isVisible() || button->text().isEmpty() || button->inherits("QToolButton")) continue;
                const QString key = QKeySequence::mnemonic(button->text()).toString();
                if (key.isEmpty()) {
                    if (button->inherits("QPushButton"))
                        problems << item + QStringLiteral(": no mnemonic in ") + button->text();
                } else if (keys.contains(key))
                    problems << item + QStringLiteral(": ") + key + QStringLiteral(" twice");
                keys.insert(key);
            }
            // A question the closing asks (the bank's "no current player")
            // is answered with Escape as well.
            QTimer question;
            QObject::connect(&question, &QTimer::timeout, [&question, dialog] {
                QWidget* modal = QApplication::activeModalWidget();
                if (!modal || modal == dialog) return;
                question.stop();
                QTest::keyClick(modal, Qt::Key_Escape);
            });
            question.start(20);
            QTest::keyClick(dialog, Qt::Key_Escape);
            question.stop();
            if (dialog->isVisible()) {
                problems << item + QStringLiteral(": Escape does not close it");
                dialog->close();
            }
        };
        const char* items[] = {"Bank & Players",
                               "House Rules",
                               "Game Options",
                               "Play Sets",
                               "Play Stake Calculator...",
                               "Screen Colors...",
                               "Select/Create Basic Strategies",
                               "Strategy Drills",
                               "Counting Systems",
                               "Flash Cards",
                               "View Log",
                               "About Verdelle"};
        for (const char* item : items) {
            const QString caption = QString::fromLatin1(item);
            bool seen = false;
            WhenModal([&](QWidget* dialog) {
                seen = true;
                checkPlace(dialog, caption);
                checkKeys(dialog, caption);
            });
            QAction* action = t.window->MenuAction(caption);
            QVERIFY2(action, item);
            t.st().options.CountingMode = true;  // the flash cards need it; the dialogs before may turn it off
            action->trigger();
            if (!seen) problems << caption + QStringLiteral(": no dialog");
        }
        QVERIFY2(t.boxes.isEmpty(), qPrintable(t.boxes.join(QLatin1Char('\n'))));
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // The notice for a machine without sound speaks of what the program has.
    void noSoundNoticeSaysOnlyWhatApplies() {
        const QString notice = QString::fromStdString(frmMain::NoSoundCardNotice());
        QVERIFY(notice.startsWith(QStringLiteral("It appears your system has no Sound Card installed.")));
        QVERIFY(notice.contains(QStringLiteral("Game Sounds")));
        for (const char* absent : {"animated", "characters", "Speech", "speak"})
            QVERIFY2(!notice.contains(QString::fromLatin1(absent)), absent);
    }

    // Every item has a mnemonic of its own in its menu, and a checkable item
    // shows whether it is on (no icon takes the check mark's place).
    void menusHaveMnemonicsAndShowTheirChecks() {
        TableWindow t;
        std::function<void(const QList<QAction*>&, const QString&)> check = [&](const QList<QAction*>& actions,
                                                                                const QString& where) {
            QSet<QString> keys;
            for (QAction* action : actions) {
                if (action->isSeparator()) continue;
                const QString key = QKeySequence::mnemonic(action->text()).toString();
                QVERIFY2(!key.isEmpty(), qPrintable(where + QStringLiteral(": no mnemonic in ") + action->text()));
                QVERIFY2(!keys.contains(key),
                         qPrintable(where + QStringLiteral(": ") + key + QStringLiteral(" twice")));
                keys.insert(key);
                if (action->isCheckable()) {
                    QVERIFY2(action->icon().isNull(), qPrintable(action->text()));
                    QMenu* menu = qobject_cast<QMenu*>(action->parent());
                    QVERIFY(menu);
                    const bool was = action->isChecked();
                    menu->adjustSize();
                    action->setChecked(false);
                    const QImage off = menu->grab().toImage();
                    action->setChecked(true);
                    const QImage on = menu->grab().toImage();
                    action->setChecked(was);
                    QVERIFY2(off != on, qPrintable(action->text()));
                }
                if (action->menu()) check(action->menu()->actions(), action->text());
            }
        };
        check(t.window->menuBar()->actions(), QStringLiteral("menu bar"));
        QCOMPARE(t.window->MenuAction(QStringLiteral("New Game"))->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
        QCOMPARE(t.window->MenuAction(QStringLiteral("View Log"))->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_V));
    }

    // Five split hands of six cards, the dealer's hand of up to six cards and
    // the hand pointers lie on the felt with nothing covering anything: no
    // card over another hand's, no card or pointer over the print, the circle
    // or the chips.
    void nothingCoversAnythingOnTheFelt() {
        std::string twos = "2S 9C 2D 8H";
        for (int i = 0; i < 30; ++i) twos += " 2C";  // six cards of 2 make 12 in every hand
        TableWindow t({}, twos);
        t.st().options.TrainingMode = false;  // every play passes
        t.NewGame();
        t.Key(Qt::Key_B);
        t.Key(Qt::Key_H);
        for (int split = 0; split < 4; ++split) t.Key(Qt::Key_P);
        QCOMPARE(t.st().round.PlayerHands->Count(), 5);
        for (int hand = 1; hand <= 5; ++hand) {
            QCOMPARE(t.st().round.CurrentHand, hand);
            for (int hit = 0; hit < 5 && t.CardsInHand(hand) < 6; ++hit) t.Key(Qt::Key_H);
            QCOMPARE(t.CardsInHand(hand), 6);
            if (hand < 5) t.Key(Qt::Key_S);
        }
        QVERIFY(t.st().round.HandInProgress);

        struct Thing {
            QString name;
            QRectF area;
            int hand;  // 0: not a player's card
        };
        std::vector<Thing> things;
        const QRectF feltArea(QPointF(0, 0), QSizeF(TablePictures::kFeltSize));
        for (int hand = 1; hand <= 5; ++hand) {
            const cHand* h = t.st().round.PlayerHands->Item(hand);
            for (const auto& card : h->Cards())
                things.push_back(
                    {QStringLiteral("hand %1 card").arg(hand), QRectF(card->CurX, card->CurY, 71, 96), hand});
            const cCard& first = *h->Cards().front();
            things.push_back({QStringLiteral("pointer of hand %1").arg(hand),
                              QRectF(std::round(first.CurX + 35.5 - 16), first.CurY - 32,
                                     TablePictures::kHandPointerSize.width(), TablePictures::kHandPointerSize.height()),
                              0});
        }
        // The dealer's hand as it grows: up to six cards.
        for (int card = 0; card < 6; ++card) {
            const int x = card == 0 ? felt::kDealerFirstX : felt::kHoleCardX + felt::kDealerStep * (card - 1);
            things.push_back({QStringLiteral("dealer card %1").arg(card + 1), QRectF(x, felt::kDealerY, 71, 96), 0});
        }
        QRectF circle;
        for (const auto& [name, area] : TablePictures::FeltPrint()) {
            things.push_back({name, area, 0});
            if (name == QLatin1String("circle")) circle = area;
        }
        // The chips stand in the circle; a full row of insurance chips on its line.
        QVERIFY(!t.window->Felt().betChips.empty());
        for (const auto& chip : t.window->Felt().betChips)
            QVERIFY(circle.contains(QRectF(QPointF(chip.x, chip.y), QSizeF(TablePictures::kFeltChipSize))));
        cChips insurance;
        for (int value : {10000, 1000, 100, 25, 5, 1}) insurance.Add()->Value = static_cast<int16_t>(value);
        for (const auto& chip : ChipStackPlaces(insurance, ChipStack::Insurance))
            things.push_back({QStringLiteral("insurance chip"),
                              QRectF(QPointF(chip.x, chip.y), QSizeF(TablePictures::kFeltChipSize)), 0});

        for (size_t i = 0; i < things.size(); ++i) {
            QVERIFY2(feltArea.contains(things[i].area), qPrintable(things[i].name + " lies off the felt"));
            for (size_t j = i + 1; j < things.size(); ++j) {
                const Thing& a = things[i];
                const Thing& b = things[j];
                if (a.hand != 0 && a.hand == b.hand) continue;  // a hand's own cards fan over each other
                if (a.name == b.name && a.hand == 0) continue;  // a row of chips, the dealer's fan
                if (a.name.startsWith(QLatin1String("dealer")) && b.name.startsWith(QLatin1String("dealer"))) continue;
                QVERIFY2(!a.area.intersects(b.area), qPrintable(a.name + " covers " + b.name));
            }
        }
    }

    // The action buttons and chip buttons are painted exactly on their hit
    // rectangles, and their lit and pressed edges are drawn there too.
    void buttonArtFramesAndHitAreasCoincide() {
        for (int i = 1; i <= TableControls::kButtons; ++i) {
            const auto& hit = TableControls::StandardActionRects()[size_t(i - 1)];
            const QRectF area(QPointF(hit.left, hit.top), QPointF(hit.right + 1, hit.bottom + 1));
            // Stand's part that Hit takes (x 102 to 108) is Hit's.
            QCOMPARE(TablePictures::ActionButtonFace(i), i == 2 ? area.adjusted(7, 0, 0, 0) : area);
            const auto& chip = TableControls::StandardBetRects()[size_t(i - 1)];
            QCOMPARE(TablePictures::ChipButtonFace(i),
                     QRectF(QPointF(chip.left, chip.top), QPointF(chip.right + 1, chip.bottom + 1)));
        }
        // At a scale of 1 the window's lit look changes exactly the button's area.
        TableWindow t;
        const QSize table = TableLayout::kTable;
        t.window->resize(table.width() + 10, table.height() + 10 + t.window->menuBar()->height());
        QTRY_COMPARE(t.window->TableScale(), 1.0);
        for (bool actionButtons : {true, false}) {
            PictureArea* picture = actionButtons ? t.ui().picAction : t.ui().picChipArea;
            for (int i = 1; i <= TableControls::kButtons; ++i) {
                const QImage plain = picture->grab().toImage();
                const QRectF face =
                    actionButtons ? TablePictures::ActionButtonFace(i) : TablePictures::ChipButtonFace(i);
                QTest::mouseMove(picture, face.center().toPoint());
                QCOMPARE(actionButtons ? t.window->ActionLook().index : i, i);
                for (bool pressed : {false, true}) {
                    if (pressed) QTest::mousePress(picture, Qt::RightButton, Qt::NoModifier, face.center().toPoint());
                    const QImage lit = picture->grab().toImage();
                    QRect changed;
                    for (int y = 0; y < plain.height(); ++y)
                        for (int x = 0; x < plain.width(); ++x)
                            if (plain.pixel(x, y) != lit.pixel(x, y)) changed |= QRect(x, y, 1, 1);
                    QCOMPARE(QRectF(changed), face);
                }
                QTest::mouseRelease(picture, Qt::RightButton, Qt::NoModifier, QPoint(-50, -50));
                QTest::mouseMove(t.ui().picspacer, QPoint(5, 5));
            }
        }
    }

    // Every tool tip of the table shows when the mouse rests on its control.
    void toolTipsShow() {
        TableWindow t;
        t.window->view().ShowTotals(true);
        const QString totals = QStringLiteral("Left / Right click stack to adjust bet");
        const QString count = QStringLiteral("Click to Show/Hide Count");
        const struct {
            ShadowLabel* label;
            QString tip;
        } tips[] = {{t.ui().lblDealerTotal, totals},
                    {t.ui().lblvsCaption, totals},
                    {t.ui().lblPlayerTotal, totals},
                    {t.ui().lblCountCaption, count},
                    {t.ui().lblCurrentCount, count}};
        for (const auto& tip : tips) {
            const QPoint centre = tip.label->rect().center();
            QCOMPARE(t.window->childAt(tip.label->mapTo(t.window.get(), centre)), tip.label);
            QHelpEvent help(QEvent::ToolTip, centre, tip.label->mapToGlobal(centre));
            QApplication::sendEvent(tip.label, &help);
            QTRY_VERIFY(QToolTip::isVisible());
            QCOMPARE(QToolTip::text(), tip.tip);
            QToolTip::hideText();
            QTRY_VERIFY(!QToolTip::isVisible());
        }
    }

    // A key combination of a menu item acts as that item or not at all, even
    // when the item is disabled; it never reaches the table as its letter.
    void menuAcceleratorsNeverActAsTableKeys() {
        TableWindow t({}, kStiffHand);
        QVERIFY(t.window->MenuAction(QStringLiteral("View Log"))->isEnabled());
        t.NewGame();
        t.Key(Qt::Key_B);
        QVERIFY(t.st().round.BetPlaced);
        // View Log: the error log opens (and is closed here).
        bool logShown = false;
        WhenModal([&logShown](QWidget* log) {
            logShown = log->objectName() == QStringLiteral("frmErrorLog");
            log->close();
        });
        t.Key(Qt::Key_V, Qt::ControlModifier);
        QVERIFY(logShown);
        QVERIFY(t.st().round.BetPlaced);
        QCOMPARE(t.st().bank.TableBalance, 95);
        t.Key(Qt::Key_V);  // V takes the bet back
        QVERIFY(!t.st().round.BetPlaced);
        QCOMPARE(t.st().bank.TableBalance, 100);
        // The Ctrl of a menu's Ctrl+N, pressed alone, lets no play pass the advisor.
        QTest::keyClick(t.window.get(), Qt::Key_Control, Qt::ControlModifier);
        QTest::keyClick(t.window.get(), Qt::Key_Shift, Qt::ShiftModifier);
        QVERIFY(!t.st().round.SkipAdviceOnce);
        // Ctrl with a table key that no menu item carries is a shifted key: a hit.
        t.Key(Qt::Key_B);
        t.Key(Qt::Key_H, Qt::ControlModifier);
        QVERIFY(t.st().round.HandInProgress);
    }

    // After the menus were browsed with the keys (Alt+T, Right into a
    // submenu, Escape, Escape) no menu is open and the table's keys reach the
    // table: H hits, it does not open the Help menu.
    void keysReachTheTableAfterTheMenusWereBrowsed() {
        TableWindow t({}, kStiffHand);
        QVERIFY(QTest::qWaitForWindowActive(t.window.get()));
        t.NewGame();
        t.Key(Qt::Key_B);
        t.Key(Qt::Key_H);
        QCOMPARE(t.CardsInHand(1), 2);
        // Keys go where the keyboard is: an open menu, else the focus.
        auto press = [&](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
            QWidget* target = QApplication::activePopupWidget();
            if (!target) target = QApplication::focusWidget();
            if (!target) target = t.window.get();
            QTest::keyClick(target, key, modifiers);
        };
        press(Qt::Key_T, Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget());
        press(Qt::Key_Right);
        press(Qt::Key_Escape);
        press(Qt::Key_Escape);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        press(Qt::Key_H);
        QVERIFY(!QApplication::activePopupWidget());
        QCOMPARE(t.CardsInHand(1), 3);
    }

    // A name shows whole beside its caption, or, too long for its place,
    // ends in an ellipsis with the whole name in the tool tip (the longest
    // allowed name is 100 letters); the training modes show whole; every
    // status caption fits its label.
    void statusCaptionsShowWhole() {
        TableWindow t;
        auto fits = [](const ShadowLabel* label) {
            return QFontMetricsF(label->ShownFont()).horizontalAdvance(label->ShownCaption()) <=
                   label->BaseGeometry().width();
        };
        const QRectF beside = t.ui().lblGambler->BaseGeometry();
        const QString longest =
            QStringLiteral("Maximiliana Wolfeschlegelsteinhausenbergerdorff ").repeated(3).left(100);
        for (const QString& name :
             {QStringLiteral("None"), QStringLiteral("Ann"), QStringLiteral("Maximiliana Wolfeschlegel"),
              QStringLiteral("Wilhelmina Wolkowska-Mwangi"), longest}) {
            t.game().table().UpdateGambler(name.toStdString());
            ShadowLabel* label = t.ui().lblGambler;
            QCOMPARE(label->Caption(), name);
            QVERIFY2(fits(label), qPrintable(name));
            QCOMPARE(label->BaseGeometry(), beside);  // never a row of its own
            QVERIFY(!label->BaseGeometry().intersects(t.ui().lblPlayerCaption->BaseGeometry()));
            QVERIFY(!label->BaseGeometry().intersects(t.ui().lblDecks->BaseGeometry()));
            const bool whole = label->ShownCaption() == name;
            QCOMPARE(label->toolTip(), whole ? QString() : name);
            if (!whole) QVERIFY(label->ShownCaption().endsWith(QChar(0x2026)));
        }
        QVERIFY(t.ui().lblGambler->ShownCaption() != longest);
        for (const char* mode : {"OFF", "Basic", "Counting", "Basic/Counting", "Error Logging"}) {
            t.game().table().UpdateTrainingMode(mode);
            QCOMPARE(t.ui().lblTrainingMode->Caption(), QString::fromLatin1(mode));
            QVERIFY2(fits(t.ui().lblTrainingMode), mode);
        }
    }

    // The advisor's explanation is wrapped at the advice panel's width and,
    // when taller than the panel, scrolled in it to its last line.
    void longAdviceScrollsWhole() {
        TableWindow t;
        QString advice = QStringLiteral("You should Double Down. ");
        for (int i = 0; i < 12; ++i)
            advice += QStringLiteral("Doubling a hard 11 against a dealer's 6 wins more money in the long run. ");
        t.window->view().ShowPanelMessage(advice.toStdString());
        ShadowLabel* label = t.ui().lblAdvice;
        QScrollBar* bar = t.window->AdviceScrollBar();
        QVERIFY(bar->isVisible());
        QVERIFY(bar->maximum() > 0);
        bar->setValue(bar->maximum());
        QVERIFY(label->TextHeight() - bar->value() <= label->BaseGeometry().height() + 1);
        QVERIFY(t.ui().picAdvice->rect().contains(bar->geometry()));
        t.window->view().ShowPanelMessage("Good Luck...");
        QVERIFY(!bar->isVisible());
    }

    // The splash stays through the table's loading and goes once the table
    // has been painted.
    void splashStaysUntilTheTableIsPainted() {
        ProgramHome home;
        frmMain window(home.Folder());
        auto* splash = new QWidget;
        splash->setAttribute(Qt::WA_DeleteOnClose);
        QPointer<QWidget> watch = splash;
        splash->show();
        window.SetSplash(splash);
        QVERIFY(window.FormLoad());
        QVERIFY(watch && watch->isVisible());
        window.show();
        QTRY_VERIFY(!watch);
    }

    void sideBetAreasFollowTheRule_data() {
        QTest::addColumn<int>("sidebet");
        QTest::newRow("off") << 1;
        QTest::newRow("Super Sevens") << 2;
        QTest::newRow("Over/Under 13") << 3;
    }
    void sideBetAreasFollowTheRule() {
        QFETCH(int, sidebet);
        TableWindow t(QStringLiteral("[House Rules]\r\nSidebet=%1\r\n").arg(sidebet));
        const frmMain::Controls& ui = t.ui();
        QCOMPARE(ui.picS7->isVisible(), sidebet == 2);
        QCOMPARE(ui.PicOU->isVisible(), sidebet == 3);
        auto base = [](const TableControl* c) { return c->BaseGeometry(); };
        const double cw = base(ui.picContainer).width();
        if (sidebet == 1) {
            QCOMPARE(base(ui.picChipArea).left(), base(ui.picAction).right() + 5);
            return;
        }
        QCOMPARE(base(ui.picS7).left(), base(ui.picAction).right() + 5);
        QCOMPARE(base(ui.PicOU), base(ui.picS7));
        QCOMPARE(base(ui.picChipArea).left(), base(ui.picS7).right() + 5);
        QCOMPARE(base(ui.picspacer).width(),
                 cw - (base(ui.picAction).width() + base(ui.picS7).width() + base(ui.picChipArea).width() + 25));
        // The area's clicks and keys reach the side bet.
        t.NewGame();
        if (sidebet == 2) {
            QTest::mouseClick(ui.picS7, Qt::LeftButton, Qt::NoModifier,
                              (QPointF(80, 60) * ui.picS7->Scale()).toPoint());
            QCOMPARE(t.st().round.SideBetAmount, 1);
            QCOMPARE(ui.lblBetAmount_S7->Caption(), QStringLiteral("$1"));
            t.Key(Qt::Key_Right);
            QCOMPARE(t.st().round.SideBetAmount, 0);
        } else {
            QTest::mouseClick(ui.PicOU, Qt::LeftButton, Qt::NoModifier,
                              (QPointF(90, 30) * ui.PicOU->Scale()).toPoint());  // over
            QCOMPARE(t.st().round.SideBetAmount, 5);
            QVERIFY(ui.lblOU_X->isVisible());
            QCOMPARE(ui.lblOU_X->BaseGeometry().topLeft(), QPointF(83, 18));
            t.Key(Qt::Key_U);
            QCOMPARE(ui.lblOU_X->BaseGeometry().topLeft(), QPointF(83, 65));
            QCOMPARE(ui.lblOU_X->pos(), TableControl::Scaled(QRectF(83, 65, 18, 20), ui.lblOU_X->Scale()).topLeft());
            QCOMPARE(t.st().round.SideBetAmount, 5);
        }
    }

    // Only the result that applies shows in a side-bet area, and none before
    // the side bet is decided.
    void sideBetAreaShowsOnlyTheResult_data() {
        QTest::addColumn<QString>("stack");
        QTest::addColumn<bool>("won");
        QTest::newRow("a 7 and a 7 of another suit") << QStringLiteral("7H 9S 7D 8C") << true;
        QTest::newRow("a first card that is no 7") << QStringLiteral("KS 9S 6C 7D") << false;
    }
    void sideBetAreaShowsOnlyTheResult() {
        QFETCH(QString, stack);
        QFETCH(bool, won);
        TableWindow t(QStringLiteral("[House Rules]\r\nSidebet=2\r\n"), stack.toStdString());
        const frmMain::Controls& ui = t.ui();
        t.NewGame();
        QVERIFY(!ui.lblWinner_S7->isVisible());
        QVERIFY(!ui.lblLost_S7->isVisible());
        t.Key(Qt::Key_Left);  // the side bet
        t.Key(Qt::Key_B);
        t.Key(Qt::Key_H);
        QVERIFY(t.st().round.HandInProgress);
        QCOMPARE(ui.lblWinner_S7->isVisible(), won);
        QCOMPARE(ui.lblLost_S7->isVisible(), !won);
    }

    // Cancel in House Rules puts back what its controls changed at once: the
    // rules in force and the rule printed on the felt.
    void houseRulesCancelPutsTheFeltBack() {
        TableWindow t;
        const QString stands = t.window->Felt().dealerRule;
        QVERIFY(!stands.contains(QStringLiteral("hit")));
        bool ticked = false;
        WhenModal([&](QWidget* dialog) {
            dialog->findChild<QAbstractButton*>(QStringLiteral("chkOptions(3)"))->click();  // Dealer Hits Soft 17
            ticked = t.st().rules.hitSoft17;
            dialog->findChild<QAbstractButton*>(QStringLiteral("cmdCancel"))->click();
        });
        t.window->MenuAction(QStringLiteral("House Rules"))->trigger();
        QVERIFY(ticked);
        QVERIFY(!t.st().rules.hitSoft17);
        QCOMPARE(t.window->Felt().dealerRule, stands);
    }

    void closingDuringAHandAsks() {
        TableWindow t(QStringLiteral("[CurrentGambler]\r\nCurrentGambler=Tester\r\n"), kStiffHand);
        t.NewGame();
        t.Key(Qt::Key_B);
        t.Key(Qt::Key_H);
        QVERIFY(t.st().round.HandInProgress);
        t.answers = {true};  // "Do you want to finish this hand?" Yes: the table stays
        QVERIFY(!t.window->close());
        QVERIFY(t.window->isVisible());
        QCOMPARE(t.questions.size(), 1);
        QVERIFY(t.questions[0].startsWith(QStringLiteral("If you don't finish playing this hand")));
        t.answers = {false};  // No: the table closes (File, Exit)
        t.window->MenuAction(QStringLiteral("Exit"))->trigger();
        QVERIFY(!t.window->isVisible());
        QCOMPARE(t.questions.size(), 2);
    }

    void closingBetweenHandsReturnsTheChips() {
        TableWindow t;
        t.NewGame();
        t.Key(Qt::Key_B);
        QCOMPARE(t.st().bank.TableBalance, 95);
        QVERIFY(t.window->close());
        QVERIFY(t.questions.isEmpty());
        QCOMPARE(t.st().bank.TableBalance, 100);
    }

    void stackTextParsing() {
        std::vector<cDeck::StackedCard> cards;
        std::string bad;
        QVERIFY(ParseStackText("AS 8d  TH", cards, bad));
        QCOMPARE(cards.size(), size_t(3));
        QVERIFY(!ParseStackText("AS XX", cards, bad));
        QCOMPARE(bad, std::string("XX"));
        QCOMPARE(cards.size(), size_t(3));  // nothing of a bad text is kept
    }
};

QTEST_MAIN(TableWindowTest)
#include "tst_TableWindow.moc"
