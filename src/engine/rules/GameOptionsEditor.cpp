#include "engine/rules/GameOptionsEditor.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/Game.h"
#include "engine/core/RuleCodes.h"
#include "engine/core/SettingsTable.h"
#include "engine/rules/FileChooserModel.h"
#include "engine/rules/OptionsMedia.h"

namespace vd {

namespace {

constexpr const char* kTitle = "Attention";
constexpr int32_t kMaxTableMax = 100000;

std::string Qualified(const char* procedure) { return std::string("frmGameOptions.") + procedure; }

int16_t OnOff(bool on) { return on ? Switch::On : Switch::Off; }

// The list entry equal to the text without regard to case, or empty (no
// selection) when there is none.
std::string ListEntry(const std::vector<std::string>& list, const std::string& text) {
    for (const auto& entry : list)
        if (EqualsNoCase(entry, text)) return entry;
    return {};
}

// A text box's number: digits only (a sign, a point or any other character
// make it no number, 0); more digits than any box holds read as a large number.
int64_t BoxNumber(const std::string& text) {
    const std::string digits = Trim(text);
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return 0;
    if (digits.size() > 12) return 999999999999;
    return std::stoll(digits);
}

}  // namespace

GameOptionsEditor::GameOptionsEditor(Game& game, FileChooser& chooser, OptionsMedia& media)
    : game_(game), chooser_(chooser), media_(media) {}

const std::vector<std::string>& GameOptionsEditor::DeckCounts() {
    static const std::vector<std::string> counts = {"1", "2", "4", "6", "8"};
    return counts;
}

const std::vector<std::string>& GameOptionsEditor::DealSpeeds() {
    static const std::vector<std::string> speeds = {"Slow", "Normal", "Fast"};
    return speeds;
}

const std::vector<std::string>& GameOptionsEditor::ShufflePoints() {
    static const std::vector<std::string> points = {"After Every Round",   "1/2 Cards Remaining", "1/3 Cards Remaining",
                                                    "1/4 Cards Remaining", "1/6 Cards Remaining", "1/8 Cards Remaining",
                                                    "0 Cards Remaining"};
    return points;
}

const std::vector<std::string>& GameOptionsEditor::MusicTracks() const {
    if (musicTracks_) return *musicTracks_;
    std::vector<std::string> titles = {NoTrack()};
    for (const auto& track : FindMusicFiles(game_.Folder())) {
        const std::string title = FileTitle(track);
        if (!title.empty() && !EqualsNoCase(title, NoTrack())) titles.push_back(title);
    }
    return *(musicTracks_ = std::move(titles));
}

std::string GameOptionsEditor::MusicFileFor(const std::string& trackTitle) const {
    return trackTitle.empty() || trackTitle == NoTrack() ? game_.Folder().RootText()
                                                         : game_.Folder().FullPath("\\Sounds\\" + trackTitle + ".mid");
}

GameOptionControls GameOptionsEditor::ControlsFromState() const {
    const GameState& st = game_.st;
    GameOptionControls c;
    c.NumDecks = ListEntry(DeckCounts(), std::to_string(st.table.NumDecks));
    c.DeckBack = st.table.DeckBack;
    c.DealSpeed = ListEntry(DealSpeeds(), st.table.DealSpeed);
    c.TableMin = std::to_string(st.table.TableMin);
    c.TableMax = std::to_string(st.table.TableMax);
    c.BetIncrement = std::to_string(st.table.BetIncrement);
    c.Sounds = st.table.Sounds == Switch::On;
    c.WinLoseSounds = st.table.WinLoseSounds == Switch::On;
    c.ToughHands = st.table.ToughHands == Switch::On;
    c.ShowHandTotals = st.table.ShowHandTotals == Switch::On;
    c.ShufflePointText = ListEntry(ShufflePoints(), st.table.ShufflePointText);
    c.Music = st.table.Music == Switch::On;
    const std::vector<std::string>& tracks = MusicTracks();
    const bool noFile = st.table.MusicFile.empty() || st.table.MusicFile == game_.Folder().RootText();
    c.MusicTrack = noFile ? NoTrack() : ListEntry(tracks, FileTitle(st.table.MusicFile));
    if (c.MusicTrack.empty()) c.MusicTrack = tracks.size() > 1 ? tracks[1] : NoTrack();
    c.RandomizeTracks = st.table.RandomizeTracks == Switch::On;
    c.LetItRide = st.table.LetItRide == Switch::On;
    c.LeaveCardsOnTable = st.table.LeaveCardsOnTable == Switch::On;
    c.HideBlackJackMessages = st.table.HideBlackJackMessages == Switch::On;
    try {
        c.Volume = media_.ReadVolume();
    } catch (...) {
        // The volume is shown when it can be read; a failure is no matter.
    }
    return c;
}

GameOptionControls GameOptionsEditor::LoadValues() {
    GameState& st = game_.st;
    try {
        st.GameOptionsFile.Init(st.options.GameOptions.empty() ? game_.Folder().SettingsFile()
                                                               : std::filesystem::path(st.options.GameOptions));
        loaded_ = LoadSettingsGroup(game_, SettingsGroup::GameOptions, st.GameOptionsFile, Qualified("LoadValues"));
        ApplyDealSpeed(st);
    } catch (...) {
        loaded_ = false;
        game_.ReportCurrentException(Qualified("LoadValues"));
    }
    opened_ = SettingsSnapshot::Take(st, SettingsGroup::GameOptions);
    GameOptionControls controls = ControlsFromState();
    if (!openedVolume_) openedVolume_ = controls.Volume;
    return controls;
}

void GameOptionsEditor::SaveValues(const GameOptionControls& c) {
    GameState& st = game_.st;
    try {
        if (!c.NumDecks.empty()) st.table.NumDecks = static_cast<int16_t>(BoxNumber(c.NumDecks));
        st.table.DeckBack = c.DeckBack;
        st.table.DealSpeed = c.DealSpeed;
        st.table.TableMin = static_cast<int32_t>(BoxNumber(c.TableMin));
        st.table.TableMax = static_cast<int32_t>(std::min<int64_t>(BoxNumber(c.TableMax), kMaxTableMax));
        st.table.BetIncrement = static_cast<int16_t>(std::min<int64_t>(BoxNumber(c.BetIncrement), 1000));
        st.table.Sounds = OnOff(c.Sounds);
        st.table.WinLoseSounds = OnOff(c.WinLoseSounds);
        st.table.ToughHands = OnOff(c.ToughHands);
        st.table.ShowHandTotals = OnOff(c.ShowHandTotals);
        st.table.ShufflePointText = c.ShufflePointText;
        st.table.Music = OnOff(c.Music);
        st.table.MusicFile = MusicFileFor(c.MusicTrack);
        st.table.RandomizeTracks = OnOff(c.RandomizeTracks);
        st.table.LetItRide = OnOff(c.LetItRide);
        st.table.LeaveCardsOnTable = OnOff(c.LeaveCardsOnTable);
        st.table.HideBlackJackMessages = OnOff(c.HideBlackJackMessages);
        ApplyDealSpeed(st);
        if (!loaded_) return;  // its keys were never read: nothing is written over them
        SaveSettingsGroup(game_, SettingsGroup::GameOptions, st.GameOptionsFile);
    } catch (...) {
        game_.ReportCurrentException(Qualified("SaveValues"));
    }
}

bool GameOptionsEditor::Busy() const { return game_.st.round.DealerPlaying; }
bool GameOptionsEditor::Cancel() {
    if (Busy()) return false;
    GameState& st = game_.st;
    try {
        const int16_t shownBack = st.table.DeckBack;
        opened_.Restore(st);
        if (st.table.DeckBack != shownBack) game_.cards.SetCurrentBack(st.table.DeckBack);
        if (musicSwitched_) {
            if (st.table.Music == Switch::On)
                media_.StartMusic(st.table.MusicFile, st.table.RandomizeTracks == Switch::On);
            else
                media_.StopMusic();
        }
        if (volumeMoved_ && openedVolume_) media_.SetVolume(*openedVolume_);
    } catch (...) {
        game_.ReportCurrentException(Qualified("cmdCancel_Click"));
    }
    return true;
}

GameOptionsEditor::OkResult GameOptionsEditor::Ok(GameOptionControls& c) {
    if (Busy()) return {};
    auto refuse = [this](const std::string& text, Box focus) {
        game_.view.ShowMessageBox(kTitle, text, MessageIcon::Information);
        return OkResult{false, focus};
    };
    const int64_t tableMin = BoxNumber(c.TableMin);
    const int64_t tableMax = BoxNumber(c.TableMax);
    const int64_t increment = BoxNumber(c.BetIncrement);
    if (tableMin < 1) return refuse("Please enter a value for the Table Minimum.", Box::TableMin);
    if (tableMax < 1) return refuse("Please enter a value for the Table Maximum.", Box::TableMax);
    if (tableMin > tableMax) return refuse("The Table Maximum can't be less than the Table Minimum.", Box::TableMax);
    if (tableMax > kMaxTableMax) {
        c.TableMax = std::to_string(kMaxTableMax);
        return refuse("The Table Maximum can't be more than $100,000.\r\nThis was changed to $100,000.", Box::TableMax);
    }
    if (increment < 1 || increment > 1000) {
        c.BetIncrement.clear();
        return refuse("Bet Increments must be between $1 and $1000", Box::BetIncrement);
    }
    SaveValues(c);
    return {true, Box::None};
}

FileRequest GameOptionsEditor::Request(FileDialogMode mode, const char* title) const {
    return DataFileRequest(game_, mode, title, "*.OPT");
}

void GameOptionsEditor::RecordInSettings() {
    SaveSettingOf(game_, &GameState::Options::GameOptions, game_.st.ProgramSettings);
}

bool GameOptionsEditor::OpenGameOptions(GameOptionControls& controls) {
    try {
        if (Busy()) return false;
        const std::string path = chooser_.ChooseFile(Request(FileDialogMode::Open, "Open Game Options"));
        if (path.empty()) return false;
        game_.st.options.GameOptions = path;
        controls = LoadValues();
        RecordInSettings();
        return true;
    } catch (...) {
        game_.ReportCurrentException(Qualified("OpenGameOptions"));
        return false;
    }
}

void GameOptionsEditor::SaveGameOptions(const GameOptionControls& controls) {
    GameState& st = game_.st;
    try {
        if (Busy()) return;
        const std::string path = chooser_.ChooseFile(Request(FileDialogMode::Save, "Save Game Options"));
        if (path.empty()) return;
        st.options.GameOptions = path;
        st.GameOptionsFile.Init(std::filesystem::path(path));
        loaded_ = true;  // a new file takes every option from the dialog
        SaveValues(controls);
        RecordInSettings();
        opened_ = SettingsSnapshot::Take(st, SettingsGroup::GameOptions);
    } catch (...) {
        game_.ReportCurrentException(Qualified("SaveGameOptions"));
    }
}

void GameOptionsEditor::ChooseDeckBack(int16_t back) {
    if (back < 1 || back > 6) return;
    game_.st.table.DeckBack = back;
    game_.cards.SetCurrentBack(back);
}

void GameOptionsEditor::SetMusic(bool on, const std::string& trackTitle, bool randomize) {
    GameState& st = game_.st;
    musicSwitched_ = true;
    try {
        if (!on) {
            media_.StopMusic();
            return;
        }
        st.table.MusicFile = MusicFileFor(trackTitle);
        media_.StartMusic(st.table.MusicFile, randomize);
    } catch (...) {
        game_.ReportCurrentException(Qualified("chkMidi_Click"));
    }
}

void GameOptionsEditor::SetVolume(int32_t sliderValue) {
    volumeMoved_ = true;
    try {
        media_.SetVolume(sliderValue);
    } catch (...) {
        game_.ReportCurrentException(Qualified("hsMusicVolume_Change"));
    }
}

void GameOptionsEditor::VolumeRange(int32_t& minimum, int32_t& maximum) const {
    minimum = 0;
    maximum = 100;
    int32_t low = 0, high = 0;
    if (media_.FindVolumeRange(low, high) && high > low) minimum = low, maximum = high;
}

std::string GameOptionsEditor::NameCaption() const {
    const std::string& file = game_.st.options.GameOptions;
    return "Name: " + (file.empty() ? std::string("Current") : FileTitle(file));
}

std::string GameOptionsEditor::HelpText() {
    return std::string("Don't forget, the number of Decks you select greatly affects your Basic Strategy. ") +
           "If you're playing in Training Mode you might want to change your Basic Strategy to match the number of "
           "Decks. " +
           "If you're Counting Cards, penetration is very important. " +
           "The deeper into the pack that the Dealer shuffles the better. ";
}

bool GameOptionsEditor::BoxAccepts(Box box, const std::string& text) {
    const size_t length = static_cast<size_t>(BoxDigits(box));
    return text.size() <= length && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace vd
