// Projectile hits: the evade and hit tests of player-side projectiles against enemies (damage,
// splash, pierce, push, stun, leech, kill count), and enemy shots against the battleship and shield.
#include "core/Projectile.hpp"

#include "core/Enemy.hpp"
#include "core/Enemy_damage.hpp"
#include "core/Explosions.hpp"
#include "core/Game.hpp"
#include "core/Ship.hpp"
#include "core/Tower.hpp"
#include "core/helpers.hpp"
#include "core/sounds.hpp"
#include "platform/Device.hpp"
#include "technologies/Spell_battleship.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

namespace game {

namespace {

// The circle test, with a cheap refusal first: circles whose centres lie farther apart on one axis
// than the sum of the radii cannot meet. Most pairs end there, which keeps a busy field cheap.
bool circles_meet(double x1, double y1, double r1, double x2, double y2, double r2) {
    const double reach = (r1 + r2) * (1 + 1e-9) + 1e-9;
    if (std::abs(x1 - x2) > reach || std::abs(y1 - y2) > reach) return false;
    return collision(x1, y1, r1, x2, y2, r2);
}

bool meets(const Projectile& p, const Enemy& e, double radius) {
    return circles_meet(p.x(), p.y(), p.radius, e.image->x(), e.image->y(), radius);
}

} // namespace

namespace {

// The refusal of far pairs the hit walk makes, widened by a hair so that it never refuses a pair
// the exact test would accept.
double refusal_reach(double r1, double r2) {
    return (r1 + r2) * (1 + 1e-9) + 1e-9;
}

// A cell coordinate (in cells, from the grid's corner) as an index in 0 .. n - 1; NaN goes to 0.
int cell_index(double v, int n) {
    if (!(v > 0)) return 0;
    if (v >= n - 1) return n - 1;
    return static_cast<int>(v);
}

bool field_is_stale(const Game& g, const EnemyField& field) {
    return !field.taken || field.spots.size() != g.enemies.size() || field.list != g.enemies.data();
}

} // namespace

void take_enemy_field(const Game& g, EnemyField& field) {
    field.spots.clear();
    field.spots.reserve(g.enemies.size());
    double x1 = 0, y1 = 0;
    bool first = true;
    for (const Enemy& e : g.enemies) {
        // A plane that cannot dodge now (and so not during this pass) is met only by its hit circle.
        const double evade = can_dodge(g, e) ? e.evade_radius.value_or(0) : 0;
        const EnemyField::Spot s{e.image->x(), e.image->y(), std::max(e.radius, evade), e.radius};
        field.spots.push_back(s);
        if (!std::isfinite(s.x) || !std::isfinite(s.y)) continue; // the refusal never passes them
        if (first) {
            field.x0 = x1 = s.x;
            field.y0 = y1 = s.y;
            first = false;
        }
        field.x0 = std::min(field.x0, s.x);
        field.y0 = std::min(field.y0, s.y);
        x1 = std::max(x1, s.x);
        y1 = std::max(y1, s.y);
    }
    field.list = g.enemies.data();
    field.taken = true;
    // A field spread far (a stray record) gets larger cells rather than a huge grid.
    constexpr int most_cells_per_side = 96;
    field.cell = std::max({EnemyField::smallest_cell, (x1 - field.x0) / most_cells_per_side,
                           (y1 - field.y0) / most_cells_per_side});
    field.columns = cell_index((x1 - field.x0) / field.cell, most_cells_per_side + 2) + 1;
    field.rows = cell_index((y1 - field.y0) / field.cell, most_cells_per_side + 2) + 1;
    const auto cells = static_cast<std::size_t>(field.columns) * static_cast<std::size_t>(field.rows);
    // Each enemy is listed in every cell its reach, a unit and the margin wider, touches: a small
    // circle then finds every enemy it can meet in the one cell of its centre, listed once and
    // in the list's order.
    auto each_cell = [&field](const EnemyField::Spot& s, auto&& fn) {
        if (!std::isfinite(s.x) || !std::isfinite(s.y)) return;
        const double r = s.reach + 1 + EnemyField::margin;
        const int cx0 = cell_index((s.x - r - field.x0) / field.cell, field.columns);
        const int cx1 = cell_index((s.x + r - field.x0) / field.cell, field.columns);
        const int cy0 = cell_index((s.y - r - field.y0) / field.cell, field.rows);
        const int cy1 = cell_index((s.y + r - field.y0) / field.cell, field.rows);
        for (int cy = cy0; cy <= cy1; ++cy)
            for (int cx = cx0; cx <= cx1; ++cx)
                fn(static_cast<std::size_t>(cy) * static_cast<std::size_t>(field.columns) +
                   static_cast<std::size_t>(cx));
    };
    field.start.assign(cells + 1, 0);
    for (const EnemyField::Spot& s : field.spots)
        each_cell(s, [&field](std::size_t c) { field.start[c + 1] += 1; });
    for (std::size_t c = 0; c < cells; ++c) field.start[c + 1] += field.start[c];
    field.items.resize(field.start[cells]);
    field.fill.assign(field.start.begin(), field.start.end() - 1);
    for (std::size_t i = 0; i < field.spots.size(); ++i)
        each_cell(field.spots[i],
                  [&](std::size_t c) { field.items[field.fill[c]++] = static_cast<std::uint32_t>(i); });
}

void EnemyField::candidates(double x, double y, double r, std::size_t below, bool hit_radius_only,
                            std::vector<std::uint32_t>& out) const {
    out.clear();
    if (spots.empty() || below == 0) return;
    auto take = [&](std::uint32_t j) {
        const Spot& s = spots[j];
        const double reach = refusal_reach(r, hit_radius_only ? s.radius : s.reach);
        if (std::abs(x - s.x) <= reach && std::abs(y - s.y) <= reach) out.push_back(j);
    };
    auto cell_of = [&](int cx, int cy) {
        return static_cast<std::size_t>(cy) * static_cast<std::size_t>(columns) +
               static_cast<std::size_t>(cx);
    };
    if (r <= margin) {
        // The cell of the centre lists every enemy the circle can reach, each once, oldest first.
        // (The border cells also hold the reach beyond the grid, so a centre off it is clamped.)
        const std::size_t c =
            cell_of(cell_index((x - x0) / cell, columns), cell_index((y - y0) / cell, rows));
        for (std::uint32_t k = start[c + 1]; k-- > start[c];)
            if (items[k] < below) take(items[k]);
        return;
    }
    // A wider circle looks at the cells of its own box (a hair wider).
    const double widest = r * (1 + 1e-9) + 1e-6;
    const int cx0 = cell_index((x - widest - x0) / cell, columns),
              cx1 = cell_index((x + widest - x0) / cell, columns);
    const int cy0 = cell_index((y - widest - y0) / cell, rows),
              cy1 = cell_index((y + widest - y0) / cell, rows);
    for (int cy = cy0; cy <= cy1; ++cy)
        for (int cx = cx0; cx <= cx1; ++cx) {
            const std::size_t c = cell_of(cx, cy);
            for (std::uint32_t k = start[c]; k < start[c + 1]; ++k)
                if (items[k] < below) take(items[k]);
        }
    // The order of the full walk, newest enemy first; an enemy listed in two cells counts once.
    std::sort(out.begin(), out.end(), std::greater<>());
    out.erase(std::unique(out.begin(), out.end()), out.end());
}

bool projectile_check_enemy_collision(Game& g, std::size_t index) {
    EnemyField field;
    take_enemy_field(g, field);
    return projectile_check_enemy_collision(g, index, field);
}

bool projectile_check_enemy_collision(Game& g, std::size_t index, EnemyField& field) {
    if (index >= g.projectiles.size() || g.projectiles[index].removed) return false;
    const platform::DisplayObject* id = g.projectiles[index].image.get();
    bool destroyed = false;
    // The projectile does not move during the walk: its circle is read once.
    const double px0 = g.projectiles[index].x(), py0 = g.projectiles[index].y();
    const double pr0 = g.projectiles[index].radius;
    if (field_is_stale(g, field)) take_enemy_field(g, field);
    // Newest enemy first, only those the circle can reach. A split removes its mob at once: then
    // the walk goes on below the enemy it stood at, in the list as it is now.
    std::vector<std::uint32_t>& found = field.found;
    field.candidates(px0, py0, pr0, g.enemies.size(), false, found);
    for (std::size_t c = 0; c < found.size(); ++c) {
        const std::size_t j = found[c];
        if (j >= g.enemies.size()) continue;
        if (!still_at(g.projectiles, index, id)) break;
        const Enemy& e = g.enemies[j];
        if (e.mode == EnemyMode::dead) continue;
        if (e.evade_radius && meets(g.projectiles[index], e, *e.evade_radius)) {
            plane_evade(g, j, g.projectiles[index]);
            if (!still_at(g.projectiles, index, id) || j >= g.enemies.size()) continue;
        }
        if (destroyed || !meets(g.projectiles[index], g.enemies[j], g.enemies[j].radius)) continue;

        const Projectile& p = g.projectiles[index];
        const double px = p.x(), py = p.y();
        const double splashradius = p.splashradius, splashdamage = p.splashdamage;
        destroyed = projectile_do_damage(g, index, j);
        if (splashradius > 0) {
            // Dead enemies take the splash too; a split mob leaves the list during this walk, and
            // only the mob hit goes, so the lower indices stay.
            if (field_is_stale(g, field)) take_enemy_field(g, field);
            std::vector<std::uint32_t>& splashed = field.splash_found;
            field.candidates(px, py, splashradius, g.enemies.size(), true, splashed);
            for (const std::uint32_t k : splashed) {
                if (k >= g.enemies.size()) continue;
                const Enemy& s = g.enemies[k];
                if (circles_meet(px, py, splashradius, s.image->x(), s.image->y(), s.radius))
                    projectile_do_splash(g, splashdamage, k);
            }
            destroyed = true;
        }
        if (field_is_stale(g, field)) {
            take_enemy_field(g, field);
            field.candidates(px0, py0, pr0, j, false, found);
            c = static_cast<std::size_t>(-1); // the loop's step makes it 0
        }
    }
    return destroyed;
}

bool projectile_do_damage(Game& g, std::size_t index, std::size_t enemy) {
    const Projectile& p = g.projectiles[index];
    // Read first: the hit may remove the enemy (a split), and the record is read again after it.
    const bool beam = is_beam(p);
    const double damage = beam ? p.damage * g.clock.TIME_FACTOR : p.damage;
    const std::optional<double> push = p.pushback_range, stun = p.freezeduration;
    const int tower_id = p.tower_id;
    const bool mine = p.ptype == ProjectileKind::mine;
    const double x = p.x(), y = p.y();

    if (push) enemy_pushback(g, enemy, 3 * *push, *push);
    if (stun) enemy_freeze(g, enemy, *stun);
    const bool killed = enemy_take_damage(g, enemy, damage);
    Projectile& live = g.projectiles[index];
    if (live.impact_sound && !killed) play_sound(g, *live.impact_sound, at_volume(0.15));
    if (killed && tower_id != 0) {
        auto tower = g.towers.find(tower_id);
        // Only the tower that fired: a tower built on the slot since then gets no credit.
        if (tower != g.towers.end() && tower->second.image && tower->second.image == live.tower_image.lock())
            tower->second.killcounter += 1;
    }
    if (mine) create_mine_explosion(g, x, y);

    live.pierce -= 1;
    if (live.pierce <= 0 && !beam) {
        remove_projectile(g, index);
        return true;
    }
    if (live.leech) g.ship.life = std::min(g.ship.maxlife, g.ship.life + *live.leech * g.clock.TIME_FACTOR);
    return false;
}

bool projectile_do_splash(Game& g, double damage, std::size_t enemy) {
    enemy_take_damage(g, enemy, damage);
    return true;
}

bool enemy_projectile_check_ship_collision(Game& g, std::size_t index) {
    if (index >= g.enemy_projectiles.size()) return false;
    const Projectile& s = g.enemy_projectiles[index];
    const double x = s.x(), y = s.y();
    // A battleship on duty stands between the enemies and the ship: what meets it never reaches
    // the shield.
    if (battleship_meets_shot(g, x, y, s.radius)) return battleship_take_damage(g, index);
    if (collision(x, y, s.radius, g.ship.shield_x, g.ship.shield_y, g.ship.radius)) {
        show_impact(g, x, y);
        enemy_collide(g, index);
        return true;
    }
    if (x < 0 || x > g.screen.disp_width || y < 0 || y > g.screen.disp_height) {
        remove_enemy_projectile(g, index);
        return true;
    }
    return false;
}

void projectiles_collision_detection(Game& g) {
    EnemyField field;
    take_enemy_field(g, field);
    projectiles_collision_detection(g, field);
}

void projectiles_collision_detection(Game& g, EnemyField& field) {
    for (std::size_t i = g.projectiles.size(); i-- > 0;) {
        if (i >= g.projectiles.size() || g.projectiles[i].removed) continue;
        const platform::DisplayObject* id = g.projectiles[i].image.get();
        const bool destroyed = projectile_check_enemy_collision(g, i, field);
        if (destroyed || !still_at(g.projectiles, i, id) || is_beam(g.projectiles[i])) continue;
        const double x = g.projectiles[i].x(), y = g.projectiles[i].y();
        if (x < 0 || x > platform::Metrics::content_width || y < 0 || y > platform::Metrics::content_height)
            remove_projectile(g, i);
    }
    for (std::size_t i = g.enemy_projectiles.size(); i-- > 0;)
        if (i < g.enemy_projectiles.size()) enemy_projectile_check_ship_collision(g, i);
}

} // namespace game
