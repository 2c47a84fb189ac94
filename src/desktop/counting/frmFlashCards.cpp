/*
 * A modal practice window that drives the engine's FlashCards exercise. Cards are drawn by
 * QtCardLibrary onto a felt pixmap, and the window shows the counts and a cards-remaining bar. It
 * asks for the running count, or for a true count drill answer, in a question row. Every button
 * action, timer tick and key goes through the PlayQueue, so it runs after any card slide under
 * way. While a question is open, Flip, Auto Flip and the drill are disabled and their handlers
 * return early. ShowState copies the exercise's texts and timer settings back into the controls
 * after each change.
 */
#include "desktop/counting/frmFlashCards.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "desktop/media/HelpKey.h"
#include "desktop/platform/QtCardLibrary.h"
#include "engine/core/Game.h"

namespace vd {

namespace {

constexpr int kFeltWidth = 338;
// One deck's card count. The bar multiplies it by NumDecks to get the drill's shoe size.
constexpr int kCardsPerDeck = 52;
constexpr int kFeltHeight = 140;
const QColor kFeltGreen(0, 110, 50);

// A picture area drawn by a function: the felt and the cards-remaining bar.
class PaintedArea : public QWidget {
public:
    // The widget paints by calling the given function with its whole rect on every paint event, so
    // that function must read the current state each time.
    PaintedArea(QWidget* owner, std::function<void(QPainter&, const QRect&)> paint)
        : QWidget(owner), paint_(std::move(paint)) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        paint_(painter, rect());
    }

private:
    std::function<void(QPainter&, const QRect&)> paint_;
};

QLabel* Caption(QWidget* owner, const char* text) { return new QLabel(QString::fromUtf8(text), owner); }

QStringList Entries(const std::vector<std::string>& texts) {
    QStringList entries;
    for (const auto& text : texts) entries << QString::fromStdString(text);
    return entries;
}

}  // namespace

frmFlashCards::frmFlashCards(Game& game, QtCardLibrary& cards, QWidget* owner)
    : QDialog(owner), game_(game), cards_(cards) {
    setWindowTitle(QStringLiteral("Flash Cards"));
    InstallHelpKey(this, HelpTopicId::FlashCards);
    BuildControls();
    // The canvas keeps a pointer to feltPicture_. ClearFelt replaces the pixmap by assignment into
    // the same member, so that pointer stays valid.
    ClearFelt();
    CardCanvas canvas;
    canvas.picture = &feltPicture_;
    // Each repaint request from the card library is grown by 2 pixels on every side. For example,
    // the rect at (10,10) sized 50 by 70 becomes the rect at (8,8) sized 54 by 74.
    canvas.repaint = [this](const QRect& area) { picFlash_->update(area.adjusted(-2, -2, 2, 2)); };
    // Cards enter from just above the felt's right edge: x is the felt width and y is one card
    // height above the top.
    canvas.shoe = QPoint(kFeltWidth, -kCardHeight);
    cards_.SetSurface(CardSurface::FlashCards, canvas);
    // The exercise is created after the surface is set. FillLists then adds the entries with
    // fillingLists_ set, so the starting picks are not forwarded to the Choose methods.
    flash_ = std::make_unique<FlashCards>(game_);
    FillLists();
    ShowState();
}

frmFlashCards::~frmFlashCards() {
    // The queue is finished before the exercise closes, so no queued play runs against it. The
    // surface is removed while feltPicture_ still exists, because the library's canvas points at
    // it.
    plays_.Finish();
    if (flash_) flash_->Close();
    cards_.RemoveSurface(CardSurface::FlashCards);
}

