// The HUD along the bottom (level, life, money) and the enemies-left bar at the top centre: built
// once at start-up, refreshed on running frames, slid off and on the screen by the title card.
#pragma once

#include <memory>

namespace platform {
class Group;
class Image;
class RectShape;
class Text;
} // namespace platform

namespace game {

struct Game;

inline constexpr double hud_text_size = 23;
inline constexpr double hud_text_offset = 32; // number centre right of the icon centre
inline constexpr double enemy_bar_width = 300;
inline constexpr double enemy_bar_height = 15;

struct Hud {
    std::shared_ptr<platform::Group> levelgroup, lifegroup, moneygroup;
    std::shared_ptr<platform::Image> level_bg, life_bg, money_bg;
    std::shared_ptr<platform::Text> tlevel, life, money;
    // The dark plates behind each icon and its number, so the white numbers stand out on any ground
    // and on the ship's hull, which reaches the bottom of a short view.
    std::shared_ptr<platform::RectShape> level_plate, life_plate, money_plate;
    // The FPS_DEBUG line: strip, text and the memory-warning count in red.
    std::shared_ptr<platform::Group> fps_group;
    std::shared_ptr<platform::Text> fps_text, fps_warnings;
};

struct EnemiesLeftBar {
    std::shared_ptr<platform::Group> image; // the bar's group, bottom to top: bar, glare, bar_bg, text
    std::shared_ptr<platform::RectShape> bar;
    std::shared_ptr<platform::Image> glare;
    std::shared_ptr<platform::Image> bar_bg;
    std::shared_ptr<platform::Group> text; // the "Remaining enemies" caption on its dark box
};

// Builds the three HUD groups at the bottom, showing the values they hold now.
void show_life_money(Game& g);
// The three numbers: level, floor(life), floor(money + objective money).
void set_life_money(Game& g);
void set_life_money_outside_screen(Game& g);
// Slides level, life and money in one after another.
void move_life_money_inside_screen(Game& g);

void create_enemies_left_bar(Game& g);
// The bar's width from the unspawned waves and the listed enemies of the current level.
void enemies_left_update(Game& g);
// floor(300 x remaining / total), kept within 0..300; 0 for a level that holds no enemy.
int enemies_left_width(int remaining, int total);
void set_enemy_bar_outside_screen(Game& g);
void move_enemy_bar_inside_screen(Game& g);

} // namespace game
