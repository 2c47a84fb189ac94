#include "engine/players/BankModel.h"

#include "engine/core/Game.h"
#include "engine/players/BalanceHistory.h"
#include "engine/players/DialogPrompts.h"
#include "engine/players/PlayerAccounts.h"
#include "engine/players/PlayerFile.h"
#include "engine/players/PlayerNames.h"

namespace vd {

namespace {

const char* const kAttention = "Attention";
const char* const kYikes = "Yikes!";

// The index of the first name equal to the text without regard to case; -1 for none.
int FindName(const std::vector<std::string>& names, const std::string& name) {
    for (size_t i = 0; i < names.size(); ++i)
        if (EqualsNoCase(names[i], name)) return static_cast<int>(i);
    return -1;
}

}  // namespace

BankModel::BankModel(Game& game, DialogPrompts& prompts, CurrencyStyle style)
    : game_(game), prompts_(prompts), style_(std::move(style)) {}

std::string BankModel::HelpText() {
    return "This screen allows you to keep track of statistics for different players. "
           "These totals are cumulative for all games played. "
           "Statistics are saved after every play so you don't have to worry about saving your game or quitting in "
           "the middle of a game. "
           "If you change players or change the bank balance or playing stake for a player, a new game will be "
           "started automatically as soon as you click OK.";
}

std::string BankModel::SelectedName() const {
    return selected_ >= 0 ? names_[static_cast<size_t>(selected_)] : std::string();
}

bool BankModel::CommandsAllowed() const { return !game_.st.round.DealerPlaying; }

void BankModel::Load() {
    try {
        const GameState& st = game_.st;
        statistics_ = BlankStatistics();
        rememberedName_ =
            st.PlayerFile ? st.PlayerFile->GetSetting(kGamblerSection, "Name", StoredCurrentPlayer(st.ProgramSettings))
                          : std::string();
        rememberedStake_ = st.bank.CurrentStake;
        rememberedTableBalance_ = st.bank.TableBalance;
        names_ = ReadPlayerNames(st.ProgramSettings);
        selected_ = -1;
        if (names_.empty()) return;
        const int remembered = FindName(names_, rememberedName_);
        SelectPlayer(remembered >= 0 ? remembered : 0);
    } catch (...) {
        game_.ReportCurrentException("frmBank.Form_Load");
    }
}

void BankModel::SelectPlayer(int index) {
    if (index < 0 || index >= static_cast<int>(names_.size())) return;
    try {
        selected_ = index;
        const std::string name = SelectedName();
        WarnOfBlankName(name);
        MakePlayerCurrent(game_, name);
        ShowStatistics();
    } catch (...) {
        game_.ReportCurrentException("frmBank.lstNames_Click");
    }
}

std::string BankModel::NoPlayerNote() const {
    if (game_.st.PlayerFile && selected_ >= 0) return {};
    if (names_.empty()) return "No current player: make a New one to keep your statistics.";
    return "No current player: choose one from the list.";
}

void BankModel::ShowStatistics() {
    try {
        statistics_ = BlankStatistics();
        if (!game_.st.PlayerFile) return;
        const CIniManager& file = *game_.st.PlayerFile;
        statistics_ =
            FormatStatistics(ReadPlayerStatistics(file), ReadBalanceHistory(BalanceHistoryPath(file.Path())), style_);
    } catch (...) {
        game_.ReportCurrentException("frmBank.GetPlayerStats");
    }
}

std::optional<GamblerBoxes> BankModel::NewPlayerRequest() const {
    if (!CommandsAllowed()) return std::nullopt;
    return NewPlayerBoxes();
}

void BankModel::AddPlayer(const std::string& name, int64_t balance, int64_t stake) {
    try {
        WarnOfBlankName(name);
        WarnOfEmptyMoney(stake, balance);
        CreatePlayer(game_, name, balance, stake, CurrentTime());
        if (FindName(names_, name) < 0) names_.push_back(name);
        selected_ = FindName(names_, name);
        ShowStatistics();
    } catch (...) {
        game_.ReportCurrentException("frmBank.cmdNew");
    }
}

std::optional<StakeBoxes> BankModel::StakeRequest() {
    if (!CommandsAllowed() || selected_ < 0 || !game_.st.PlayerFile) return std::nullopt;
    try {
        const CIniManager& file = *game_.st.PlayerFile;
        const int64_t balance = ReadPlayerNumber(file, "CurrentBalance", kStartingBalance);
        const int64_t stake = std::min<int64_t>(ReadPlayerNumber(file, "CurrentStake", kStartingStake), kMaxStake);
        StakeBoxes form;
        form.boxes = {file.GetSetting(kGamblerSection, "Name"), std::to_string(balance), std::to_string(stake)};
        form.balanceEnabled = balance == 0;
        return form;
    } catch (...) {
        game_.ReportCurrentException("frmBank.cmdStake");
        return std::nullopt;
    }
}

void BankModel::ChangeStake(int64_t balance, int64_t stake) {
    try {
        WarnOfEmptyMoney(stake, balance);
        ChangeStakes(game_, stake, balance, CurrentTime());
        ShowStatistics();
    } catch (...) {
        game_.ReportCurrentException("frmBank.cmdStake");
    }
}

void BankModel::ResetSelectedPlayer() {
    if (!CommandsAllowed() || selected_ < 0) return;
    try {
        const std::string name = SelectedName();
        if (!prompts_.Ask(kAttention, "Are you sure you want to reset all statistics for " + name + "?")) return;
        statistics_ = BlankStatistics();
        statistics_.name = name;
        ResetPlayer(game_, name, CurrentTime());
        const std::vector<BalancePoint> history =
            game_.st.PlayerFile ? ReadBalanceHistory(BalanceHistoryPath(game_.st.PlayerFile->Path()))
                                : std::vector<BalancePoint>();
        statistics_ = ResetStatistics(name, history, style_);
        resetMarked_ = true;
    } catch (...) {
        game_.ReportCurrentException("frmBank.ResetPlayerStats");
    }
}

void BankModel::DeleteSelectedPlayer() {
    if (!CommandsAllowed() || selected_ < 0) return;
    try {
        const std::string name = SelectedName();
        if (!prompts_.Ask(kAttention, "Are you sure you want to delete this Player?\r\nAll statistics will be lost."))
            return;
        DeletePlayer(game_, name);
        names_.erase(names_.begin() + selected_);
        selected_ = -1;
        statistics_ = BlankStatistics();
    } catch (...) {
        game_.ReportCurrentException("frmBank.cmdDelete");
    }
}

void BankModel::Help() {
    try {
        prompts_.ShowHelp(HelpText());
    } catch (...) {
        game_.ReportCurrentException("frmBank.WizardHelp");
    }
}

BankClosing BankModel::Closing() {
    GameState& st = game_.st;
    try {
        if (st.round.DealerPlaying) return BankClosing::Close;
        if (!st.PlayerFile) {
            const bool selectNow = prompts_.Ask(kAttention,
                                                "You have no Current Player selected. \r\n"
                                                "Statistics can't be saved if you have no Player selected.\r\n"
                                                "Do you want to Select a Current Player now?");
            return selectNow ? BankClosing::StayOpen : BankClosing::CloseAndStartNewGame;
        }
        const bool samePlayer = EqualsNoCase(SelectedName(), rememberedName_);
        if (st.round.HandInProgress && !samePlayer && FindName(names_, rememberedName_) >= 0) {
            prompts_.Inform(kAttention,
                            "Sorry...You can't change players in the middle of a hand.  Please switch back to " +
                                rememberedName_ + " and \r\n finish the hand on the table first.",
                            MessageIcon::Information);
            return BankClosing::StayOpen;
        }
        if (!resetMarked_ && samePlayer) {
            const int64_t stake = ReadPlayerNumber(*st.PlayerFile, "CurrentStake", 100000);
            st.bank.CurrentStake = static_cast<decltype(st.bank.CurrentStake)>(stake);
            if (stake == rememberedStake_ && st.bank.TableBalance == rememberedTableBalance_) return BankClosing::Close;
        }
        // The new game abandons the hand without asking; the flag is set only
        // when that game follows, so that no later new game skips the question.
        if (st.round.HandInProgress) st.round.SkipFinishHandQuestion = true;
        return BankClosing::CloseAndStartNewGame;
    } catch (...) {
        game_.ReportCurrentException("frmBank.Form_QueryUnload");
        return BankClosing::Close;
    }
}

void BankModel::WarnOfBlankName(const std::string& name) {
    if (game_.st.options.Debug && Trim(name).empty())
        prompts_.Inform(kYikes, "Current Gambler is nothing", MessageIcon::Warning);
}

void BankModel::WarnOfEmptyMoney(int64_t stake, int64_t balance) {
    if (!game_.st.options.Debug || (stake != 0 && balance != 0)) return;
    prompts_.Inform(kYikes,
                    "CurrentStake=" + std::to_string(stake) + "\r\nCurrentBalance= " + std::to_string(balance) + "\r\n",
                    MessageIcon::Warning);
}

}  // namespace vd
