// theGame: loading the game state from the settings files, the error report
// and the shared routines that work on the game state.
#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>
#include <limits>
#include <locale>
#include <new>
#include <optional>

#include "engine/core/AtomicFile.h"
#include "engine/core/ErrorBoundary.h"
#include "engine/core/Game.h"
#include "engine/core/SettingsTable.h"
#include "engine/core/Version.h"
#include "engine/core/cCard.h"
#include "engine/core/cChips.h"
#include "engine/core/cDeck.h"
#include "engine/core/cHand.h"
#include "engine/core/cHands.h"
#include "engine/core/cLogFile.h"

namespace vd {

namespace {

constexpr const char* kLoadProcedure = "theGame.LoadRulesAndOptions";
constexpr const char* kDefaultStrategy = "\\DATA\\Single Deck.VDS";
constexpr const char* kCrLf = "\r\n";

// The notice of each optional message number: its settings row fills the
// field, true while the notice is still to be shown.
bool GameState::Options::*MessagesFlag(int messageNumber) {
    switch (messageNumber) {
        case 1:
            return &GameState::Options::Tours;
        case 2:
            return &GameState::Options::Colors;
        case 3:
            return &GameState::Options::Resolution;
        case 4:
            return &GameState::Options::NoSoundCard;
        case 5:
            return &GameState::Options::NoCurrentPlayer;
        default:
            return nullptr;
    }
}

// The soft and hard rule both total texts share.
std::string HandTotalText(const cHand& hand) {
    const int soft = hand.SoftTotal();
    if (soft != 0 && soft <= 20) return std::to_string(soft) + "/" + std::to_string(hand.HardTotal());
    if (soft == 21) return std::to_string(soft);
    return std::to_string(hand.HardTotal());
}

std::string Capped(std::string text, size_t length) {
    if (text.size() > length) text.resize(length);
    return text;
}

}  // namespace

// --- loading ------------------------------------------------------------------

void Game::OpenSettingsStores() {
    try {
        const auto settingsFile = Folder().SettingsFile();
        st.ProgramSettings.Init(settingsFile);
        st.HouseRulesFile.Init(settingsFile);
        st.GameOptionsFile.Init(settingsFile);
    } catch (...) {
        ReportCurrentException("theGame.OpenSettingsStores");
    }
}

void Game::LoadRulesAndOptions() {
    // Each statement stands alone: a failure is reported and loading goes on
    // with the next one, so one bad value never costs the rest.
    auto step = [this](const std::function<void()>& statement) {
        try {
            statement();
        } catch (...) {
            ReportCurrentException(kLoadProcedure);
        }
    };
    // Each file is read once; a file that cannot be read as settings is
    // reported once, whatever number of groups it holds.
    std::vector<std::filesystem::path> refusedReported;
    auto load = [&](SettingsGroup group, const IniSnapshot& file, const std::filesystem::path& path,
                    std::span<const SettingDefault> defaults = {}) {
        step([&] {
            if (file.Refused() &&
                std::find(refusedReported.begin(), refusedReported.end(), path) == refusedReported.end()) {
                refusedReported.push_back(path);
                ReportError(kLoadProcedure, ErrorNumber::FileAccess, RefusedFileText(file));
            }
            for (const SettingProblem& problem : LoadSettingsGroup(*this, group, file, defaults))
                ReportError(kLoadProcedure, problem.number, problem.description);
        });
    };
    const std::filesystem::path settingsPath = st.ProgramSettings.Path();
    IniSnapshot settings;
    step([&] { settings = st.ProgramSettings.Read(); });

    // Program settings. The shipped strategy is in use by default when its
    //    file is there.
    bool defaultStrategyThere = false;
    step([&] {
        std::error_code ignored;
        defaultStrategyThere = std::filesystem::is_regular_file(Folder().Resolve(kDefaultStrategy), ignored);
    });
    const SettingDefault strategyDefaults[] = {
        {"TrainingMode", defaultStrategyThere ? "True" : "False"},
        {"BasicStrategy", defaultStrategyThere ? kDefaultStrategy : ""},
    };
    load(SettingsGroup::ProgramOptions, settings, settingsPath, strategyDefaults);
    st.options.AgentChar = 0;
    step([&] { ApplyStatusColor(st.options.ColorStatus); });

    // Notices still to be shown.
    load(SettingsGroup::Messages, settings, settingsPath);

    // Game options: the current options file, else VDL.DAT itself.
    step([&] {
        st.GameOptionsFile.Init(st.options.GameOptions.empty() ? Folder().SettingsFile()
                                                               : std::filesystem::path(st.options.GameOptions));
    });
    auto readUnlessSettings = [&](const CIniManager& file) {
        IniSnapshot snapshot = settings;
        if (file.Path() != settingsPath) step([&] { snapshot = file.Read(); });
        return snapshot;
    };
    load(SettingsGroup::GameOptions, readUnlessSettings(st.GameOptionsFile), st.GameOptionsFile.Path());

    // House rules: the current rules file, else VDL.DAT itself. Then the
    //    side-bet areas the rules offer.
    step([&] {
        st.HouseRulesFile.Init(st.options.HouseRules.empty() ? Folder().SettingsFile()
                                                             : std::filesystem::path(st.options.HouseRules));
    });
    load(SettingsGroup::HouseRules, readUnlessSettings(st.HouseRulesFile), st.HouseRulesFile.Path());
    step([&] {
        view.ShowSideBetAreas(st.rules.sideBet == SideBet::SuperSevens, st.rules.sideBet == SideBet::OverUnder13);
    });

    step([&] { ApplyDealSpeed(st); });

    // The strategy in use.
    step([&] { LoadStrategyInUse(); });

    // The counting system in use.
    step([&] { LoadCountingSystemInUse(); });

    // The current player's file (it need not exist yet).
    step([&] {
        const SettingRow& row = CurrentPlayerRow();
        const std::string name = settings.Get(row.section, row.key, row.defaultText);
        if (name == "None") return;
        // The name comes from a file: it names a file in Data and nothing else.
        if (name.find_first_of("\\/") != std::string::npos || name.find('\0') != std::string::npos)
            throw VerdelleError(ErrorNumber::FileAccess, "Path/File access error: bad player name \"" + name + "\"");
        auto player = std::make_unique<CIniManager>(Folder().Resolve("\\Data\\" + name + ".GAM"));
        // A file that is there but holds no player (emptied, not text, not a
        // file) would be played as no player and then written over with a
        // new bank: the user is told, and it is left alone until the player
        // is chosen again.
        const IniSnapshot file = player->Read();
        if (file.State() == IniFileState::Missing || file.HasSection("Gambler")) {
            st.PlayerFile = std::move(player);
            return;
        }
        const std::string told =
            (file.Refused() ? file.Problem()
                            : "The player file \"" + player->Path().string() + "\" is empty or holds no player") +
            ", so the player " + name + " was not opened. Nothing is written into the file until " + name +
            " is chosen again in the Players dialog.";
        view.ShowMessageBox("Attention", told, MessageIcon::Warning);
    });

    // What the game options dialog's loading adds: the music tracks.
    step([&] { st.table.MusicTracks = FindMusicFiles(Folder()); });
}

std::vector<std::string> FindMusicFiles(const ProgramFolder& folder) {
    std::vector<std::filesystem::path> found;
    std::error_code error;
    const auto sounds = folder.SoundsFolder();
    for (std::filesystem::directory_iterator it(sounds, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.empty() || name.front() == '.') continue;
        if (!EqualsNoCase(it->path().extension().string(), ".mid")) continue;
        std::error_code notFile;
        if (!it->is_regular_file(notFile)) continue;
        found.push_back(it->path());
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        const std::string left = ToUpper(a.filename().string()), right = ToUpper(b.filename().string());
        return left != right ? left < right : a.filename() < b.filename();
    });
    std::vector<std::string> tracks;
    for (const auto& file : found) tracks.push_back(file.string());
    return tracks;
}

