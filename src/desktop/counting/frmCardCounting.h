#pragma once
// The counting system editor ("Card Counting Systems"): a scroll bar for the
// start count and for each card value, each with its number beside it, and
// Open, Save as, Use, Stop Using and Cancel. The logic is the engine's
// CountingEditor; this window shows it and forwards its buttons.

#include <QDialog>
#include <array>
#include <functional>
#include <string>

#include "engine/counting/CountingSystem.h"

class QLabel;
class QPushButton;
class QScrollBar;
class QToolButton;

namespace vd {

class Game;

class frmCardCounting : public QDialog {
    Q_OBJECT
public:
    // Picks a counting system file: save false to open one, true to name
    // one; returns the full path, empty when cancelled.
    using FilePicker = std::function<std::string(bool save)>;

    frmCardCounting(Game& game, FilePicker picker, QWidget* owner = nullptr);

    // The controls, for tests: hsb1 by card value 1 to 10 ([0] unused).
    QScrollBar* StartCountBar() const { return hsb2_; }
    QScrollBar* CardBar(int cardValue) const { return hsb1_.at(static_cast<size_t>(cardValue)); }
    QLabel* StartCountLabel() const { return lblStartCount_; }
    QLabel* CardLabel(int cardValue) const { return lblCount_.at(static_cast<size_t>(cardValue)); }
    QLabel* SystemLabel() const { return lblSystem_; }
    QPushButton* LoadButton() const { return cmdLoad_; }
    QPushButton* SaveButton() const { return cmdSave_; }
    QPushButton* UseButton() const { return cmdUse_; }
    QPushButton* DontUseButton() const { return cmdDontUse_; }
    QPushButton* CancelButton() const { return cmdCancel_; }
    QToolButton* HelpButton() const { return imgHelp_; }

private:
    void BuildControls();
    void ShowEditor();
    void ReadControls();
    void OpenClicked();
    void SaveClicked();
    void UseClicked();
    void DontUseClicked();

    Game& game_;
    FilePicker picker_;
    CountingEditor editor_;
    bool showing_ = false;  // the controls are being set from the editor
    QScrollBar* hsb2_ = nullptr;
    std::array<QScrollBar*, 11> hsb1_{};
    QLabel* lblStartCount_ = nullptr;
    std::array<QLabel*, 11> lblCount_{};
    QLabel* lblSystem_ = nullptr;
    QPushButton* cmdLoad_ = nullptr;
    QPushButton* cmdSave_ = nullptr;
    QPushButton* cmdUse_ = nullptr;
    QPushButton* cmdDontUse_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
    QToolButton* imgHelp_ = nullptr;
};

// The file picker of the editor: the data folder's *.VDC files.
frmCardCounting::FilePicker DataFolderCountingPicker(Game& game, QWidget* owner);

// Opens the editor modally.
void RunCardCounting(Game& game, QWidget* owner);

}  // namespace vd
