#include "desktop/players/frmGambler.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "desktop/media/HelpKey.h"
#include "desktop/paint/PaintHelpers.h"
#include "desktop/players/QtDialogPrompts.h"
#include "desktop/widgets/TextBoxFilters.h"
#include "engine/core/Game.h"

namespace vd {

namespace {

QLineEdit* MakeBox(QWidget* owner, const char* name, int maxLength, const char* toolTip) {
    auto* box = new QLineEdit(owner);
    box->setObjectName(QString::fromLatin1(name));
    box->setMaxLength(maxLength);
    box->setToolTip(QString::fromLatin1(toolTip));
    SelectAllOnFocus(box);
    return box;
}

}  // namespace

frmGambler::frmGambler(QWidget* owner, Game& game, std::function<bool(const std::string&)> playerExists,
                       DialogPrompts* prompts)
    : QDialog(owner), game_(game), playerExists_(std::move(playerExists)) {
    setObjectName(QStringLiteral("frmGambler"));
    InstallHelpKey(this, HelpTopicId::Player);
    setWindowTitle(QStringLiteral("Player"));
    if (!prompts) ownPrompts_ = std::make_unique<QtDialogPrompts>(this, game);
    prompts_ = prompts ? prompts : ownPrompts_.get();

    txtName_ = MakeBox(this, "txtName", 100, "Enter your name.");
    CapitalizeKeys(txtName_);
    txtBalance_ = MakeBox(this, "txtBalance", 7, "Enter your Starting Bank Balance.");
    txtStake_ = MakeBox(this, "txtStake", 6,
                        "Enter your Playing Stake (How much money you want to bring to the table) between $1 and "
                        "$100,000.");
    for (QLineEdit* money : {txtBalance_, txtStake_}) {
        NumericKeys(money, false, game.st.options.DecimalSeparator);
        money->setAlignment(Qt::AlignRight);
    }
    txtName_->setMinimumWidth(260);

    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight);
    form->setHorizontalSpacing(10);
    form->setVerticalSpacing(8);
    form->addRow(QStringLiteral("Name:"), txtName_);
    form->addRow(QStringLiteral("Bank Balance:"), txtBalance_);
    form->addRow(QStringLiteral("Current Stake:"), txtStake_);

    cmdOK_ = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK_->setObjectName(QStringLiteral("cmdOK"));
    cmdOK_->setDefault(true);
    cmdCancel_ = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel_->setAutoDefault(false);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(cmdOK_, QDialogButtonBox::AcceptRole);
    buttons->addButton(cmdCancel_, QDialogButtonBox::RejectRole);
    connect(cmdOK_, &QPushButton::clicked, this, &frmGambler::CmdOkClick);
    connect(cmdCancel_, &QPushButton::clicked, this, [this] {
        OKClicked = false;
        reject();
    });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 16, 18, 14);
    layout->addLayout(form);
    layout->addSpacing(10);
    layout->addWidget(buttons);
    setFixedSize(sizeHint());
}

frmGambler::~frmGambler() = default;

void frmGambler::LoadMembers() {
    txtName_->setText(QString::fromStdString(GamblersName));
    txtBalance_->setText(QString::number(Balance));
    txtStake_->setText(QString::number(Stake));
    const bool newPlayer = EditMode == GamblerEditMode::NewPlayer;
    txtName_->setEnabled(newPlayer);
    txtBalance_->setEnabled(newPlayer || BalanceEnabled);
    if (newPlayer && GamblersName.empty()) txtName_->clear();
    (newPlayer ? txtName_ : txtStake_)->setFocus();
}

void frmGambler::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    LoadMembers();
}

QLineEdit* frmGambler::Box(GamblerBox box) const {
    switch (box) {
        case GamblerBox::Name:
            return txtName_;
        case GamblerBox::Balance:
            return txtBalance_;
        case GamblerBox::Stake:
            return txtStake_;
        case GamblerBox::None:
            break;
    }
    return nullptr;
}

void frmGambler::CmdOkClick() {
    try {
        const GamblerBoxes boxes{txtName_->text().toStdString(), txtBalance_->text().toStdString(),
                                 txtStake_->text().toStdString()};
        const GamblerCheck check = CheckGambler(EditMode, boxes, playerExists_);
        txtName_->setText(QString::fromStdString(check.boxes.name));
        txtBalance_->setText(QString::fromStdString(check.boxes.balance));
        txtStake_->setText(QString::fromStdString(check.boxes.stake));
        for (const DialogNotice& notice : check.notices) prompts_->Inform(notice.title, notice.text, notice.icon);
        if (QLineEdit* focused = Box(check.focused)) focused->setFocus();
        if (!check.accepted) return;
        GamblersName = check.boxes.name;
        Balance = check.balance;
        Stake = check.stake;
        OKClicked = true;
        accept();
    } catch (...) {
        game_.ReportCurrentException("frmGambler.CmdOk_Click");
    }
}

}  // namespace vd
