// The minefield: mines placed by taps on the battlefield. Each tap lays a spinning marker numbered
// with the mines still to come; the last one arms the whole field at once, every marker becoming a
// mine projectile that waits on the ground. The technology ends, and cools, when the field is armed.
#pragma once

#include "technologies/Spell_record.hpp"

#include <memory>
#include <vector>

namespace platform {
class Group;
class Sprite;
class Text;
} // namespace platform

namespace game {

struct Game;

inline constexpr double mines_base_count = 6; // times duration, rounded down
inline constexpr double mines_base_cooldown = 82000;
inline constexpr double mines_min_x = 400; // taps left of this lie too near the ship

struct MineMarker {
    std::shared_ptr<platform::Group> group; // in midlayergroup at the tapped point
    std::shared_ptr<platform::Sprite> image;
    std::shared_ptr<platform::Text> text; // the mines still to come after this one
};

struct MineSpell : SpellRecord {
    int mines_count = 6;
    std::vector<MineMarker> mines; // in placing order
    double rotation_speed = 0.7;   // degrees per frame at TIME_FACTOR 1
};

MineSpell get_mine_spell(const Game& g);
// At the button tap, so the count is fixed there; nothing when a record exists.
void set_mine_spell(Game& g);
// A battlefield tap in aim mode; nothing without a record or left of mines_min_x.
void set_mine(Game& g, double x, double y);
void mine_spell_update(Game& g);
// Arms the field: one mine per marker, with the strength as it stands now.
void start_mine_spell(Game& g);
// Cooldown, grey button, markers gone; nothing when no record exists. The aim flag stays.
void remove_mine_spell(Game& g);

} // namespace game
