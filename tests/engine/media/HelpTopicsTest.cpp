// The help's topics: every topic id and every name the program's texts send
// the reader to opens its page, and the shipped pages are all there with
// every link and picture they point to.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "engine/media/HelpTopics.h"

namespace vd {
namespace {

const std::filesystem::path kHelp = std::filesystem::path(VERDELLE_SOURCE_DIR) / "data" / "Help";

TEST(HelpTopicsTest, TitlesAndOtherNamesFindTheirPages) {
    struct Case {
        const char* name;
        const char* page;
    };
    for (const Case c : {
             Case{"House Rules", "house-rules.html"},
             Case{"Trip Stake Calculator", "stake-calculator.html"},
             Case{"Stake Calculator", "stake-calculator.html"},
             Case{"Contents", "index.html"},
             // Names match without regard to case; a page's own file name works too.
             Case{"HOUSE RULES", "house-rules.html"},
             Case{"stake calculator", "stake-calculator.html"},
             Case{"card-counting.html", "card-counting.html"},
         }) {
        SCOPED_TRACE(c.name);
        const auto topic = FindHelpTopic(c.name);
        ASSERT_TRUE(topic.has_value());
        EXPECT_EQ(topic->page, c.page);
    }
    EXPECT_FALSE(FindHelpTopic("No Such Topic").has_value());
    EXPECT_FALSE(FindHelpTopic("").has_value());
}

// A page name mistyped in the id table would quietly open the contents: every
// id but the contents' own must reach a page of its own that is shipped.
TEST(HelpTopicsTest, EveryTopicIdOpensAShippedPageOfItsOwn) {
    struct Viewer : HelpViewer {
        std::vector<std::string> shown;
        void ShowHelpTopic(const HelpTopic& topic) override { shown.push_back(topic.page); }
    } viewer;
    std::set<std::string> pages;
    for (int i = 0; i < kHelpTopicIdCount; ++i) {
        const auto id = static_cast<HelpTopicId>(i);
        SCOPED_TRACE(i);
        ShowHelp(viewer, id);
        ASSERT_EQ(viewer.shown.size(), static_cast<size_t>(i) + 1);
        const std::string& page = viewer.shown.back();
        EXPECT_EQ(page, TopicOf(id).page);
        EXPECT_TRUE(std::filesystem::is_regular_file(kHelp / page)) << page;
        EXPECT_EQ(page == "index.html", id == HelpTopicId::Contents) << page;
        EXPECT_TRUE(pages.insert(page).second) << page << " opened by two ids";
    }
}

TEST(HelpTopicsTest, TheHelpFolderIsBesideTheInstalledDefaults) {
    const auto scratch = std::filesystem::temp_directory_path() / "verdelle-help-folder-test";
    std::filesystem::remove_all(scratch);
    std::filesystem::create_directories(scratch / "build" / "Data");
    std::filesystem::create_directories(scratch / "usr" / "bin");
    // A build or unpacked folder holds its own; an installed program reads share/verdelle.
    EXPECT_EQ(HelpFolder(scratch / "build"), scratch / "build" / "Help");
    EXPECT_EQ(HelpFolder(scratch / "usr" / "bin"), scratch / "usr" / "share" / "verdelle" / "Help");
    std::filesystem::remove_all(scratch);
}

std::string ReadPage(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(ShippedHelpTest, EveryTopicHasItsPageUnderItsTitle) {
    std::set<std::string> pages;
    for (const HelpTopic& topic : HelpContents()) {
        SCOPED_TRACE(topic.page);
        EXPECT_TRUE(pages.insert(topic.page).second) << "listed twice";
        ASSERT_TRUE(std::filesystem::is_regular_file(kHelp / topic.page));
        const std::string html = ReadPage(kHelp / topic.page);
        std::string escapedTitle = std::regex_replace(topic.title, std::regex("&"), "&amp;");
        EXPECT_NE(html.find("<title>" + escapedTitle + "</title>"), std::string::npos);
        EXPECT_NE(html.find("<h1>" + escapedTitle + "</h1>"), std::string::npos);
    }
}

TEST(ShippedHelpTest, EveryLinkAndPictureOfAPageIsThere) {
    const std::regex reference(R"re((href|src)="([^"#:]+)(#[^"]*)?")re");
    int checked = 0;
    for (const auto& entry : std::filesystem::directory_iterator(kHelp)) {
        if (entry.path().extension() != ".html") continue;
        SCOPED_TRACE(entry.path().filename().string());
        const std::string html = ReadPage(entry.path());
        for (auto it = std::sregex_iterator(html.begin(), html.end(), reference); it != std::sregex_iterator(); ++it) {
            const std::string target = (*it)[2];
            EXPECT_TRUE(std::filesystem::is_regular_file(kHelp / target)) << target;
            ++checked;
        }
        // A page the contents do not list could never be found by the reader.
        EXPECT_TRUE(HelpTopicOfPage(entry.path().filename().string()).has_value());
    }
    EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace vd
