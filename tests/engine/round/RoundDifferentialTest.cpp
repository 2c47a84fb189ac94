// The table against a round engine of its own: the same stacked cards, the
// same house rules and the same plays (legal or not, chosen at random)
// through the table with its recording ports (which plays through the round
// engine and shows its events) and through a bare round engine. After every
// play the two must hold the same money, the same cards and the same turn:
// the table's own money, chips and hands, kept by what it shows, follow the
// round's. After every round the same statistics and the same cards left
// stacked. And each action must show the same: the bare round's events, read
// as a screen would show them, are the table's cards, texts, sounds, pauses
// and training log lines in order.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/cCard.h"
#include "engine/core/cChips.h"
#include "engine/core/cDeck.h"
#include "engine/core/cHand.h"
#include "engine/core/cHands.h"
#include "engine/core/cLogFile.h"
#include "engine/round/Round.h"
#include "engine/table/BetChips.h"
#include "engine/table/SideBets.h"
#include "support/RandomHouseRules.h"
#include "support/TableScenario.h"

namespace vd::test {
namespace {

using round::Action;
using round::Card;
using round::Phase;
using round::Play;

std::string ShortName(Card card) {
    static const char* ranks = "?A23456789TJQK";
    static const char* suits = "?CDHS";
    return std::string(1, ranks[round::RankOf(card)]) + suits[round::SuitOf(card)];
}

// What a player sees and hears of an action, in order: the cards dealt
// and turned, the status line, the messages, the sounds and the pauses,
// without the places on the felt. (The pauses are 1, 2 and 3 ms for short,
// medium and long, so that each is told by its length.)
std::vector<std::string> TableShown(const std::vector<std::string>& lines, size_t from) {
    std::vector<std::string> shown;
    for (size_t i = from; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line.rfind("deal: ", 0) == 0) {
            // "deal: hand 1 3C up 12 174" without the place; a card face down unnamed.
            std::istringstream words(line);
            std::string deal, owner, number, card, face;
            words >> deal >> owner;
            if (owner == "hand") words >> number;
            words >> card >> face;
            shown.push_back("deal " + owner + (number.empty() ? "" : " " + number) + " " +
                            (face == "up" ? card : std::string("??")));
        } else if (line == "advice: Dealer has BlackJack." || line == "advice: Dealer does not have BlackJack." ||
                   line == "advice: Player has BlackJack!") {
            shown.push_back(line);  // the BlackJack notices in the advice panel; its tips are the advisor's
        } else if (line == "sound: \\shuffle.wav") {
            // The table's shoe, not the round's.
        } else if (line.rfind("pause: ", 0) == 0 || line.rfind("flip: ", 0) == 0 || line.rfind("status: ", 0) == 0 ||
                   line.rfind("message: ", 0) == 0 || line.rfind("sound: ", 0) == 0) {
            shown.push_back(line);
        }
    }
    return shown;
}

std::vector<std::string> RoundShown(const std::vector<round::Event>& events, const HouseRules& rules) {
    std::vector<std::string> shown;
    for (const round::Event& e : events) {
        switch (e.kind) {
            case round::EventKind::CardDealt:
                shown.push_back("sound: \\setcard.wav");
                shown.push_back("deal " +
                                (e.hand == round::kDealer ? std::string("dealer") : "hand " + std::to_string(e.hand)) +
                                " " + (e.faceUp ? ShortName(e.card) : std::string("??")));
                shown.push_back("pause: 1");
                break;
            case round::EventKind::CardTurned:
                shown.push_back("flip: " + ShortName(e.card));
                break;
            case round::EventKind::Status:
                shown.push_back("status: " + round::TextOf(e.text));
                break;
            case round::EventKind::Message: {
                const bool notice = e.text == round::Text::DealerHasBlackJack ||
                                    e.text == round::Text::DealerHasNoBlackJack ||
                                    e.text == round::Text::PlayerHasBlackJack;
                shown.push_back((notice ? "advice: " : "message: ") + round::TextOf(e.text));
                break;
            }
            case round::EventKind::Refused:
                if (const std::string words = round::TextOf(e.text, rules.maxSplits); !words.empty())
                    shown.push_back("message: " + words);
                break;
            case round::EventKind::Beat: {
                static const char* const kPause[] = {"pause: 1", "pause: 2", "pause: 3", "pause: 5", "pause: 1500"};
                shown.push_back(kPause[e.other]);
                break;
            }
            case round::EventKind::SoundCue:
                shown.push_back(std::string("sound: ") + round::SoundFile(e.sound));
                break;
            default:
                break;
        }
    }
    return shown;
}

// The training log's lines of the round engine's events, as the table
// writes them. It follows the round's cards from one action to the next,
// for the lines that name a hand's cards. The dealer's cards are named by
// the deal's lines and turned cards; their log lines are compared without
// the card, which the round does not name while it lies face down.
struct LogProjector {
    std::array<std::vector<round::Card>, 6> hands{};  // 0 the dealer
    int dealerCards = 0;

