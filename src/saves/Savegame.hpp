// The save files: the sound-settings file, the level files with the resume file, and their
// readers. Every reader parses into a staging copy and checks it whole before the game changes;
// every writer replaces its file atomically, so a failed write keeps the old file.
#pragma once

#include "campaign/Campaign_table.hpp"
#include "core/Tower.hpp"
#include "technologies/Spelleffects.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

struct Game;

inline constexpr std::string_view sound_settings_file = "sound_settings.txt";
// Real files stay below 10 KiB; anything far larger is not one of ours.
inline constexpr std::size_t save_file_limit = 64 * 1024;
// The budget a level load builds the saved towers from before "ship" sets the saved money.
inline constexpr double load_tower_budget = 100000;
// Money that play can reach stays far below this; a larger number is a damaged file.
inline constexpr double saved_money_limit = 1e13;
// No technology cools for longer; a longer saved cooldown is left ready.
inline constexpr double saved_cooldown_limit = 165000;

// ---- the sound-settings file

struct SoundSettings {
    double sound_volume_effects = 0.7;
    double sound_volume_music = 1;
    double particle_performance = 0.8;
    bool animation_enabled = true;
};

struct SettingsRead {
    std::optional<SoundSettings> settings; // none when the text is refused
    std::string error;                     // the first bad item
    std::vector<std::string> clamped;      // items whose numbers lay outside 0..1, as they stood
};

// The four settings the text gives, starting from `from` (a setting the text leaves out keeps its
// value). Keys other than the four are ignored; a text without the section "sound", a chunk cut
// inside its last item, or a known key with a value of the wrong type or none refuses the whole
// text; numbers are held to 0..1.
SettingsRead read_sound_settings(std::string_view text, const SoundSettings& from);
std::string sound_settings_text(const SoundSettings& s);
SoundSettings current_sound_settings(const Game& g);
// At start, before anything is built: a missing file keeps the defaults without a word, a refused
// one keeps them with one console line, and numbers held to 0..1 are said in one line.
void load_sound_settings(Game& g);
// After every change of a pause-overlay control; false (old file kept) when the write fails.
bool save_sound_settings(Game& g);

// ---- level files

std::string level_file_name(const Game& g, int level); // "slot1Level5.txt"
std::string resume_file_name(const Game& g);           // "slot1.txt"

// One tower chunk as a level file holds it, checked against the tower type's fields.
struct SavedTower {
    int slot = 0;
    TowerType ttype = TowerType::cannon;
    std::vector<std::pair<std::string, TowerScalar>> fields; // in file order; the last one wins
    std::vector<std::string> dropped;                        // fields whose saved value reads back as none
};

struct LevelSave {
    std::vector<SavedTower> towers;
    double money = 0;
    double life = 0;
    int current_level = 0;
    // Per technology, the saved fields of its spells_bought entry (none: the chunk was absent).
    PerSpell<std::optional<SpellBought>> bought;
    // Per technology, the cooling clock as saved; none: ready (or a clock that cannot run).
    PerSpell<std::optional<SavedSpellClock>> clocks;
};

struct LevelRead {
    std::optional<LevelSave> save;    // none when the text is refused
    std::string error;                // the first bad item
    std::vector<std::string> ignored; // items with keys the reader does not handle, passed over
};

// The text of a save file in the documents folder, or none: silently when nothing is there, with
// the platform's line when something other than a plain file is, and with the reason in `error`
// when it is larger than a save file (no more of it than that is read).
std::optional<std::string> read_save_file(const Game& g, std::string_view name, std::string& error);

// The file's content as the game would write it now.
std::string level_file_text(const Game& g);
// Parses and checks a level file's text. Only the game's own towers, slots 1 to 8, whole steps 0 to
// 5, finite numbers, the names the game gives each tower type (its firing sound, its sheet), a level
// of the campaign, the ship's money and life pass; a known key with any other value, a chunk cut
// inside its last item, or a text with none of a level file's sections refuses the whole text. An item whose
// key names nothing the game keeps there is passed over (and listed in `ignored`).
LevelRead read_level_file(const Game& g, std::string_view text);

// With a level the level file of that level, without one the resume file; false when refused
// (past the last level) or when the write failed, the old file then kept.
bool save_level(Game& g, std::optional<int> level = std::nullopt);
// A plain file is there.
bool level_file_exists(const Game& g, int level);
// Something is there under the level file's name, a plain file or not: the run of reached levels
// goes on over it.
bool level_file_present(const Game& g, int level);
// The level file exists and reads as a valid level file (one console line when it does not).
bool level_file_valid(const Game& g, int level);
// Rebuilds the start state of the level from its file; false, with the game left as it was but
// the level start time, when the file is missing or refused. Each ignored item is one console line.
bool load_level(Game& g, int level);
// Every level the game can write a file for: the campaign's, and the debug level put before them.
inline constexpr int level_file_count = CAMPAIGN_LEVEL_COUNT + 1;
// Something is there under any level file's name.
bool any_level_file_present(const Game& g);
// Deletes the level files of every level the game can write, past a name with nothing there; what
// cannot be removed is said and passed over; the resume file stays. Answers how many went.
int delete_level_files(Game& g);

} // namespace game
