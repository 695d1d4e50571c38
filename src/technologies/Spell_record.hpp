// What every technology shares: the technology ids with their one name table and bar order, and
// the fields common to every running effect's record. The registry itself lives in Spelleffects.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>

namespace platform {
class Group;
} // namespace platform

namespace game {

// In the order of the technology bar, left to right; saves walk the same order.
enum class SpellId { repair, emp, ioncannon, icbm, minefield, fleet, battleship };
inline constexpr std::size_t spell_count = 7;

inline constexpr std::array<SpellId, spell_count> spell_order = {
    SpellId::repair,    SpellId::emp,   SpellId::ioncannon, SpellId::icbm,
    SpellId::minefield, SpellId::fleet, SpellId::battleship};

// The ids as files and the bar's image names carry them.
inline constexpr std::array<std::string_view, spell_count> spell_names = {
    "repair", "emp", "ioncannon", "icbm", "minefield", "fleet", "battleship"};

constexpr std::size_t spell_index(SpellId id) {
    return static_cast<std::size_t>(id);
}
constexpr std::string_view spell_name(SpellId id) {
    return spell_names[spell_index(id)];
}
// The id of that name; none for any other text (a damaged file, an unknown chunk).
constexpr std::optional<SpellId> spell_id_of(std::string_view name) {
    for (std::size_t i = 0; i < spell_count; ++i)
        if (spell_names[i] == name) return static_cast<SpellId>(i);
    return std::nullopt;
}

// One value per technology, indexed by id.
template <class T> struct PerSpell {
    std::array<T, spell_count> items{};
    T& operator[](SpellId id) { return items[spell_index(id)]; }
    const T& operator[](SpellId id) const { return items[spell_index(id)]; }
};

// The fields every effect record carries; each technology's record derives from it.
struct SpellRecord {
    SpellId type = SpellId::repair;
    double reload_time = 0; // game_time of the start; durations are measured from it
    double cooldown = 0;    // ms, already divided by spell_cooldown
    bool active = false;
    // In midlayergroup where the technology shows something; none otherwise.
    std::shared_ptr<platform::Group> spelleffectgroup;
    // Which start made this record: a timer or tween of an ended effect compares it and does
    // nothing when a newer record of the same technology stands in its place.
    unsigned generation = 0;
};

} // namespace game
