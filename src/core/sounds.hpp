// Sound: effects by name on the effect channels 3 to 32, the streamed song on channel 1, the
// per-frame music watchdog and the mute toggle.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {
class Audio;
class Sound;
} // namespace platform

namespace game {

struct Game;

inline constexpr int sound_channel_count = 32;
inline constexpr int first_effect_channel = 3;
inline constexpr std::string_view sound_path = "sounds/";
inline constexpr std::string_view sound_ending = "mp3";

// Loaded at start-up; every other effect is loaded on its first play.
inline constexpr std::array<std::string_view, 24> preloaded_sounds = {
    "auswahl",
    "build_tower",
    "explosion",
    "laser1",
    "life_alarm",
    "moep",
    "reload_done",
    "rocket",
    "sell_tower",
    "shields_up",
    "silencer1",
    "specialball",
    "spell_battleship",
    "spell_battleship_laser",
    "spell_battleship_qualle",
    "spell_emp",
    "spell_fleet",
    "spell_fleet_attack",
    "spell_icbm",
    "spell_ion",
    "spell_mine",
    "spell_repair",
    "success",
    "tesla",
};

using LoadedSounds = std::map<std::string, std::shared_ptr<platform::Sound>, std::less<>>;
// Indexed by channel number 1..32; index 0 unused.
using ChannelMarks = std::array<std::string, sound_channel_count + 1>;
using ChannelVolumes = std::array<double, sound_channel_count + 1>;

// The sound module's state (the Game's `sound`).
struct SoundState {
    std::unique_ptr<platform::Audio> audio; // the 32 channels, opened by the load step
    double sound_volume_effects = 0.7;
    double sound_volume_music = 1;
    bool muted = false;
    LoadedSounds sounds;
    ChannelMarks channels_used_by;
    std::optional<std::string> act_song;
    std::optional<double> bgmusic_starttime;
    std::optional<int> background_channel;
    ChannelVolumes channel_volume{};
};

struct SoundOptions {
    std::optional<double> volume; // factor on sound_volume_effects (default 1)
    std::optional<int> loops;     // extra passes: 0 once (default), -1 until stopped
    std::optional<int> max_count; // play only while fewer copies of this name are marked
};

// The sound module's load step: opens the platform's audio, reserves channels 1 and 2 and sets the
// start volumes.
void sounds_load(Game& g);
// The channel used, or none when nothing played.
std::optional<int> play_sound(Game& g, std::string_view name, SoundOptions options = {});
// Stops a looping effect on the channel play_sound gave it, unless the channel has since gone to
// another sound (the loop ended by a mute, the channel taken again).
void stop_sound(Game& g, int channel, std::string_view name);
void sounds_preload(Game& g);
void set_background_music(Game& g, std::string_view song);
void sound_update(Game& g);
void sounds_mute(Game& g);
void sounds_unmute(Game& g);
// The loaded effect of that name, loading it first; null (with a console line) when it cannot load.
std::shared_ptr<platform::Sound> load_sound_effect(Game& g, std::string_view name);

} // namespace game
