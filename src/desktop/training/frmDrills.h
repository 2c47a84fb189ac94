#pragma once
// The strategy drills window ("Strategy Drills"): two player cards and the
// dealer's up-card on the drills' own felt, the six action buttons and the
// keys D, H, P, R and S, the hands dealt, the accuracy and the 5 x 5 table
// of plays made against right plays; the order (Ordered or Random) and
// which hands to drill; after a miss the table's cell for the hand. The
// logic is the engine's StrategyDrill; this window shows it.

#include <QDialog>
#include <QPixmap>
#include <array>
#include <memory>

#include "desktop/platform/PlayQueue.h"
#include "engine/training/StrategyDrill.h"

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace vd {

class Game;
class HelpImage;
class QtCardLibrary;
class ShadowText;
class StrategyCellLabel;

class frmDrills : public QDialog {
    Q_OBJECT
public:
    frmDrills(Game& game, QtCardLibrary& cards, QWidget* owner = nullptr);
    ~frmDrills() override;

    // For tests.
    StrategyDrill& Drill() { return *drill_; }
    QPushButton* ActionButton(int index) const { return cmdAction_.at(static_cast<size_t>(index)); }
    QLabel* CounterLabel(int made, int right) const {
        return lblCounter_.at(static_cast<size_t>(made)).at(static_cast<size_t>(right));
    }
    QLabel* HandsPlayedLabel() const { return lblHandsPlayed_; }
    QLabel* AccuracyLabel() const { return lblAccuracy_; }
    QLabel* CellLine() const { return lblCell_; }
    QPushButton* LogButton() const { return cmdLog_; }
    QPushButton* CloseButton() const { return cmdClose_; }
    QRadioButton* RandomOption() const { return optRandom_; }
    QComboBox* HandsList() const { return cboHands_; }
    const QPixmap& Felt() const { return feltPicture_; }
    // A click on the help picture.
    void HelpButtonClick();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void done(int result) override;

private:
    void BuildControls();
    QWidget* BuildScore();
    void ActionClicked(int index);
    void HandsChosen(int listIndex);
    // The felt, the score and the miss line as the drill stands.
    void ShowState();
    void DrawFelt();
    void ShowMiss();
    void CloseIfFinished();

    Game& game_;
    QtCardLibrary& cards_;
    std::unique_ptr<StrategyDrill> drill_;
    QPixmap feltPicture_;
    QWidget* picFelt_ = nullptr;
    ShadowText* lblCurStrategy_ = nullptr;
    std::array<QPushButton*, 6> cmdAction_{};
    std::array<std::array<QLabel*, 5>, 5> lblCounter_{};
    QLabel* lblHandsPlayed_ = nullptr;
    QLabel* lblAccuracy_ = nullptr;
    QLabel* lblCell_ = nullptr;
    StrategyCellLabel* lblCellCode_ = nullptr;
    QRadioButton* optOrdered_ = nullptr;
    QRadioButton* optRandom_ = nullptr;
    QComboBox* cboHands_ = nullptr;
    QPushButton* cmdLog_ = nullptr;
    QPushButton* cmdClose_ = nullptr;
    HelpImage* imgHelp_ = nullptr;
    bool choosingHands_ = false;
    // Every action of the window runs as a play (a wrong play's sound is
    // waited out by timers); input meanwhile waits its turn.
    PlayQueue plays_;
};

// Opens the drills modally when training mode is on; otherwise tells the
// user to select a basic strategy.
void RunDrills(Game& game, QtCardLibrary& cards, QWidget* owner);

}  // namespace vd