// --- the error report ---------------------------------------------------------

std::string Game::BuildErrorReport(std::string_view procedure, int32_t number, const std::string& description,
                                   int line) {
    std::string report = "Error # " + std::to_string(number);
    if (line > 0) report += " at Line " + std::to_string(line);
    report += kCrLf + description + kCrLf;
    report += std::string("This error occurred in Verdelle Version ") + kVersion + " (Org.)" + kCrLf;
    report += "Module " + std::string(procedure) + "." + kCrLf;
    report += kCrLf;
    report += std::string("Please inform the author of this error at...") + kCrLf;
    report += std::string("Email: ") + kReportEmail + kCrLf;
    return report;
}

std::string Game::ErrorReportNotice() {
    return std::string("This message has been copied to your clipboard for your convenience.") + kCrLf +
           "You simply need to create a new email message and click Paste in the body the of the message." + kCrLf +
           kCrLf + "Thank You. Your time is very much appreciated.";
}

void Game::ReportError(std::string_view procedure, int32_t number, const std::string& description, int line) {
    // The report is the last resort: nothing may escape from it.
    try {
        errors.CloseSplash();
        // Failures of an automation component are expected and kept quiet.
        if (number == ErrorNumber::AutomationObjectGone || number == ErrorNumber::RpcServerUnavailable) return;
        errors.Reported(procedure, number, line, description);
        errors.ShowReport(BuildErrorReport(procedure, number, description, line), ErrorReportNotice());
    } catch (...) {}
}

