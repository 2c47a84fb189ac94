// The players' windows on the screen: the player dialog's boxes and checks,
// the bank dialog with its statistics, chart and closing, and the trip stake
// calculator. With VERDELLE_SHOTS_DIR set, the windows are also saved there
// as PNGs for a look by eye.

#include "desktop/media/HelpImage.h"
#include "desktop/players/BalanceChart.h"
#include "desktop/players/frmBank.h"
#include "desktop/players/frmGambler.h"
#include "desktop/players/frmStakeCalculator.h"
#include "desktop/widgets/ShadowText.h"
#include "engine/core/RandomSource.h"
#include "engine/players/DialogPrompts.h"
#include "engine/players/PlayerAccounts.h"
#include "engine/players/PlayerFile.h"
#include "engine/session/GameSession.h"
#include "support/RecordingPorts.h"
#include "support/WhenModal.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QValueAxis>
#include <QtTest>
#include <deque>
#include <functional>
#include <memory>

using namespace vd;

namespace {

class Prompts : public DialogPrompts {
public:
    QStringList shown;
    std::deque<bool> answers;
    void Inform(const std::string& title, const std::string& text, MessageIcon) override {
        shown << QString::fromStdString(title + " | " + text);
    }
    bool Ask(const std::string& title, const std::string& text) override {
        const bool yes = !answers.empty() && answers.front();
        if (!answers.empty()) answers.pop_front();
        shown << QString::fromStdString("? " + title + " | " + text);
        return yes;
    }
    void ShowHelp(const std::string& text) override { shown << QString::fromStdString("help: " + text); }
};

struct DesktopGame {
    QTemporaryDir dir;
    test::RecordingTableView view;
    test::RecordingCardLibrary cards;
    test::RecordingErrorReporter errors;
    Mt64RandomSource random{7};
    std::unique_ptr<GameSession> game;
    Prompts prompts;
    DesktopGame() {
        QDir(dir.path()).mkpath(QStringLiteral("Data"));
        game =
            std::make_unique<GameSession>(Ports{view, cards, errors, random}, ProgramFolder(dir.path().toStdString()));
        game->st.options.ColorStatus = 65535;
        game->st.options.DecimalSeparator = ".";
        game->OpenSettingsStores();
    }
    QString Data(const QString& file) const { return dir.path() + QStringLiteral("/Data/") + file; }
};

void SaveShot(QWidget& widget, const QString& name) {
    const QString dir = qEnvironmentVariable("VERDELLE_SHOTS_DIR");
    if (dir.isEmpty()) return;
    QDir().mkpath(dir);
    QVERIFY(widget.grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png")));
}

// Every figure label shows its whole text, or an elided one with the whole
// text in its tool tip.
void ExpectNoClippedText(QWidget& window) {
    for (ShadowText* label : window.findChildren<ShadowText*>()) {
        if (label->text().isEmpty() || !label->isVisible()) continue;
        const int needed = QFontMetrics(label->font()).horizontalAdvance(label->ShownText());
        QVERIFY2(label->contentsRect().width() >= needed,
                 qPrintable(label->objectName() + QStringLiteral(": ") + label->text()));
        if (label->ShownText() != label->text()) QCOMPARE(label->toolTip(), label->text());
    }
}

}  // namespace

class PlayersWindows : public QObject {
    Q_OBJECT

private slots:
    void gambler_keysAreFilteredAsTyped() {
        DesktopGame desk;
        frmGambler gambler(nullptr, *desk.game, nullptr, &desk.prompts);
        gambler.show();
        QTest::keyClicks(gambler.NameBox(), QStringLiteral("john smith"));
        QCOMPARE(gambler.NameBox()->text(), QStringLiteral("John Smith"));
        gambler.StakeBox()->clear();
        QTest::keyClicks(gambler.StakeBox(), QStringLiteral("1x2.5"));
        QCOMPARE(gambler.StakeBox()->text(), QStringLiteral("125"));
        QCOMPARE(gambler.NameBox()->maxLength(), 100);
        QCOMPARE(gambler.BalanceBox()->maxLength(), 7);
        QCOMPARE(gambler.StakeBox()->maxLength(), 6);
        QCOMPARE(gambler.windowTitle(), QStringLiteral("Player"));
    }

