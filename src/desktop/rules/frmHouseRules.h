#pragma once
// The house rules dialog: every rule of the table, the name of the rules
// file, the advantage estimate and the exact value of the rules being edited
// (computed away from the window's thread), Open and Save as, and the help.
// Each control forwards to HouseRulesEditor, which writes the game state.

#include <QDialog>
#include <array>
#include <memory>
#include <optional>
#include <utility>

#include "engine/rules/HouseRulesEditor.h"

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace vd {

class ExactValueWorker;
class GameSession;
class HelpImage;
class BandLabel;

class frmHouseRules : public QDialog {
    Q_OBJECT
public:
    frmHouseRules(QWidget* owner, GameSession& game, FileChooser& chooser);
    ~frmHouseRules() override;

    HouseRulesEditor& Editor() { return editor_; }
    // The captions, for the tests.
    QString NameCaption() const;
    QString AdvantageCaption() const;
    QString ExactCaption() const;
    // The exact value for the rules shown has come.
    bool ExactValueShown() const { return exactShown_; }

    void done(int result) override;

private:
    void BuildControls();
    // A group box of the options of a rule (by its key), numbered as the rules file numbers them.
    QGroupBox* Choices(const QString& caption, const QString& name, QButtonGroup*& group, const char* rule,
                       int columns = 1);
    void ConnectControls();
    // Sets every control from the game state, control events held back.
    void ShowValues();
    // After a change: the advantage caption and a new exact value.
    void ShowAdvantage();
    void ExactAnswer(uint64_t ticket, std::optional<double> percent);
    void OpenHouseRules();
    void SaveHouseRules();

    GameSession& game_;
    HouseRulesEditor editor_;
    bool filling_ = false;
    // The option groups with the keys of their rules.
    std::array<std::pair<QButtonGroup*, const char*>, 7> RuleGroups() const;

    QButtonGroup* optSplitBase_ = nullptr;
    QButtonGroup* OptNumSplits_ = nullptr;
    QButtonGroup* optDoubleDown_ = nullptr;
    QButtonGroup* optDealerPeeks_ = nullptr;
    QButtonGroup* optSurrender_ = nullptr;
    QButtonGroup* OptSideBet_ = nullptr;
    QButtonGroup* optBlackJackPays_ = nullptr;
    std::array<QCheckBox*, 11> chkOptions_{};
    BandLabel* lblStrategyName_ = nullptr;
    BandLabel* lblAdvantage_ = nullptr;
    BandLabel* lblExactValue_ = nullptr;
    HelpImage* imgHelp_ = nullptr;
    QPushButton* cmdLoad_ = nullptr;
    QPushButton* cmdSave_ = nullptr;
    QPushButton* cmdOK_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
    uint64_t exactTicket_ = 0;
    bool exactShown_ = false;
    bool closed_ = false;
    std::unique_ptr<ExactValueWorker> worker_;  // last: it stops before the window's parts go
};

// Shows the house rules dialog modally over the table window.
void ShowHouseRules(QWidget* owner, GameSession& game, FileChooser& chooser);

}  // namespace vd