ErrorInFlight DescribeCurrentException(int fallbackLine) {
    ErrorInFlight error{ErrorNumber::InvalidProcedureCall, "Unknown error", fallbackLine};
    if (std::exception_ptr current = std::current_exception()) {
        try {
            std::rethrow_exception(current);
        } catch (const VerdelleError& failure) {
            error = {failure.Number(), failure.what(), failure.Line()};
        } catch (const ReadOnlyFileError& failure) {
            error.number = ErrorNumber::PermissionDenied;
            error.description = failure.what();
        } catch (const std::bad_alloc&) {
            error.number = ErrorNumber::OutOfMemory;
            error.description = "Out of memory";
        } catch (const std::exception& failure) {
            error.description = failure.what();
        } catch (...) {}
    }
    return error;
}

void Game::ReportCurrentException(std::string_view procedure, std::source_location where) {
    // The innermost marked procedure the failure left is the one named, as if
    // it had caught the failure itself.
    const FailedProcedure failed = TakeFailedProcedure();
    int fallbackLine = static_cast<int>(where.line());
    if (!failed.procedure.empty()) {
        procedure = failed.procedure;
        fallbackLine = failed.line;
    }
    // A file the user made read-only refuses every write (a player's file
    // after each hand): the user is told once for each file.
    if (std::exception_ptr current = std::current_exception()) {
        try {
            std::rethrow_exception(current);
        } catch (const ReadOnlyFileError& failure) {
            if (!readOnlyFilesTold_.insert(failure.File().string()).second) return;
        } catch (...) {}
    }
    const ErrorInFlight error = DescribeCurrentException(fallbackLine);
    ReportError(procedure, error.number, error.description, error.line);
}

// --- messages -----------------------------------------------------------------

// A message only informs: one that cannot be shown (or whose "do not show
// again" tick cannot be saved) is reported and the caller's work goes on.
void Game::ShowMessage(const std::string& text, bool inPanel) {
    try {
        if (Trim(text).empty()) return;
        const std::string shown = text.substr(0, text.find('|'));
        if (inPanel) {
            view.ShowPanelMessage(shown);
            return;
        }
        // Table clicks wait while the window is up, whatever happens in it.
        struct Showing {
            bool& flag;
            explicit Showing(bool& f) : flag(f) { flag = true; }
            ~Showing() { flag = false; }
        } showing(st.MessageShowing);
        view.ShowMessageWindow(shown, 0);
    } catch (...) {
        ReportCurrentException("theGame.ShowMessage");
    }
}

void Game::ShowOptionalMessage(const std::string& text, int messageNumber) {
    try {
        const bool ticked = view.ShowMessageWindow(text, messageNumber);
        bool GameState::Options::*flag = MessagesFlag(messageNumber);
        if (!flag) return;
        st.options.*flag = !ticked;
        // Written "True" or "False", as this key always has been.
        const SettingRow& row = *SettingRowOf(flag);
        st.ProgramSettings.SaveSetting(row.section, row.key, !ticked);
    } catch (...) {
        ReportCurrentException("theGame.ShowOptionalMessage");
    }
}

