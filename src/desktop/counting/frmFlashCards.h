#pragma once
// The flash cards window ("Flash Cards"): flips 1 to 4 cards from its own
// shoe on command, by the keys F, P and S, or by its timer; shows or hides
// the count; a count-down paces one deck in a chosen number of seconds. At the
// end of a count-down's deck or of the shoe it asks for the running count,
// in a question row of its own below the cards (nothing hides the last flip);
// the true count drill asks there as well, the bar then showing the drill's
// shoe.
// The logic is the engine's FlashCards; this window shows it.

#include <QDialog>
#include <QPixmap>
#include <functional>
#include <memory>
#include <optional>

#include "desktop/platform/PlayQueue.h"
#include "engine/counting/FlashCards.h"

class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTimer;
class QToolButton;

namespace vd {

class Game;
class QtCardLibrary;

class frmFlashCards : public QDialog {
    Q_OBJECT
public:
    frmFlashCards(Game& game, QtCardLibrary& cards, QWidget* owner = nullptr);
    ~frmFlashCards() override;

    // For tests.
    FlashCards& Exercise() { return *flash_; }
    QComboBox* CardsList() const { return cboCards_; }
    QComboBox* SpeedList() const { return cboSpeed_; }
    QComboBox* CountDownList() const { return cboCountDown_; }
    QPushButton* FlipButton() const { return cmdFlip_; }
    QPushButton* PauseButton() const { return cmdPause_; }
    QPushButton* ShowCountButton() const { return cmdShowCount_; }
    QLabel* RunningCountLabel() const { return lblRunningCount_; }
    QLabel* TrueCountLabel() const { return lblTrueCount_; }
    QTimer* FlipTimer() const { return tmrFlip_; }
    QPushButton* DrillButton() const { return cmdDrill_; }
    // The question row: shown while a question waits for its answer.
    QWidget* QuestionRow() const { return fraQuestion_; }
    QLabel* QuestionLabel() const { return lblQuestion_; }
    QSpinBox* AnswerBox() const { return txtAnswer_; }
    QPushButton* AnswerButton() const { return cmdAnswer_; }
    QPushButton* SkipButton() const { return cmdSkip_; }
    QLabel* ScoreLabel() const { return lblScore_; }
    // The cards the bar shows: the practice shoe's, or the drill's while it asks.
    int BarCardsRemaining() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void FillLists();
    void FlipClicked();
    void Tick();
    // The keys F, P and S.
    void KeyAction(char key);
    void ShowState();
    void AskForTheCount();
    void TrueCountDrillClicked();
    // The question row: opened with a question, closed by an answer or a skip.
    enum class Question { None, RunningCount, TrueCount };
    void OpenQuestion(Question question, const QString& text);
    void AnswerQuestion();
    void SkipQuestion();
    void CloseQuestion();
    bool Asking() const { return question_ != Question::None; }
    void ClearFelt();

    Game& game_;
    QtCardLibrary& cards_;
    std::unique_ptr<FlashCards> flash_;
    TrueCountDrill drill_;
    bool fillingLists_ = false;
    QPixmap feltPicture_;
    QWidget* picFlash_ = nullptr;
    QWidget* picDeckStatus_ = nullptr;
    QComboBox* cboCards_ = nullptr;
    QComboBox* cboSpeed_ = nullptr;
    QComboBox* cboCountDown_ = nullptr;
    QPushButton* cmdFlip_ = nullptr;
    QPushButton* cmdPause_ = nullptr;
    QPushButton* cmdShowCount_ = nullptr;
    QPushButton* cmdDrill_ = nullptr;
    QPushButton* cmdClose_ = nullptr;
    QToolButton* imgHelp_ = nullptr;
    QLabel* lblRunningCount_ = nullptr;
    QLabel* lblTrueCount_ = nullptr;
    QLabel* lblScore_ = nullptr;
    QTimer* tmrFlip_ = nullptr;
    QWidget* fraQuestion_ = nullptr;
    QLabel* lblQuestion_ = nullptr;
    QSpinBox* txtAnswer_ = nullptr;
    QPushButton* cmdAnswer_ = nullptr;
    QPushButton* cmdSkip_ = nullptr;
    Question question_ = Question::None;
    // Every action of the window runs as a play: the cards slide, and input
    // during a flip waits for its end.
    PlayQueue plays_;
};

// Opens the window modally when counting mode is on; otherwise says which
// is missing.
void RunFlashCards(Game& game, QtCardLibrary& cards, QWidget* owner);

}  // namespace vd
