#include "engine/rules/FileChooserModel.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/Game.h"

namespace vd {

namespace fs = std::filesystem;

namespace {

constexpr const char* kTitle = "Attention";
constexpr const char* kCrLf = "\r\n";
// Characters no file name of the chooser may hold: they would name another
// folder or a device, or are not allowed in file names on every system.
constexpr const char* kBadCharacters = "\\/:*?\"<>|";

std::string BadCharactersText() {
    std::string text = "A Filename can not contain any of the following characters:";
    text += kCrLf;
    for (const char* c = kBadCharacters; *c; ++c) text += std::string(1, *c) + " ";
    return text;
}

// The text after the first dot of a name, or nothing when it has no dot.
std::string AfterFirstDot(const std::string& name) {
    const size_t dot = name.find('.');
    return dot == std::string::npos ? std::string() : name.substr(dot + 1);
}

bool SamePath(const std::string& a, const std::string& b) {
    if (a.empty() || b.empty()) return false;
    std::error_code error;
    if (fs::equivalent(fs::path(a), fs::path(b), error) && !error) return true;
    return EqualsNoCase(fs::path(a).lexically_normal().string(), fs::path(b).lexically_normal().string());
}

}  // namespace

FileChooserModel::FileChooserModel(Game& game, FileRequest request) : game_(game), request_(std::move(request)) {
    try {
        Refresh();
    } catch (...) {
        game_.ReportCurrentException("frmOpenDialog.FormLoad");
    }
}

std::string FileChooserModel::FileTypesCaption() const { return "File Types: " + request_.Filter; }

std::string FileChooserModel::RequiredExtension() const {
    const std::string& filter = request_.Filter;
    return ToUpper(filter.size() >= 3 ? filter.substr(filter.size() - 3) : filter);
}

void FileChooserModel::Refresh() { files_ = FilesWithExtension(fs::path(request_.InitDir), RequiredExtension()); }

std::string FileChooserModel::ListedFile(const std::string& name) const {
    for (const auto& file : files_)
        if (file == name) return file;
    for (const auto& file : files_)
        if (EqualsNoCase(file, name)) return file;
    return {};
}

std::string FileChooserModel::FullPath(const std::string& name) const {
    return (fs::path(request_.InitDir) / name).string();
}

bool FileChooserModel::InUse(const std::string& name) const {
    const std::string path = FullPath(name);
    return std::any_of(request_.FilesInUse.begin(), request_.FilesInUse.end(),
                       [&](const std::string& used) { return SamePath(used, path); });
}

void FileChooserModel::Warn(const std::string& text) { game_.view.ShowMessageBox(kTitle, text, MessageIcon::Warning); }
void FileChooserModel::Inform(const std::string& text) {
    game_.view.ShowMessageBox(kTitle, text, MessageIcon::Information);
}

std::string FileChooserModel::ValidateFileName(const std::string& name) {
    try {
        if (name.find_first_of(kBadCharacters) != std::string::npos ||
            std::any_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 32; })) {
            Warn(BadCharactersText());
            return {};
        }
        if (name.empty()) {
            Inform("Please enter a valid File Name.");
            return {};
        }
        const std::string extension = RequiredExtension();
        std::string named = name;
        if (named.find('.') == std::string::npos) named += "." + extension;
        if (ToUpper(AfterFirstDot(named)) != extension) {
            Warn(std::string("Please enter a valid File Name") + kCrLf + "Example: 'MyFile' or 'MyFile." + extension +
                 "'.");
            return {};
        }
        // A name of nothing but the extension (".HRL") has no title to store.
        if (named.front() == '.') {
            Inform("Please enter a valid File Name.");
            return {};
        }
        return named;
    } catch (...) {
        game_.ReportCurrentException("frmOpenDialog.ValidateFileName");
        return {};
    }
}

bool FileChooserModel::Ok(const std::string& typedName, bool& clearNameBox) {
    clearNameBox = true;
    const std::string name = Trim(typedName);
    if (request_.DialogMode == FileDialogMode::Open) {
        auto notThere = [&] {
            Warn("The file '" + name + "' does not exist." + kCrLf + "Please select a file from the list.");
            return false;
        };
        if (name.empty()) return notThere();
        const std::string named = ValidateFileName(name);
        if (named.empty()) return false;
        Refresh();
        const std::string listed = ListedFile(named);
        if (listed.empty() || !fs::is_regular_file(fs::path(FullPath(listed)))) return notThere();
        Filename = FullPath(listed);
        return true;
    }

    const std::string named = ValidateFileName(name);
    if (named.empty()) return false;
    Refresh();
    // An existing file keeps its own name, so that no second file differing
    // only in case appears beside it; it is replaced only when the user agrees.
    if (const std::string listed = ListedFile(named); !listed.empty()) {
        // Asked as a warning: its default answer is No, so Enter keeps the file.
        if (!game_.view.AskYesNo(kTitle, listed + " already exists." + kCrLf + "Do you want to replace it?",
                                 MessageIcon::Warning)) {
            clearNameBox = false;
            return false;
        }
        Filename = FullPath(listed);
        return true;
    }
    Filename = FullPath(named);
    return true;
}

bool FileChooserModel::DeleteFile(const std::string& selectedName) {
    try {
        if (selectedName.empty()) return false;
        const std::string path = FullPath(selectedName);
        std::error_code error;
        if (!fs::is_regular_file(fs::path(path), error)) return false;
        if (InUse(selectedName)) {
            Warn(selectedName + " is in use and can not be deleted.");
            return false;
        }
        if (!game_.view.AskYesNo(kTitle, "Are you sure you want to delete " + selectedName + "?", MessageIcon::Warning))
            return false;
        if (!fs::remove(fs::path(path), error) || error)
            throw VerdelleError(ErrorNumber::FileAccess, "Path/File access error: " + path);
        return true;
    } catch (...) {
        game_.ReportCurrentException("frmOpenDialog.DeleteFile");
        return false;
    }
}

std::vector<std::string> FilesInUse(const Game& game) {
    const GameState& st = game.st;
    std::vector<std::string> used;
    for (const std::string* file : {&st.options.HouseRules, &st.options.GameOptions, &st.options.PlaySet,
                                    &st.options.BasicStrategy, &st.options.CountingSystem})
        if (!file->empty()) used.push_back(*file);
    return used;
}

bool LessNoCase(const std::string& a, const std::string& b) {
    const std::string left = ToUpper(a), right = ToUpper(b);
    return left != right ? left < right : a < b;
}

std::vector<std::string> FilesWithExtension(const fs::path& folder, std::string_view extension) {
    const std::string wanted = ToUpper(extension);
    std::vector<std::string> files;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.empty() || name.front() == '.') continue;
        const size_t dot = name.rfind('.');
        if (dot == std::string::npos || ToUpper(name.substr(dot + 1)) != wanted) continue;
        std::error_code notFile;
        if (!it->is_regular_file(notFile)) continue;
        files.push_back(name);
    }
    std::sort(files.begin(), files.end(), LessNoCase);
    return files;
}

FileRequest DataFileRequest(const Game& game, FileDialogMode mode, const char* title, const char* filter) {
    FileRequest request;
    request.DialogMode = mode;
    request.InitDir = game.Folder().Resolve("\\Data").string();
    request.DialogTitle = title;
    request.Filter = filter;
    request.FilesInUse = FilesInUse(game);
    return request;
}

}  // namespace vd