    static std::string Name(round::Card card) { return cCard::RankName(static_cast<int16_t>(round::RankOf(card))); }
    std::string Names(int hand) const {
        std::string names;
        for (const round::Card card : hands[static_cast<size_t>(hand)]) names += Name(card) + "|";
        return names;
    }

    // insuranceAt: the first event of an insurance taken, or events.size().
    std::vector<std::string> Lines(const std::vector<round::Event>& events, size_t insuranceAt) {
        std::vector<std::string> lines;
        for (size_t i = 0; i < events.size(); ++i) {
            const round::Event& e = events[i];
            if (i == insuranceAt) lines.push_back("Insurance TAKEN");
            switch (e.kind) {
                case round::EventKind::Status:
                    if (e.text == round::Text::Playing) {
                        for (auto& h : hands) h.clear();
                        dealerCards = 0;
                    }
                    lines.push_back(round::TextOf(e.text));
                    break;
                case round::EventKind::CardDealt:
                    hands[e.hand].push_back(e.card);
                    if (e.hand == round::kDealer) {
                        ++dealerCards;
                        lines.push_back(dealerCards == 2 && !e.faceUp ? "D HoleCard - " : "D - ");
                    } else if (e.other == static_cast<uint8_t>(round::DealWay::Deal)) {
                        lines.push_back("P - " + Name(e.card));
                    } else if (e.other == static_cast<uint8_t>(round::DealWay::Hit)) {
                        lines.push_back("DealtoPlayer - " + Name(e.card));
                    }
                    break;
                case round::EventKind::CardTurned:
                    for (round::Card& card : hands[0])
                        if (card == 0) {
                            card = e.card;
                            break;
                        }
                    break;
                case round::EventKind::CardSplit:
                    hands[e.hand].pop_back();
                    hands[e.other] = {e.card};
                    lines.push_back("SplitCard - " + Name(e.card));
                    break;
                case round::EventKind::HoleCardShown:
                    lines.push_back("Hole Card = " + Name(e.card));
                    break;
                case round::EventKind::Judging:
                    lines.push_back("Hand " + std::to_string(e.hand) + " Player " + Names(e.hand) + " vs  Dealer " +
                                    Names(0));
                    break;
                case round::EventKind::HandSettled:
                    if (e.result == round::HandResult::Won || e.result == round::HandResult::WonBlackJack)
                        lines.push_back(" === Hand.Payout === ");
                    else if (e.result != round::HandResult::Pushed)
                        lines.push_back("Hand.PayIn  === " + std::to_string(e.amount) + " === ");
                    break;
                default:
                    break;
            }
        }
        return lines;
    }
};

// The table's training log lines, with the dealer's cards left unnamed.
std::vector<std::string> TableLogLines(const std::vector<std::string>& lines, size_t from) {
    std::vector<std::string> shown;
    for (size_t i = from; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line.rfind("D - ", 0) == 0)
            shown.push_back("D - ");
        else if (line.rfind("D HoleCard - ", 0) == 0)
            shown.push_back("D HoleCard - ");
        else
            shown.push_back(line);
    }
    return shown;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\n";
    return text;
}

// One table and one round engine dealt from the same stacked cards.
struct Twins {
    Twins(uint64_t seed, bool withPlayer) : t(seed), dice(seed * 104729 + 7), shoe(1, seed), withPlayer_(withPlayer) {
        if (withPlayer) t.UsePlayer(100000000, 1000000);
        t.st.table.LetItRide = 0;
        t.st.table.Sounds = 1;  // the sounds are part of what both show
        // The pauses too, each of its own length.
        t.st.NoDealPause = false;
        t.st.table.ShortPause = 1;
        t.st.table.MediumPause = 2;
        t.st.table.LongPause = 3;
        // And the training log the automatic test run keeps.
        t.st.TrainingLog = std::make_unique<cLogFile>();
        t.StartGame();
        round = std::make_unique<round::Round>(HouseRules{}, round::TableOptions{5, 500, false, false, true}, shoe,
                                               t.st.bank.TableBalance);
    }

