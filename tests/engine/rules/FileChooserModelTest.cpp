#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/EventLog.h"
#include "engine/rules/FileChooserModel.h"
#include "support/TestGame.h"

namespace vd {
namespace {

namespace fs = std::filesystem;
using test::TestGame;
using test::WriteTextFile;

const std::string kExample = "box: Attention | Please enter a valid File Name\r\nExample: 'MyFile' or 'MyFile.HRL'.";
const std::string kBadCharacters =
    "box: Attention | A Filename can not contain any of the following characters:\r\n\\ / : * ? \" < > | ";
const std::string kEnterName = "box: Attention | Please enter a valid File Name.";

struct OpenDialogFixture : ::testing::Test {
    TestGame t;
    fs::path data = t.home.Path() / "Data";

    FileRequest Request(FileDialogMode mode) {
        FileRequest request;
        request.DialogMode = mode;
        request.InitDir = data.string();
        request.DialogTitle = mode == FileDialogMode::Open ? "Open House Rules" : "Save House Rules";
        request.Filter = "*.HRL";
        return request;
    }
    // OK with the name: the path chosen, or empty when the dialog stays.
    std::string Ok(FileDialogMode mode, const std::string& name, bool* cleared = nullptr) {
        FileChooserModel dialog(*t.game, Request(mode));
        bool clear = false;
        const bool closed = dialog.Ok(name, clear);
        if (cleared) *cleared = clear;
        return closed ? dialog.Filename : std::string();
    }
    std::string LastBox() const { return t.view.events.empty() ? "" : t.view.events.back(); }
};

TEST_F(OpenDialogFixture, ListsTheFilesOfItsKindInNameOrder) {
    for (const char* name : {"vegas.hrl", "Reno.HRL", "Atlantic.Hrl", ".hidden.HRL", "VDL.DAT", "Reno.HRL.bak"})
        WriteTextFile(data / name, "");
    fs::create_directories(data / "Folder.HRL");
    FileChooserModel dialog(*t.game, Request(FileDialogMode::Open));
    EXPECT_EQ(dialog.Files(), (std::vector<std::string>{"Atlantic.Hrl", "Reno.HRL", "vegas.hrl"}));
    EXPECT_EQ(dialog.FileTypesCaption(), "File Types: *.HRL");
    EXPECT_EQ(dialog.RequiredExtension(), "HRL");
}

TEST_F(OpenDialogFixture, SaveNamesAreCheckedAndGetTheirExtension) {
    struct Case {
        std::string typed;
        std::string saved;  // the file name chosen, or empty when refused
        std::string message;
    };
    const Case cases[] = {
        {"Vegas", "Vegas.HRL", ""},      {"  Vegas  ", "Vegas.HRL", ""}, {"vegas.hrl", "vegas.hrl", ""},
        {"Vegas.txt", "", kExample},     {"My.Rules.HRL", "", kExample}, {"   ", "", kEnterName},
        {".HRL", "", kEnterName},        {"a/b", "", kBadCharacters},    {"..\\Vegas", "", kBadCharacters},
        {"C:Vegas", "", kBadCharacters}, {"Ve*gas", "", kBadCharacters},
    };
    for (const auto& c : cases) {
        t.view.events.clear();
        bool cleared = false;
        const std::string path = Ok(FileDialogMode::Save, c.typed, &cleared);
        if (c.saved.empty()) {
            EXPECT_EQ(path, "") << c.typed;
            EXPECT_EQ(LastBox(), EventText(c.message)) << c.typed;
            EXPECT_TRUE(cleared) << c.typed;
        } else {
            EXPECT_EQ(path, (data / c.saved).string()) << c.typed;
            EXPECT_TRUE(t.view.events.empty()) << c.typed;
        }
    }
}

TEST_F(OpenDialogFixture, SaveAsksBeforeItReplacesAFile) {
    WriteTextFile(data / "Vegas.HRL", "[House Rules]\r\n");
    t.view.answers = {false};
    bool cleared = true;
    EXPECT_EQ(Ok(FileDialogMode::Save, "vegas", &cleared), "");
    EXPECT_FALSE(cleared);  // the name stays for the user to change
    EXPECT_EQ(LastBox(),
              EventText("question: Attention | Vegas.HRL already exists.\r\nDo you want to replace it? -> no"));
    // Asked as a warning, whose default answer is No.
    EXPECT_EQ(t.view.questionIcons, std::vector<MessageIcon>{MessageIcon::Warning});

    // Yes: the existing file, under its own name (no second file in another case).
    t.view.answers = {true};
    EXPECT_EQ(Ok(FileDialogMode::Save, "VEGAS.hrl"), (data / "Vegas.HRL").string());
}

TEST_F(OpenDialogFixture, OpenTakesOnlyAFileOfTheList) {
    WriteTextFile(data / "Vegas.HRL", "");
    WriteTextFile(data / "VDL.DAT", "");
    WriteTextFile(t.home.Path() / "Outside.HRL", "");
    EXPECT_EQ(Ok(FileDialogMode::Open, "Vegas.HRL"), (data / "Vegas.HRL").string());
    EXPECT_EQ(Ok(FileDialogMode::Open, " vegas.hrl "), (data / "Vegas.HRL").string());
    EXPECT_EQ(Ok(FileDialogMode::Open, "Vegas"), (data / "Vegas.HRL").string());

    struct Case {
        std::string typed;
        std::string message;
    };
    const Case refused[] = {
        {"", "box: Attention | The file '' does not exist.\r\nPlease select a file from the list."},
        {"Reno.HRL", "box: Attention | The file 'Reno.HRL' does not exist.\r\nPlease select a file from the list."},
        {"VDL.DAT", kExample},
        {"../Outside.HRL", kBadCharacters},
        {(t.home.Path() / "Outside.HRL").string(), kBadCharacters},
        {".HRL", kEnterName},
    };
    for (const auto& c : refused) {
        t.view.events.clear();
        EXPECT_EQ(Ok(FileDialogMode::Open, c.typed), "") << c.typed;
        EXPECT_EQ(LastBox(), EventText(c.message)) << c.typed;
    }
}

TEST_F(OpenDialogFixture, CancelChoosesNothing) {
    FileChooserModel dialog(*t.game, Request(FileDialogMode::Save));
    bool clear = false;
    ASSERT_TRUE(dialog.Ok("Vegas", clear));
    dialog.Cancel();
    EXPECT_EQ(dialog.Filename, "");
}

TEST_F(OpenDialogFixture, DeleteAsksAndRefusesAFileInUse) {
    WriteTextFile(data / "Vegas.HRL", "");
    WriteTextFile(data / "Reno.HRL", "");
    FileRequest request = Request(FileDialogMode::Open);
    request.FilesInUse = {(data / "Reno.HRL").string()};
    FileChooserModel dialog(*t.game, request);

    EXPECT_FALSE(dialog.DeleteFile(""));  // nothing selected
    EXPECT_TRUE(t.view.events.empty());

    EXPECT_FALSE(dialog.DeleteFile("Reno.HRL"));
    EXPECT_EQ(LastBox(), "box: Attention | Reno.HRL is in use and can not be deleted.");
    EXPECT_TRUE(fs::exists(data / "Reno.HRL"));

    t.view.answers = {false};
    EXPECT_FALSE(dialog.DeleteFile("Vegas.HRL"));
    EXPECT_EQ(LastBox(), "question: Attention | Are you sure you want to delete Vegas.HRL? -> no");
    EXPECT_EQ(t.view.questionIcons.back(), MessageIcon::Warning);
    EXPECT_TRUE(fs::exists(data / "Vegas.HRL"));

    t.view.answers = {true};
    EXPECT_TRUE(dialog.DeleteFile("Vegas.HRL"));
    EXPECT_FALSE(fs::exists(data / "Vegas.HRL"));
    dialog.Refresh();
    EXPECT_EQ(dialog.Files(), std::vector<std::string>{"Reno.HRL"});
}

TEST_F(OpenDialogFixture, TheFilesInUseAreTheCurrentFiles) {
    t.st().options.HouseRules = (data / "Vegas.HRL").string();
    t.st().options.BasicStrategy = (data / "Single Deck.VDS").string();
    EXPECT_EQ(FilesInUse(*t.game),
              (std::vector<std::string>{(data / "Vegas.HRL").string(), (data / "Single Deck.VDS").string()}));
}

}  // namespace
}  // namespace vd