void frmFlashCards::BuildControls() {
    picFlash_ = new PaintedArea(
        this, [this](QPainter& painter, const QRect&) { painter.drawPixmap(QPointF(0, 0), feltPicture_); });
    picFlash_->setFixedSize(kFeltWidth, kFeltHeight);
    picDeckStatus_ = new PaintedArea(this, [this](QPainter& painter, const QRect& area) {
        painter.fillRect(area, Qt::black);
        // The share dealt, of the practice shoe or, while its question waits,
        // of the drill's shoe.
        const int shoe = kCardsPerDeck * std::max<int>(1, game_.st.table.NumDecks);
        // During a true count question the bar shows the share dealt, using integer math. With 6
        // decks (312 cards) and 104 remaining, this gives 100 - 10400/312 = 100 - 33 = 67.
        // Otherwise the bar shows the exercise's PercentRemaining, or 0 while flash_ does not
        // exist.
        const int percent = question_ == Question::TrueCount ? 100 - BarCardsRemaining() * 100 / shoe
                            : flash_                         ? flash_->PercentRemaining()
                                                             : 0;
        // The bar is filled from the left edge by the percentage; for example, a width of 300 at
        // 67 gives 201 pixels.
        painter.fillRect(QRect(area.left(), area.top(), area.width() * percent / 100, area.height()),
                         QColor(40, 170, 80));
        painter.setPen(Qt::white);
        painter.drawText(area, Qt::AlignCenter, QStringLiteral("%1 cards").arg(BarCardsRemaining()));
    });
    picDeckStatus_->setFixedHeight(16);

    cboCards_ = new QComboBox(this);
    cboSpeed_ = new QComboBox(this);
    cboCountDown_ = new QComboBox(this);
    cmdFlip_ = new QPushButton(QStringLiteral("&Flip"), this);
    cmdPause_ = new QPushButton(QStringLiteral("&Auto Flip"), this);
    cmdShowCount_ = new QPushButton(QStringLiteral("&Show Count"), this);
    cmdDrill_ = new QPushButton(QStringLiteral("&True Count Drill"), this);
    cmdDrill_->setToolTip(QStringLiteral("Work out the true count from a running count and the cards left."));
    cmdClose_ = new QPushButton(QStringLiteral("&Close"), this);
    imgHelp_ = new QToolButton(this);
    imgHelp_->setText(QStringLiteral("?"));
    imgHelp_->setToolTip(QStringLiteral("Help"));
    lblRunningCount_ = new QLabel(this);
    lblTrueCount_ = new QLabel(this);
    lblScore_ = new QLabel(this);
    // The timer is parented to the window and is started and stopped only by ShowState.
    tmrFlip_ = new QTimer(this);

    auto* note = new QLabel(QString::fromUtf8(kFlashCardsNote), this);
    note->setWordWrap(true);
    auto* top = new QHBoxLayout;
    top->addWidget(note, 1);
    top->addWidget(imgHelp_, 0, Qt::AlignTop);

    auto* lists = new QGridLayout;
    lists->addWidget(Caption(this, "Cards:"), 0, 0);
    lists->addWidget(cboCards_, 0, 1);
    lists->addWidget(Caption(this, "Speed:"), 1, 0);
    lists->addWidget(cboSpeed_, 1, 1);
    lists->addWidget(Caption(this, "Count Down:"), 2, 0);
    lists->addWidget(cboCountDown_, 2, 1);
    lists->addWidget(Caption(this, "Running Count:"), 0, 2);
    lists->addWidget(lblRunningCount_, 0, 3);
    lists->addWidget(Caption(this, "True Count:"), 1, 2);
    lists->addWidget(lblTrueCount_, 1, 3);
    lists->addWidget(Caption(this, "System:"), 2, 2);
    // The system name and the deck count are read once, when the window is built.
    lists->addWidget(new QLabel(QString::fromStdString(FileTitle(game_.st.options.CountingSystem)), this), 2, 3);
    lists->addWidget(Caption(this, "Decks:"), 3, 2);
    lists->addWidget(new QLabel(QString::number(game_.st.table.NumDecks), this), 3, 3);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {cmdFlip_, cmdPause_, cmdShowCount_, cmdDrill_, cmdClose_}) buttons->addWidget(button);

    // The question row, below the cards and the bar: shown while a question waits.
    auto* questionFrame = new QFrame(this);
    questionFrame->setObjectName(QStringLiteral("fraQuestion"));
    questionFrame->setFrameShape(QFrame::StyledPanel);
    fraQuestion_ = questionFrame;
    lblQuestion_ = new QLabel(fraQuestion_);
    lblQuestion_->setWordWrap(true);
    txtAnswer_ = new QSpinBox(fraQuestion_);
    // The answer box accepts -999 to 999; typed answers outside that range are clamped.
    txtAnswer_->setRange(-999, 999);
    txtAnswer_->setAccelerated(true);
    lblQuestion_->setBuddy(txtAnswer_);
    cmdAnswer_ = new QPushButton(QStringLiteral("Ans&wer"), fraQuestion_);
    cmdSkip_ = new QPushButton(QStringLiteral("S&kip"), fraQuestion_);
    auto* questionRow = new QHBoxLayout(fraQuestion_);
    questionRow->addWidget(lblQuestion_, 1);
    questionRow->addWidget(txtAnswer_);
    questionRow->addWidget(cmdAnswer_);
    questionRow->addWidget(cmdSkip_);
    // Its room is kept while it is hidden, so that the window does not
    // change size (nor squeeze the cards) when a question comes.
    QSizePolicy keepRoom = fraQuestion_->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    fraQuestion_->setSizePolicy(keepRoom);
    fraQuestion_->hide();

    auto* layout = new QVBoxLayout(this);
    // Never smaller than its contents, whatever the screen scale does to the fonts.
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    layout->addLayout(top);
    auto* feltRow = new QHBoxLayout;
    feltRow->addStretch(1);
    feltRow->addWidget(picFlash_);
    feltRow->addStretch(1);
    layout->addLayout(feltRow);
    layout->addWidget(Caption(this, "Cards Remaining..."));
    layout->addWidget(picDeckStatus_);
    layout->addWidget(fraQuestion_);
    layout->addLayout(lists);
    layout->addWidget(lblScore_);
    layout->addLayout(buttons);

    // Each action runs as a play of the window's own, after any flip still under way.
    auto action = [this](std::function<void()> act) { return [this, act] { plays_.Run(act); }; };
    connect(cmdFlip_, &QPushButton::clicked, this, action([this] { FlipClicked(); }));
    // Auto Flip is refused while a question is open; Show Count, below, is still allowed then.
    connect(cmdPause_, &QPushButton::clicked, this, action([this] {
                if (game_.DealerIsPlaying() || Asking()) return;
                flash_->ToggleAutoFlip();
                ShowState();
            }));
    connect(cmdShowCount_, &QPushButton::clicked, this, action([this] {
                if (game_.DealerIsPlaying()) return;
                flash_->ToggleShowCount();
                ShowState();
            }));
    connect(cmdDrill_, &QPushButton::clicked, this, action([this] { TrueCountDrillClicked(); }));
    connect(cmdAnswer_, &QPushButton::clicked, this, action([this] { AnswerQuestion(); }));
    connect(cmdSkip_, &QPushButton::clicked, this, action([this] { SkipQuestion(); }));
    // Close is not queued. It calls close() at once, and closeEvent finishes any play under way
    // first.
    connect(cmdClose_, &QPushButton::clicked, this, [this] {
        if (!game_.DealerIsPlaying()) close();
    });
    // Help is queued but, unlike the other buttons, is not blocked while the dealer is playing.
    connect(imgHelp_, &QToolButton::clicked, this, action([this] { flash_->ShowHelp(); }));
    connect(tmrFlip_, &QTimer::timeout, this, [this] {
        // The timer paces the flips: a tick that comes while a flip still
        // slides is let go, not made up later.
        if (!plays_.Busy()) plays_.Run([this] { Tick(); });
    });
    // choice turns a FlashCards member that takes a list position into a slot for
    // currentIndexChanged. Changes made while FillLists runs are dropped; the others are queued,
    // then followed by ShowState.
    auto choice = [this](void (FlashCards::*choose)(int)) {
        return [this, choose](int position) {
            if (fillingLists_) return;
            plays_.Run([this, choose, position] {
                (flash_.get()->*choose)(position);
                ShowState();
            });
        };
    };
    connect(cboCards_, &QComboBox::currentIndexChanged, this, choice(&FlashCards::ChooseCards));
    connect(cboSpeed_, &QComboBox::currentIndexChanged, this, choice(&FlashCards::ChooseSpeed));
    connect(cboCountDown_, &QComboBox::currentIndexChanged, this, choice(&FlashCards::ChooseCountDown));
    // These controls pass their key presses through eventFilter. That lets F, P and S act on the
    // window while a list or button has focus, and lets Down open a list. The answer box and the
    // Answer and Skip buttons are not filtered.
    for (QWidget* control :
         {static_cast<QWidget*>(cboCards_), static_cast<QWidget*>(cboSpeed_), static_cast<QWidget*>(cboCountDown_),
          static_cast<QWidget*>(cmdFlip_), static_cast<QWidget*>(cmdPause_), static_cast<QWidget*>(cmdShowCount_),
          static_cast<QWidget*>(cmdDrill_), static_cast<QWidget*>(cmdClose_)})
        control->installEventFilter(this);
}

