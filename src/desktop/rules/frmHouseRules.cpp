/*
 * Builds the house rules dialog and keeps its controls and the game's rules in step through
 * HouseRulesEditor. The constructor builds the controls, loads the rules, shows them and only then
 * connects the handlers, so neither loading nor the first display is taken for a user's change.
 * Each choice or box goes to the editor, and then ShowValues redraws every control from the editor
 * and calls ShowAdvantage for a new estimate and a new exact value. Exact values come back from
 * ExactValueWorker on its own thread, are queued to the window's thread, and are shown only if
 * their ticket is the latest one asked for.
 */
#include "desktop/rules/frmHouseRules.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "desktop/media/HelpImage.h"
#include "desktop/media/HelpKey.h"
#include "desktop/media/frmMessage.h"
#include "desktop/widgets/DialogParts.h"
#include "engine/core/HandSettings.h"
#include "engine/rules/Advantage.h"
#include "engine/rules/ExactValueWorker.h"
#include "engine/session/GameSession.h"
#include "engine/table/SideBets.h"

namespace vd {

namespace {

QString Text(const std::string& text) { return QString::fromStdString(text); }

// Button ids are the rule values given by Choices, so a known value checks its button at once.
void Check(QButtonGroup* group, int value) {
    if (QAbstractButton* button = group->button(value)) {
        button->setChecked(true);
    } else {
        // A value no option shows: none is checked.
        group->setExclusive(false);
        for (QAbstractButton* b : group->buttons()) b->setChecked(false);
        group->setExclusive(true);
    }
}

}  // namespace

frmHouseRules::frmHouseRules(QWidget* owner, GameSession& game, FileChooser& chooser)
    : QDialog(owner), game_(game), editor_(game, chooser) {
    setObjectName(QStringLiteral("frmHouseRules"));
    InstallHelpKey(this, HelpTopicId::HouseRules);
    setWindowTitle(QStringLiteral("House Rules"));
    // The callback runs on the worker's thread; the queued call posts ExactAnswer to the dialog's
    // event loop, so the labels are only touched on the window's thread, and with this as the
    // context object the call is dropped if the dialog is gone first.
    worker_ = std::make_unique<ExactValueWorker>([this](uint64_t ticket, std::optional<double> percent) {
        // From the worker's thread: shown on the window's own.
        QMetaObject::invokeMethod(
            this, [this, ticket, percent] { ExactAnswer(ticket, percent); }, Qt::QueuedConnection);
    });
    BuildControls();
    filling_ = true;
    editor_.Load();
    filling_ = false;
    ShowValues();
    // Connected last, so Load and the first ShowValues never reach the handlers.
    ConnectControls();
}

frmHouseRules::~frmHouseRules() = default;

// Adds one radio button per value and text the editor lists for the rule, in row-major order: with
// 2 columns the fifth option (i = 4) lands at row 2, column 0. The button's id is the rule's
// value, which is what Check and idToggled rely on; the group is parented to the box and goes with
// it.
QGroupBox* frmHouseRules::Choices(const QString& caption, const QString& name, QButtonGroup*& group, const char* rule,
                                  int columns) {
    auto* box = new QGroupBox(caption, this);
    box->setObjectName(QStringLiteral("fra") + name);
    auto* grid = new QGridLayout(box);
    grid->setVerticalSpacing(2);
    group = new QButtonGroup(box);
    int i = 0;
    for (const auto& [value, text] : HouseRulesEditor::OptionsOf(rule)) {
        auto* option = new QRadioButton(QString::fromLatin1(text), box);
        option->setObjectName(QStringLiteral("%1(%2)").arg(name).arg(value));
        group->addButton(option, value);
        grid->addWidget(option, i / columns, i % columns);
        ++i;
    }
    return box;
}

void frmHouseRules::BuildControls() {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 10);

    // --- the band: name, advantage, exact value, help --------------------------
    auto* band = new DialogBand(this);
    auto* bandGrid = new QGridLayout(band);
    bandGrid->setContentsMargins(14, 8, 10, 10);
    bandGrid->setVerticalSpacing(1);
    const QColor status = ColorFromSetting(game_.st.options.ColorStatus);
    lblStrategyName_ =
        BandCaption(band, QStringLiteral("lblStrategyName"), QStringLiteral("Name: Current"), 15, status);
    lblAdvantage_ =
        BandCaption(band, QStringLiteral("lblAdvantage"), QStringLiteral("Advantage: -00.00 (8 Decks)"), 15, status);
    lblAdvantage_->setToolTip(QStringLiteral("To see how this figure is calculated, see House Rules in Help."));
    lblExactValue_ = BandCaption(band, QStringLiteral("lblExactValue"), QStringLiteral("Exact advantage: -00.00"), 12,
                                 QColor(236, 236, 220), false);
    lblExactValue_->setToolTip(
        QStringLiteral("The player's expected result per hand in percent of the bet, by an exact analysis of "
                       "these rules and decks with the best play of every hand (side bets and insurance aside)."));
    // Both figures are the player's: what the sign means, said once.
    auto* lblSign = BandCaption(band, QStringLiteral("lblAdvantageSign"),
                                QStringLiteral("The player's gain in % of the bet; below 0, the house's edge."), 11,
                                QColor(236, 236, 220), false);
    imgHelp_ = new HelpImage(band);
    // Help is ignored while the editor reports itself busy.
    imgHelp_->onClick = [this] {
        if (!editor_.Busy()) game_.ShowMessage(HouseRulesEditor::HelpText());
    };
    bandGrid->addWidget(lblStrategyName_, 0, 0);
    bandGrid->addWidget(lblAdvantage_, 1, 0);
    bandGrid->addWidget(lblExactValue_, 2, 0);
    bandGrid->addWidget(lblSign, 3, 0);
    // The help image spans the four caption rows in the second column.
    bandGrid->addWidget(imgHelp_, 0, 1, 4, 1, Qt::AlignTop | Qt::AlignRight);
    outer->addWidget(band);

