#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/CIniManager.h"
#include "engine/core/RuleCodes.h"
#include "engine/rules/GameOptionsEditor.h"
#include "engine/rules/OptionsMedia.h"
#include "support/ScriptedFileChooser.h"
#include "support/TestGame.h"

namespace vd {
namespace {

namespace fs = std::filesystem;
using test::TestGame;
using test::WriteTextFile;
using Box = GameOptionsEditor::Box;

// Records what the dialog asks of the music and the volume.
struct RecordingMedia : OptionsMedia {
    std::vector<std::string> calls;
    void StopMusic() override { calls.push_back("stop"); }
    void StartMusic(const std::string& file, bool randomize) override {
        calls.push_back("start " + fs::path(file).filename().string() + (randomize ? " random" : ""));
    }
    bool FindVolumeRange(int32_t& minimum, int32_t& maximum) override {
        minimum = 0;
        maximum = 65535;
        return true;
    }
    int32_t ReadVolume() override { return 300; }
    void SetVolume(int32_t value) override { calls.push_back("volume " + std::to_string(value)); }
};

struct GameOptionsFixture : ::testing::Test {
    TestGame t;
    GameState& st = t.st();
    fs::path data = t.home.Path() / "Data";
    test::ScriptedFileChooser chooser{*t.game};
    RecordingMedia media;
    GameOptionsEditor editor{*t.game, chooser, media};

