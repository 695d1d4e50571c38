// The info box: touching an enemy shows its level, life and damage in a small box beside it that
// follows it, and fades after six seconds of game time, when it dies or when a close comes.
#pragma once

#include "platform/Tweens.hpp"

#include <cstddef>
#include <memory>
#include <optional>

namespace platform {
class Group;
class RectShape;
class Text;
} // namespace platform

namespace game {

struct Game;

inline constexpr double infobox_duration = 6000; // game time the box stays after its fade-in
inline constexpr double infobox_extra_width = 15;
inline constexpr double infobox_fade_ms = 200;
inline constexpr double infobox_line_gap = 10;
inline constexpr double infobox_radius = 5;
inline constexpr double infobox_right_gap = 20, infobox_left_gap = 10;

// The one box of the run, reused for every enemy.
struct Infobox {
    std::shared_ptr<platform::Group> image; // in toplayergroup; alpha 0 while hidden
    std::shared_ptr<platform::Group> text;
    std::shared_ptr<platform::Text> level, leben, damage;
    std::shared_ptr<platform::RectShape> bg;
    std::optional<int> infobox_next_enemy_id; // asked for, not yet shown
    int infobox_current_enemy_id = 0;
    bool infobox_open = false;
    platform::TweenHandle infobox_fade_transition;
    double infobox_last_opend = 0; // game time at which the last fade ended
};

double infobox_text_size(const Game& g);
void init_infobox(Game& g);
void infobox_set_enemy(Game& g, int id);
void infobox_update(Game& g);
void close_infobox(Game& g);
// Fills the lines for the enemy at that index of enemies and places the box beside it.
void set_infobox_text(Game& g, std::size_t index);

} // namespace game
