// The shared routines of theGame: text helpers, rounding, the deck estimate,
// the key filters, and the small routines that work through the view.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "engine/core/CIniManager.h"
#include "engine/core/Game.h"
#include "support/TestGame.h"

namespace vd {
namespace {

TEST(SharedRoutinesTest, RemainingDecksFollowsTheTrueCountTable) {
    struct Case {
        int32_t cards;
        double decks;
    } cases[] = {
        {312, 6.0}, {338, 7.0}, {325, 6.0}, {416, 8.0}, {311, 6.0},              // 6 or more: nearest deck
        {130, 2.5}, {104, 2.0}, {121, 2.0}, {122, 2.5}, {138, 2.5}, {139, 3.0},  // 2 to 6: halves
        {26, 0.5},  {5, 0.25},  {0, 0.25},  {-3, 0.25}, {52, 1.25}, {103, 2.0},  // under 2: quarters
        {39, 0.75}, {47, 1.0},  {18, 0.25}, {19, 0.5},  {32, 0.5},  {33, 0.75},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(RemainingDecks(c.cards), c.decks) << c.cards << " cards";
}

TEST(SharedRoutinesTest, RoundToRoundsHalvesUpAsTheValueReads) {
    struct Case {
        double value;
        int places;
        double rounded;
    } cases[] = {
        {2.345, 2, 2.35}, {-2.5, 0, -2.0},  {2.5, 0, 3.0},          {-2.51, 0, -3.0},
        {1.005, 2, 1.01}, {0.125, 2, 0.13}, {1234.5678, 1, 1234.6}, {0.0, 3, 0.0},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(RoundTo(c.value, c.places), c.rounded) << c.value;
}

TEST(SharedRoutinesTest, RoundHalfEvenGoesToTheEvenNeighbour) {
    EXPECT_EQ(RoundHalfEven(2.5), 2);
    EXPECT_EQ(RoundHalfEven(3.5), 4);
    EXPECT_EQ(RoundHalfEven(-2.5), -2);
    EXPECT_EQ(RoundHalfEven(7.5000001), 8);
    EXPECT_EQ(RoundHalfEven(1e12), 2147483647);
}

TEST(SharedRoutinesTest, FileTitleTakesTheNameBeforeItsFirstDot) {
    struct Case {
        std::string path;
        std::string title;
    } cases[] = {
        {"\\DATA\\Standard.HRL", "Standard"},
        {"/home/ann/verdelle/Data/Standard.HRL", "Standard"},
        {"C:\\Program Files\\Verdelle\\Data\\Single Deck.VDS", "Single Deck"},
        {"Standard.HRL", "Standard"},
        {"\\Standard.HRL", "Standard"},
        {"\\DATA\\NoExtension", ""},
        {"/data.dir/NoExtension", ""},
        {"\\DATA\\my.own.VDS", "my"},
        {std::string("\\DATA\\Vegas.OPT") + '\0', "Vegas"},
        {"\\DATA\\Vegas.OPT   ", "Vegas"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(FileTitle(c.path), c.title) << c.path;
}

TEST(SharedRoutinesTest, SplitTextKeepsEmptyPieces) {
    std::vector<std::string> parts{"untouched"};
    EXPECT_EQ(SplitText("", ",", parts), 0);
    EXPECT_EQ(parts, std::vector<std::string>{"untouched"});

    EXPECT_EQ(SplitText("a,b,", ",", parts), 3);
    EXPECT_EQ(parts, (std::vector<std::string>{"a", "b", ""}));
    EXPECT_EQ(SplitText(",,", ",", parts), 3);
    EXPECT_EQ(SplitText("H|S||D", "||", parts), 2);
    EXPECT_EQ(parts, (std::vector<std::string>{"H|S", "D"}));
    EXPECT_EQ(SplitText("alone", ",", parts), 1);
    EXPECT_EQ(parts, std::vector<std::string>{"alone"});
}

TEST(SharedRoutinesTest, TextHelpers) {
    EXPECT_EQ(ReplaceText("aaaa", "aa", "a"), "aa");  // left to right, no overlap
    EXPECT_EQ(ReplaceText("a-b-c", "-", "--"), "a--b--c");
    EXPECT_EQ(ReplaceText("abc", "", "x"), "abc");
    EXPECT_EQ(TrimAtNul(std::string("abc\0def", 7)), "abc");
    EXPECT_EQ(TrimAtNul("no nul"), "");
    EXPECT_EQ(Trim("  x y \t"), "x y");
    EXPECT_TRUE(EqualsNoCase("Single Deck.VDS", "SINGLE deck.vds"));
    EXPECT_FALSE(EqualsNoCase("abc", "abcd"));
    for (auto [letter, word] : {std::pair{"S", "Stood"},
                                {"D", "Doubled"},
                                {"P", "Split"},
                                {"R", "Surrendered"},
                                {"H", "Hit"},
                                {"X", ""},
                                {"s", ""}})
        EXPECT_EQ(ActionWord(letter), word) << letter;
}

TEST(SharedRoutinesTest, LeadingNumberReadsTheNumberAtTheStart) {
    EXPECT_DOUBLE_EQ(LeadingNumber("  12abc"), 12.0);
    EXPECT_DOUBLE_EQ(LeadingNumber("-3.5 decks"), -3.5);
    EXPECT_DOUBLE_EQ(LeadingNumber("1e3"), 1000.0);
    EXPECT_DOUBLE_EQ(LeadingNumber("2e"), 2.0);
    EXPECT_DOUBLE_EQ(LeadingNumber("abc"), 0.0);
    EXPECT_DOUBLE_EQ(LeadingNumber("."), 0.0);
    EXPECT_DOUBLE_EQ(LeadingNumber(""), 0.0);
}

TEST(SharedRoutinesTest, CapitalizeKeyCapitalizesWordStarts) {
    EXPECT_EQ(CapitalizeKey({"", 0, 0}, U' '), 0u);
    EXPECT_EQ(CapitalizeKey({"", 0, 0}, U'a'), U'A');
    EXPECT_EQ(CapitalizeKey({"ann ", 4, 0}, U'b'), U'B');
    EXPECT_EQ(CapitalizeKey({"ann", 3, 0}, U'b'), U'b');
    EXPECT_EQ(CapitalizeKey({"ann", 0, 3}, U'b'), U'B');
    EXPECT_EQ(CapitalizeKey({"ann", 1, 2}, U'b'), U'b');
    EXPECT_EQ(CapitalizeKey({"", 0, 0}, U'\u00e9'), U'\u00c9');
}

TEST(SharedRoutinesTest, NumericKeyLetsNumbersThrough) {
    const std::string dot = ".";
    EXPECT_EQ(NumericKey(U'7', {"12", 2, 0}, false, dot), U'7');
    EXPECT_EQ(NumericKey(8, {"12", 2, 0}, false, dot), 8u);    // backspace
    EXPECT_EQ(NumericKey(22, {"12", 2, 0}, false, dot), 22u);  // paste
    EXPECT_EQ(NumericKey(U'a', {"12", 2, 0}, false, dot), 0u);
    EXPECT_EQ(NumericKey(U'-', {"12", 0, 0}, false, dot), U'-');
    EXPECT_EQ(NumericKey(U'-', {"12", 1, 0}, false, dot), 0u);
    EXPECT_EQ(NumericKey(U'.', {"12", 2, 0}, false, dot), 0u);
    EXPECT_EQ(NumericKey(U'.', {"12", 2, 0}, true, dot), U'.');
    EXPECT_EQ(NumericKey(U'.', {"1.2", 3, 0}, true, dot), 0u);
    EXPECT_EQ(NumericKey(U',', {"12", 2, 0}, true, ","), U',');
    EXPECT_EQ(NumericKey(U'.', {"12", 2, 0}, true, ","), 0u);
    // At most two decimals, unless everything is selected to be replaced.
    EXPECT_EQ(NumericKey(U'5', {"1.2", 3, 0}, true, dot, 2), U'5');
    EXPECT_EQ(NumericKey(U'5', {"1.25", 4, 0}, true, dot, 2), 0u);
    EXPECT_EQ(NumericKey(U'5', {"1.25", 0, 4}, true, dot, 2), U'5');
}

// A view whose message window reports the box ticked, and what the game's
// state was while it was up.
class TickingView : public test::RecordingTableView {
public:
    bool tick = false;
    GameState* state = nullptr;
    std::vector<bool> showingWhileUp;
    bool ShowMessageWindow(const std::string& text, int number) override {
        RecordingTableView::ShowMessageWindow(text, number);
        if (state) showingWhileUp.push_back(state->MessageShowing);
        return tick;
    }
};

struct ViewGame {
    test::TempFolder home;
    TickingView view;
    test::RecordingCardLibrary cards;
    test::RecordingErrorReporter errors;
    Mt64RandomSource random{1};
    std::unique_ptr<Game> game;
    ViewGame() {
        std::filesystem::create_directories(home.Path() / "Data");
        game = std::make_unique<Game>(Ports{view, cards, errors, random}, ProgramFolder(home.Path()));
        view.state = &game->st;
        game->OpenSettingsStores();
    }
};

TEST(SharedRoutinesTest, ShowMessageShowsTheTextBeforeTheBar) {
    ViewGame g;
    g.game->ShowMessage("   ");
    g.game->ShowMessage("");
    EXPECT_TRUE(g.view.events.empty());

    g.game->ShowMessage("Dealer has Blackjack|ignored part");
    g.game->ShowMessage("Hit on 16|x", /*inPanel=*/true);
    EXPECT_EQ(g.view.events, (std::vector<std::string>{"message: Dealer has Blackjack", "advice: Hit on 16"}));
    EXPECT_EQ(g.view.showingWhileUp, std::vector<bool>{true});
    EXPECT_FALSE(g.game->st.MessageShowing);
}

TEST(SharedRoutinesTest, OptionalMessageRecordsWhetherTheNoticeIsStillWanted) {
    ViewGame g;
    const CIniManager vdl(g.game->Folder().SettingsFile());
    g.game->st.options.Colors = true;
    g.game->st.options.NoCurrentPlayer = true;

    g.view.tick = true;
    g.game->ShowOptionalMessage("256 colours", 2);
    EXPECT_FALSE(g.game->st.options.Colors);
    EXPECT_EQ(vdl.GetSetting("Messages", "Colors"), "False");
    EXPECT_TRUE(g.view.Has("message: 256 colours"));
    EXPECT_TRUE(g.view.Has("message option: 2"));

    g.view.tick = false;
    g.game->ShowOptionalMessage("No player", 5);
    EXPECT_TRUE(g.game->st.options.NoCurrentPlayer);
    EXPECT_EQ(vdl.GetSetting("Messages", "NoCurrentPlayer"), "True");
    EXPECT_TRUE(g.errors.reports.empty());
}

TEST(SharedRoutinesTest, TotalsWithoutHandsAndWhileDrillsAreOpen) {
    test::TestGame g;
    g.st().round.CurrentHand = 0;
    g.game->UpdateTotals();
    g.game->UpdateTotals(/*hide=*/true);
    EXPECT_EQ(g.view.events,
              (std::vector<std::string>{"totals: Player:  | Dealer: ", "totals: Player:  | Dealer:  - "}));

    g.view.events.clear();
    g.st().DrillsOpen = true;
    g.game->UpdateTotals();
    EXPECT_TRUE(g.view.events.empty());
}

TEST(SharedRoutinesTest, MoneySoundsAndPauses) {
    test::TestGame g;
    g.st().options.CurrencySymbol = "$";
    EXPECT_EQ(g.game->CurrencyText(25), "$25");
    EXPECT_EQ(g.game->CurrencyText(-5), "-$5");
    EXPECT_EQ(g.game->CurrencyText(INT32_MIN), "-$2147483648");

    g.st().table.Sounds = 0;
    g.game->PlaySoundIfOn("\\setcard.wav");
    g.st().table.Sounds = 1;
    g.game->PlaySoundIfOn("\\chips.wav");
    g.game->PauseFor(0);
    g.game->PauseFor(-5);
    g.game->PauseFor(250);
    EXPECT_EQ(g.view.events, (std::vector<std::string>{"sound: \\chips.wav", "pause: 250"}));
}

TEST(SharedRoutinesTest, LocaleFormatsFallBackForTheCLocale) {
    const char* saved = std::getenv("LC_ALL");
    const std::optional<std::string> previous = saved ? std::optional<std::string>(saved) : std::nullopt;
    ::setenv("LC_ALL", "C", 1);
    test::TestGame g;
    g.game->ReadLocaleFormats();
    EXPECT_EQ(g.st().options.CurrencySymbol, "$");
    EXPECT_EQ(g.st().options.DecimalSeparator, ".");
    if (previous)
        ::setenv("LC_ALL", previous->c_str(), 1);
    else
        ::unsetenv("LC_ALL");
}

}  // namespace
}  // namespace vd
