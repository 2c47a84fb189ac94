// The music routines over a recording MIDI device: a new game starts the
// music, the loop timer plays the next track at the end of each, random
// order plays every track once, and stopping closes the device.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/media/FakeMedia.h"
#include "engine/media/GameMedia.h"
#include "engine/table/Table.h"
#include "support/TableScenario.h"

namespace vd {
namespace {

using test::FakeLoopTimer;
using test::FakeMusic;

class MusicPlayerTest : public ::testing::Test {
protected:
    test::TableScenario t;
    FakeMusic device;
    FakeLoopTimer timer;
    MusicPlayer& music = t.game.media().music();

    void SetUp() override {
        for (const char* name : {"Echoes.mid", "Green Felt.mid", "High Roller.mid"})
            test::WriteTextFile(t.tg.home.Path() / "Sounds" / name, "MThd");
        t.st.table.MusicTracks.clear();
        t.st.table.MusicFile = (t.tg.home.Path() / "Sounds" / "Echoes.mid").string();
        music.SetRandomSource(std::make_unique<Mt64RandomSource>(7));
        t.game.media().Attach(nullptr, &device, &timer);
    }
    // The open track comes to its end: the device's position reaches `past`
    // ticks beyond its length, and the loop timer ticks.
    void EndTrack(int64_t past = 0) {
        device.position = device.length + past;
        music.MidiLoopTick();
    }
};

TEST_F(MusicPlayerTest, NewGameStartsTheMusicOnlyWhenMusicIsOn) {
    struct Case {
        int16_t music, randomize;
        bool plays, randomTrack;
    };
    for (const Case c :
         {Case{1, 0, true, false}, Case{1, 1, true, true}, Case{0, 0, false, false}, Case{0, 1, false, false}}) {
        SCOPED_TRACE(testing::Message() << "Music " << c.music << ", RandomizeTracks " << c.randomize);
        device.Close();
        device.commands.clear();
        timer.running = false;
        t.st.table.Music = c.music;
        t.st.table.RandomizeTracks = c.randomize;
        t.st.round.HandInProgress = false;
        t.table.NewGame();
        EXPECT_EQ(device.playing, c.plays);
        EXPECT_EQ(timer.running, c.plays);
        if (c.plays && !c.randomTrack) {
            EXPECT_EQ(device.openTrack, "Echoes.mid");
        }
        if (c.plays) {
            // Whatever was open stops and closes before the track opens.
            const std::vector<std::string> head(device.commands.begin(), device.commands.begin() + 2);
            EXPECT_EQ(head, (std::vector<std::string>{"stop", "close"}));
        }
    }
}

TEST_F(MusicPlayerTest, RandomOrderPlaysEveryTrackOnceBeforeAnyRepeats) {
    t.st.table.RandomizeTracks = 1;
    music.StartMusic();
    EndTrack();
    EndTrack();
    const auto firstRound = device.Opened();
    ASSERT_EQ(firstRound.size(), 3u);
    EXPECT_EQ(std::set<std::string>(firstRound.begin(), firstRound.end()),
              (std::set<std::string>{"Echoes.mid", "Green Felt.mid", "High Roller.mid"}));
    EXPECT_TRUE(t.st.table.MusicTracks.empty());
    // The fourth pick fills the list again from the Sounds folder.
    EndTrack();
    EXPECT_EQ(device.Opened().size(), 4u);
    EXPECT_EQ(t.st.table.MusicTracks.size(), 2u);
    EXPECT_TRUE(device.playing);
}

// A synthesiser counts the position in ticks and can step past the last one
// without ever equalling the length: the track has ended all the same.
TEST_F(MusicPlayerTest, TheTrackEndsWhenThePositionReachesOrPassesTheLength) {
    struct Case {
        int64_t length, position;
        bool nextTrack;
    };
    for (const Case c : {Case{1000, 999, false}, Case{1000, 1000, true}, Case{1000, 1003, true}, Case{7, 9, true},
                         Case{0, 0, false}, Case{0, 5, false}}) {
        SCOPED_TRACE(testing::Message() << "position " << c.position << " of " << c.length);
        t.st.table.RandomizeTracks = 0;
        music.PlayMusic(t.st.table.MusicFile);
        device.commands.clear();
        device.length = c.length;
        device.position = c.position;
        music.MidiLoopTick();
        EXPECT_EQ(device.Opened().size(), c.nextTrack ? 1u : 0u);
    }
}

TEST_F(MusicPlayerTest, WithoutRandomOrderTheChosenTrackRepeatsFromItsStart) {
    t.st.table.RandomizeTracks = 0;
    t.st.table.MusicFile = (t.tg.home.Path() / "Sounds" / "High Roller.mid").string();
    music.StartMusic();
    EndTrack(2);
    EndTrack(0);
    EXPECT_EQ(device.Opened(), (std::vector<std::string>(3, "High Roller.mid")));
    EXPECT_EQ(device.position, 0);
    EXPECT_TRUE(device.playing);
}

TEST_F(MusicPlayerTest, ATrackThatCannotOpenLeavesTheMusicSilentAndStaysOnTheList) {
    device.unopenable = {"Echoes.mid", "Green Felt.mid", "High Roller.mid"};
    t.st.table.RandomizeTracks = 1;
    music.StartMusic();
    EXPECT_FALSE(device.playing);
    EXPECT_EQ(t.st.table.MusicTracks.size(), 3u);
    // The loop timer runs on, finds nothing open and does nothing.
    EXPECT_TRUE(timer.running);
    device.commands.clear();
    music.MidiLoopTick();
    EXPECT_TRUE(device.commands.empty());
}

TEST_F(MusicPlayerTest, StopMusicStopsTheLoopTimerAndClosesTheTrack) {
    t.st.table.RandomizeTracks = 1;
    music.StartMusic();
    device.commands.clear();
    music.StopMusic();
    EXPECT_FALSE(timer.running);
    EXPECT_EQ(device.commands, (std::vector<std::string>{"stop", "close"}));
    EXPECT_EQ(device.Length(), 0);
}

TEST_F(MusicPlayerTest, AnEmptySoundsFolderPlaysNothing) {
    std::filesystem::remove_all(t.tg.home.Path() / "Sounds");
    t.st.table.RandomizeTracks = 1;
    music.StartMusic();
    EXPECT_TRUE(device.Opened().empty());
    EXPECT_FALSE(device.playing);
}

// The console and the tests have no MIDI device: music never touches the
// game's random source, so seeded sessions deal the same cards with music on.
TEST_F(MusicPlayerTest, WithoutADeviceNothingHappens) {
    t.game.media().Attach(nullptr, nullptr, nullptr);
    t.st.table.RandomizeTracks = 1;
    music.StartMusic();
    music.MidiLoopTick();
    music.StopMusic();
    EXPECT_TRUE(device.commands.empty());
    EXPECT_TRUE(t.st.table.MusicTracks.empty());
}

}  // namespace
}  // namespace vd
