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

void take_enemy_field(const Game& g, EnemyField& field) {
    field.spots.clear();
    field.spots.reserve(g.enemies.size());
    for (const Enemy& e : g.enemies)
        field.spots.push_back({e.image->x(), e.image->y(), std::max(e.radius, e.evade_radius.value_or(0))});
    field.list = g.enemies.data();
}

bool projectile_check_enemy_collision(Game& g, std::size_t index) {
    EnemyField field;
    take_enemy_field(g, field);
    return projectile_check_enemy_collision(g, index, field);
}

bool projectile_check_enemy_collision(Game& g, std::size_t index, EnemyField& field) {
    if (index >= g.projectiles.size()) return false;
    const platform::DisplayObject* id = g.projectiles[index].image.get();
    bool destroyed = false;
    // The projectile does not move during the walk: its circle is read once.
    const double px0 = g.projectiles[index].x(), py0 = g.projectiles[index].y();
    const double pr0 = g.projectiles[index].radius;
    // Newest enemy first. A split removes its mob at once, so the index is checked on every turn.
    for (std::size_t j = g.enemies.size(); j-- > 0;) {
        if (j >= g.enemies.size()) continue;
        if (field.spots.size() != g.enemies.size() || field.list != g.enemies.data())
            take_enemy_field(g, field);
        // Skips to the next enemy whose spot the circle can reach: the tight part of a busy frame.
        const EnemyField::Spot* spots = field.spots.data();
        bool candidate = false;
        for (;; --j) {
            const double reach = (pr0 + spots[j].reach) * (1 + 1e-9) + 1e-9;
            if (std::abs(px0 - spots[j].x) <= reach && std::abs(py0 - spots[j].y) <= reach) {
                candidate = true;
                break;
            }
            if (j == 0) break;
        }
        if (!candidate) break;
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
            // Dead enemies take the splash too; a split mob leaves the list during this walk.
            for (std::size_t k = g.enemies.size(); k-- > 0;) {
                if (k >= g.enemies.size()) continue;
                const Enemy& s = g.enemies[k];
                if (circles_meet(px, py, splashradius, s.image->x(), s.image->y(), s.radius))
                    projectile_do_splash(g, splashdamage, k);
            }
            destroyed = true;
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
    if (x < 0 || x > g.disp_width || y < 0 || y > g.disp_height) {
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
        if (i >= g.projectiles.size()) continue;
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