    GameOptionsFixture() { t.game->OpenSettingsStores(); }
    std::string Stored(const fs::path& file, const char* key) const {
        return CIniManager(file).GetSetting("Options", key);
    }
    std::string LastBox() const { return t.view.Last("box: Attention | "); }
};

TEST_F(GameOptionsFixture, DeckCountsAndLimitsOfAFileAreMappedOrTakeTheirDefaults) {
    WriteTextFile(data / "Odd.OPT", "[Options]\r\nNumDecks=7\r\nTableMax=250000\r\nDealSpeed=normal\r\n");
    st.options.GameOptions = (data / "Odd.OPT").string();
    GameOptionControls controls = editor.LoadValues();
    EXPECT_EQ(controls.NumDecks, "6");
    EXPECT_EQ(controls.TableMax, "100000");
    EXPECT_EQ(controls.DealSpeed, "Normal");
    EXPECT_EQ(controls.Volume, 300);
    EXPECT_TRUE(t.errors.reports.empty());
    ASSERT_TRUE(editor.Ok(controls).close);
    EXPECT_EQ(Stored(data / "Odd.OPT", "NumDecks"), "6");
    EXPECT_EQ(Stored(data / "Odd.OPT", "DealSpeed"), "Normal");

    // A count no shoe has, or a minimum below $1, takes the default and is reported.
    WriteTextFile(data / "Odd.OPT", "[Options]\r\nNumDecks=1000\r\nTableMin=-5\r\n");
    controls = editor.LoadValues();
    EXPECT_EQ(controls.NumDecks, "1");
    EXPECT_EQ(st.table.TableMin, 5);
    EXPECT_EQ(t.errors.reports.size(), 2u);
}

TEST_F(GameOptionsFixture, OkChecksTheLimitsInOrder) {
    struct Case {
        const char *min, *max, *increment;
        std::string message;  // empty: accepted
        Box focus;
    };
    const Case cases[] = {
        {"", "100", "5", "Please enter a value for the Table Minimum.", Box::TableMin},
        {"0", "100", "5", "Please enter a value for the Table Minimum.", Box::TableMin},
        {"-5", "100", "5", "Please enter a value for the Table Minimum.", Box::TableMin},
        {"5", "0", "5", "Please enter a value for the Table Maximum.", Box::TableMax},
        {"10", "5", "5", "The Table Maximum can't be less than the Table Minimum.", Box::TableMax},
        {"5", "100", "0", "Bet Increments must be between $1 and $1000", Box::BetIncrement},
        {"5", "100", "1001", "Bet Increments must be between $1 and $1000", Box::BetIncrement},
        {"10", "10", "1", "", Box::None},
        {"1", "100000", "1000", "", Box::None},
    };
    for (const auto& c : cases) {
        GameOptionControls controls = editor.LoadValues();
        controls.TableMin = c.min, controls.TableMax = c.max, controls.BetIncrement = c.increment;
        t.view.events.clear();
        const auto result = editor.Ok(controls);
        EXPECT_EQ(result.close, c.message.empty()) << c.min << " " << c.max << " " << c.increment;
        EXPECT_EQ(result.focus, c.focus) << c.min << " " << c.max << " " << c.increment;
        if (!c.message.empty()) {
            EXPECT_EQ(LastBox(), c.message);
        }
        if (c.focus == Box::BetIncrement) {
            EXPECT_EQ(controls.BetIncrement, "");
        }
    }
    EXPECT_EQ(st.table.TableMin, 1);
    EXPECT_EQ(st.table.BetIncrement, 1000);
}

TEST_F(GameOptionsFixture, AMaximumAboveTheLimitIsLoweredAndWaitsForAnotherOk) {
    GameOptionControls controls = editor.LoadValues();
    controls.TableMax = "250000";
    const auto first = editor.Ok(controls);
    EXPECT_FALSE(first.close);
    EXPECT_EQ(LastBox(), "The Table Maximum can't be more than $100,000.\\nThis was changed to $100,000.");
    EXPECT_EQ(controls.TableMax, "100000");
    EXPECT_TRUE(editor.Ok(controls).close);
    EXPECT_EQ(st.table.TableMax, 100000);
}

TEST_F(GameOptionsFixture, SavingWritesTheTrackAndTheSpeedsPauses) {
    GameOptionControls controls = editor.LoadValues();
    controls.MusicTrack = "Echoes";
    controls.DealSpeed = "Slow";
    ASSERT_TRUE(editor.Ok(controls).close);
    EXPECT_EQ(Stored(data / "VDL.DAT", "MusicFile"), "\\Sounds\\Echoes.mid");
    EXPECT_EQ(st.table.LongPause, 2000);
    controls.MusicTrack = GameOptionsEditor::NoTrack();
    ASSERT_TRUE(editor.Ok(controls).close);
    EXPECT_EQ(Stored(data / "VDL.DAT", "MusicFile"), "");
}

TEST_F(GameOptionsFixture, SaveAsRecordsTheNewFileSoThatTheNextStartLoadsIt) {
    GameOptionControls controls = editor.LoadValues();
    controls.NumDecks = "8";
    chooser.Type("Shoe");
    editor.SaveGameOptions(controls);
    EXPECT_EQ(editor.NameCaption(), "Name: Shoe");
    EXPECT_EQ(Stored(data / "Shoe.OPT", "NumDecks"), "8");
    EXPECT_EQ(Stored(data / "VDL.DAT", "GameOptions"), "\\DATA\\Shoe.OPT");

    // The next start.
    TestGame next;
    fs::copy(data, next.home.Path() / "Data", fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    next.game->OpenSettingsStores();
    next.game->LoadRulesAndOptions();
    EXPECT_EQ(next.st().table.NumDecks, 8);
}

TEST_F(GameOptionsFixture, ACancelledOpenOrSaveAsKeepsTheCurrentFile) {
    WriteTextFile(data / "Shoe.OPT", "[Options]\r\nNumDecks=6\r\n");
    st.options.GameOptions = (data / "Shoe.OPT").string();
    GameOptionControls controls = editor.LoadValues();
    chooser.Cancel();
    EXPECT_FALSE(editor.OpenGameOptions(controls));
    chooser.Cancel();
    editor.SaveGameOptions(controls);
    EXPECT_EQ(st.options.GameOptions, (data / "Shoe.OPT").string());
    controls.TableMin = "25";
    ASSERT_TRUE(editor.Ok(controls).close);
    EXPECT_EQ(Stored(data / "Shoe.OPT", "TableMin"), "25");
    EXPECT_EQ(Stored(data / "VDL.DAT", "TableMin"), "");
}

TEST_F(GameOptionsFixture, TheCardBackMusicAndVolumeActAtOnce) {
    editor.LoadValues();
    editor.ChooseDeckBack(3);
    EXPECT_EQ(st.table.DeckBack, 3);
    EXPECT_EQ(t.cards.calls.back(), "back 3");
    editor.SetMusic(false, "Echoes", false);
    editor.SetMusic(true, "Echoes", true);
    editor.SetVolume(6553);
    EXPECT_EQ(media.calls, (std::vector<std::string>{"stop", "start Echoes.mid random", "volume 6553"}));
    int32_t low = 0, high = 0;
    editor.VolumeRange(low, high);
    EXPECT_EQ(high, 65535);
}

TEST_F(GameOptionsFixture, CancelPutsBackWhatActedAtOnce) {
    WriteTextFile(data / "Quiet.OPT", "[Options]\r\nMusic=0\r\n");
    st.options.GameOptions = (data / "Quiet.OPT").string();
    editor.LoadValues();
    ASSERT_EQ(st.table.Music, Switch::Off);
    const int16_t back = st.table.DeckBack;
    const std::string musicFile = st.table.MusicFile;
    editor.ChooseDeckBack(back == 3 ? 4 : 3);
    editor.SetMusic(true, "Echoes", false);
    editor.SetVolume(6553);
    media.calls.clear();
    t.cards.calls.clear();
    ASSERT_TRUE(editor.Cancel());
    EXPECT_EQ(st.table.DeckBack, back);
    EXPECT_EQ(t.cards.calls, (std::vector<std::string>{"back " + std::to_string(back)}));
    EXPECT_EQ(st.table.MusicFile, musicFile);
    // The music was off when the dialog opened; the volume was 300.
    EXPECT_EQ(media.calls, (std::vector<std::string>{"stop", "volume 300"}));
    // Nothing was written.
    EXPECT_EQ(Stored(data / "Quiet.OPT", "DeckBack"), "");
}

TEST_F(GameOptionsFixture, CancelAfterNothingChangedTouchesNoMedia) {
    editor.LoadValues();
    const size_t cardCalls = t.cards.calls.size();
    ASSERT_TRUE(editor.Cancel());
    EXPECT_TRUE(media.calls.empty());
    EXPECT_EQ(t.cards.calls.size(), cardCalls);
}

TEST_F(GameOptionsFixture, TextBoxesTakeDigitsOnly) {
    EXPECT_TRUE(GameOptionsEditor::BoxAccepts(Box::TableMin, "9999"));
    EXPECT_FALSE(GameOptionsEditor::BoxAccepts(Box::TableMin, "10000"));
    EXPECT_FALSE(GameOptionsEditor::BoxAccepts(Box::TableMin, "-5"));
    EXPECT_TRUE(GameOptionsEditor::BoxAccepts(Box::TableMax, "100000"));
    EXPECT_FALSE(GameOptionsEditor::BoxAccepts(Box::BetIncrement, "+5"));
}

TEST_F(GameOptionsFixture, TheTrackListHoldsNoneAndTheMusicFiles) {
    WriteTextFile(t.home.Path() / "Sounds" / "Zebra.mid", "MThd");
    WriteTextFile(t.home.Path() / "Sounds" / "echoes.MID", "MThd");
    WriteTextFile(t.home.Path() / "Sounds" / ".hidden.mid", "MThd");
    EXPECT_EQ(editor.MusicTracks(), (std::vector<std::string>{"None", "echoes", "Zebra"}));
}

}  // namespace
}  // namespace vd
