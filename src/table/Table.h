#pragma once
// The round of blackjack at the table: a new game, the deal, insurance, the
// player's actions, the dealer's play and the settlement, and the status
// panel's updates. The table window and the console forward to it.

#include <cstdint>
#include <string>

namespace vd {

class Game;
class cHand;
struct cCard;

class Table {
public:
    explicit Table(Game& game);

    // --- the round cycle ------------------------------------------------
    void NewGame();
    void NewHand();
    bool ValidateHand();
    void HandleInsurance(const cCard* upCard, const cCard* secondCard, bool announce);
    void InsurancePayOut();
    void LoseInsurance();
    void ResetFelt(bool clear = false);

    // --- the player's actions -------------------------------------------
    void DealToPlayer();
    void DoubleDown();
    bool PlayPossible(const std::string& playCode);
    void ShowHandPointer();
    void Split();
    void Surrender();
    void Stand();

    // --- the dealer's play and the settlement ---------------------------
    // playerDone: no hand is left for the dealer to play against.
    // insuranceSettled: the caller has settled the insurance already.
    void PlayOutDealerHand(bool playerDone = false, bool insuranceSettled = false);

    // --- the status panel -----------------------------------------------
    void UpdateStatusLabel(const std::string& text);
    void UpdateBetLabel(int32_t amount);
    void UpdateCurrentBalance(int32_t amount);
    void UpdateWins();
    void UpdateGambler(const std::string& name);
    void UpdateTrainingMode(const std::string& text);
    // "Basic", "Counting", "Error Logging", ... from the modes in use.
    std::string TrainingModeCaption() const;

    // Form-level fields of the round.
    int32_t SplitColumn = 2;
    bool PointerShown = false;
    bool HandsDealt = false;
    bool RoundDoubled = false;

private:
    Game& game_;
};

}  // namespace vd
