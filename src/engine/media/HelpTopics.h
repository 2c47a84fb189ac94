#pragma once
// The help's topics: the pages of the help folder in the order of the
// contents, and the names each page answers to. A window asks for its help by
// a HelpTopicId, so that renaming a window cannot lose its page; texts of the
// program send the reader to a topic by its title ("see House Rules in
// Help"), and some topics are known by a shorter name as well ("Stake
// Calculator"). Names match without regard to case.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vd {

struct HelpTopic {
    std::string page;   // file name in the help folder ("house-rules.html")
    std::string title;  // as the contents list shows it ("House Rules")
};

// Every topic, in the order of the contents; the first is the contents page.
const std::vector<HelpTopic>& HelpContents();

// The topics the program's windows and menus open. A window without a page
// of its own opens the contents.
enum class HelpTopicId {
    Contents,
    Table,
    HouseRules,
    GameOptions,
    PlaySets,
    FileChooser,
    BasicStrategies,
    StrategyDrills,
    ErrorLogging,
    CountingSystems,
    FlashCards,
    IndexPlays,
    Bank,
    Player,
    StakeCalculator,
    Simulator,
    About,
    MessageWindow,
    ColorPicker,  // keep last: kHelpTopicIdCount counts up to it
};
inline constexpr int kHelpTopicIdCount = static_cast<int>(HelpTopicId::ColorPicker) + 1;

// The topic an id opens.
HelpTopic TopicOf(HelpTopicId id);

// The topic a window name, a topic title or another name of a topic names.
std::optional<HelpTopic> FindHelpTopic(std::string_view name);

// The topic a page of the help folder holds ("house-rules.html"), for the
// pages a reader reaches by a link.
std::optional<HelpTopic> HelpTopicOfPage(std::string_view page);

// The help folder: the pages belong to the installation, not to the user's
// program folder, so a new version's help is read at once. It is the Help
// folder beside the installed defaults (a build folder, or share/verdelle).
std::filesystem::path HelpFolder(const std::filesystem::path& executableDir);

// What shows a help page on the screen.
class HelpViewer {
public:
    virtual ~HelpViewer() = default;
    virtual void ShowHelpTopic(const HelpTopic& topic) = 0;
};

// Opens the help on the topic.
void ShowHelp(HelpViewer& viewer, HelpTopicId id);

}  // namespace vd
