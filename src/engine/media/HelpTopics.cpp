#include "engine/media/HelpTopics.h"

#include "engine/core/ProgramFolder.h"
#include "engine/core/TextHelpers.h"

namespace vd {

namespace {

// The names a page answers to besides its title: the other names the
// program's texts use for it.
struct TopicNames {
    std::string_view page;
    std::vector<std::string_view> names;
};

const std::vector<TopicNames>& OtherNames() {
    static const std::vector<TopicNames> names = {
        {"index.html", {"Contents", "Help"}},
        {"table.html", {"Table", "Table Window"}},
        {"table-keys.html", {"Keys", "Hot Keys"}},
        {"house-rules.html", {"Player Advantage", "Advantage"}},
        {"game-options.html", {"Options"}},
        {"play-sets.html", {"Play Set"}},
        {"file-chooser.html", {"Open", "Save"}},
        {"basic-strategies.html", {"Basic Strategy", "Strategy Editor"}},
        {"strategy-drills.html", {"Drills"}},
        {"error-logging.html", {"Error Log"}},
        {"counting-systems.html", {"Counting System"}},
        {"flash-cards.html", {"Count-Down", "Count Down"}},
        {"index-plays.html", {"Index Plays", "Index Drills"}},
        {"bank.html", {"Bank", "Players", "Bank/Player Statistics"}},
        {"player.html", {"Player"}},
        {"stake-calculator.html", {"Stake Calculator", "Play Stake Calculator"}},
        {"simulator.html", {"Simulator", "verdelle-sim"}},
        {"about.html", {"About"}},
        {"message-window.html", {"Messages"}},
        {"color-picker.html", {"Screen Colors"}},
    };
    return names;
}

// The page each id opens. The switch names every id, so the compiler tells
// of one left out.
std::string_view PageOf(HelpTopicId id) {
    switch (id) {
        case HelpTopicId::Contents:
            return "index.html";
        case HelpTopicId::Table:
            return "table.html";
        case HelpTopicId::HouseRules:
            return "house-rules.html";
        case HelpTopicId::GameOptions:
            return "game-options.html";
        case HelpTopicId::PlaySets:
            return "play-sets.html";
        case HelpTopicId::FileChooser:
            return "file-chooser.html";
        case HelpTopicId::BasicStrategies:
            return "basic-strategies.html";
        case HelpTopicId::StrategyDrills:
            return "strategy-drills.html";
        case HelpTopicId::ErrorLogging:
            return "error-logging.html";
        case HelpTopicId::CountingSystems:
            return "counting-systems.html";
        case HelpTopicId::FlashCards:
            return "flash-cards.html";
        case HelpTopicId::IndexPlays:
            return "index-plays.html";
        case HelpTopicId::Bank:
            return "bank.html";
        case HelpTopicId::Player:
            return "player.html";
        case HelpTopicId::StakeCalculator:
            return "stake-calculator.html";
        case HelpTopicId::Simulator:
            return "simulator.html";
        case HelpTopicId::About:
            return "about.html";
        case HelpTopicId::MessageWindow:
            return "message-window.html";
        case HelpTopicId::ColorPicker:
            return "color-picker.html";
    }
    return "index.html";
}

}  // namespace

const std::vector<HelpTopic>& HelpContents() {
    static const std::vector<HelpTopic> contents = {
        {"index.html", "Verdelle Help"},
        {"getting-started.html", "Getting Started"},
        {"table.html", "The Table"},
        {"table-keys.html", "Keys and the Mouse at the Table"},
        {"blackjack-rules.html", "The Rules of Blackjack"},
        {"house-rules.html", "House Rules"},
        {"game-options.html", "Game Options"},
        {"play-sets.html", "Play Sets"},
        {"file-chooser.html", "Opening and Saving Files"},
        {"basic-strategies.html", "Basic Strategies"},
        {"training-mode.html", "Training Mode and the Play Advisor"},
        {"strategy-drills.html", "Strategy Drills"},
        {"error-logging.html", "Error Logging"},
        {"card-counting.html", "Card Counting"},
        {"counting-systems.html", "Counting Systems"},
        {"flash-cards.html", "Flash Cards and Count-Down"},
        {"index-plays.html", "Index Plays and Index Drills"},
        {"bank.html", "Bank & Players"},
        {"player.html", "The Player Dialog"},
        {"player-file.html", "The Player File and Its Statistics"},
        {"stake-calculator.html", "Trip Stake Calculator"},
        {"simulator.html", "The Simulator"},
        {"message-window.html", "The Message Window"},
        {"color-picker.html", "Choose a Color"},
        {"about.html", "About Verdelle"},
    };
    return contents;
}

std::optional<HelpTopic> HelpTopicOfPage(std::string_view page) {
    for (const HelpTopic& topic : HelpContents())
        if (EqualsNoCase(topic.page, page)) return topic;
    return std::nullopt;
}

std::optional<HelpTopic> FindHelpTopic(std::string_view name) {
    for (const HelpTopic& topic : HelpContents())
        if (EqualsNoCase(topic.title, name)) return topic;
    for (const TopicNames& entry : OtherNames())
        for (std::string_view other : entry.names)
            if (EqualsNoCase(other, name)) return HelpTopicOfPage(entry.page);
    return HelpTopicOfPage(name);
}

std::filesystem::path HelpFolder(const std::filesystem::path& executableDir) {
    return ProgramFolder::InstalledDefaults(executableDir) / "Help";
}

HelpTopic TopicOf(HelpTopicId id) {
    const std::optional<HelpTopic> topic = HelpTopicOfPage(PageOf(id));
    return topic ? *topic : HelpContents().front();
}

void ShowHelp(HelpViewer& viewer, HelpTopicId id) { viewer.ShowHelpTopic(TopicOf(id)); }

}  // namespace vd