    TableScenario t;
    Mt64RandomSource dice;
    Mt64RandomSource noticeDice{17};
    round::Shoe shoe;
    std::unique_ptr<round::Round> round;
    bool withPlayer_;
    HouseRules rules;
    int64_t rounds = 0, plays = 0, refusals = 0, dealt = 0;
    std::array<int64_t, 7> results{};  // hands settled, by HandResult
    int64_t insurances = 0, sideBets = 0;
    std::vector<round::Event> roundEvents;  // of the action in hand
    int64_t shownAlike = 0;

    void Keep(round::Round::Events events) { roundEvents.insert(roundEvents.end(), events.begin(), events.end()); }
    LogProjector logProjector;
    size_t logFrom = 0;
    size_t insuranceAt = SIZE_MAX;  // where in roundEvents an insurance taken starts

    // The table and the round engine showed the same of the action, and
    // wrote the same in the training log.
    void CompareShown(size_t from, const std::string& what) {
        const std::string table = Joined(TableShown(t.view.events, from));
        const std::string engine = Joined(RoundShown(roundEvents, rules));
        const std::string tableLog = Joined(TableLogLines(st().TrainingLog->Lines(), logFrom));
        const std::string engineLog = Joined(logProjector.Lines(roundEvents, insuranceAt));
        logFrom = st().TrainingLog->Lines().size();
        insuranceAt = SIZE_MAX;
        roundEvents.clear();
        ASSERT_EQ(tableLog, engineLog) << what << " (the training log)\n" << Describe();
        ASSERT_EQ(table, engine) << what << "\n" << Describe();
        ++shownAlike;
    }

    void Tally(round::Round::Events events) {
        for (const round::Event& e : events) {
            if (e.kind == round::EventKind::HandSettled) ++results[static_cast<size_t>(e.result)];
            if (e.kind == round::EventKind::InsuranceSettled) ++insurances;
            if (e.kind == round::EventKind::SideBetSettled) ++sideBets;
        }
    }

    GameState& st() { return t.st; }
    int Pick(int n) { return dice.UniformOneTo(n); }

    void NewRules() {
        rules = RandomTypedRules([this](int n) { return Pick(n); });
        st().rules = rules;
        const bool letItRide = Pick(4) == 1;
        st().table.LetItRide = letItRide ? 1 : 0;
        round->SetRules(rules);
        // From dice of their own, so that the cards and plays stay as they were.
        const bool hideBlackJackMessages = noticeDice.UniformOneTo(3) == 1;
        st().table.HideBlackJackMessages = hideBlackJackMessages ? 1 : 0;
        round->SetOptions({5, 500, letItRide, hideBlackJackMessages, true});
    }

    // Both shoes get the same cards on top.
    void KeepStacked() {
        if (shoe.StackedCount() >= 40) return;
        std::vector<cDeck::StackedCard> forTable;
        std::vector<Card> forRound;
        for (int i = 0; i < 60; ++i) {
            // Sevens, aces and tens come more often than in a shoe, for the side
            // bets, the BlackJacks and the splits.
            const int draw = Pick(20);
            const int rank = draw <= 13 ? draw : draw <= 15 ? 7 : draw <= 17 ? 1 : 10;
            const int suit = Pick(4);
            forTable.push_back({static_cast<int16_t>(rank), static_cast<int16_t>(suit)});
            forRound.push_back(round::MakeCard(rank, suit));
        }
        st().Shoe->Stack(forTable);
        shoe.Stack(forRound.data(), static_cast<int>(forRound.size()));
    }

    int64_t TableWealth() {
        GameState& s = st();
        int64_t circle = 0;
        if (s.round.HandInProgress) {
            for (const auto& h : s.round.PlayerHands->Hands()) circle += h->Bet();
        } else if (s.round.BettedChips && (s.round.ChipsLeftOnFelt || s.round.BetPlaced)) {
            circle = s.round.BettedChips->TotalValue();
        }
        return s.bank.TableBalance + circle + s.round.InsuranceBet + s.round.SideBetAmount;
    }