void Game::ApplyStatusColor(uint32_t color) {
    st.options.ColorStatus = color;
    view.ApplyStatusColor(color);
}

// --- the status panel's totals -----------------------------------------------

void Game::UpdateTotals(bool hide) {
    const ProcedureScope marked("theGame.UpdateTotals");
    if (st.DrillsOpen) return;
    view.SetTotals("Player: " + PlayerTotalText(hide), "Dealer: " + DealerTotalText(hide));
}

std::string Game::PlayerTotalText(bool hide) const {
    if (st.round.CurrentHand == 0) return {};
    if (hide) return " - ";
    if (!st.round.PlayerHands || st.round.CurrentHand < 1 || st.round.CurrentHand > st.round.PlayerHands->Count())
        return {};
    const auto& hand = st.round.PlayerHands->Hands()[static_cast<size_t>(st.round.CurrentHand - 1)];
    return hand ? HandTotalText(*hand) : std::string();
}

std::string Game::DealerTotalText(bool hide) const {
    if (hide) return " - ";
    if (!st.round.DealerHand || st.round.DealerHand->Count() == 0) return {};
    const auto& dealt = st.round.DealerHand->Cards();
    if (dealt.size() == 1 || !dealt[1]->FACEUP) return std::to_string(dealt[0]->Value);
    return HandTotalText(*st.round.DealerHand);
}

// --- locale, sounds, pauses, money ---------------------------------------------

void Game::ReadLocaleFormats() {
    // Read from the user's locale without touching the process's global one.
    std::string decimalSeparator = ".";
    std::string currencySymbol = "$";
    try {
        const std::locale user("");
        decimalSeparator = std::string(1, std::use_facet<std::numpunct<char>>(user).decimal_point());
        currencySymbol = std::use_facet<std::moneypunct<char, false>>(user).curr_symbol();
    } catch (...) {
        // No usable locale in the environment: the defaults stand.
    }
    if (decimalSeparator.empty() || decimalSeparator[0] == '\0') decimalSeparator = ".";
    if (Trim(currencySymbol).empty()) currencySymbol = "$";
    st.options.DecimalSeparator = Capped(decimalSeparator, 99);
    st.options.CurrencySymbol = Capped(currencySymbol, 99);
}

void Game::PlaySoundIfOn(const std::string& soundFile) {
    if (st.table.Sounds == 1) view.PlaySound(soundFile);
}

void Game::PauseFor(int32_t milliseconds) {
    if (milliseconds > 0) view.Pause(milliseconds);
}

std::string Game::CurrencyText(Money amount) const {
    // The smallest 64-bit number has no positive counterpart: its digits are
    // taken from the unsigned magnitude.
    const uint64_t magnitude = amount < 0 ? 0 - static_cast<uint64_t>(amount) : static_cast<uint64_t>(amount);
    return (amount < 0 ? "-" : "") + st.options.CurrencySymbol + std::to_string(magnitude);
}

// --- construction ------------------------------------------------------------

GameState::GameState() = default;
GameState::~GameState() = default;

Game::Game(Ports ports, ProgramFolder folder)
    : view(ports.view), cards(ports.cards), errors(ports.errors), random(ports.random), folder_(std::move(folder)) {
    st.Title = "Verdelle";
}

Game::~Game() = default;

void ApplyDealSpeed(GameState& st) {
    if (st.table.DealSpeed == "Slow") {
        st.table.LongPause = 2000, st.table.MediumPause = 1000, st.table.ShortPause = 200;
    } else if (st.table.DealSpeed == "Normal") {
        st.table.LongPause = 1000, st.table.MediumPause = 500, st.table.ShortPause = 100;
    } else if (st.table.DealSpeed == "Fast") {
        st.table.LongPause = 500, st.table.MediumPause = 250, st.table.ShortPause = 50;
    }
}

}  // namespace vd
