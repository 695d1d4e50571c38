// Projectiles: the one record form of both lists (tower shots, beam links, drones and mines on the
// player side; enemy shots), the kinds, creation from towers and enemies, flight, hits and removal.
#pragma once

#include "core/Projectile_types.hpp"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class DisplayObject;
class Group;
} // namespace platform

namespace game {

struct Game;

// The longest step, in units, a projectile makes between two hit tests.
inline constexpr double interpolation_distance = 15;

struct Projectile {
    ProjectileKind ptype = ProjectileKind::cannon_white;
    int tower_id = 0;     // slot of the firing tower (1-8, turrets 97-99); 0 for enemy shots, drones, mines
    double direction = 0; // degrees, 0 right, 90 down
    double speed = 0;     // units per frame at TIME_FACTOR 1; 0 for beams and mines
    double damage = 0;    // per hit; for beams per frame at TIME_FACTOR 1
    double radius = 0;
    double pierce = 0; // hits left before a non-beam projectile goes
    double splashradius = 0;
    double splashdamage = 0;
    // The hit rules test presence ("when p has X"): absent is not the same as 0.
    std::optional<double> homingness;     // degrees per frame at TIME_FACTOR 1
    std::optional<double> freezeduration; // ms
    std::optional<double> pushback_range; // units
    std::optional<double> leech;          // ship life per frame at TIME_FACTOR 1
    std::optional<std::string> sound;
    std::optional<std::string> impact_sound;
    // The picture: a sprite, an image, or for a beam a group holding its strip. Always set, so its
    // position is the projectile's position and its address the record's identity within a frame.
    std::shared_ptr<platform::DisplayObject> image;
    std::string image_source;
    double image_width = 0;
    double image_height = 0;
    std::optional<std::string> image_source_full;
    std::shared_ptr<platform::DisplayObject> animation_sprite; // a beam's strip inside its group
    std::optional<std::string> emitter_name;
    // Present only while the record holds one sprite-sheet cache reference under this frame size.
    std::optional<double> sheet_w;
    std::optional<double> sheet_h;
    double creation_time = 0; // beams: game time of the tower's firing, the same on every link
    double duration = 0;      // beams: how long the chain lives
    int animation_frames = 0;
    double animation_speed = 0;
    double sheet_width = 0;
    // The firing tower's image: a kill counts only for the tower that fired, not for a later tower
    // built on the same slot while the shot flew.
    std::weak_ptr<platform::DisplayObject> tower_image;
    // Removed during a flight pass: its picture and references are gone, the entry waits for the
    // pass's end, when the list is compacted once, so removals do not move the records behind it.
    bool removed = false;

    double x() const;
    double y() const;
};

using ProjectileList = std::vector<Projectile>;

// The flight pass of projectiles_move: while it is open, removed player-side projectiles stay as
// marked entries (skipped by every walk) until it closes.
struct ProjectilePass {
    bool open = false;
    std::size_t removed = 0; // marked entries waiting for the compaction
};
// Player-side projectiles that are really on the field (marked entries left out).
std::size_t live_projectile_count(const Game& g);

bool is_beam(const Projectile& p);
// Whether list[i] is still the record whose picture is image and not removed: entries leave the
// lists during walks.
bool still_at(const ProjectileList& list, std::size_t i, const platform::DisplayObject* image);

// A fresh record of that kind with its picture at (x, y), in no list and no layer. leech_step picks
// the tesla's strip (its tower's path-3 step).
Projectile make_projectile(Game& g, ProjectileKind kind, double x, double y, double direction,
                           int leech_step = 0);

// ---- creation
// One projectile of the slot's tower: its kind's shot (tower_kinds). Another kind or an empty slot
// fires nothing.
void add_tower_projectile(Game& g, int slot, ProjectileKind kind, double direction);
// One shot of enemies[index]; kind is its projectile_type. A kind enemies do not fire makes nothing.
void add_enemy_projectile(Game& g, std::size_t index, ProjectileKind kind, double direction);
// The record's sound at volume 0.2, when it has one.
void play_projectile_sound(Game& g, const Projectile& p);

// ---- flight (Projectile_move.cpp)
void projectiles_move(Game& g);
void homing(Game& g, std::size_t index);
// Rebuilds the chain of links of the tower on slot from its newest beam (kind and creation time).
void build_beam_chain(Game& g, int slot, ProjectileKind kind, double creation_time);

// ---- hits (Projectile_hits.cpp)
// Where the enemies stood when it was taken, with a uniform grid over them (each enemy listed in
// the cells its reach, widened by a margin, touches): a small shot's hit test visits only the
// enemies listed in the cell of its centre, a wider circle those in the cells of its box, in the
// order of the full walk (newest first), and refuses far pairs without touching the enemy
// records. Enemies do not move during the projectile pass (dodges and pushes are tweens), and a
// plane that cannot dodge at its start cannot during it; when the list loses an entry the
// snapshot is taken again.
struct EnemyField {
    struct Spot {
        double x = 0;
        double y = 0;
        double reach = 0;  // the larger of the hit and the evade radius (while it can dodge)
        double radius = 0; // the hit radius alone (splash)
    };
    // Shots up to this radius (every bullet and bolt) look in one cell only; wider circles (big
    // shots, splashes) in the cells of their box.
    static constexpr double margin = 8;
    static constexpr double smallest_cell = 32;
    std::vector<Spot> spots;
    const void* list = nullptr; // the list's storage when it was taken
    bool taken = false;
    // The grid: cells of `cell` units from (x0, y0); cell c holds items[start[c] .. start[c + 1]).
    double cell = smallest_cell;
    double x0 = 0, y0 = 0;
    int columns = 0, rows = 0;
    std::vector<std::uint32_t> start;
    std::vector<std::uint32_t> items;
    std::vector<std::uint32_t> fill;  // scratch of the take
    std::vector<std::uint32_t> found; // scratch of the hit walk
    std::vector<std::uint32_t> splash_found;

    // Indices below `below` of the enemies whose spot passes the far-pair refusal for a circle of
    // radius r at (x, y) (against reach, or the hit radius when hit_radius_only), newest first.
    void candidates(double x, double y, double r, std::size_t below, bool hit_radius_only,
                    std::vector<std::uint32_t>& out) const;
};
void take_enemy_field(const Game& g, EnemyField& field);

// Evade and hit tests of projectiles[index] against every enemy: true when removed or splashed.
bool projectile_check_enemy_collision(Game& g, std::size_t index);
bool projectile_check_enemy_collision(Game& g, std::size_t index, EnemyField& field);
// One hit of projectiles[index] on enemies[enemy]: true when the projectile was removed.
bool projectile_do_damage(Game& g, std::size_t index, std::size_t enemy);
bool projectile_do_splash(Game& g, double damage, std::size_t enemy);
// Battleship, shield and viewable-area test of enemy_projectiles[index]: true when it was removed.
bool enemy_projectile_check_ship_collision(Game& g, std::size_t index);
void projectiles_collision_detection(Game& g);
void projectiles_collision_detection(Game& g, EnemyField& field);

// ---- removal
// Inside the flight pass the entry is only marked (see ProjectilePass); outside it goes at once.
void remove_projectile(Game& g, std::size_t index);
// Drops the marked entries, keeping the order of the others.
void compact_projectiles(Game& g);
void remove_enemy_projectile(Game& g, std::size_t index);
void remove_all_projectiles(Game& g);
// Laid mines stay on the field into the next level.
void remove_all_projectiles_except_mines(Game& g);
// Every beam link of the tower on slot, each removed once.
void remove_tower_beams(Game& g, int slot);

} // namespace game