    std::string Cards(const cHand& h) {
        std::string names;
        for (const auto& c : h.Cards()) names += c->ShortName() + " ";
        return names;
    }
    std::string Cards(const round::Hand& h) {
        std::string names;
        for (int i = 0; i < h.count; ++i) names += ShortName(h.cards[static_cast<size_t>(i)]) + " ";
        return names;
    }

    // Everything a player sees must agree.
    void Compare(const std::string& after) {
        GameState& s = st();
        const round::Round& r = *round;
        SCOPED_TRACE(after);
        ASSERT_EQ(TableWealth(), r.wealth()) << Describe();
        ASSERT_EQ(s.round.HandInProgress, r.phase() == Phase::PlayerHands) << Describe();
        if (!s.round.HandInProgress) return;
        ASSERT_EQ(s.round.PlayerHands->Count(), r.handCount()) << Describe();
        ASSERT_EQ(s.round.CurrentHand, r.currentHand()) << Describe();
        for (int n = 1; n <= r.handCount(); ++n) ASSERT_EQ(Cards(*s.round.PlayerHands->Item(n)), Cards(r.hand(n))) << n;
        ASSERT_EQ(s.bank.TableBalance, r.tableMoney()) << Describe();
    }

    std::string Describe() {
        GameState& s = st();
        std::string text =
            "rules: split by value " + std::to_string(rules.splitByValue) + ", splits " +
            std::to_string(rules.maxSplits) + ", double on " + std::to_string(static_cast<int>(rules.doubleOn)) +
            ", peek " + std::to_string(static_cast<int>(rules.peek)) + ", surrender " +
            std::to_string(rules.surrender) + ", side bet " + std::to_string(static_cast<int>(rules.sideBet)) +
            ", DAS " + std::to_string(rules.doubleAfterSplit) + ", soft " + std::to_string(rules.doubleSoft) +
            ", any " + std::to_string(rules.doubleAnyNumber) + ", H17 " + std::to_string(rules.hitSoft17) + ", RSA " +
            std::to_string(rules.resplitAces) + ", draw split aces " + std::to_string(rules.drawToSplitAces) +
            ", six " + std::to_string(rules.sixCardWin) + ", loses ties " + std::to_string(rules.playerLosesTies) +
            ", BJ wins " + std::to_string(rules.blackjackAlwaysWins) + ", no hole " + std::to_string(rules.noHoleCard) +
            ", insurance " + std::to_string(rules.insurance) + ", pays " +
            std::to_string(static_cast<int>(rules.blackjackPays)) + "\n";
        text += "table: W " + std::to_string(TableWealth()) + " insurance " + std::to_string(s.round.InsuranceBet) +
                " side " + std::to_string(s.round.SideBetAmount) + " hands";
        if (s.round.PlayerHands)
            for (const auto& h : s.round.PlayerHands->Hands())
                text += " [" + Cards(*h) + "bet " + std::to_string(h->Bet()) + "]";
        if (s.round.DealerHand) text += " dealer [" + Cards(*s.round.DealerHand) + "]";
        text += "\nround: W " + std::to_string(round->wealth()) + " insurance " +
                std::to_string(round->insuranceStake()) + " side " + std::to_string(round->sideBetStake()) + " hands";
        for (int n = 1; n <= round->handCount(); ++n)
            text += " [" + Cards(round->hand(n)) + "bet " + std::to_string(round->hand(n).stake) + "]";
        text += "\n";
        return text;
    }

