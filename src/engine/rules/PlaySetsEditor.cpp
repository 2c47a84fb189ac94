#include "engine/rules/PlaySetsEditor.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/Game.h"
#include "engine/core/SettingsTable.h"
#include "engine/rules/FileChooserModel.h"
#include "engine/rules/FileOps.h"

namespace vd {

namespace fs = std::filesystem;

namespace {

constexpr const char* kTitle = "Attention";
constexpr const char* kSection = "Play Set";

struct PartInfo {
    const char* extension;
    const char* setKey;       // the key in the play set file
    const char* settingsKey;  // the key in VDL.DAT
    const char* missing;      // the request when the file no longer exists
    const char* none;         // the request when "None" is chosen for saving
};

const PartInfo& Info(PlaySetsEditor::Part part) {
    static const PartInfo parts[PlaySetsEditor::kParts] = {
        {".HRL", "HouseRules", "HouseRules", "Please select another set of House Rules.",
         "Please select a House Rules Option from the list."},
        {".OPT", "GameOptions", "GameOptions", "Please select another set of Game Options.",
         "Please select a Game Option from the list."},
        {".VDC", "CountingSystem", "CountingSystem", "Please select another Counting System.",
         "Please select a Counting System from the list."},
        {".VDS", "Strategy", "BasicStrategy", "Please select another Basic Strategy.",
         "Please select a Basic Strategy from the list."},
    };
    return parts[part];
}

constexpr PlaySetsEditor::Part kCheckOrder[] = {PlaySetsEditor::HouseRules, PlaySetsEditor::GameOptions,
                                                PlaySetsEditor::CountingSystem, PlaySetsEditor::Strategy};
// The order in which "&Save as..." asks for a file in each list.
constexpr PlaySetsEditor::Part kSaveOrder[] = {PlaySetsEditor::HouseRules, PlaySetsEditor::Strategy,
                                               PlaySetsEditor::CountingSystem, PlaySetsEditor::GameOptions};

std::string Qualified(const char* procedure) { return std::string("frmPlaySets.") + procedure; }

}  // namespace

PlaySetsEditor::PlaySetsEditor(Game& game, FileChooser& chooser, std::function<void()> newGame)
    : game_(game), chooser_(chooser), newGame_(std::move(newGame)) {}

void PlaySetsEditor::Load() {
    const GameState& st = game_.st;
    offerOfTheHand_ = st.rules.sideBet;
    try {
        for (Part part : kCheckOrder) LoadList(part);
        playSet_ = st.options.PlaySet;
        // A current set that can no longer be read shows the files in use.
        if (!playSet_.empty() && LoadValues()) return;
        // No play set yet: the files in use make the set shown.
        files_[HouseRules] = st.options.HouseRules;
        files_[GameOptions] = st.options.GameOptions;
        files_[CountingSystem] = st.options.CountingMode ? st.options.CountingSystem : std::string();
        files_[Strategy] = st.options.TrainingMode ? st.options.BasicStrategy : std::string();
        for (auto& file : files_)
            if (!FileExists(file)) file.clear();
    } catch (...) {
        game_.ReportCurrentException(Qualified("FormLoad"));
    }
}

void PlaySetsEditor::LoadList(Part part) {
    try {
        std::vector<std::string>& list = lists_[part];
        list = {NoFile()};
        // Info's extension carries its dot.
        const std::string_view extension = std::string_view(Info(part).extension).substr(1);
        for (const std::string& name : FilesWithExtension(game_.Folder().Resolve("\\Data"), extension)) {
            const std::string title = FileTitle(name);
            // Only a name of title and extension can be named by a play set
            // (a title ends at its first dot).
            if (title.empty() || !EqualsNoCase(name.substr(title.size()), Info(part).extension) ||
                EqualsNoCase(title, NoFile()))
                continue;
            if (std::none_of(list.begin(), list.end(), [&](const auto& e) { return EqualsNoCase(e, title); }))
                list.push_back(title);
        }
        std::sort(list.begin(), list.end(), LessNoCase);
    } catch (...) {
        game_.ReportCurrentException(Qualified("LoadList"));
    }
}

bool PlaySetsEditor::LoadValues() {
    try {
        const IniSnapshot set = CIniManager{fs::path(playSet_)}.Read();
        if (set.Refused()) {
            // Read as a set of no files it would put every file out of use.
            problem_ = set.Problem() + ". It is not used as a play set; nothing was changed.";
            game_.view.ShowMessageBox(kTitle, problem_, MessageIcon::Warning);
            return false;
        }
        for (Part part : kCheckOrder) {
            const std::string stored = set.Get(kSection, Info(part).setKey);
            files_[part].clear();
            named_[part] = stored;
            if (stored.empty()) continue;
            try {
                files_[part] = game_.Folder().FullPath(stored);
            } catch (...) {
                files_[part] = stored;  // a reference out of the program folder: reported as missing below
            }
        }
        for (Part part : kCheckOrder) {
            if (files_[part].empty() || FileExists(files_[part])) continue;
            ReportMissing(part);
            files_[part].clear();
        }
    } catch (...) {
        game_.ReportCurrentException(Qualified("LoadValues"));
    }
    return true;
}

void PlaySetsEditor::ReportMissing(Part part) {
    // A reference that is no file name ("HouseRules=NaN") has no title: the
    // message names it as the set wrote it.
    std::string name = FileTitle(files_[part]);
    if (name.empty()) name = "\"" + (named_[part].empty() ? files_[part] : named_[part]) + "\"";
    game_.view.ShowMessageBox(kTitle, name + " no longer exists.\r\n" + Info(part).missing, MessageIcon::Warning);
}

bool PlaySetsEditor::CheckFiles(bool clear) {
    for (Part part : kCheckOrder) {
        if (files_[part].empty() || FileExists(files_[part])) continue;
        ReportMissing(part);
        if (clear) files_[part].clear();
        return false;
    }
    return true;
}

std::string PlaySetsEditor::Shown(Part part) const {
    if (files_[part].empty()) return NoFile();
    const std::string title = FileTitle(files_[part]);
    for (const auto& entry : lists_[part])
        if (EqualsNoCase(entry, title)) return entry;
    return title;
}

void PlaySetsEditor::Choose(Part part, const std::string& entry) {
    named_[part].clear();
    if (entry.empty() || entry == NoFile())
        files_[part].clear();
    else
        files_[part] = game_.Folder().FullPath("\\Data\\" + entry + Info(part).extension);
}

std::string PlaySetsEditor::StoredReference(Part part) const {
    return files_[part].empty() ? std::string() : "\\DATA\\" + FileTitle(files_[part]) + Info(part).extension;
}

FileRequest PlaySetsEditor::Request(FileDialogMode mode, const char* title) const {
    FileRequest request = DataFileRequest(game_, mode, title, "*.SET");
    if (!playSet_.empty()) request.FilesInUse.push_back(playSet_);
    return request;
}

bool PlaySetsEditor::Busy() const { return game_.st.round.DealerPlaying; }
bool PlaySetsEditor::Cancel() const { return !Busy(); }

bool PlaySetsEditor::OpenPlaySet() {
    try {
        if (Busy()) return false;
        const std::string path = chooser_.ChooseFile(Request(FileDialogMode::Open, "Open Play Set"));
        if (path.empty()) return false;
        // A set that cannot be read leaves the dialog as it was.
        const std::string shownSet = playSet_;
        const auto shownFiles = files_;
        const auto shownNames = named_;
        problem_.clear();
        playSet_ = path;
        if (LoadValues()) return true;
        playSet_ = shownSet;
        files_ = shownFiles;
        named_ = shownNames;
        return false;
    } catch (...) {
        game_.ReportCurrentException(Qualified("OpenPlaySet"));
        return false;
    }
}

void PlaySetsEditor::SavePlaySet() {
    try {
        if (Busy()) return;
        for (Part part : kSaveOrder) {
            // A set may be played without counting cards: its counting system
            // may be None, as in the shipped sets; every other part is needed.
            if (!files_[part].empty() || part == CountingSystem) continue;
            game_.view.ShowMessageBox(kTitle, Info(part).none, MessageIcon::Information);
            return;
        }
        const std::string path = chooser_.ChooseFile(Request(FileDialogMode::Save, "Save Play Set"));
        if (path.empty()) return;
        if (!CheckFiles(true)) return;
        CIniManager set{fs::path(path)};
        set.SaveSettings(kSection, {{"Strategy", StoredReference(Strategy)},
                                    {"CountingSystem", StoredReference(CountingSystem)},
                                    {"HouseRules", StoredReference(HouseRules)},
                                    {"GameOptions", StoredReference(GameOptions)}});
        playSet_ = path;
    } catch (...) {
        game_.ReportCurrentException(Qualified("SaveValues"));
    }
}

bool PlaySetsEditor::Ok() {
    GameState& st = game_.st;
    try {
        if (Busy() || !CheckFiles(false)) return false;
        st.options.HouseRules = files_[HouseRules];
        st.options.GameOptions = files_[GameOptions];
        st.options.CountingSystem = files_[CountingSystem];
        st.options.BasicStrategy = files_[Strategy];
        // A strategy in the set trains, "None" stops training; the same for counting.
        st.options.TrainingMode = !files_[Strategy].empty();
        st.options.CountingMode = !files_[CountingSystem].empty();
        st.options.PlaySet = playSet_;
        SaveSettingsOf(
            game_,
            {&GameState::Options::TrainingMode, &GameState::Options::CountingMode, &GameState::Options::HouseRules,
             &GameState::Options::GameOptions, &GameState::Options::CountingSystem, &GameState::Options::BasicStrategy,
             &GameState::Options::PlaySet},
            st.ProgramSettings);
        game_.LoadRulesAndOptions();
    } catch (...) {
        game_.ReportCurrentException(Qualified("cmdOK_Click"));
        return false;
    }
    if (newGame_) newGame_();
    return true;
}

std::string PlaySetsEditor::NameCaption() const {
    return "Name: " + (playSet_.empty() ? std::string("Current") : FileTitle(playSet_));
}

std::string PlaySetsEditor::HelpText() {
    return std::string("Play Sets allow you to combine all your rules and options into one convenient set. ") +
           "Choose your House Rules and Game Options and then select the Basic Strategy and " +
           "Card Counting System you want to use to attack the game. " +
           "You should give your Play Set a descriptive name like 'Golden Nugget Single Deck'. ";
}

}  // namespace vd
