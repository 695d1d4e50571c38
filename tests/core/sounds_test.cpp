// Sound rules on the simulated audio device: volumes, loops, max_count on marks, the channel pool,
// the music watchdog and mute.
#include "core/sounds.hpp"

#include "platform/AudioSimulated.hpp"
#include "support/Game_fixture.hpp"

#include <gtest/gtest.h>

namespace {

using testing_support::GameFixture;
using testing_support::GameOptions;
using testing_support::TestResources;

// An argument left out stays an empty optional, which is different from passing 0: a test that
// names only a volume says nothing about loops or the limit.
game::SoundOptions opts(std::optional<double> volume, std::optional<int> loops = {},
                        std::optional<int> max_count = {}) {
    game::SoundOptions o;
    o.volume = volume;
    o.loops = loops;
    o.max_count = max_count;
    return o;
}
game::SoundOptions at_most(int n) {
    return opts({}, {}, n);
}

// Each test gets a fresh game on the simulated device. The resource folder is declared before the
// game, so it is destroyed after it and outlives everything that may read from it. The backend
// pointer is borrowed from the game's audio object and is valid only as long as the game is.
struct Sounds : ::testing::Test {
    TestResources res;
    std::unique_ptr<GameFixture> game;
    platform::SimulatedAudioBackend* sim = nullptr;

