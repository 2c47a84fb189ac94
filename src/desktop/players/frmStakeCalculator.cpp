#include "desktop/players/frmStakeCalculator.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "desktop/media/HelpImage.h"
#include "desktop/media/HelpKey.h"
#include "desktop/media/frmMessage.h"
#include "desktop/paint/PaintHelpers.h"
#include "desktop/players/QtDialogPrompts.h"
#include "desktop/widgets/FeltPanel.h"
#include "desktop/widgets/ShadowText.h"
#include "desktop/widgets/TextBoxFilters.h"
#include "engine/core/Game.h"

namespace vd {

namespace {

const QColor kCaptionColor(236, 236, 220);

}  // namespace

frmStakeCalculator::frmStakeCalculator(QWidget* owner, Game& game, DialogPrompts* prompts,
                                       double startingExpectationPercent)
    : QDialog(owner),
      game_(game),
      ownPrompts_(prompts ? nullptr : std::make_unique<QtDialogPrompts>(this, game)),
      prompts_(prompts ? prompts : ownPrompts_.get()),
      logic_(game, UserCurrencyStyle(), startingExpectationPercent) {
    setObjectName(QStringLiteral("frmStakeCalculator"));
    InstallHelpKey(this, HelpTopicId::StakeCalculator);
    setWindowTitle(QStringLiteral("Trip Stake Calculator"));
    BuildControls();
}

frmStakeCalculator::~frmStakeCalculator() = default;

void frmStakeCalculator::BuildControls() {
    auto* header = new QLabel(QString::fromStdString(StakeCalculator::Header()), this);
    header->setObjectName(QStringLiteral("lblHeader"));
    header->setWordWrap(true);
    header->setFont(paint::DejaVu(13, true));
    imgHelp_ = new HelpImage(this);
    imgHelp_->onClick = [this] {
        try {
            prompts_->ShowHelp(StakeCalculator::HelpText());
        } catch (...) {
            game_.ReportCurrentException("frmStakeCalculator.WizardHelp");
        }
    };
    auto* top = new QHBoxLayout;
    top->addWidget(header, 1);
    top->addWidget(imgHelp_, 0, Qt::AlignTop);

    const std::string& separator = game_.st.options.DecimalSeparator;
    auto box = [this, &separator](const char* name, int maxLength, const char* toolTip, bool decimals) {
        auto* lineEdit = new QLineEdit(this);
        lineEdit->setObjectName(QString::fromLatin1(name));
        lineEdit->setMaxLength(maxLength);
        lineEdit->setToolTip(QString::fromLatin1(toolTip));
        lineEdit->setAlignment(Qt::AlignRight);
        lineEdit->setFixedWidth(90);
        NumericKeys(lineEdit, decimals, separator, decimals ? 2 : -1);
        SelectAllOnFocus(lineEdit);
        return lineEdit;
    };
    txtHours_ = box("txtHours", 2, "Enter how many hours per day you will play.", false);
    txtDays_ = box("txtDays", 3, "Enter the number of days in your trip.", false);
    txtMaxBet_ = box("txtMaxBet", 5, "If you plan on betting between $5 and $25 per hand, enter $25 here.", false);
    txtMaxBetPercentage_ = box("txtMaxBetPercentage", 5, "Enter the percentage as a whole number.  e.g. 40%", true);
    txtExpectation_ = box("txtExpectation", 5, "Enter Players Expectation here. eg 1.67%", true);
    txtExpectation_->setText(QString::fromStdString(logic_.StartingExpectationText()));

    auto* inputs = new QFormLayout;
    inputs->setLabelAlignment(Qt::AlignRight);
    inputs->setHorizontalSpacing(10);
    inputs->setVerticalSpacing(7);
    // Each box with its unit beside it.
    auto withUnit = [this](QLineEdit* lineEdit, const QString& unit) {
        auto* row = new QHBoxLayout;
        row->setSpacing(5);
        row->addWidget(lineEdit);
        auto* label = new QLabel(unit, this);
        label->setMinimumWidth(QFontMetrics(label->font()).horizontalAdvance(QStringLiteral("hands")));
        row->addWidget(label);
        row->addStretch(1);
        return row;
    };
    inputs->addRow(QStringLiteral("Hours Per Day of Play:"), withUnit(txtHours_, QStringLiteral("hours")));
    inputs->addRow(QStringLiteral("Number of Days:"), withUnit(txtDays_, QStringLiteral("days")));
    inputs->addRow(QStringLiteral("Maximum Bet:"), withUnit(txtMaxBet_, QStringLiteral("a hand")));
    inputs->addRow(QStringLiteral("Max Bet Percentage:"), withUnit(txtMaxBetPercentage_, QStringLiteral("%")));
    inputs->addRow(QStringLiteral("Expectation:"), withUnit(txtExpectation_, QStringLiteral("%")));

    // The results on the table's green, in the status colour.
    auto* results = new FeltPanel(this, QStringLiteral("picResults"), 11);
    const QColor front = ColorFromSetting(game_.st.options.ColorStatus);
    auto* grid = new QGridLayout(results);
    grid->setContentsMargins(16, 12, 16, 12);
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(8);
    auto result = [&](int row, const char* caption, const char* name, const char* start, const char* toolTip) {
        auto* label = new ShadowText(results, QString(), QString::fromLatin1(caption), kCaptionColor);
        label->setFont(paint::DejaVu(13));
        auto* figure = new ShadowText(results, QString::fromLatin1(name), QString::fromLatin1(start), front);
        figure->setFont(paint::DejaVu(15, true));
        figure->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        figure->setMinimumWidth(QFontMetrics(figure->font()).horizontalAdvance(QStringLiteral("$1,000,000,000.00")));
        label->setToolTip(QString::fromLatin1(toolTip));
        figure->setToolTip(QString::fromLatin1(toolTip));
        grid->addWidget(label, row, 0);
        grid->addWidget(figure, row, 1);
        return figure;
    };
    lblRuin_ = result(0, "Your Chance of Ruin is:", "lblRuin", "0%",
                      "The chance of ever losing the whole stake, however long you play.");
    lblTripRuin_ = result(1, "Chance of Losing it on this Trip:", "lblTripRuin", "0%",
                          "The chance of losing the whole stake within the hands of this trip.");
    lblStake_ = result(2, "Playing Stake Required:", "lblStake", "$0",
                       "Enough to cover a loss two standard deviations below the expected result of the trip.");

    cmdCalculate_ = new QPushButton(QStringLiteral("C&alculate"), this);
    cmdCalculate_->setObjectName(QStringLiteral("cmdCalculate"));
    cmdCalculate_->setDefault(true);
    cmdCancel_ = new QPushButton(QStringLiteral("&Close"), this);
    cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel_->setAutoDefault(false);
    connect(cmdCalculate_, &QPushButton::clicked, this, &frmStakeCalculator::Calculate);
    connect(cmdCancel_, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(cmdCalculate_);
    buttons->addWidget(cmdCancel_);
    buttons->addStretch(1);

    auto* middle = new QHBoxLayout;
    middle->setSpacing(20);
    middle->addLayout(inputs);
    middle->addStretch(1);
    middle->addLayout(buttons);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 14);
    layout->setSpacing(12);
    layout->addLayout(top);
    layout->addLayout(middle);
    layout->addWidget(results);
    setMinimumWidth(520);
    resize(sizeHint().expandedTo(QSize(540, 0)));
}

QLineEdit* frmStakeCalculator::Box(TripBox box) const {
    switch (box) {
        case TripBox::Hours:
            return txtHours_;
        case TripBox::Days:
            return txtDays_;
        case TripBox::MaxBet:
            return txtMaxBet_;
        case TripBox::MaxBetPercentage:
            return txtMaxBetPercentage_;
        case TripBox::Expectation:
            return txtExpectation_;
        case TripBox::None:
            break;
    }
    return nullptr;
}

void frmStakeCalculator::Calculate() {
    const TripBoxes boxes{txtHours_->text().toStdString(), txtDays_->text().toStdString(),
                          txtMaxBet_->text().toStdString(), txtMaxBetPercentage_->text().toStdString(),
                          txtExpectation_->text().toStdString()};
    const TripOutcome outcome = logic_.Calculate(boxes);
    if (!outcome.validation.valid && !outcome.validation.notice.text.empty()) {
        QLineEdit* refused = Box(outcome.validation.focused);
        if (refused && outcome.validation.cleared) refused->clear();
        const DialogNotice& notice = outcome.validation.notice;
        prompts_->Inform(notice.title, notice.text, notice.icon);
        if (refused) refused->setFocus();
        return;
    }
    if (!outcome.calculated) return;
    lblStake_->setText(QString::fromStdString(outcome.stakeText));
    lblRuin_->setText(QString::fromStdString(outcome.ruinText));
    lblTripRuin_->setText(QString::fromStdString(outcome.tripRuinText));
}

void RunStakeCalculator(QWidget* owner, Game& game, double startingExpectationPercent) {
    frmStakeCalculator calculator(owner, game, nullptr, startingExpectationPercent);
    calculator.exec();
}

}  // namespace vd
