#include "engine/counting/FlashCards.h"

#include <cctype>

#include "engine/core/ErrorBoundary.h"
#include "engine/core/Game.h"
#include "engine/core/RandomSource.h"
#include "engine/core/cDeck.h"
#include "engine/counting/CountingSystem.h"

namespace vd {

namespace {

constexpr int32_t kCardsPerDeck = 52;
constexpr int kSpeedCount = 6;          // 0.5 to 3.0 seconds
constexpr int kLongestCountDown = 90;   // seconds
constexpr int kShortestCountDown = 10;  // seconds

// The true count shown beside the running count: for an unbalanced system
// there is none worth showing.
std::string TrueCountFor(const Game& game, int32_t runningCount, int32_t cardsRemaining) {
    if (!IsBalanced(game.st.options.CountValues)) return "n/a";
    return std::to_string(RoundHalfEven(runningCount / RemainingDecks(cardsRemaining)));
}

std::string Tally(int32_t right, int32_t given) {
    return " (" + std::to_string(right) + " of " + std::to_string(given) + " right)";
}

}  // namespace

FlashCards::FlashCards(Game& game) : game_(game) {
    GameState& st = game_.st;
    savedRunningCount_ = st.RunningCount;
    try {
        flashShoe_ = std::make_unique<cDeck>(game_, cDeck::Role::Practice);
        flashShoe_->SetPictureBox(CardSurface::FlashCards);
        flashShoe_->Init(st.table.NumDecks);
        st.FlashCardsOpen = true;
    } catch (...) {
        game_.ReportCurrentException("frmFlashCards.FormLoad");
    }
}

FlashCards::~FlashCards() {
    if (!closed_) Close();
}

void FlashCards::Close() {
    if (closed_) return;
    GameState& st = game_.st;
    closed_ = true;
    timerRunning_ = false;
    st.FlashCardsOpen = false;
    st.RunningCount = savedRunningCount_;
    if (st.GameStarted) game_.UpdateCurrentCount();
    flashHand_.clear();
    flashShoe_.reset();
}

std::vector<std::string> FlashCards::CardsChoices() { return {"Flip 1", "Flip 2", "Flip 3", "Flip 4"}; }

std::vector<std::string> FlashCards::SpeedChoices() {
    return {"0.5 Sec", "1.0 Sec", "1.5 Sec", "2.0 Sec", "2.5 Sec", "3.0 Sec"};
}

std::vector<std::string> FlashCards::CountDownChoices() {
    std::vector<std::string> choices{"N/A"};
    for (int seconds = kLongestCountDown; seconds >= kShortestCountDown; seconds -= 2)
        choices.push_back(std::to_string(seconds));
    return choices;
}

void FlashCards::ChooseCards(int position) {
    if (position < 0 || position > 3) return;
    cardsPerFlip_ = static_cast<int16_t>(position + 1);
    if (countDownOn_) ApplyCountDown();
}

void FlashCards::ChooseSpeed(int position) {
    if (position < 0 || position >= kSpeedCount) return;
    flipInterval_ = 500 * (position + 1);
}

void FlashCards::ChooseCountDown(int position) {
    const int entries = static_cast<int>(CountDownChoices().size());
    if (position < 0 || position >= entries) return;
    countDownPosition_ = position;
    countDownOn_ = position > 0;
    // "N/A" keeps the interval until a speed is chosen.
    if (countDownOn_) ApplyCountDown();
}

// One deck in the chosen seconds: the interval per flip of CardsPerFlip cards.
void FlashCards::ApplyCountDown() {
    const int seconds = kLongestCountDown - 2 * (countDownPosition_ - 1);
    flipInterval_ = RoundHalfEven(static_cast<double>(seconds) * cardsPerFlip_ / kCardsPerDeck * 1000.0);
    countDownCards_ = 0;
}

bool FlashCards::Flip() {
    GameState& st = game_.st;
    try {
        if (!flashShoe_) throw ObjectNotSet();
        flashHand_.clear();
        st.NoDealPause = true;
        for (size_t position = 0; position < static_cast<size_t>(cardsPerFlip_); ++position) DealOneCard(position);
        if (countDownOn_) {
            countDownCards_ += cardsPerFlip_;
            if (countDownCards_ >= kCardsPerDeck && !answerDue_) {
                answerDue_ = true;
                expectedAnswer_ = st.RunningCount;
                questionText_ = "The count-down has passed a deck. What is the running count?";
                countDownCards_ = 0;
            }
        }
        if (countShown_) ShowCounts();
        st.NoDealPause = false;
        return true;
    } catch (...) {
        st.NoDealPause = false;
        game_.ReportCurrentException("frmflashcards.Flip");
        return false;
    }
}

void FlashCards::DealOneCard(size_t position) {
    auto card = flashShoe_->Deal(CardX(position), kCardY, 1, CardOwner{}, true);
    if (!card) throw ObjectNotSet();
    flashHand_.push_back(std::move(card));
    // The shoe is empty: the next card comes from a new one and the count
    // restarts, so the question is about the count as it stands now.
    if (flashShoe_->CardsRemaining() == 0 && !answerDue_) {
        answerDue_ = true;
        expectedAnswer_ = game_.st.RunningCount;
        questionText_ = "That was the last card of the shoe. What is the running count?";
    }
}

void FlashCards::ShowCounts() {
    const int32_t running = game_.st.RunningCount;
    runningText_ = std::to_string(running);
    trueText_ = TrueCountFor(game_, running, CardsRemaining());
}

void FlashCards::ToggleShowCount() {
    countShown_ = !countShown_;
    if (countShown_) {
        ShowCounts();
    } else {
        runningText_.clear();
        trueText_.clear();
    }
}

void FlashCards::ToggleAutoFlip() { timerRunning_ = !timerRunning_; }

void FlashCards::TimerTick() {
    if (!timerRunning_) return;
    // A failure is reported once; flipping on would report it every tick.
    if (!Flip() || answerDue_) timerRunning_ = false;
}

bool FlashCards::Key(char key) {
    if (game_.st.round.DealerPlaying) return false;
    switch (std::toupper(static_cast<unsigned char>(key))) {
        case 'F':
            Flip();
            return true;
        case 'P':
            ToggleAutoFlip();
            return true;
        case 'S':
            ToggleShowCount();
            return true;
        default:
            return false;
    }
}

int32_t FlashCards::PercentRemaining() const { return flashShoe_ ? flashShoe_->PercentDelt() : 0; }

int32_t FlashCards::CardsRemaining() const { return flashShoe_ ? flashShoe_->CardsRemaining() : 0; }

std::string FlashCards::SystemTitle() const { return FileTitle(game_.st.options.CountingSystem); }

std::string FlashCards::DecksText() const { return std::to_string(game_.st.table.NumDecks); }

std::string FlashCards::Question() const { return questionText_; }

std::string FlashCards::ScoreAnswer(int32_t answer) {
    answerDue_ = false;
    ++answersGiven_;
    const std::string count = std::to_string(expectedAnswer_);
    if (answer == expectedAnswer_) {
        ++answersRight_;
        return "Right! The running count is " + count + "." + Tally(answersRight_, answersGiven_);
    }
    return "Not quite: the running count is " + count + ", you said " + std::to_string(answer) + "." +
           Tally(answersRight_, answersGiven_);
}

std::string FlashCards::HelpText() {
    return std::string("You can use Flash Cards to flip 1 to 4 cards at a time to help you practice card counting. ") +
           "Try the Auto Flip feature and sit back and watch the cards flip automatically at a preset speed. " +
           "If you use the Count Down mode, you'll be trying to count down the equivalent of 1 deck in 'X' "
           "number of seconds. " +
           "Your ultimate goal should be to count down a single deck of cards in about 30 seconds. ";
}

void FlashCards::ShowHelp() {
    if (game_.st.round.DealerPlaying) return;
    game_.ShowMessage(HelpText());
}

// --- the true count drill -------------------------------------------------

TrueCountDrill::Question TrueCountDrill::Next(RandomSource& random, int16_t numDecks) {
    const int32_t decks = numDecks < 1 ? 1 : numDecks;
    // Somewhere in the shoe, at least a quarter deck left, never the full shoe.
    const int32_t cardsRemaining = 13 + random.UniformOneTo(kCardsPerDeck * decks - 13) - 1;
    // Running counts a balanced system reaches in practice: about 2 per deck dealt.
    const int32_t spread = 4 + 2 * decks;
    const int32_t runningCount = random.UniformOneTo(2 * spread + 1) - 1 - spread;
    current_ = {runningCount, cardsRemaining,
                RoundHalfEven(static_cast<double>(runningCount) / RemainingDecks(cardsRemaining))};
    return current_;
}

std::string TrueCountDrill::QuestionText(const Question& question) {
    return "The running count is " + std::to_string(question.runningCount) + " with " +
           std::to_string(question.cardsRemaining) + " cards left in the shoe. What is the true count?";
}

std::string TrueCountDrill::Score(int32_t answer) {
    ++given_;
    if (answer == current_.trueCount) {
        ++right_;
        return "Right! The true count is " + std::to_string(current_.trueCount) + "." + Tally(right_, given_);
    }
    return "Not quite: the true count is " + std::to_string(current_.trueCount) + ", you said " +
           std::to_string(answer) + "." + Tally(right_, given_);
}

}  // namespace vd
