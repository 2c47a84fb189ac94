#include "desktop/players/frmBank.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "desktop/media/HelpImage.h"
#include "desktop/media/HelpKey.h"
#include "desktop/media/frmMessage.h"
#include "desktop/paint/PaintHelpers.h"
#include "desktop/players/BalanceChart.h"
#include "desktop/players/QtDialogPrompts.h"
#include "desktop/players/frmGambler.h"
#include "desktop/widgets/FeltPanel.h"
#include "desktop/widgets/ShadowText.h"
#include "engine/core/Game.h"
#include "engine/players/PlayerAccounts.h"

namespace vd {

namespace {

// A statistic: its value label's name, its caption, and where the view keeps it.
struct Statistic {
    const char* name;
    const char* caption;
    std::string StatisticsView::*text;
};

// The counts (left) and the money (right).
const Statistic kCounts[] = {
    {"lblHands", "Hands Played:", &StatisticsView::handsPlayed},
    {"lblWins", "Wins:", &StatisticsView::wins},
    {"lblLosses", "Losses:", &StatisticsView::losses},
    {"lblPushes", "Pushes:", &StatisticsView::pushes},
    {"lblBlackJacks", "BlackJacks:", &StatisticsView::blackJacks},
    {"lblSurrenders", "Surrenders:", &StatisticsView::surrenders},
};
const Statistic kMoney[] = {
    {"lblCurrentBalance", "Current Balance:", &StatisticsView::currentBalance},
    {"lblCurrentStake", "Current Stake:", &StatisticsView::currentStake},
    {"lblBalanceHigh", "Balance High:", &StatisticsView::balanceHigh},
    {"lblBalanceLow", "Balance Low:", &StatisticsView::balanceLow},
    {"lblWinRate", "Win Rate per 100 Hands:", &StatisticsView::winRate},
};
// The side bets: a row each under "Won $", "%", "Lost $", "%".
const Statistic kSuperSevens[] = {
    {"lblS7Won", "", &StatisticsView::superSevensWon},
    {"lblS7WonShare", "", &StatisticsView::superSevensWonShare},
    {"lblS7Lost", "", &StatisticsView::superSevensLost},
    {"lblS7LostShare", "", &StatisticsView::superSevensLostShare},
};
const Statistic kOverUnder[] = {
    {"lblOUWon", "", &StatisticsView::overUnderWon},
    {"lblOUWonShare", "", &StatisticsView::overUnderWonShare},
    {"lblOULost", "", &StatisticsView::overUnderLost},
    {"lblOULostShare", "", &StatisticsView::overUnderLostShare},
};

const QColor kCaptionColor(236, 236, 220);

}  // namespace

frmBank::frmBank(QWidget* owner, Game& game, DialogPrompts* prompts)
    : QDialog(owner),
      game_(game),
      ownPrompts_(prompts ? nullptr : std::make_unique<QtDialogPrompts>(this, game)),
      logic_(game, prompts ? *prompts : *ownPrompts_) {
    setObjectName(QStringLiteral("frmBank"));
    InstallHelpKey(this, HelpTopicId::Bank);
    setWindowTitle(QStringLiteral("Bank/Player Statistics"));
    BuildControls();
    logic_.Load();
    ShowList();
    ShowStatistics();
}

frmBank::~frmBank() = default;

void frmBank::BuildControls() {
    auto* header = new QLabel(QStringLiteral("Add, Remove Players...Change Stakes and View Statistics Below..."), this);
    header->setObjectName(QStringLiteral("lblHeader"));
    header->setFont(paint::DejaVu(14, true));
    imgHelp_ = new HelpImage(this);
    imgHelp_->onClick = [this] { logic_.Help(); };
    auto* top = new QHBoxLayout;
    top->addWidget(header, 1);
    top->addWidget(imgHelp_, 0, Qt::AlignTop);

    auto* playersCaption = new QLabel(QStringLiteral("Players:"), this);
    playersCaption->setFont(paint::DejaVu(13, true));
    lstNames_ = new QListWidget(this);
    lstNames_->setObjectName(QStringLiteral("lstNames"));
    lstNames_->setFont(paint::DejaVu(13));
    lstNames_->setMinimumWidth(150);
    // A player is chosen by selecting an entry (a click, or the arrow keys).
    // The list also moves its current entry without selecting it, as when it
    // takes the focus with nothing chosen: that chooses nobody.
    connect(lstNames_, &QListWidget::itemSelectionChanged, this, [this] {
        const QList<QListWidgetItem*> chosen = lstNames_->selectedItems();
        if (chosen.isEmpty()) return;
        const int row = lstNames_->row(chosen.first());
        if (row == logic_.SelectedIndex()) return;
        logic_.SelectPlayer(row);
        ShowStatistics();
    });

    auto button = [this](const char* name, const char* caption, const char* toolTip, void (frmBank::*command)()) {
        auto* pushButton = new QPushButton(QString::fromLatin1(caption), this);
        pushButton->setObjectName(QString::fromLatin1(name));
        pushButton->setToolTip(QString::fromLatin1(toolTip));
        pushButton->setAutoDefault(false);
        connect(pushButton, &QPushButton::clicked, this, command);
        buttons_[pushButton->objectName()] = pushButton;
        return pushButton;
    };
    auto* commands = new QGridLayout;
    commands->setSpacing(6);
    commands->addWidget(button("cmdNew", "&New", "Create a New Player.", &frmBank::cmdNew), 0, 0);
    commands->addWidget(
        button("cmdStake", "&Stakes...", "Enter how much money you want to bring to the Table.", &frmBank::cmdStake), 0,
        1);
    commands->addWidget(
        button("cmdReset", "&Reset Player", "Reset the Current Player's Statistics.", &frmBank::cmdReset), 1, 0);
    commands->addWidget(button("cmdDelete", "&Delete", "Delete the currently selected Player.", &frmBank::cmdDelete), 1,
                        1);

    auto* players = new QVBoxLayout;
    players->addWidget(playersCaption);
    players->addWidget(lstNames_, 1);
    players->addLayout(commands);

    auto* statisticsCaption = new QLabel(QStringLiteral("Player's Statistics:"), this);
    statisticsCaption->setFont(paint::DejaVu(13, true));
    auto* statistics = new QVBoxLayout;
    statistics->addWidget(statisticsCaption);
    statistics->addWidget(BuildStatistics(), 1);

    auto* middle = new QHBoxLayout;
    middle->setSpacing(14);
    middle->addLayout(players, 0);
    middle->addLayout(statistics, 1);

    chart_ = new BalanceChart(this, ColorFromSetting(game_.st.options.ColorStatus),
                              QString::fromStdString(UserCurrencyStyle().symbol));
    // Room to grow; at least enough for the window to fit an 800 x 600 screen.
    chart_->setMinimumHeight(150);

    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setDefault(true);
    ok->setMinimumWidth(100);
    buttons_[ok->objectName()] = ok;
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(ok);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->setSpacing(10);
    layout->addLayout(top);
    layout->addLayout(middle);
    layout->addWidget(chart_, 1);
    layout->addLayout(bottom);
    resize(860, 680);
}

QWidget* frmBank::BuildStatistics() {
    auto* panel = new FeltPanel(this, QStringLiteral("picStatistics"));
    const QColor front = ColorFromSetting(game_.st.options.ColorStatus);
    const QFont captionFont = paint::DejaVu(13);
    const QFont valueFont = paint::DejaVu(13, true);
    auto caption = [&](const QString& text, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
        auto* label = new ShadowText(panel, QString(), text, kCaptionColor);
        label->setFont(captionFont);
        label->setAlignment(alignment);
        return label;
    };
    auto value = [&](const Statistic& statistic, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
        auto* label = new ShadowText(panel, QString::fromLatin1(statistic.name), QString(), front);
        label->setFont(valueFont);
        label->setAlignment(alignment);
        label->setMinimumWidth(QFontMetrics(valueFont).horizontalAdvance(QStringLiteral("$1,000,000.00")));
        values_[label->objectName()] = label;
        return label;
    };

    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(16, 12, 16, 12);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(5);
    // The player's name across the top.
    grid->addWidget(caption(QStringLiteral("Name:")), 0, 0);
    // A long name ends in an ellipsis, whole in its tool tip.
    ShadowText* name = value({"lblName", "", &StatisticsView::name});
    name->SetElided(true);
    grid->addWidget(name, 0, 1, 1, 4);
    int row = 1;
    for (const Statistic& statistic : kCounts) {
        grid->addWidget(caption(QString::fromLatin1(statistic.caption)), row, 0);
        grid->addWidget(value(statistic), row, 1);
        ++row;
    }
    row = 1;
    for (const Statistic& statistic : kMoney) {
        grid->addWidget(caption(QString::fromLatin1(statistic.caption)), row, 3);
        grid->addWidget(value(statistic, Qt::AlignRight | Qt::AlignVCenter), row, 4);
        ++row;
    }
    grid->setColumnMinimumWidth(2, 16);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(4, 1);

    // The side bets under their column heads.
    auto* sideBets = new QGridLayout;
    sideBets->setHorizontalSpacing(18);
    sideBets->setVerticalSpacing(4);
    const char* heads[] = {"Won $", "%", "Lost $", "%"};
    for (int column = 0; column < 4; ++column)
        sideBets->addWidget(caption(QString::fromLatin1(heads[column]), Qt::AlignRight | Qt::AlignVCenter), 0,
                            column + 1);
    sideBets->addWidget(caption(QStringLiteral("Super Sevens:")), 1, 0);
    sideBets->addWidget(caption(QStringLiteral("Over/Under 13:")), 2, 0);
    for (int column = 0; column < 4; ++column) {
        for (auto [rowOfBet, statistic] : {std::pair{1, &kSuperSevens[column]}, std::pair{2, &kOverUnder[column]}}) {
            ShadowText* label = value(*statistic, Qt::AlignRight | Qt::AlignVCenter);
            label->setMinimumWidth(0);
            sideBets->addWidget(label, rowOfBet, column + 1);
        }
    }
    sideBets->setColumnStretch(5, 1);
    grid->setRowMinimumHeight(7, 8);
    grid->addLayout(sideBets, 8, 0, 1, 5);
    return panel;
}

QPushButton* frmBank::Button(const QString& objectName) const {
    const auto found = buttons_.find(objectName);
    return found == buttons_.end() ? nullptr : found->second;
}

QString frmBank::StatisticText(const QString& objectName) const {
    const auto found = values_.find(objectName);
    return found == values_.end() ? QString() : found->second->text();
}

void frmBank::ShowList() {
    const QSignalBlocker quiet(lstNames_);
    lstNames_->clear();
    for (const std::string& name : logic_.Names()) lstNames_->addItem(QString::fromStdString(name));
    lstNames_->setCurrentRow(logic_.SelectedIndex());
    if (logic_.SelectedIndex() < 0) lstNames_->clearSelection();
}

void frmBank::ShowStatistics() {
    const StatisticsView& view = logic_.Statistics();
    auto show = [this, &view](const Statistic& statistic) {
        values_[QString::fromLatin1(statistic.name)]->ShowText(QString::fromStdString(view.*(statistic.text)));
    };
    show({"lblName", "", &StatisticsView::name});
    const std::string note = logic_.NoPlayerNote();
    if (!note.empty()) values_[QStringLiteral("lblName")]->ShowText(QString::fromStdString(note));
    for (const Statistic& statistic : kCounts) show(statistic);
    for (const Statistic& statistic : kMoney) show(statistic);
    for (const Statistic& statistic : kSuperSevens) show(statistic);
    for (const Statistic& statistic : kOverUnder) show(statistic);
    chart_->SetChart(view.chart);
    const bool selected = logic_.SelectedIndex() >= 0;
    for (const char* name : {"cmdStake", "cmdReset", "cmdDelete"})
        buttons_[QString::fromLatin1(name)]->setEnabled(selected);
}

bool frmBank::RunGambler(frmGambler& gambler) { return gambler.exec() == QDialog::Accepted && gambler.OKClicked; }

void frmBank::cmdNew() {
    const std::optional<GamblerBoxes> boxes = logic_.NewPlayerRequest();
    if (!boxes) return;
    frmGambler gambler(this, game_, [this](const std::string& name) { return PlayerFileExists(game_, name); });
    gambler.EditMode = GamblerEditMode::NewPlayer;
    gambler.GamblersName = boxes->name;
    gambler.Balance = BoxNumber(boxes->balance);
    gambler.Stake = BoxNumber(boxes->stake);
    if (!RunGambler(gambler)) return;
    logic_.AddPlayer(gambler.GamblersName, gambler.Balance, gambler.Stake);
    ShowList();
    ShowStatistics();
}

void frmBank::cmdStake() {
    const std::optional<StakeBoxes> form = logic_.StakeRequest();
    if (!form) return;
    frmGambler gambler(this, game_, nullptr);
    gambler.EditMode = GamblerEditMode::ChangeStake;
    gambler.GamblersName = form->boxes.name;
    gambler.Balance = BoxNumber(form->boxes.balance);
    gambler.Stake = BoxNumber(form->boxes.stake);
    gambler.BalanceEnabled = form->balanceEnabled;
    if (!RunGambler(gambler)) return;
    logic_.ChangeStake(gambler.Balance, gambler.Stake);
    ShowStatistics();
}

void frmBank::cmdReset() {
    logic_.ResetSelectedPlayer();
    ShowStatistics();
}

void frmBank::cmdDelete() {
    logic_.DeleteSelectedPlayer();
    ShowList();
    ShowStatistics();
}

void frmBank::done(int result) {
    switch (logic_.Closing()) {
        case BankClosing::StayOpen:
            return;
        case BankClosing::Close:
            startNewGame_ = false;
            break;
        case BankClosing::CloseAndStartNewGame:
            startNewGame_ = true;
            break;
    }
    QDialog::done(result);
}

void RunBank(QWidget* owner, Game& game, const std::function<void()>& startNewGame) {
    frmBank bank(owner, game);
    bank.exec();
    if (bank.StartNewGame() && startNewGame) startNewGame();
}

}  // namespace vd