    void SetUp() override {
        // The files must exist before the game is built with this folder as its resource
        // directory. "nosuch" is deliberately not among them.
        res.add_sound("sounds/moep.mp3", 200);
        res.add_sound("sounds/laser1.mp3", 500);
        res.add_sound("sounds/song.mp3", 60000, true);
        res.add_sound("sounds/other.mp3", 60000, true);
        GameOptions o;
        o.resource_dir = res.path();
        game = std::make_unique<GameFixture>(o);
        // The cast yields null for any other backend. The fatal assertion then ends SetUp, and
        // googletest skips the test body, so no test dereferences a null pointer.
        sim = dynamic_cast<platform::SimulatedAudioBackend*>(&g().sound.audio->backend());
        ASSERT_NE(sim, nullptr);
    }
    game::Game& g() { return game->g(); }
};

// Channels 1 and 2 are held back from effects and start at full volume. Effects use 3 to 32, which
// start at 0.7, the base that a sound's own volume factor multiplies.
TEST_F(Sounds, ChannelsAreReservedAndVolumesSetAtLoad) {
    EXPECT_EQ(g().sound.audio->reserved(), 2);
    EXPECT_DOUBLE_EQ(g().sound.audio->volume(1), 1);
    EXPECT_DOUBLE_EQ(g().sound.audio->volume(2), 1);
    EXPECT_DOUBLE_EQ(g().sound.audio->volume(3), 0.7);
    EXPECT_DOUBLE_EQ(g().sound.audio->volume(32), 0.7);
}

// The device volume is the effect base times the factor: 0.7 * 0.5 = 0.35. The channel is also
// marked with the sound's name, and these marks are what max_count is later checked against.
TEST_F(Sounds, PlayTakesTheFirstFreeEffectChannelWithVolumeAndLoops) {
    auto ch = game::play_sound(g(), "laser1", opts(0.5, 2));
    ASSERT_EQ(ch, 3);
    EXPECT_DOUBLE_EQ(g().sound.audio->volume(3), 0.35);
    EXPECT_EQ(g().sound.channels_used_by[3], "laser1");
    ASSERT_FALSE(sim->played().empty());
    EXPECT_EQ(sim->played().back().loops, 2);
    EXPECT_EQ(sim->played().back().path, "sounds/laser1.mp3");

    // Channel 3 is still playing, so the search moves on to 4. Without options the factor is 1 and
    // the base of 0.7 remains.
    EXPECT_EQ(game::play_sound(g(), "laser1"), 4);
    EXPECT_DOUBLE_EQ(g().sound.audio->volume(4), 0.7);
    // A factor above 1 is capped at full volume.
    auto loud = game::play_sound(g(), "laser1", opts(3));
    // The returned optional has to hold a channel before it is dereferenced below. Uncapped, the
    // volume would be 0.7 * 3 = 2.1.
    ASSERT_TRUE(loud);
    EXPECT_DOUBLE_EQ(g().sound.audio->volume(*loud), 1);
}

// The limit is compared with the number of channels marked with the name, not with the copies
// still audible. The order of stop, play, update and play is what shows the difference.
TEST_F(Sounds, MaxCountCountsMarksUntilTheWatchdogClearsThem) {
    ASSERT_TRUE(game::play_sound(g(), "moep", at_most(1)));
    EXPECT_FALSE(game::play_sound(g(), "moep", at_most(1)));
    // Without a limit the same name plays again.
    EXPECT_TRUE(game::play_sound(g(), "moep"));

    // The copies stopped, but their marks stay until the watchdog finds the channels idle.
    g().sound.audio->stop(3);
    g().sound.audio->stop(4);
    // Both stopped channels still carry "moep", so the count is 2 and a limit of 2 refuses the
    // call although nothing is playing.
    EXPECT_FALSE(game::play_sound(g(), "moep", at_most(2)));
    game::sound_update(g());
    EXPECT_EQ(g().sound.channels_used_by[3], "");
    // With the marks gone the count is 0, so even a limit of 1 lets the sound through, on the
    // first free channel again.
    EXPECT_EQ(game::play_sound(g(), "moep", at_most(1)), 3);
}

TEST_F(Sounds, AFullPoolDropsTheEffectAndChangesNothing) {
    // Endless loops keep all 30 effect channels, 3 to 32, busy. A sound that ended by itself would
    // free its channel and spoil the setup.
    for (int i = 0; i < 30; ++i) ASSERT_EQ(game::play_sound(g(), "laser1", opts({}, -1)), 3 + i);
    const auto marks = g().sound.channels_used_by;
    const auto plays = sim->played().size();
    // No running effect is cut off to make room. The refusal must come before any mark is written
    // or playback is started.
    EXPECT_FALSE(game::play_sound(g(), "moep"));
    EXPECT_EQ(g().sound.channels_used_by, marks);
    EXPECT_EQ(sim->played().size(), plays);
}

TEST_F(Sounds, AMissingFileIsReportedAndNotKept) {
    // The capture has to begin before the call, since the message is written during play_sound.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(game::play_sound(g(), "nosuch"));
    EXPECT_NE(
        testing::internal::GetCapturedStderr().find("Sound file sounds/nosuch.mp3 could not be loaded!"),
        std::string::npos);
    EXPECT_EQ(g().sound.sounds.count("nosuch"), 0u);
}

// The watchdog compares volumes by the hundredth and restarts music that has stopped. The volume
// and the clock are set first because set_background_music reads both: one becomes the channel
// volume, the other the recorded start time.
TEST_F(Sounds, WatchdogRestartsStoppedMusicAndHoldsItsVolume) {
    g().sound.sound_volume_music = 0.29;
    g().clock.game_time = 1234;
    game::set_background_music(g(), "song");
    EXPECT_EQ(g().sound.act_song, "song");
    EXPECT_EQ(g().sound.bgmusic_starttime, 1234);
    EXPECT_TRUE(g().sound.audio->is_playing(1));
    EXPECT_DOUBLE_EQ(g().sound.audio->volume(1), 0.29);

    // Read back as 0.28999: the same hundredth, left alone.
    g().sound.audio->set_volume(1, 0.28999);
    game::sound_update(g());
    EXPECT_DOUBLE_EQ(g().sound.audio->volume(1), 0.28999);
    // Channel 2 starts at 1 and is pulled to the music volume as well.
    EXPECT_DOUBLE_EQ(g().sound.audio->volume(2), 0.29);

    g().sound.audio->stop(1);
    const auto plays = sim->played().size();
    // One update is enough for the restart. The song begins again at position 0 with endless
    // loops, and exactly one play is added.
    game::sound_update(g());
    EXPECT_TRUE(g().sound.audio->is_playing(1));
    ASSERT_EQ(sim->played().size(), plays + 1);
    EXPECT_EQ(sim->played().back().path, "sounds/song.mp3");
    EXPECT_EQ(sim->played().back().loops, -1);
    EXPECT_DOUBLE_EQ(sim->position(1), 0);
}

// The device holds 1 at most, so the wanted 1.5 has to be limited before it is compared with the
// channel. Compared raw, the two would differ on every update and the correction would never
// settle.
TEST_F(Sounds, AMusicVolumeOutsideItsRangeIsCorrectedOnce) {
    g().sound.sound_volume_music = 1.5;
    game::set_background_music(g(), "song");
    // This first update may still correct and report, so it runs before the capture. The two after
    // it must stay silent.
    game::sound_update(g());
    testing::internal::CaptureStderr();
    game::sound_update(g());
    game::sound_update(g());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_DOUBLE_EQ(g().sound.audio->volume(1), 1);
}

// Muting sets the volumes to 0 but leaves playback running. New effects are refused while a new
// song does start, so that it is already running when the sound returns.
TEST_F(Sounds, MuteSilencesRefusesAndRestores) {
    game::set_background_music(g(), "song");
    auto ch = game::play_sound(g(), "laser1", opts(0.5));
    ASSERT_TRUE(ch);
    game::sounds_mute(g());
    EXPECT_DOUBLE_EQ(g().sound.audio->volume(1), 0);
    EXPECT_DOUBLE_EQ(g().sound.audio->volume(*ch), 0);
    EXPECT_TRUE(g().sound.audio->is_playing(*ch)); // goes on silently
    const auto plays = sim->played().size();
    EXPECT_FALSE(game::play_sound(g(), "moep"));

    // Muted, the watchdog neither restarts nor corrects.
    g().sound.audio->stop(1);
    game::sound_update(g());
    EXPECT_FALSE(g().sound.audio->is_playing(1));
    // An update without mute would have pulled this channel up to the music volume.
    EXPECT_DOUBLE_EQ(g().sound.audio->volume(2), 0);

    // A song started while muted stays silent.
    game::set_background_music(g(), "other");
    EXPECT_TRUE(g().sound.audio->is_playing(1));
    EXPECT_DOUBLE_EQ(g().sound.audio->volume(1), 0);
    EXPECT_EQ(sim->played().size(), plays + 1); // the song only: the refused effect never plays

    // Each channel gets its own level back: music 1, the running laser its factor of 0.5 on 0.7,
    // and the unused channel 5 the plain effect base.
    game::sounds_unmute(g());
    EXPECT_DOUBLE_EQ(g().sound.audio->volume(1), 1);
    EXPECT_DOUBLE_EQ(g().sound.audio->volume(*ch), 0.35);
    EXPECT_DOUBLE_EQ(g().sound.audio->volume(5), 0.7);
}

// The two switches act at different points. The effect switch stops the sound after its file is
// loaded, while the music switch leaves no current song and channel 1 idle.
TEST_F(Sounds, DebugSwitchesSilenceEffectsAndMusic) {
    g().switches.SOUNDEFFECT_DEBUG = true;
    EXPECT_FALSE(game::play_sound(g(), "moep"));
    EXPECT_EQ(g().sound.sounds.count("moep"), 1u); // loaded all the same
    g().switches.MUSIC_DEBUG = true;
    game::set_background_music(g(), "song");
    EXPECT_FALSE(g().sound.act_song);
    EXPECT_FALSE(g().sound.audio->is_active(1));
}

} // namespace