    // --- the rules ---------------------------------------------------------------
    auto* body = new QGridLayout;
    body->setContentsMargins(12, 4, 12, 4);
    body->setHorizontalSpacing(10);
    body->setVerticalSpacing(8);
    // Four columns of rule groups: row 0 holds one group per column, row 1 the splits count,
    // surrender and a two-column BlackJack Pays.
    body->addWidget(Choices(QStringLiteral("Split Pairs"), QStringLiteral("optSplitBase"), optSplitBase_, "SplitBase"),
                    0, 0);
    body->addWidget(
        Choices(QStringLiteral("Number of Splits"), QStringLiteral("OptNumSplits"), OptNumSplits_, "NumSplits", 2), 1,
        0);
    body->addWidget(
        Choices(QStringLiteral("Double Down"), QStringLiteral("optDoubleDown"), optDoubleDown_, "DoubleDown"), 0, 1);
    body->addWidget(Choices(QStringLiteral("Surrender"), QStringLiteral("optSurrender"), optSurrender_, "Surrender", 2),
                    1, 1);
    body->addWidget(
        Choices(QStringLiteral("Dealer Peeks"), QStringLiteral("optDealerPeeks"), optDealerPeeks_, "DealerPeeks"), 0,
        2);
    body->addWidget(Choices(QStringLiteral("Side Bets"), QStringLiteral("OptSideBet"), OptSideBet_, "SideBet"), 0, 3);
    QGroupBox* pays = Choices(QStringLiteral("BlackJack Pays"), QStringLiteral("optBlackJackPays"), optBlackJackPays_,
                              "BlackJackPays", 3);
    pays->setToolTip(QStringLiteral("What a player's BlackJack pays: 3 to 2 is the classic game."));
    body->addWidget(pays, 1, 2, 1, 2);

    auto* options = new QGroupBox(QStringLiteral("Options"), this);
    options->setObjectName(QStringLiteral("fraOptions"));
    auto* optionGrid = new QGridLayout(options);
    optionGrid->setVerticalSpacing(3);
    const auto& boxes = HouseRulesEditor::Options();
    // The boxes fill column by column, six to a column: box 7 goes to row 1, column 1. A box's
    // index is the option number SetOption and OptionChecked take.
    for (size_t i = 0; i < boxes.size(); ++i) {
        auto* box = new QCheckBox(QString::fromLatin1(boxes[i].caption), options);
        box->setObjectName(QStringLiteral("chkOptions(%1)").arg(i));
        chkOptions_[i] = box;
        const int row = static_cast<int>(i % 6), column = static_cast<int>(i / 6);
        optionGrid->addWidget(box, row, column);
    }
    body->addWidget(options, 2, 0, 1, 4);
    outer->addLayout(body);

