// The channel model on the simulated device (timed from manifest durations), and the SDL_mixer
// device decoding and playing MP3 on SDL's dummy audio driver.
#include "platform/Audio.hpp"
#include "platform/AudioMixer.hpp"
#include "platform/AudioSimulated.hpp"

#include "support/Console_lines.hpp"
#include "support/HeadlessPlatform.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace {

using platform::Audio;
using platform::SimulatedAudioBackend;
using testing_support::TempDir;

void write_file(const std::string& file, const std::string& content) {
    std::ofstream(file, std::ios::binary) << content;
}

// A resource folder with three sounds and a song, and the manifest that times them.
struct SimulatedAudio : ::testing::Test {
    TempDir res;
    double now = 0;
    std::unique_ptr<Audio> audio;
    SimulatedAudioBackend* sim = nullptr;

    void SetUp() override {
        write_file(res.file("manifest.txt"),
                   "path\tkind\twidth\theight\tframe_width\tframe_height\tframes\tduration_ms\n"
                   "sounds/moep.mp3\tsound\t-\t-\t-\t-\t-\t200\n"
                   "sounds/laser1.mp3\tsound\t-\t-\t-\t-\t-\t500\n"
                   "sounds/late.mp3\tsound\t-\t-\t-\t-\t-\t100\n"
                   "sounds/ZediVavazud.mp3\tsong\t-\t-\t-\t-\t-\t60000\n"
                   "images/x.png\timage\t4\t4\t-\t-\t-\t-\n");
        for (const char* f : {"sounds/moep.mp3", "sounds/laser1.mp3", "sounds/ZediVavazud.mp3"})
            write_file(res.file(f), "not decoded by the simulation");
        auto backend = std::make_unique<SimulatedAudioBackend>(res.path(), [this] { return now; });
        sim = backend.get();
        audio = std::make_unique<Audio>(std::move(backend));
        audio->reserve(2);
    }
};

TEST_F(SimulatedAudio, VolumesReadBackExactlyAndClamp) {
    audio->set_volume(1, 0.07);
    audio->set_volume(3, 0.7);
    audio->set_volume(4, 0.29);
    audio->set_volume(5, 2.0);
    audio->set_volume(6, -0.5);
    EXPECT_EQ(audio->volume(1), 0.07);
    EXPECT_EQ(audio->volume(3), 0.7);
    EXPECT_EQ(audio->volume(4), 0.29);
    EXPECT_EQ(audio->volume(5), 1.0);
    EXPECT_EQ(audio->volume(6), 0.0);
    EXPECT_EQ(audio->volume(2), 1.0);
    EXPECT_EQ(audio->volume(0), 0.0);
    EXPECT_EQ(audio->volume(33), 0.0);
    // The stored volume is the one a sound starts with.
    auto moep = audio->load_sound("sounds/moep.mp3");
    ASSERT_EQ(audio->play(moep, 3), 3);
    EXPECT_EQ(sim->played().back().volume, 0.7);
}

TEST_F(SimulatedAudio, FindFreeSkipsReservedPlayingAndPausedChannels) {
    auto laser = audio->load_sound("sounds/laser1.mp3");
    ASSERT_TRUE(laser);
    EXPECT_EQ(audio->find_free(1), 3); // 1 and 2 are reserved
    ASSERT_EQ(audio->play(laser, 3), 3);
    ASSERT_EQ(audio->play(laser, 4), 4);
    EXPECT_EQ(audio->find_free(3), 5);

    now = 100;
    audio->pause_all();
    EXPECT_TRUE(audio->is_paused(3));
    EXPECT_FALSE(audio->is_playing(3));
    EXPECT_TRUE(audio->is_active(3));
    EXPECT_EQ(audio->find_free(3), 5);
    EXPECT_FALSE(audio->is_paused(5)); // an idle channel is not paused by pause_all

    // Paused time does not count: 400 ms of the sound are left after resuming.
    now = 5000;
    audio->resume_all();
    EXPECT_TRUE(audio->is_playing(3));
    now = 5399;
    EXPECT_TRUE(audio->is_playing(3));
    now = 5400;
    EXPECT_FALSE(audio->is_active(3));
    EXPECT_EQ(audio->find_free(3), 3);

    // Channel 0 means the first free effect channel; with all 30 busy nothing plays.
    for (int i = 0; i < 30; ++i) EXPECT_EQ(audio->play(laser, 0), 3 + i);
    EXPECT_EQ(audio->find_free(3), 0);
    EXPECT_EQ(audio->play(laser, 0), 0);
}