void frmFlashCards::FillLists() {
    // The flag stays set through all the adds and index settings. addItems on an empty list
    // already makes index 0 current and emits currentIndexChanged, which the flag drops. So the
    // exercise is never told of the starting picks: the first Cards entry, the second Speed entry
    // and the first Count Down entry.
    fillingLists_ = true;
    cboCards_->addItems(Entries(FlashCards::CardsChoices()));
    cboSpeed_->addItems(Entries(FlashCards::SpeedChoices()));
    cboCountDown_->addItems(Entries(FlashCards::CountDownChoices()));
    cboCards_->setCurrentIndex(0);
    cboSpeed_->setCurrentIndex(1);
    cboCountDown_->setCurrentIndex(0);
    fillingLists_ = false;
}

void frmFlashCards::ClearFelt() {
    // The felt is built at the screen's device pixel ratio. At ratio 2 the pixmap is 676 by 280
    // device pixels but still lays out as 338 by 140.
    const qreal dpr = devicePixelRatioF();
    feltPicture_ = QPixmap(QSize(kFeltWidth, kFeltHeight) * dpr);
    feltPicture_.setDevicePixelRatio(dpr);
    feltPicture_.fill(kFeltGreen);
    // The update is skipped while picFlash_ has not been built.
    if (picFlash_) picFlash_->update();
}

