// The game options dialog's music and volume reach the game's own media: the
// music check box starts and stops the music player and its loop timer, the
// slider moves the level the sounds and the music play at.
#include <gtest/gtest.h>

#include "engine/media/FakeMedia.h"
#include "engine/media/GameMedia.h"
#include "engine/rules/GameOptionsEditor.h"
#include "engine/session/GameOptionsMedia.h"
#include "support/ScriptedFileChooser.h"
#include "support/TestGame.h"

namespace vd {
namespace {

struct GameOptionsMediaTest : ::testing::Test {
    test::TestGame g;
    test::FakeSound sound;
    test::FakeMusic music;
    test::FakeLoopTimer timer;
    test::ScriptedFileChooser chooser{*g.game};
    GameOptionsMedia media{g.game->media()};
    GameOptionsEditor editor{*g.game, chooser, media};

    void SetUp() override {
        g.game->OpenSettingsStores();
        for (const char* name : {"Echoes.mid", "Green Felt.mid", "High Roller.mid"})
            test::WriteTextFile(g.home.Path() / "Sounds" / name, "MThd");
        g.st().table.MusicTracks.clear();
        g.game->media().Attach(&sound, &music, &timer);
        editor.LoadValues();
    }
};

TEST_F(GameOptionsMediaTest, MusicOnPlaysTheTrackShownOrARandomOneAndOffStopsIt) {
    g.st().table.RandomizeTracks = 1;  // the stored option; the dialog's box decides
    editor.SetMusic(true, "Green Felt", false);
    EXPECT_EQ(music.openTrack, "Green Felt.mid");
    EXPECT_TRUE(music.playing);
    EXPECT_TRUE(timer.running);

    editor.SetMusic(false, "Green Felt", false);
    EXPECT_FALSE(music.playing);
    EXPECT_FALSE(timer.running);

    editor.SetMusic(true, "Echoes", true);
    EXPECT_TRUE(music.playing);
    EXPECT_TRUE(timer.running);
    EXPECT_EQ(music.Opened().size(), 2u);  // Green Felt, then a track at random
}

TEST_F(GameOptionsMediaTest, TheSliderSetsTheLevelOfSoundsAndMusic) {
    int32_t low = -1, high = -1;
    editor.VolumeRange(low, high);
    EXPECT_EQ(low, 0);
    EXPECT_EQ(high, 100);
    editor.SetVolume(50);
    EXPECT_EQ(media.ReadVolume(), 50);
    EXPECT_DOUBLE_EQ(sound.volume, 0.125);  // half way is an eighth of the amplitude
    EXPECT_DOUBLE_EQ(music.volume, 0.125);
    EXPECT_EQ(editor.LoadValues().Volume, 50);  // the dialog opened again shows it
}

}  // namespace
}  // namespace vd
