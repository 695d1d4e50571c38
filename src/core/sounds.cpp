// Sound effects on the effect channels, the streamed song, the music watchdog and mute.
#include "core/sounds.hpp"

#include "core/Game.hpp"
#include "platform/Audio.hpp"
#include "platform/Console.hpp"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// Builds the path from the bare name: "laser1" gives "sounds/laser1.mp3".
std::string sound_file(std::string_view name) {
    return std::string(sound_path) + std::string(name) + "." + std::string(sound_ending);
}

// The music volume the channels are held at. A settings value outside 0..1 (or not a number) can
// never be read back from a channel, which would re-set the channel on every frame.
double music_target(const Game& g) {
    const double v = g.sound.sound_volume_music;
    // Tested before the clamp, since std::clamp would hand a NaN straight back. Infinities of
    // either sign also give 1.
    if (!std::isfinite(v)) return 1;
    return std::clamp(v, 0.0, 1.0);
}

long hundredths(double v) {
    return std::lround(v * 100);
}

} // namespace

// Must run before the other functions here, which use g.sound.audio without testing it.
void sounds_load(Game& g) {
    g.sound.audio = platform::make_audio(g.pf);
    g.sound.audio->reserve(2);
    g.sound.audio->set_volume(1, 1);
    g.sound.audio->set_volume(2, 1);
    for (int ch = first_effect_channel; ch <= sound_channel_count; ++ch)
        g.sound.audio->set_volume(ch, g.sound.sound_volume_effects);
}

// Only a successful load is kept in the map, so a name that failed is tried, and reported on the
// console, again at its next use.
std::shared_ptr<platform::Sound> load_sound_effect(Game& g, std::string_view name) {
    if (auto it = g.sound.sounds.find(name); it != g.sound.sounds.end()) return it->second;
    const std::string path = sound_file(name);
    auto sound = g.sound.audio->load_sound(path);
    if (!sound) {
        platform::console("Sound file " + path + " could not be loaded!");
        return nullptr;
    }
    g.sound.sounds.emplace(std::string(name), sound);
    return sound;
}

// A file that cannot load only leaves a console line; the remaining names are still loaded.
void sounds_preload(Game& g) {
    for (std::string_view name : preloaded_sounds) load_sound_effect(g, name);
}

// Gives none when the file is missing, effects are off or muted, max_count is reached, or no
// channel takes the sound.
std::optional<int> play_sound(Game& g, std::string_view name, SoundOptions options) {
    // Loaded even while muted, so the first audible play does not wait for the file.
    auto sound = load_sound_effect(g, name);
    if (!sound) return std::nullopt;
    if (g.switches.SOUNDEFFECT_DEBUG || g.sound.muted) return std::nullopt;
    // With effects at 0.7, a cannon's factor of 0.4 plays at 0.28. Only the upper end is capped.
    const double volume = std::min(1.0, g.sound.sound_volume_effects * options.volume.value_or(1));
    const int loops = options.loops.value_or(0);
    // Counted on the marks, not on live playback: a copy that ended since the last running frame
    // still counts.
    if (options.max_count) {
        // upgrade_tower passes a max_count of 1, so its "build_tower" is dropped while a channel
        // is still marked with that name.
        int count = 0;
        for (int ch = first_effect_channel; ch <= sound_channel_count; ++ch)
            if (g.sound.channels_used_by[ch] == name) ++count;
        if (count >= *options.max_count) return std::nullopt;
    }
    const int channel = g.sound.audio->find_free(first_effect_channel);
    // A number outside 3 to 32 counts as no free channel. The test also guards the array index
    // used for the mark below.
    if (channel < first_effect_channel || channel > sound_channel_count) return std::nullopt;
    g.sound.audio->set_volume(channel, volume);
    if (g.sound.audio->play(sound, channel, loops) != channel) return std::nullopt;
    // Marked only once playback has started on the chosen channel, so a failed play adds nothing
    // to later counts.
    g.sound.channels_used_by[channel] = std::string(name);
    return channel;
}

void stop_sound(Game& g, int channel, std::string_view name) {
    // The range test comes first because the channel indexes the marks array next.
    if (channel < first_effect_channel || channel > sound_channel_count) return;
    if (g.sound.channels_used_by[channel] != name) return;
    g.sound.audio->stop(channel);
    g.sound.channels_used_by[channel] = "";
}

// With MUSIC_DEBUG on it returns before touching the channel or the stored song. Otherwise the old
// stream is stopped before the new file is opened, so a file that fails to open leaves the channel
// silent.
void set_background_music(Game& g, std::string_view song) {
    if (g.switches.MUSIC_DEBUG) return;
    g.sound.act_song = std::string(song);
    g.sound.bgmusic_starttime = g.clock.game_time;
    if (g.sound.audio->is_active(platform::Audio::stream_channel))
        g.sound.audio->stop(platform::Audio::stream_channel);
    const std::string path = sound_file(song);
    auto stream = g.sound.audio->open_stream(path);
    if (!stream) {
        platform::console("Sound file " + path + " could not be loaded!");
        return;
    }
    // While muted the channel stays at 0 until sounds_unmute.
    if (!g.sound.muted) g.sound.audio->set_volume(platform::Audio::stream_channel, music_target(g));
    // The -1 repeats the song until it is stopped.
    if (g.sound.audio->play(stream, platform::Audio::stream_channel, -1) == platform::Audio::stream_channel)
        g.sound.background_channel = platform::Audio::stream_channel;
}

void sound_update(Game& g) {
    // Without this return the volume check below would lift the music channels from 0 again during
    // a mute. Marks therefore also stay as they are until the first update after the unmute.
    if (g.sound.muted) return;
    for (int ch = first_effect_channel; ch <= sound_channel_count; ++ch)
        if (!g.sound.audio->is_active(ch)) g.sound.channels_used_by[ch] = "";
    const double target = music_target(g);
    for (int ch : {1, 2}) {
        // Written only on a real difference, which keeps the console line from appearing on every
        // frame.
        if (hundredths(g.sound.audio->volume(ch)) != hundredths(target)) {
            g.sound.audio->set_volume(ch, target);
            platform::console("Music volume of channel " + std::to_string(ch) + " set to " +
                              platform::number_text(target));
        }
    }
    if (!g.sound.audio->is_playing(platform::Audio::stream_channel) && g.sound.act_song)
        set_background_music(g, *g.sound.act_song);
}

// Playback goes on silently. Call it only while not muted, as a second call would store the zeros.
void sounds_mute(Game& g) {
    g.sound.muted = true;
    for (int ch = 1; ch <= sound_channel_count; ++ch) {
        // The volume has to be read before the next line sets it to 0.
        g.sound.channel_volume[ch] = g.sound.audio->volume(ch);
        g.sound.audio->set_volume(ch, 0);
    }
}

// Needs an earlier sounds_mute, as the stored volumes start at 0. A music setting changed
// meanwhile reaches channels 1 and 2 at the next sound_update.
void sounds_unmute(Game& g) {
    g.sound.muted = false;
    for (int ch = 1; ch <= sound_channel_count; ++ch)
        g.sound.audio->set_volume(ch, g.sound.channel_volume[ch]);
}

} // namespace game
