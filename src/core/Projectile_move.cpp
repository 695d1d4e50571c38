// Projectile flight once per running frame: sub-steps between hit tests, homing, the expiry of
// beams and the beam chains of tesla towers and battleship turrets, rebuilt every frame.
#include "core/Projectile.hpp"

#include "core/Enemy.hpp"
#include "core/Explosions.hpp"
#include "core/Game.hpp"
#include "core/Tower.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

namespace game {

namespace {

constexpr double deg = std::numbers::pi / 180;

void move_by(platform::DisplayObject& image, double direction, double step) {
    image.set_position(image.x() + step * std::cos(direction * deg),
                       image.y() + step * std::sin(direction * deg));
}

// Index of the record whose picture is `image`, searched downwards from below `from`: entries only
// leave the list during the walk, so a record never moves up.
std::optional<std::size_t> find_from(const ProjectileList& list, const platform::DisplayObject* image,
                                     std::size_t from) {
    for (std::size_t i = std::min(from, list.size()); i-- > 0;)
        if (!list[i].removed && list[i].image.get() == image) return i;
    return std::nullopt;
}

void move_player_projectile(Game& g, std::size_t i, EnemyField& field) {
    const platform::DisplayObject* id = g.projectiles[i].image.get();
    if (g.projectiles[i].ptype == ProjectileKind::missile || g.projectiles[i].ptype == ProjectileKind::qualle)
        homing(g, i);

    Projectile& p = g.projectiles[i];
    if (!is_beam(p)) {
        const double s = p.speed * g.clock.TIME_FACTOR;
        if (s <= interpolation_distance) {
            move_by(*p.image, p.direction, s);
            return;
        }
        const int n = static_cast<int>(std::ceil(s / interpolation_distance));
        for (int k = 1; k <= n; ++k) {
            Projectile& q = g.projectiles[i];
            move_by(*q.image, q.direction, s / n);
            if (k == n) break;
            projectile_check_enemy_collision(g, i, field);
            if (!still_at(g.projectiles, i, id)) return;
        }
        return;
    }

    const int slot = p.tower_id;
    // Held at the present while the beams live; the cooldown counts from their end, the moment
    // their duration ran out rather than the frame that noticed it.
    double held = g.clock.game_time;
    if (g.clock.game_time > p.creation_time + p.duration) {
        held = std::min(held, p.creation_time + p.duration);
        remove_tower_beams(g, slot);
    }
    auto tower = g.towers.find(slot);
    if (tower != g.towers.end()) tower->second.reload_time = held;
}

// Length D of a link, one strip row: the left D units of row k of the strip image.
std::shared_ptr<platform::DisplayObject> strip_picture(Game& g, const Projectile& link, double length,
                                                       double creation_time) {
    const double period = link.animation_speed;
    const double frames = std::max(1, link.animation_frames);
    double k = 0;
    if (period > 0)
        k = std::floor(std::fmod(std::max(0.0, g.clock.game_time - creation_time), period) /
                       (period / frames));
    k = std::clamp(k, 0.0, frames - 1);
    // Never wider than the strip image: a longer link shows the whole row.
    const double d = std::clamp(length, 1.0, link.sheet_width > 0 ? link.sheet_width : length);
    std::shared_ptr<platform::DisplayObject> strip = g.pf.new_image_part(
        link.image_source, platform::RectF{0, k * link.image_height, d, link.image_height});
    if (!strip) return nullptr;
    strip->set_width(length);
    return strip;
}

} // namespace

void projectiles_move(Game& g) {
    // Removals during the pass only mark their entries; the list is compacted once at its end.
    g.projectile_pass.open = true;
    // 1. Player side, newest first. Expiring beams take the older links of their tower with them,
    //    so the walk follows the pictures it saw at the start and handles each survivor once.
    std::vector<const platform::DisplayObject*> order;
    order.reserve(g.projectiles.size());
    for (const Projectile& p : g.projectiles) order.push_back(p.image.get());
    std::size_t cursor = g.projectiles.size();
    // Taken at the first hit test (enemies do not move during the pass): a frame without shots
    // builds no grid.
    EnemyField field;
    for (std::size_t k = order.size(); k-- > 0;) {
        std::optional<std::size_t> i = find_from(g.projectiles, order[k], cursor);
        if (!i) continue;
        cursor = *i;
        move_player_projectile(g, *i, field);
    }

    // 2. Every tower that still has beams gets its chain anew from its newest beam.
    std::map<int, std::pair<ProjectileKind, double>> chains;
    for (std::size_t i = g.projectiles.size(); i-- > 0;) {
        const Projectile& p = g.projectiles[i];
        if (!p.removed && is_beam(p) && !chains.count(p.tower_id))
            chains[p.tower_id] = {p.ptype, p.creation_time};
    }
    for (const auto& [slot, newest] : chains) build_beam_chain(g, slot, newest.first, newest.second);

    // 3. Enemy shots, newest first, tested against the ship after every sub-step.
    for (std::size_t i = g.enemy_projectiles.size(); i-- > 0;) {
        if (i >= g.enemy_projectiles.size()) continue;
        const double s = g.enemy_projectiles[i].speed * g.clock.TIME_FACTOR;
        if (s <= interpolation_distance) {
            Projectile& p = g.enemy_projectiles[i];
            move_by(*p.image, p.direction, s);
            continue;
        }
        const int n = static_cast<int>(std::ceil(s / interpolation_distance));
        for (int k = 1; k <= n; ++k) {
            Projectile& p = g.enemy_projectiles[i];
            move_by(*p.image, p.direction, s / n);
            if (enemy_projectile_check_ship_collision(g, i)) break;
        }
    }

    // 4. Final hit tests, leaving the area, and the ship test of every enemy shot.
    projectiles_collision_detection(g, field);
    g.projectile_pass.open = false;
    compact_projectiles(g);
}

void homing(Game& g, std::size_t index) {
    if (index >= g.projectiles.size()) return;
    Projectile& p = g.projectiles[index];
    const NextTarget target = get_next_target(g, p.x(), p.y(), 0);
    const double w = target.id != 0 ? target.angle : 0;
    const double d = w - p.direction;
    if (d > 180) {
        // Brought to the same side first; the turn itself waits for the next frame.
        p.direction += 360;
        p.image->set_rotation(p.image->rotation() + 360);
        return;
    }
    if (d < -180) {
        p.direction -= 360;
        p.image->set_rotation(p.image->rotation() - 360);
        return;
    }
    const double m = p.homingness.value_or(0) * g.clock.TIME_FACTOR;
    const double turn = std::min(m, std::abs(d)) * (d > 0 ? 1 : d < 0 ? -1 : 0);
    p.direction += turn;
    p.image->set_rotation(p.image->rotation() + turn);
}

void build_beam_chain(Game& g, int slot, ProjectileKind kind, double creation_time) {
    remove_tower_beams(g, slot);
    auto found = g.towers.find(slot);
    if (found == g.towers.end()) return;
    const double range = found->second.range;
    const int links = static_cast<int>(found->second.chain_lightning.value_or(0));
    const double faktor = found->second.chain_range_faktor.value_or(0.5);

    platform::Vec2 o = get_slot_position(g, slot);
    double reach = range;
    int before_previous = 0; // id hit by link i - 2
    int previous = 0;        // id hit by link i - 1
    for (int i = 0; i <= links; ++i) {
        if (i >= 1) {
            std::optional<std::size_t> hit = get_enemy_by_id(g, previous);
            if (!hit) break;
            o = {g.enemies[*hit].image->x(), g.enemies[*hit].image->y()};
            reach = range * faktor;
        }
        const NextTarget target = get_next_target(g, o.x, o.y, i >= 2 ? before_previous : 0);
        if (target.id == 0 || target.distance > reach) break;
        const double a = target.angle;
        const double d = target.distance;
        const platform::Vec2 e{o.x + d * std::cos(a * deg), o.y + d * std::sin(a * deg)};
        create_tesla_sparks(g, e.x, e.y);

        const std::size_t before = g.projectiles.size();
        add_tower_projectile(g, slot, kind, 10);
        if (g.projectiles.size() == before) break;
        Projectile& link = g.projectiles.back();
        link.creation_time = creation_time;
        if (link.leech) *link.leech *= std::pow(0.7, i);
        link.image->set_position(e.x, e.y);
        link.image->set_rotation(a);
        if (auto strip = strip_picture(g, link, d, creation_time)) {
            if (link.animation_sprite) link.animation_sprite->remove();
            auto group = std::static_pointer_cast<platform::Group>(link.image);
            group->insert(strip);
            strip->set_position(kind == ProjectileKind::tesla ? -d / 2 - 9 : -d / 2, 0);
            link.animation_sprite = strip;
        }
        before_previous = previous;
        previous = target.id;
    }
}

} // namespace game
