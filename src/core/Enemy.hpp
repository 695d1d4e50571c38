// The enemy record (a copy of its type's template plus display parts and an id), spawning from the
// templates, lookups, touches and taps; and the per-frame fire and movement of Enemy_move.cpp.
#pragma once

#include "core/Enemy_types.hpp"
#include "core/Final_enemy.hpp"

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace platform {
class CircleShape;
class Group;
class Image;
class Sprite;
struct TapEvent;
struct TouchEvent;
} // namespace platform

namespace game {

struct Game;
struct Projectile;

// The movement state. "move" advances to the stop line and fires; "deploy" unfolds (no move, no
// fire); "shoot" fires standing; "pushed" is being pushed back; the three turn states are a
// bomber's attack run (no fire); "dead" fades out after death.
enum class EnemyMode { move, deploy, shoot, pushed, turn_front, move_back, turn_back, dead };

// The mode as the game writes it ("move", "turn_front", ...).
std::string_view mode_name(EnemyMode mode);

// The shield flash of one enemy on real time: the glow of the hit's life share rises to its alpha,
// the glows hold, then all three fade out. A new hit retargets it from where the glows stand, so a
// stream of hits costs no more than one (glows: 0 high, 1 mid, 2 low).
struct ShieldFade {
    struct Ramp {
        double from = 0;
        double to = 0;
        double start = 0; // real time, ms
        double time = 0;  // ms; 0 jumps
    };
    std::array<Ramp, 3> glows{};
    double fade_out_at = 0; // real time at which every glow begins to fade out
    double fade_time = 0;   // ms of the fade out
    bool fading_out = false;
    bool active = false;
};

// Every template field, copied at spawn under the template's names (`life`, `damage`, `etype`, ...;
// the angry mob's `lifelevels` stay shared with the template, read-only), plus what spawning and
// the rules add. The live `mode` here hides the template's "move" text.
struct Enemy : EnemyType {
    // The group that stands for the enemy: its position is the enemy's, in airgroup or groundgroup,
    // holding back_group below front_group; it carries the enemy's id.
    std::shared_ptr<platform::Group> image;
    std::shared_ptr<platform::Group> back_group;  // bottom to top: mob dust, shadow, sprite
    std::shared_ptr<platform::Group> front_group; // the shield images (and the debug hit circle)
    std::shared_ptr<platform::Sprite> enemy_sprite;
    // Only when shadows were on at spawn (an angry mob only when animated too).
    std::shared_ptr<platform::Sprite> shadow;
    std::shared_ptr<platform::Image> shield_high_image; // life above 70 %
    std::shared_ptr<platform::Image> shield_mid_image;  // 30 to 70 %
    std::shared_ptr<platform::Image> shield_low_image;  // 30 % or less
    std::shared_ptr<platform::Image> dust_image;        // angry mob only
    std::shared_ptr<platform::CircleShape> hit_circle;  // HIT_DEBUG only
    bool animated = false;                              // angry mob: its sprite is the animated one
    int id = 0;                                         // 2 to 1000001, unique among listed enemies
    int level = 0;                                      // the wave level, set by the spawner

    EnemyMode mode = EnemyMode::move;
    bool transitioning = false; // a cloak or uncloak fade runs
    ShieldFade shield_fade;
    double turn_dir = 0; // a bomber's turn, degrees per frame at TIME_FACTOR 1; + is clockwise

    std::optional<FinalEnemyState> boss; // the final enemy only
};

using EnemyList = std::vector<Enemy>;

// ---- spawning (Enemy.cpp)

// Spawns one enemy of that type key with its image at (x, y), appended as the last entry.
void add_enemy(Game& g, double x, double y, std::string_view etype);

// The one constructor, from the type's template and its look: a new record, not yet listed,
// positioned or in a layer. std::nullopt for a key without a look or when a sheet file is missing.
std::optional<Enemy> build_enemy(Game& g, std::string_view key);

// Index of the first enemy (from the first) with that id, dying ones included; none when no listed
// enemy carries it.
std::optional<std::size_t> get_enemy_by_id(const Game& g, int id);
// Index of the first enemy whose image carries the id of this image (tween completions get the image).
std::optional<std::size_t> get_correct_enemy(const Game& g, const platform::Group& image);
// Listed angry mobs that are animated.
int count_angrymob(const Game& g);

// Shadows for enemies and craft made from now on; enemies already on the field keep theirs.
void set_enemy_shadows_visible(Game& g);
void set_enemy_shadows_invisible(Game& g);

bool on_enemy_touch(Game& g, const platform::TouchEvent& event);
bool on_enemy_tap(Game& g, const platform::TapEvent& event);

// Debug numbers, shown only while DMG_DEBUG is on.
void show_enemy_damage_number(Game& g, double x, double y, double number);
void show_ship_damage_number(Game& g, double x, double y, double number);

// The sheet path the enemy's sprite holds a cache reference under (an unanimated mob's still sheet).
std::string_view enemy_sprite_sheet(const Enemy& e);
// Removes the enemy's display parts and gives back its sprite's and shadow's sheet references: the
// removal part of an enemy's death. The record stays listed; the caller takes it out.
void remove_enemy_display(Game& g, Enemy& e);

// ---- fire and movement (Enemy_move.cpp)

// Once per running frame: enemies_shoot, then enemies_move.
void enemies_update(Game& g);
void enemies_shoot(Game& g);
void enemies_move(Game& g);
// One frame of a bomber's attack run; acts only on the tags "bomber" and "large_bomber".
Enemy& bomber_move(Game& g, Enemy& e);
void enemy_cloak(Game& g, std::size_t index);
void enemy_uncloak(Game& g, std::size_t index);
// Whether e could dodge a shot now: a live plane with dodges left, its last dodge over and cooled
// down, not stunned. Within one flight pass this only ever turns false (a dodge, a stun, a death).
bool can_dodge(const Game& g, const Enemy& e);
// Whether enemies[index] dodges the player projectile p that came within its evade_radius.
void plane_evade(Game& g, std::size_t index, const Projectile& p);
// Pushes enemies[index] px to the right over ms.
void enemy_pushback(Game& g, std::size_t index, double ms, double px);
// Stuns enemies[index] for ms.
void enemy_freeze(Game& g, std::size_t index, double ms);
// An enemy shot reached the shield: the ship takes its damage and the shot goes. True.
bool enemy_collide(Game& g, std::size_t projectile_index);

} // namespace game
