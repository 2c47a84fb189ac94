#pragma once
// The game options dialog: decks, the six card backs (drawn by the card
// library), speed, penetration, table limits and bet increment, sounds and
// music, the master volume and the table behaviours; Open and Save as; the
// help. The card back, music on and off and the volume act at once; the rest
// waits for OK, whose checks GameOptionsEditor makes.

#include <QDialog>
#include <QLineEdit>
#include <QPixmap>
#include <array>
#include <memory>

#include "engine/rules/GameOptionsEditor.h"

class QButtonGroup;
class QCheckBox;
class QPushButton;
class QSlider;

namespace vd {

class DropList;
class GameSession;
class HelpImage;
class OptionsMedia;
class BackChooser;
class QtCardLibrary;
class BandLabel;

class frmGameOptions : public QDialog {
    Q_OBJECT
public:
    frmGameOptions(QWidget* owner, GameSession& game, FileChooser& chooser, OptionsMedia& media, QtCardLibrary& cards);
    ~frmGameOptions() override;

    GameOptionsEditor& Editor() { return editor_; }
    QString NameCaption() const;
    // What the controls hold now.
    GameOptionControls ReadControls() const;

    void done(int result) override;

    // Where card back i (1 to 6) lies in the card-back picture.
    static QPoint BackPlace(int back) { return QPoint(16 + 83 * (back - 1), 16); }

private:
    void BuildControls();
    QWidget* BuildCardBacks();
    void ConnectControls();
    void ShowControls(const GameOptionControls& controls);
    void DrawBacks();
    void EnableMusicControls(bool on);
    void Ok();

    GameSession& game_;
    QtCardLibrary& cards_;
    GameOptionsEditor editor_;
    bool filling_ = false;
    BackChooser* picCardBacks_ = nullptr;
    QButtonGroup* optBacks_ = nullptr;
    DropList* cboNumDecks_ = nullptr;
    DropList* cboDealSpeed_ = nullptr;
    DropList* cboShufflePoint_ = nullptr;
    DropList* cboMidi_ = nullptr;
    QLineEdit* txtMin_ = nullptr;
    QLineEdit* txtMax_ = nullptr;
    QLineEdit* txtBetIncrement_ = nullptr;
    QCheckBox* chkSounds_ = nullptr;
    QCheckBox* chkWinLoseSounds_ = nullptr;
    QCheckBox* chkToughHands_ = nullptr;
    QCheckBox* chkHandTotals_ = nullptr;
    QCheckBox* chkMidi_ = nullptr;
    QCheckBox* chkRandomize_ = nullptr;
    QCheckBox* chkLetItRide_ = nullptr;
    QCheckBox* chkLeaveCardsOnTable_ = nullptr;
    QCheckBox* chkBlackJackMessages_ = nullptr;
    QSlider* hsMusicVolume_ = nullptr;
    BandLabel* lblGameOptionName_ = nullptr;
    HelpImage* imgHelp_ = nullptr;
    QPushButton* cmdLoad_ = nullptr;
    QPushButton* cmdSave_ = nullptr;
    QPushButton* cmdOK_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
};

// Shows the game options dialog modally; a new card back is drawn on the felt at once.
void ShowGameOptions(QWidget* owner, GameSession& game, FileChooser& chooser, OptionsMedia& media,
                     QtCardLibrary& cards);

}  // namespace vd