    void gambler_refusalClearsAndFocusesTheBox() {
        DesktopGame desk;
        frmGambler gambler(
            nullptr, *desk.game, [](const std::string&) { return false; }, &desk.prompts);
        gambler.Balance = 1000;
        gambler.Stake = 100;
        gambler.show();
        QVERIFY(QTest::qWaitForWindowExposed(&gambler));
        gambler.NameBox()->setText(QStringLiteral("J.R."));
        gambler.CmdOkClick();
        QCOMPARE(desk.prompts.shown.size(), 1);
        QVERIFY(desk.prompts.shown[0].startsWith(QStringLiteral("Attention | A User name can not contain")));
        QVERIFY(gambler.NameBox()->text().isEmpty());
        QVERIFY(!gambler.OKClicked);
        QVERIFY(gambler.isVisible());

        gambler.NameBox()->setText(QStringLiteral("jr smith"));
        gambler.CmdOkClick();
        QVERIFY(gambler.OKClicked);
        QCOMPARE(QString::fromStdString(gambler.GamblersName), QStringLiteral("Jr Smith"));
        QCOMPARE(gambler.Balance, 1000);
        QVERIFY(!gambler.isVisible());
    }

    void gambler_stakesModeLocksTheName() {
        DesktopGame desk;
        frmGambler gambler(nullptr, *desk.game, nullptr, &desk.prompts);
        gambler.EditMode = GamblerEditMode::ChangeStake;
        gambler.GamblersName = "Ann";
        gambler.Balance = 2500;
        gambler.Stake = 100;
        gambler.BalanceEnabled = false;
        gambler.show();
        QVERIFY(!gambler.NameBox()->isEnabled());
        QVERIFY(!gambler.BalanceBox()->isEnabled());
        QCOMPARE(gambler.BalanceBox()->text(), QStringLiteral("2500"));
        SaveShot(gambler, QStringLiteral("frmGambler-stakes"));
    }

    void bank_newPlayerThroughThePlayerDialog() {
        DesktopGame desk;
        frmBank bank(nullptr, *desk.game, &desk.prompts);
        bank.show();
        QCOMPARE(bank.windowTitle(), QStringLiteral("Bank/Player Statistics"));
        QVERIFY(!bank.Button(QStringLiteral("cmdDelete"))->isEnabled());
        QCOMPARE(bank.Chart()->PointCount(), 0);

        WhenModal([](QWidget* modal) {
            auto* gambler = qobject_cast<frmGambler*>(modal);
            QVERIFY(gambler);
            QCOMPARE(gambler->BalanceBox()->text(), QStringLiteral("1000"));
            QCOMPARE(gambler->StakeBox()->text(), QStringLiteral("100"));
            gambler->NameBox()->setText(QStringLiteral("ann lee"));
            gambler->BalanceBox()->setText(QStringLiteral("2500"));
            QTest::mouseClick(gambler->OkButton(), Qt::LeftButton);
        });
        QTest::mouseClick(bank.Button(QStringLiteral("cmdNew")), Qt::LeftButton);
        QCOMPARE(bank.PlayerList()->count(), 1);
        QCOMPARE(bank.PlayerList()->currentItem()->text(), QStringLiteral("Ann Lee"));
        QCOMPARE(bank.StatisticText(QStringLiteral("lblName")), QStringLiteral("Ann Lee"));
        QCOMPARE(bank.StatisticText(QStringLiteral("lblCurrentBalance")), QStringLiteral("$2,500.00"));
        QCOMPARE(bank.StatisticText(QStringLiteral("lblWins")), QStringLiteral("0 (00.00%)"));
        QCOMPARE(bank.StatisticText(QStringLiteral("lblWinRate")), QStringLiteral("-"));
        QVERIFY(QFile::exists(desk.Data(QStringLiteral("Ann Lee.GAM"))));
        QCOMPARE(bank.Chart()->PointCount(), 1);
        QVERIFY(bank.Button(QStringLiteral("cmdDelete"))->isEnabled());
    }