void frmFlashCards::FlipClicked() {
    if (game_.DealerIsPlaying() || Asking()) return;
    // Each flip starts on a clean felt: the previous cards are wiped before the exercise flips.
    ClearFelt();
    flash_->Flip();
    ShowState();
    // This runs after ShowState, so the counts and bar are current when the question row opens.
    if (flash_->AnswerDue()) AskForTheCount();
}

void frmFlashCards::Tick() {
    // OpenQuestion leaves the timer running, so this check is what holds the flips back while a
    // question is open.
    if (Asking()) return;
    ClearFelt();
    flash_->TimerTick();
    ShowState();
    if (flash_->AnswerDue()) AskForTheCount();
}

// The labels, captions, lists and timer as the exercise stands.
void frmFlashCards::ShowState() {
    lblRunningCount_->setText(QString::fromStdString(flash_->RunningCountText()));
    lblTrueCount_->setText(QString::fromStdString(flash_->TrueCountText()));
    cmdShowCount_->setText(QString::fromStdString(flash_->ShowCountCaption()));
    cmdPause_->setText(QString::fromStdString(flash_->AutoFlipCaption()));
    cboSpeed_->setEnabled(flash_->SpeedListEnabled());
    // The interval follows the current speed on every call. The timer is started only when idle
    // and stopped whenever the exercise reports it off.
    tmrFlip_->setInterval(flash_->FlipInterval());
    if (flash_->TimerRunning() && !tmrFlip_->isActive()) tmrFlip_->start();
    if (!flash_->TimerRunning()) tmrFlip_->stop();
    // repaint draws the two count labels at once instead of waiting for the event loop, unlike the
    // bar's update.
    lblRunningCount_->repaint();
    lblTrueCount_->repaint();
    picDeckStatus_->update();
}

void frmFlashCards::AskForTheCount() {
    OpenQuestion(Question::RunningCount, QString::fromStdString(flash_->Question()));
}

void frmFlashCards::TrueCountDrillClicked() {
    if (game_.DealerIsPlaying() || Asking()) return;
    // Next draws a new question from the game's random source for the table's deck count; drill_
    // holds it as Current until the next draw.
    const auto question = drill_.Next(game_.random, game_.st.table.NumDecks);
    OpenQuestion(Question::TrueCount, QString::fromStdString(TrueCountDrill::QuestionText(question)));
}

int frmFlashCards::BarCardsRemaining() const {
    // A true count question switches the bar to the drill's cards. When flash_ does not exist, the
    // count is 0.
    if (question_ == Question::TrueCount) return drill_.Current().cardsRemaining;
    return flash_ ? flash_->CardsRemaining() : 0;
}

// The flips, the auto flip and the drill wait while a question is open; the
// cards stay in sight above it.
void frmFlashCards::OpenQuestion(Question question, const QString& text) {
    // question_ is set first, so Asking() is true for every queued play that runs after this. The
    // box is reset to 0 and selected, so typing replaces it.
    question_ = question;
    lblQuestion_->setText(text);
    txtAnswer_->setValue(0);
    for (QWidget* control :
         {static_cast<QWidget*>(cmdFlip_), static_cast<QWidget*>(cmdPause_), static_cast<QWidget*>(cmdDrill_)})
        control->setEnabled(false);
    fraQuestion_->show();
    // Making Answer the default button lets Enter answer even when focus leaves the box.
    cmdAnswer_->setDefault(true);
    txtAnswer_->setFocus();
    txtAnswer_->selectAll();
    // The bar is repainted because BarCardsRemaining switches to the drill's cards while question_
    // is TrueCount.
    picDeckStatus_->update();
}

