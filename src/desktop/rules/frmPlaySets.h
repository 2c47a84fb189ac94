#pragma once
// The play sets dialog: four lists (house rules, game options, basic
// strategy, counting system), the set's name, Open, Save as, OK (the set in
// use and a new game) and Cancel (nothing changes), and the help.

#include <QDialog>
#include <array>
#include <functional>

#include "engine/rules/PlaySetsEditor.h"

class QPushButton;

namespace vd {

class DropList;
class GameSession;
class HelpImage;
class BandLabel;

class frmPlaySets : public QDialog {
    Q_OBJECT
public:
    frmPlaySets(QWidget* owner, GameSession& game, FileChooser& chooser, std::function<void()> newGame);

    PlaySetsEditor& Editor() { return editor_; }
    QString NameCaption() const;
    DropList* List(PlaySetsEditor::Part part) const { return lists_[part]; }

    void done(int result) override;

private:
    void BuildControls();
    void ShowValues();
    // Once, on closing: the side-bet area laid out again.
    void ReLaySideBets();

    GameSession& game_;
    PlaySetsEditor editor_;
    bool filling_ = false;
    bool closed_ = false;
    std::array<DropList*, PlaySetsEditor::kParts> lists_{};
    BandLabel* lblPlaySetName_ = nullptr;
    HelpImage* imgHelp_ = nullptr;
    QPushButton* cmdOpen_ = nullptr;
    QPushButton* cmdSave_ = nullptr;
    QPushButton* cmdOK_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
};

// Shows the play sets dialog modally; newGame starts a new game on the table.
void ShowPlaySets(QWidget* owner, GameSession& game, FileChooser& chooser, std::function<void()> newGame);

}  // namespace vd