    void bank_statisticsChartAndLook() {
        DesktopGame desk;
        GameState& st = desk.game->st;
        CreatePlayer(*desk.game, "Ann", 1000, 100, 1700000000);
        CreatePlayer(*desk.game, "Bob", 1000, 100, 1700000000);
        QFile history(desk.Data(QStringLiteral("Bob.history")));
        QVERIFY(history.open(QIODevice::Append));
        history.write("2023-11-15 21:40:00,60,1085\r\n2023-11-18 23:05:00,150,940\r\n2023-11-25 20:30:00,260,1210\r\n");
        history.close();
        CIniManager(desk.Data(QStringLiteral("Bob.GAM")).toStdString())
            .SaveSettings("Gambler", {{"Wins", "121"},
                                      {"Losses", "118"},
                                      {"Pushes", "21"},
                                      {"BlackJacks", "13"},
                                      {"Surrenders", "4"},
                                      {"CurrentBalance", "1210"},
                                      {"BalanceHigh", "1325"},
                                      {"BalanceLow", "905"},
                                      {"S7Wins", "3"},
                                      {"S7Losses", "17"},
                                      {"S7_WinAmount", "215"},
                                      {"S7_LossAmount", "85"}});
        st.bank.CurrentStake = 100;
        st.bank.TableBalance = 100;
        frmBank bank(nullptr, *desk.game, &desk.prompts);
        bank.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bank));
        QCOMPARE(bank.PlayerList()->currentItem()->text(), QStringLiteral("Bob"));
        QCOMPARE(bank.StatisticText(QStringLiteral("lblHands")), QStringLiteral("260"));
        QCOMPARE(bank.StatisticText(QStringLiteral("lblWins")), QStringLiteral("121 (46.54%)"));
        QCOMPARE(bank.StatisticText(QStringLiteral("lblS7WonShare")), QStringLiteral("15%"));
        QCOMPARE(bank.StatisticText(QStringLiteral("lblWinRate")), QStringLiteral("+$80.77"));
        QCOMPARE(bank.Chart()->PointCount(), 4);
        QCOMPARE(bank.Chart()->Points().last().y(), 1210.0);
        // Hands played across, filled by the history; money labels shown.
        QCOMPARE(bank.Chart()->Points().last().x(), 260.0);
        QCOMPARE(bank.Chart()->HandsAxis()->min(), 0.0);
        QCOMPARE(bank.Chart()->HandsAxis()->max(), 260.0);
        QVERIFY(bank.Chart()->MoneyAxis()->labelsVisible());
        QVERIFY(bank.Chart()->MoneyAxis()->min() < 940 && bank.Chart()->MoneyAxis()->max() > 1210);
        ExpectNoClippedText(bank);
        SaveShot(bank, QStringLiteral("frmBank"));