void frmFlashCards::CloseQuestion() {
    // Cleared first, so the bar repaint below shows the practice shoe again; focus then returns to
    // Flip.
    question_ = Question::None;
    fraQuestion_->hide();
    cmdAnswer_->setDefault(false);
    for (QWidget* control :
         {static_cast<QWidget*>(cmdFlip_), static_cast<QWidget*>(cmdPause_), static_cast<QWidget*>(cmdDrill_)})
        control->setEnabled(true);
    cmdFlip_->setFocus();
    picDeckStatus_->update();
}

void frmFlashCards::AnswerQuestion() {
    if (!Asking()) return;
    // interpretText commits digits typed but not yet taken into the value, so clicking Answer
    // right after typing scores the typed number.
    txtAnswer_->interpretText();
    const int answer = txtAnswer_->value();
    // Running count answers are scored by the exercise and true count answers by the drill. The
    // verdict stays in the score label until the next answer.
    const std::string verdict =
        question_ == Question::RunningCount ? flash_->ScoreAnswer(answer) : drill_.Score(answer);
    lblScore_->setText(QString::fromStdString(verdict));
    CloseQuestion();
}

void frmFlashCards::SkipQuestion() {
    if (!Asking()) return;
    // Only a running count skip is reported to the exercise; a skipped drill question is simply
    // dropped.
    if (question_ == Question::RunningCount) flash_->SkipAnswer();
    CloseQuestion();
}

bool frmFlashCards::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // On a filtered list, Down opens its popup instead of stepping to the next entry, and the
        // key is consumed.
        if (auto* list = qobject_cast<QComboBox*>(watched); list && key->key() == Qt::Key_Down) {
            list->showPopup();
            return true;
        }
        // With no question open, F, P or S typed alone or with Shift goes to keyPressEvent rather
        // than to the focused control. Ctrl and Alt combinations pass on to the control.
        if (!Asking() && (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::ShiftModifier)) {
            const QString text = key->text();
            if (text.size() == 1 && QStringLiteral("FfPpSs").contains(text[0])) {
                keyPressEvent(key);
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmFlashCards::keyPressEvent(QKeyEvent* event) {
    if (Asking()) {
        // Enter answers, Escape lets the question go; other keys are the box's.
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            // Enter is queued like a click, so an answer given while a flip slides waits for the
            // flip to end.
            plays_.Run([this] { AnswerQuestion(); });
            return;
        }
        if (event->key() == Qt::Key_Escape) {
            plays_.Run([this] { SkipQuestion(); });
            return;
        }
        QDialog::keyPressEvent(event);
        return;
    }
    // Only the single letters F, P and S, in either case, become keys for the exercise; the char
    // is taken from its Latin-1 value and queued.
    const QString text = event->text();
    if (text.size() == 1 && QStringLiteral("FfPpSs").contains(text[0])) {
        const char key = static_cast<char>(text[0].toLatin1());
        plays_.Run([this, key] { KeyAction(key); });
        return;
    }
    QDialog::keyPressEvent(event);
}

// A key's action, when its turn comes: a question opened by a flip before it
// holds it back as the buttons are held back.
void frmFlashCards::KeyAction(char key) {
    if (Asking()) return;
    // F clears the felt before the exercise acts; P and S leave the cards in place.
    if (key == 'F' || key == 'f') ClearFelt();
    // When the exercise does not take the key, nothing is shown or asked.
    if (!flash_->Key(key)) return;
    ShowState();
    if (flash_->AnswerDue()) AskForTheCount();
}

void frmFlashCards::closeEvent(QCloseEvent* event) {
    // A flip under way ends first (at once), then the exercise closes.
    plays_.Finish();
    // The timer stops before the exercise closes, so no further tick reaches a closed exercise.
    tmrFlip_->stop();
    if (flash_) flash_->Close();
    QDialog::closeEvent(event);
}

void frmFlashCards::done(int result) {
    // done also finishes the queue, which covers accept, reject and Escape, since these end the
    // modal loop through done.
    plays_.Finish();
    QDialog::done(result);
}

void RunFlashCards(Game& game, QtCardLibrary& cards, QWidget* owner) {
    if (game.DealerIsPlaying()) return;
    // The window needs counting mode on; otherwise a message asks for a counting system and
    // nothing opens.
    if (!game.st.options.CountingMode) {
        game.view.ShowMessageBox("Attention", "Please Select a Counting System.", MessageIcon::Information);
        return;
    }
    // The window lives on the stack for the modal exec, and its destructor then removes the card
    // surface.
    frmFlashCards window(game, cards, owner);
    window.exec();
}

}  // namespace vd
