// libFuzzer target: the settings reader and writer on whatever bytes a file
// could hold. Each input is written as a settings file, read, written to and
// read back; a crash, a sanitizer report or a broken promise stops the run:
//   - a file the reader refuses is never written, and its bytes stay as they were;
//   - a file it accepts takes the written keys and gives them back;
//   - the keys of other sections read the same before and after a write;
//   - a deleted section is gone.
//
// Built by scripts/fuzz.sh (clang, -fsanitize=fuzzer,address,undefined).

#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/CIniManager.h"
#include "engine/core/TextHelpers.h"

namespace {

namespace fs = std::filesystem;

// Files live in memory when the machine has a memory file system, so that
// the writer's flush to disk costs little.
fs::path Folder() {
    // Never destroyed: the exit handler below still needs it.
    static const fs::path* const folder = [] {
        std::error_code error;
        fs::path base = fs::is_directory("/dev/shm", error) ? fs::path("/dev/shm") : fs::temp_directory_path();
        auto* made = new fs::path(base / ("verdelle-fuzz-" + std::to_string(::getpid())));
        fs::create_directories(*made);
        // Gone when the fuzzer ends, so that runs leave no folders behind.
        std::atexit([] {
            std::error_code ignored;
            fs::remove_all(Folder(), ignored);
        });
        return made;
    }();
    return *folder;
}

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& file, const uint8_t* data, size_t size) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

[[noreturn]] void Broken(const char* promise) {
    std::fprintf(stderr, "broken promise: %s\n", promise);
    std::abort();
}

// The name of the file's first section header, if it has one.
std::string FirstSection(const std::string& bytes) {
    const auto open = bytes.find('[');
    if (open == std::string::npos) return {};
    const auto close = bytes.find(']', open);
    if (close == std::string::npos || close - open > 64) return {};
    return bytes.substr(open + 1, close - open - 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fs::path file = Folder() / "Fuzz.ini";
    WriteBytes(file, data, size);
    const std::string original = ReadBytes(file);
    vd::CIniManager ini(file);

    const vd::IniSnapshot before = ini.Read();
    const bool refused = before.Refused();
    const std::string other = FirstSection(original);
    const bool otherUsable = !other.empty() && !vd::EqualsNoCase(other, "Gambler");
    const auto otherEntries = otherUsable ? before.Entries(other) : decltype(before.Entries(other)){};
    std::vector<std::array<std::string, 2>> listed;
    ini.GetSectionEntries(other.empty() ? "Options" : other, listed);

    try {
        ini.SectExist("Gambler");
        if (refused) Broken("a refused file has sections");
    } catch (const std::runtime_error&) {
        if (!refused) Broken("an accepted file could not be scanned");
    }

    try {
        ini.SaveSettings("Gambler", {{"Hands", "12"}, {"Name", "Fuzz"}});
    } catch (const std::runtime_error&) {
        if (!refused) Broken("an accepted file could not be written");
        if (ReadBytes(file) != original) Broken("a refused file was changed");
        return 0;
    }
    if (refused) Broken("a refused file was written");

    const vd::IniSnapshot after = ini.Read();
    if (after.Refused()) Broken("a written file is refused");
    if (after.Get("Gambler", "Hands") != "12" || after.Get("Gambler", "Name") != "Fuzz")
        Broken("written keys do not read back");
    if (otherUsable && after.Entries(other) != otherEntries) Broken("another section changed");

    ini.DeleteSetting("Gambler", "Hands");
    ini.DeleteSection("Gambler");
    if (ini.SectExist("Gambler")) Broken("a deleted section is still there");
    return 0;
}