    // --- the buttons -----------------------------------------------------------------
    AddChangeNote(this, outer, ChangeNote(game_.st));
    const FileButtonRow row =
        AddFileButtonRow(this, outer, "cmdLoad",
                         {QStringLiteral("Load Saved House Rules."), QStringLiteral("Save Current House Rules"), {}});
    cmdLoad_ = row.open;
    cmdSave_ = row.save;
    cmdOK_ = row.ok;
    cmdCancel_ = row.cancel;
    // The dialog takes its layout's size hint and can't be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

// ConnectControls and ShowValues both walk this list, so a rule group wired here is both forwarded
// to the editor and redrawn from it.
std::array<std::pair<QButtonGroup*, const char*>, 7> frmHouseRules::RuleGroups() const {
    return {{{optSplitBase_, "SplitBase"},
             {OptNumSplits_, "NumSplits"},
             {optDoubleDown_, "DoubleDown"},
             {optSurrender_, "Surrender"},
             {optDealerPeeks_, "DealerPeeks"},
             {OptSideBet_, "SideBet"},
             {optBlackJackPays_, "BlackJackPays"}}};
}

void frmHouseRules::ConnectControls() {
    // idToggled fires for the button losing its check and for the one gaining it; acting only on
    // the checked one makes one choice one Choose call. filling_ stops the checks made by
    // ShowValues from coming back as choices.
    auto onChoice = [this](QButtonGroup* group, std::function<void(int16_t)> set) {
        connect(group, &QButtonGroup::idToggled, this, [this, set](int id, bool checked) {
            if (filling_ || !checked) return;
            set(static_cast<int16_t>(id));
            ShowValues();
        });
    };
    for (const auto& [group, key] : RuleGroups())
        onChoice(group, [this, rule = key](int16_t v) { editor_.Choose(rule, v); });
    for (size_t i = 0; i < chkOptions_.size(); ++i) {
        // The box's index is passed to the editor as the option number; ShowValues then redraws
        // everything, as one option may change others.
        connect(chkOptions_[i], &QCheckBox::clicked, this, [this, i](bool checked) {
            if (filling_) return;
            editor_.SetOption(static_cast<int>(i), checked);
            ShowValues();
        });
    }
    connect(cmdLoad_, &QPushButton::clicked, this, [this] { OpenHouseRules(); });
    connect(cmdSave_, &QPushButton::clicked, this, [this] { SaveHouseRules(); });
    // The dialog closes only if the editor's Ok agrees; otherwise it stays open.
    connect(cmdOK_, &QPushButton::clicked, this, [this] {
        if (editor_.Ok()) accept();
    });
    connect(cmdCancel_, &QPushButton::clicked, this, &frmHouseRules::reject);
}

// Every control is redrawn from the editor, not just the one changed, so rules that depend on each
// other stay right on screen.
void frmHouseRules::ShowValues() {
    filling_ = true;
    for (const auto& [group, key] : RuleGroups()) Check(group, editor_.Chosen(key));
    for (size_t i = 0; i < chkOptions_.size(); ++i)
        chkOptions_[i]->setChecked(editor_.OptionChecked(static_cast<int>(i)));
    // When the peek controls are off, the no-hole-card box and every dealer-peeks option are
    // disabled but still show their values.
    const bool peeks = editor_.PeekControlsEnabled();
    chkOptions_[HouseRulesEditor::kNoHoleCardBox]->setEnabled(peeks);
    for (QAbstractButton* option : optDealerPeeks_->buttons()) option->setEnabled(peeks);
    lblStrategyName_->SetCaption(Text(editor_.NameCaption()));
    // Cleared before ShowAdvantage, which changes only labels.
    filling_ = false;
    ShowAdvantage();
}

// A value the worker already knows is shown at once; otherwise a placeholder. A request is made
// either way, and its ticket replaces exactTicket_, so any answer still coming for earlier rules
// is dropped by ExactAnswer.
void frmHouseRules::ShowAdvantage() {
    lblAdvantage_->SetCaption(Text(editor_.AdvantageCaption()));
    const analysis::Rules rules = editor_.ExactRules();
    const int decks = editor_.ExactDecks();
    exactShown_ = false;
    if (const auto known = worker_->Known(rules, decks)) {
        lblExactValue_->SetCaption(QStringLiteral("Exact advantage: ") + Text(FormatSignedAdvantage(*known)));
        exactShown_ = true;
    } else {
        lblExactValue_->SetCaption(QStringLiteral("Exact advantage: working it out..."));
    }
    exactTicket_ = worker_->Request(rules, decks);
}

void frmHouseRules::ExactAnswer(uint64_t ticket, std::optional<double> percent) {
    if (ticket != exactTicket_) return;  // a newer change is being worked out
    // An answer with no percent shows a dash.
    lblExactValue_->SetCaption(QStringLiteral("Exact advantage: ") +
                               (percent ? Text(FormatSignedAdvantage(*percent)) : QStringLiteral("-")));
    exactShown_ = true;
}

void frmHouseRules::OpenHouseRules() {
    // Control events are held back while the editor opens the file; ShowValues then draws what was
    // loaded.
    filling_ = true;
    editor_.OpenHouseRules();
    filling_ = false;
    ShowValues();
}

void frmHouseRules::SaveHouseRules() {
    editor_.SaveHouseRules();
    ShowValues();
}

QString frmHouseRules::NameCaption() const { return lblStrategyName_->Caption(); }
QString frmHouseRules::AdvantageCaption() const { return lblAdvantage_->Caption(); }
QString frmHouseRules::ExactCaption() const { return lblExactValue_->Caption(); }

void frmHouseRules::done(int result) {
    // Any close other than Accepted, including Esc and the title-bar button, first asks
    // editor_.Cancel; if it refuses, the dialog stays open. An accepted close skips Cancel.
    if (result != Accepted && !editor_.Cancel()) return;  // the dealer is playing
    // closed_ makes the side-bet layout run once even if done is reached again.
    if (!closed_) {
        closed_ = true;
        // Closing by any path lays the side-bet area out again.
        game_.sideBets().AfterRulesChange(editor_.OfferOfTheHand());
    }
    QDialog::done(result);
}

void ShowHouseRules(QWidget* owner, GameSession& game, FileChooser& chooser) {
    // Made before the dialog, so by C++ rules it is destroyed after the dialog and after exec
    // returns.
    const SettingsChange change(game);
    frmHouseRules dialog(owner, game, chooser);
    dialog.exec();
}

}  // namespace vd