    // The player's file and the table's counters against the engine's statistics.
    void CompareStatistics() {
        const round::Statistics& s = round->statistics();
        EXPECT_EQ(st().bank.HandsWon, s.handsWon) << Describe();
        EXPECT_EQ(st().bank.HandsLost, s.handsLost) << Describe();
        EXPECT_EQ(st().bank.HandsPushed, s.handsPushed) << Describe();
        if (!withPlayer_) return;
        auto stored = [this](const char* key) { return std::stoll("0" + t.PlayerSetting(key)); };
        EXPECT_EQ(stored("Wins"), s.wins) << Describe();
        EXPECT_EQ(stored("Losses"), s.losses) << Describe();
        EXPECT_EQ(stored("Pushes"), s.pushes) << Describe();
        EXPECT_EQ(stored("BlackJacks"), s.blackjacks) << Describe();
        EXPECT_EQ(stored("Surrenders"), s.surrenders) << Describe();
        EXPECT_EQ(stored("S7Wins"), s.superSevensWins) << Describe();
        EXPECT_EQ(stored("S7Losses"), s.superSevensLosses) << Describe();
        EXPECT_EQ(stored("S7_WinAmount"), s.superSevensWon) << Describe();
        EXPECT_EQ(stored("S7_LossAmount"), s.superSevensLost) << Describe();
        EXPECT_EQ(stored("OUWins"), s.overUnderWins) << Describe();
        EXPECT_EQ(stored("OULosses"), s.overUnderLosses) << Describe();
        EXPECT_EQ(stored("OU_WinAmount"), s.overUnderWon) << Describe();
        EXPECT_EQ(stored("OU_LossAmount"), s.overUnderLost) << Describe();
    }

    void PlaceSideBet() {
        if (rules.sideBet == SideBet::Off || Pick(2) == 1) return;
        auto side = round::OverUnder::Under;
        if (rules.sideBet == SideBet::OverUnder13) {
            const int16_t tag = static_cast<int16_t>(Pick(2));
            t.game.table().sideBets().ChooseOverUnder(tag);
            side = tag == 1 ? round::OverUnder::Over : round::OverUnder::Under;
        }
        // The table adds a step to a side bet left standing; the engine is told the whole stake.
        t.game.table().sideBets().SideBet_Up();
        round->Apply(Action::SideBet(st().round.SideBetAmount, side));
    }

    void PlayRound() {
        KeepStacked();
        GameState& s = st();
        // Now and then a short purse, for the doubles and splits for less.
        const bool circleEmpty =
            !(s.round.ChipsLeftOnFelt && s.round.BettedChips && s.round.BettedChips->TotalValue() > 0);
        if (!withPlayer_ && circleEmpty && (Pick(3) == 1 || s.bank.TableBalance < 30)) {
            s.bank.TableBalance = s.bank.TableBalance < 30 && Pick(2) == 1 ? 1000 : 10 + Pick(60);
            round->SetTableMoney(s.bank.TableBalance);
        }
        const int32_t bet = 5 * Pick(6);
        if (circleEmpty) s.round.Bet = bet;
        PlaceSideBet();
        ASSERT_NO_FATAL_FAILURE(Compare("side bet"));
        if (circleEmpty && !s.round.BetPlaced) t.game.chips().LayBet();
        // The insurance answer is given before the deal: the table asks during it.
        const bool insure = Pick(2) == 1;
        if (insure)
            t.Answer({true, true});
        else
            t.Answer({false});
        const size_t dealFrom = t.view.events.size();
        logFrom = st().TrainingLog->Lines().size();
        t.table.NewHand();
        t.view.answers.clear();
        const auto dealEvents = round->Apply(Action::Deal(bet));
        Tally(dealEvents);
        Keep(dealEvents);
        const bool refused = dealEvents.size() == 1 && dealEvents.begin()->kind == round::EventKind::Refused;
        if (!refused) ++dealt;
        if (refused && round->circle() > 0) {
            // Chips left in the circle outside the limits: the player takes them back.
            ASSERT_FALSE(s.round.HandInProgress);
            t.game.chips().RemoveBetPlayed();
            round->Apply(Action::Of(Play::TakeBackBet));
        }
        if (round->phase() == Phase::Insurance) {
            const size_t answerAt = roundEvents.size();
            const auto answered = round->Apply(Action::Of(insure ? Play::TakeInsurance : Play::DeclineInsurance));
            // Taken, the stake moves first; refused for want of money, a message comes.
            if (insure && answered.size() > 0 && answered.begin()->kind == round::EventKind::ChipsMoved)
                insuranceAt = answerAt;
            Tally(answered);
            Keep(answered);
        }
        ASSERT_NO_FATAL_FAILURE(Compare("the deal"));
        // A deal refused is worded by the table's own check of the bet, before any round.
        if (refused)
            roundEvents.clear();
        else
            ASSERT_NO_FATAL_FAILURE(CompareShown(dealFrom, "the deal"));
        for (int guard = 0; s.round.HandInProgress && guard < 60; ++guard) {
            static const Play choices[] = {Play::Hit,    Play::Hit,    Play::Hit,   Play::Stand, Play::Stand,
                                           Play::Double, Play::Double, Play::Split, Play::Split, Play::Surrender};
            const Play play = choices[Pick(10) - 1];
            const size_t playFrom = t.view.events.size();
            logFrom = st().TrainingLog->Lines().size();
            switch (play) {
                case Play::Hit:
                    t.table.DealToPlayer();
                    break;
                case Play::Stand:
                    t.table.Stand();
                    break;
                case Play::Double:
                    t.table.DoubleDown();
                    break;
                case Play::Split:
                    t.table.Split();
                    break;
                default:
                    t.table.Surrender();
                    break;
            }
            const auto events = round->Apply(Action::Of(play));
            Tally(events);
            Keep(events);
            ++plays;
            if (events.size() == 1 && events.begin()->kind == round::EventKind::Refused) {
                ++refusals;
                const std::string words = round::TextOf(events.begin()->text, rules.maxSplits);
                EXPECT_EQ(t.LastMessage(), words) << Describe();
            }
            ASSERT_NO_FATAL_FAILURE(Compare(std::string("play ") + std::to_string(static_cast<int>(play))));
            ASSERT_NO_FATAL_FAILURE(
                CompareShown(playFrom, std::string("play ") + std::to_string(static_cast<int>(play))));
        }
        ++rounds;
        ASSERT_EQ(s.Shoe->StackedCount(), static_cast<size_t>(shoe.StackedCount())) << "cards dealt differ\n"
                                                                                    << Describe();
        CompareStatistics();
    }
};