TEST_F(SimulatedAudio, LoopCountsDecideHowLongAChannelStaysBusy) {
    auto moep = audio->load_sound("sounds/moep.mp3"); // 200 ms
    ASSERT_EQ(audio->play(moep, 3, 0), 3);
    ASSERT_EQ(audio->play(moep, 4, 2), 4);
    ASSERT_EQ(audio->play(moep, 5, -1), 5);
    now = 199;
    EXPECT_TRUE(audio->is_playing(3));
    now = 200;
    EXPECT_FALSE(audio->is_active(3));
    EXPECT_TRUE(audio->is_playing(4));
    now = 600;
    EXPECT_FALSE(audio->is_active(4));
    now = 3600000;
    EXPECT_TRUE(audio->is_playing(5));
    audio->stop(5);
    EXPECT_FALSE(audio->is_active(5));
}

TEST_F(SimulatedAudio, PlayingOnAPausedChannelClearsItsPause) {
    auto moep = audio->load_sound("sounds/moep.mp3");
    audio->play(moep, 3, -1);
    audio->pause_all();
    ASSERT_TRUE(audio->is_paused(3));
    audio->play(moep, 3, 0);
    EXPECT_TRUE(audio->is_playing(3));
    EXPECT_FALSE(audio->is_paused(3));
}

TEST_F(SimulatedAudio, SongOnChannelOneIsReplacedStoppedAndRestarted) {
    auto song = audio->open_stream("sounds/ZediVavazud.mp3");
    ASSERT_TRUE(song);
    std::weak_ptr<platform::Stream> first = song;
    EXPECT_EQ(audio->play(audio->load_sound("sounds/moep.mp3"), 1), 0); // channel 1 takes streams only
    ASSERT_EQ(audio->play(song, 1, -1), 1);
    song.reset();
    now = 10;
    audio->pause_all();
    EXPECT_TRUE(audio->is_paused(1));
    audio->resume_all();
    EXPECT_TRUE(audio->is_playing(1));

    // A new song stops and frees the one before.
    auto again = audio->open_stream("sounds/ZediVavazud.mp3");
    ASSERT_EQ(audio->play(again, 1, -1), 1);
    EXPECT_TRUE(first.expired());
    std::weak_ptr<platform::Stream> second = again;
    again.reset();

    audio->stop(1);
    EXPECT_FALSE(audio->is_playing(1));
    EXPECT_TRUE(second.expired());
    // Restarting starts the song from its beginning.
    now = 20000;
    ASSERT_EQ(audio->play(audio->open_stream("sounds/ZediVavazud.mp3"), 1, -1), 1);
    now = 20500;
    EXPECT_EQ(sim->position(1), 500);
    EXPECT_TRUE(audio->is_playing(1));
}

TEST_F(SimulatedAudio, SoundsAreLoadedOnceAndFailuresAreRetried) {
    auto a = audio->load_sound("sounds/moep.mp3");
    EXPECT_EQ(audio->load_sound("sounds/moep.mp3"), a);
    EXPECT_FALSE(audio->load_sound("sounds/unknown.mp3"));
    // Listed but missing: fails, and loads once the file is there.
    EXPECT_FALSE(audio->load_sound("sounds/late.mp3"));
    write_file(res.file("sounds/late.mp3"), "x");
    EXPECT_TRUE(audio->load_sound("sounds/late.mp3"));
    EXPECT_FALSE(audio->open_stream("sounds/missing-song.mp3"));
    EXPECT_EQ(audio->play(std::shared_ptr<platform::Sound>(), 3), 0);
}

// Console lines written while fn runs.
template <class F> std::vector<std::string> console_lines(F fn) {
    testing::internal::CaptureStderr();
    fn();
    return testing_support::lines_of(testing::internal::GetCapturedStderr());
}