        // A click in the list makes the player current at once.
        bank.PlayerList()->setCurrentRow(0);
        QCOMPARE(QString::fromStdString(StoredCurrentPlayer(st.ProgramSettings)), QStringLiteral("Ann"));
        QCOMPARE(bank.Chart()->PointCount(), 1);
        // Closing after a change of player starts a new game.
        bank.accept();
        QVERIFY(!bank.isVisible());
        QVERIFY(bank.StartNewGame());
    }

    void bank_resetDeleteAndClosing() {
        DesktopGame desk;
        CreatePlayer(*desk.game, "Ann", 5000, 200, 1700000000);
        desk.game->st.bank.CurrentStake = 200;
        desk.game->st.bank.TableBalance = 200;
        frmBank bank(nullptr, *desk.game, &desk.prompts);
        bank.show();
        desk.prompts.answers = {true};
        QTest::mouseClick(bank.Button(QStringLiteral("cmdReset")), Qt::LeftButton);
        QCOMPARE(bank.StatisticText(QStringLiteral("lblCurrentBalance")), QStringLiteral("$1,000.00"));
        QCOMPARE(bank.StatisticText(QStringLiteral("lblWins")), QStringLiteral("0 (00.00%)"));
        QCOMPARE(bank.StatisticText(QStringLiteral("lblS7Won")), QStringLiteral("$0"));

        desk.prompts.answers = {true};
        QTest::mouseClick(bank.Button(QStringLiteral("cmdDelete")), Qt::LeftButton);
        QCOMPARE(bank.PlayerList()->count(), 0);
        QVERIFY(!QFile::exists(desk.Data(QStringLiteral("Ann.GAM"))));
        QVERIFY(!bank.Button(QStringLiteral("cmdReset"))->isEnabled());

        // No player: Yes keeps the dialog open, No closes it for a new game.
        desk.prompts.answers = {true};
        QTest::keyClick(&bank, Qt::Key_Escape);
        QVERIFY(bank.isVisible());
        desk.prompts.answers = {false};
        bank.close();
        QVERIFY(!bank.isVisible());
        QVERIFY(bank.StartNewGame());
    }

    // Deleting the current player leaves nobody current until one is chosen:
    // the list taking the focus afterwards chooses nobody, and the name row
    // says that no player is current.
    void bank_deletingTheCurrentPlayerLeavesNoneCurrent() {
        DesktopGame desk;
        GameState& st = desk.game->st;
        CreatePlayer(*desk.game, "Ann", 1000, 100, 1700000000);
        CreatePlayer(*desk.game, "Bob", 1000, 100, 1700000000);
        st.bank.CurrentStake = st.bank.TableBalance = 100;
        frmBank bank(nullptr, *desk.game, &desk.prompts);
        bank.show();
        bank.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&bank));
        QCOMPARE(bank.PlayerList()->currentItem()->text(), QStringLiteral("Bob"));
        QPushButton* remove = bank.Button(QStringLiteral("cmdDelete"));
        remove->setFocus();
        desk.prompts.answers = {true};
        QTest::mouseClick(remove, Qt::LeftButton);
        QCOMPARE(bank.PlayerList()->count(), 1);
        QVERIFY(!st.PlayerFile);
        // The disabled Delete hands the focus on; the list takes it as well.
        bank.PlayerList()->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(bank.PlayerList()->hasFocus());
        QVERIFY(!st.PlayerFile);
        QCOMPARE(QString::fromStdString(StoredCurrentPlayer(st.ProgramSettings)), QString());
        QVERIFY(bank.PlayerList()->selectedItems().isEmpty());
        QCOMPARE(bank.StatisticText(QStringLiteral("lblName")),
                 QStringLiteral("No current player: choose one from the list."));
        QVERIFY(!bank.Button(QStringLiteral("cmdStake"))->isEnabled());
        // Choosing one makes that player current.
        QListWidget* list = bank.PlayerList();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
        QCOMPARE(QString::fromStdString(StoredCurrentPlayer(st.ProgramSettings)), QStringLiteral("Ann"));
        QVERIFY(st.PlayerFile);
        QCOMPARE(bank.StatisticText(QStringLiteral("lblName")), QStringLiteral("Ann"));
        SaveShot(bank, QStringLiteral("frmBank-after-delete"));
    }

    // The longest name a player may have ends in an ellipsis in the
    // statistics pane, whole in its tool tip, and widens nothing.
    void bank_longNameIsElided() {
        DesktopGame desk;
        const QString longest =
            QStringLiteral("Maximiliana Wolfeschlegelsteinhausenbergerdorff ").repeated(3).left(100);
        CreatePlayer(*desk.game, "Ann", 1000, 100, 1700000000);
        desk.game->st.bank.CurrentStake = desk.game->st.bank.TableBalance = 100;
        frmBank shortName(nullptr, *desk.game, &desk.prompts);
        const int usualWidth = shortName.sizeHint().width();
        CreatePlayer(*desk.game, longest.toStdString(), 1000, 100, 1700000000);
        frmBank bank(nullptr, *desk.game, &desk.prompts);
        bank.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bank));
        ShadowText* name = bank.findChild<ShadowText*>(QStringLiteral("lblName"));
        QVERIFY(name);
        QCOMPARE(name->text(), longest);
        QVERIFY(name->ShownText().endsWith(QChar(0x2026)));
        QCOMPARE(name->toolTip(), longest);
        QCOMPARE(bank.sizeHint().width(), usualWidth);
        ExpectNoClippedText(bank);
    }

    void bank_helpPicture() {
        DesktopGame desk;
        frmBank bank(nullptr, *desk.game, &desk.prompts);
        bank.show();
        HelpImage* help = bank.Help();
        QTest::mousePress(help, Qt::LeftButton);
        QVERIFY(help->Pressed());
        QTest::mouseRelease(help, Qt::LeftButton);
        QVERIFY(!help->Pressed());
        QCOMPARE(desk.prompts.shown.size(), 1);
        QVERIFY(desk.prompts.shown[0].startsWith(QStringLiteral("help: This screen allows you to keep track")));
        QVERIFY(help->x() > bank.width() / 2);  // at the top right
    }

    void calculator_theWorkedExample() {
        DesktopGame desk;
        frmStakeCalculator calculator(nullptr, *desk.game, &desk.prompts);
        calculator.show();
        QVERIFY(QTest::qWaitForWindowExposed(&calculator));
        QCOMPARE(calculator.windowTitle(), QStringLiteral("Trip Stake Calculator"));
        QCOMPARE(calculator.RuinLabel()->text(), QStringLiteral("0%"));
        QCOMPARE(calculator.StakeLabel()->text(), QStringLiteral("$0"));
        QCOMPARE(calculator.Box(TripBox::Expectation)->text(), QStringLiteral("1.67"));
        QTest::keyClicks(calculator.Box(TripBox::Hours), QStringLiteral("4"));
        QTest::keyClicks(calculator.Box(TripBox::Days), QStringLiteral("3"));
        QTest::keyClicks(calculator.Box(TripBox::MaxBet), QStringLiteral("25"));
        QTest::keyClicks(calculator.Box(TripBox::MaxBetPercentage), QStringLiteral("40"));
        QTest::keyClick(calculator.Box(TripBox::MaxBetPercentage), Qt::Key_Return);  // Calculate is the default
        QCOMPARE(calculator.StakeLabel()->text(), QStringLiteral("$1,005.00"));
        // Rounded to what the inputs justify.
        QCOMPARE(calculator.RuinLabel()->text(), QStringLiteral("32.96%"));
        QCOMPARE(calculator.TripRuinLabel()->text(), QStringLiteral("5.27%"));
        QVERIFY(desk.prompts.shown.isEmpty());
        ExpectNoClippedText(calculator);
        SaveShot(calculator, QStringLiteral("frmStakeCalculator"));
    }

    void calculator_refusalsAndKeys() {
        DesktopGame desk;
        frmStakeCalculator calculator(nullptr, *desk.game, &desk.prompts);
        calculator.show();
        QVERIFY(QTest::qWaitForWindowExposed(&calculator));
        calculator.Box(TripBox::Hours)->setText(QStringLiteral("4"));
        calculator.Box(TripBox::Days)->setText(QStringLiteral("366"));
        calculator.Box(TripBox::MaxBet)->setText(QStringLiteral("25"));
        calculator.Box(TripBox::MaxBetPercentage)->setText(QStringLiteral("40"));
        QTest::mouseClick(calculator.CalculateButton(), Qt::LeftButton);
        QCOMPARE(
            desk.prompts.shown.last(),
            QStringLiteral("Attention | Please enter a value less than 365.\r\nA trip lasts between 1 and 365 Days."));
        QVERIFY(calculator.Box(TripBox::Days)->text().isEmpty());
        QCOMPARE(calculator.StakeLabel()->text(), QStringLiteral("$0"));  // the results stay

        // Impossible trips are refused with the range in the message: 99
        // hours a day, an expectation of 6 %.
        calculator.Box(TripBox::Days)->setText(QStringLiteral("3"));
        calculator.Box(TripBox::Hours)->clear();
        QTest::keyClicks(calculator.Box(TripBox::Hours), QStringLiteral("99"));
        QTest::mouseClick(calculator.CalculateButton(), Qt::LeftButton);
        QVERIFY(desk.prompts.shown.last().contains(QStringLiteral("between 1 and 24 Hours")));
        QCOMPARE(calculator.StakeLabel()->text(), QStringLiteral("$0"));
        calculator.Box(TripBox::Hours)->setText(QStringLiteral("4"));
        calculator.Box(TripBox::Expectation)->setText(QStringLiteral("6"));
        QTest::mouseClick(calculator.CalculateButton(), Qt::LeftButton);
        QVERIFY(desk.prompts.shown.last().contains(QStringLiteral("between -15% and 5%")));
        QCOMPARE(calculator.StakeLabel()->text(), QStringLiteral("$0"));

        // At most two decimals, one separator; whole numbers only for hours.
        QLineEdit* expectation = calculator.Box(TripBox::Expectation);
        expectation->clear();
        QTest::keyClicks(expectation, QStringLiteral("1.675.5"));
        QCOMPARE(expectation->text(), QStringLiteral("1.67"));
        QLineEdit* hours = calculator.Box(TripBox::Hours);
        hours->clear();
        QTest::keyClicks(hours, QStringLiteral("1.5"));
        QCOMPARE(hours->text(), QStringLiteral("15"));

        QTest::mouseClick(calculator.Help(), Qt::LeftButton);
        QVERIFY(desk.prompts.shown.last().startsWith(QStringLiteral("help: Want to know how much money")));
    }
};

QTEST_MAIN(PlayersWindows)
#include "tst_PlayersWindows.moc"