// The player's file is written (and synced) after every outcome: kept in
// memory where the machine offers it, the run takes seconds, not minutes.
class TempFilesInMemory {
public:
    TempFilesInMemory() {
        if (const char* old = std::getenv("TMPDIR")) saved_ = old, hadOld_ = true;
        if (std::filesystem::is_directory("/dev/shm")) setenv("TMPDIR", "/dev/shm", 1);
    }
    ~TempFilesInMemory() {
        if (hadOld_)
            setenv("TMPDIR", saved_.c_str(), 1);
        else
            unsetenv("TMPDIR");
    }
    TempFilesInMemory(const TempFilesInMemory&) = delete;
    TempFilesInMemory& operator=(const TempFilesInMemory&) = delete;

private:
    std::string saved_;
    bool hadOld_ = false;
};

void PlayMany(uint64_t seed, bool withPlayer, int games, int roundsPerGame) {
    TempFilesInMemory inMemory;
    Twins twins(seed, withPlayer);
    for (int g = 0; g < games; ++g) {
        twins.NewRules();
        for (int i = 0; i < roundsPerGame; ++i) {
            ASSERT_NO_FATAL_FAILURE(twins.PlayRound()) << "game " << g << " round " << i;
            if (::testing::Test::HasFailure()) return;
        }
    }
    EXPECT_GT(twins.refusals, 0);
    // How often each way of settling came up, to see that the run reaches them all.
    const auto& r = twins.results;
    std::printf(
        "%lld rounds dealt, %lld plays (%lld refused); hands won %lld, by BlackJack %lld, lost %lld, bet lost "
        "and double back %lld, stake kept %lld, pushed %lld, surrendered %lld; insurance %lld, side bets %lld\n",
        static_cast<long long>(twins.dealt), static_cast<long long>(twins.plays),
        static_cast<long long>(twins.refusals), static_cast<long long>(r[0]), static_cast<long long>(r[1]),
        static_cast<long long>(r[2]), static_cast<long long>(r[3]), static_cast<long long>(r[4]),
        static_cast<long long>(r[5]), static_cast<long long>(r[6]), static_cast<long long>(twins.insurances),
        static_cast<long long>(twins.sideBets));
    for (size_t i = 0; i < r.size(); ++i) EXPECT_GT(r[i], 0) << "no hand settled as result " << i;
    std::printf("%lld actions shown alike\n", static_cast<long long>(twins.shownAlike));
}

TEST(RoundDifferential, SettlesEveryRoundAsTheTableWithThePlayersFile) { PlayMany(11, true, 20, 30); }

TEST(RoundDifferential, SettlesEveryRoundAsTheTableWithShortMoney) { PlayMany(23, false, 300, 60); }

}  // namespace
}  // namespace vd::test