// A name that climbs out of the resource folder, or an absolute one, is refused with one line
// even where the manifest lists it and the file is there.
TEST(SimulatedAudioNames, ANameThatLeavesTheResourceFolderIsRefusedWithOneLine) {
    TempDir base;
    const std::string res = base.path() + "/res";
    write_file(base.file("outside.mp3"), "x");
    write_file(base.file("res/manifest.txt"),
               "path\tkind\twidth\theight\tframe_width\tframe_height\tframes\tduration_ms\n"
               "sounds/../../outside.mp3\tsound\t-\t-\t-\t-\t-\t200\n" +
                   base.path() + "/outside.mp3\tsong\t-\t-\t-\t-\t-\t200\n");
    Audio audio(std::make_unique<SimulatedAudioBackend>(res, [] { return 0.0; }));
    for (const std::string& name : {std::string("sounds/../../outside.mp3"), base.path() + "/outside.mp3"}) {
        auto lines = console_lines([&] {
            EXPECT_FALSE(audio.load_sound(name)) << name;
            EXPECT_FALSE(audio.open_stream(name)) << name;
        });
        ASSERT_EQ(lines.size(), 2u) << name;
        for (const std::string& line : lines)
            EXPECT_NE(line.find("\"" + name + "\""), std::string::npos) << line;
    }
}

// MPEG-1 layer III frames of silence: 44.1 kHz, 128 kbit/s, mono; zero side information decodes
// to silence, so no encoder is needed to prove that the device decodes MP3.
std::string silent_mp3(int frames) {
    std::string frame(417, '\0');
    frame[0] = char(0xFF);
    frame[1] = char(0xFB);
    frame[2] = char(0x90);
    frame[3] = char(0xC0);
    std::string out;
    for (int i = 0; i < frames; ++i) out += frame;
    return out;
}

TEST(MixerAudio, DecodesAndPlaysMp3OnTheDummyDriver) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    TempDir res, outside;
    const std::string outside_name = outside.path().substr(outside.path().rfind('/') + 1);
    write_file(res.file("sounds/silence.mp3"), silent_mp3(120));
    write_file(res.file("sounds/broken.mp3"), "this is no sound");
    std::string error;
    auto backend = platform::MixerAudioBackend::open(res.path(), error);
    ASSERT_TRUE(backend) << error;
    Audio audio(std::move(backend));
    audio.reserve(2);

    auto sound = audio.load_sound("sounds/silence.mp3");
    ASSERT_TRUE(sound);
    // A decodable file outside the resource folder is never opened, by a climbing or an absolute name.
    write_file(outside.file("outside.mp3"), silent_mp3(120));
    for (const std::string& name :
         {"sounds/../../" + outside_name + "/outside.mp3", outside.path() + "/outside.mp3"}) {
        auto lines = console_lines([&] {
            EXPECT_FALSE(audio.load_sound(name)) << name;
            EXPECT_FALSE(audio.open_stream(name)) << name;
        });
        EXPECT_EQ(lines.size(), 2u) << name;
    }
    EXPECT_FALSE(audio.load_sound("sounds/broken.mp3"));
    EXPECT_FALSE(audio.load_sound("sounds/absent.mp3"));
    audio.set_volume(3, 0.07);
    ASSERT_EQ(audio.play(sound, 0, -1), 3);
    EXPECT_TRUE(audio.is_playing(3));
    EXPECT_EQ(audio.volume(3), 0.07);
    audio.pause_all();
    EXPECT_TRUE(audio.is_paused(3));
    EXPECT_EQ(audio.find_free(3), 4);
    audio.resume_all();
    EXPECT_TRUE(audio.is_playing(3));
    audio.stop(3);
    EXPECT_FALSE(audio.is_active(3));

    auto song = audio.open_stream("sounds/silence.mp3");
    ASSERT_TRUE(song);
    ASSERT_EQ(audio.play(song, 1, -1), 1);
    EXPECT_TRUE(audio.is_playing(1));
    audio.stop(1);
    EXPECT_FALSE(audio.is_active(1));
}

} // namespace
