// What enemies do each frame: fire at the ship's shield (with the deploy unfolding and the mine's
// blast), move (stop line, cloaking cycles and stealth generators, stun release, bomber runs), and
// the dodge, push-back and stun that player shots set off. Damage and death live in Enemy_damage.
#include "core/Enemy.hpp"

#include "core/Enemy_damage.hpp"
#include "core/Game.hpp"
#include "core/Projectile.hpp"
#include "core/Ship.hpp"
#include "platform/Console.hpp"
#include "platform/Sprite.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace game {

namespace {

constexpr double cloak_time = 400;         // ms of the fade out
constexpr double bomber_turn_back_x = 850; // a bomber's run turns back towards the ship here
constexpr double stop_snap_distance = 200; // further left of the stop line than this: put onto it
constexpr double dodge_step = 80;          // px up or down
constexpr double dodge_top = 130;          // at or above this y a dodge goes down
constexpr double dodge_bottom = 638;       // at or below this y a dodge goes up
constexpr double dodge_delay = 50;         // ms before the dodge moves

double rad(double degrees) {
    return degrees * std::numbers::pi / 180;
}

bool is_mine(const Enemy& e) {
    return e.etype == Etype::mine;
}
bool is_final_enemy(const Enemy& e) {
    return e.etype == Etype::final_enemy;
}
bool is_bomber(const Enemy& e) {
    return e.etype == Etype::bomber || e.etype == Etype::large_bomber;
}
bool never_pushed(const Enemy& e) {
    return is_mine(e) || is_final_enemy(e) || e.etype == Etype::large_bomber ||
           e.etype == Etype::large_artillery || e.etype == Etype::large_tank || e.etype == Etype::shield;
}
bool has_own_cycle(const Enemy& e) {
    return e.stealth_cooldown && *e.stealth_cooldown != 0;
}

// Replaces the enemy's sprite, and its shadow when it has one, by new ones of the same sheets showing
// frames [start, start + frames) in ms, played once and started. The new ones take the old ones'
// places in the back group; the old ones go and give their sheet references back.
void swap_sprites(Game& g, Enemy& e, int start, int frames, double ms, double shadow_shift) {
    SpriteOptions o;
    o.startframe = start;
    if (e.shadow) {
        auto shadow = create_spritesheet(g, e.image_source_shadow, e.sheet_s_w, e.sheet_s_h, frames, ms,
                                         shadow_shift, shadow_shift, e.back_group, o);
        if (shadow) {
            shadow->set_scale(e.shadow->scale_x(), e.shadow->scale_y());
            if (auto at = e.back_group->index_of(e.shadow.get())) e.back_group->insert(*at, shadow);
            g.pf.remove(e.shadow);
            check_out_spritesheet(g, e.image_source_shadow, e.sheet_s_w, e.sheet_s_h);
            e.shadow = shadow;
            e.shadow->play();
        }
    }
    if (e.enemy_sprite) {
        const std::string_view sheet = enemy_sprite_sheet(e);
        auto sprite = create_spritesheet(g, sheet, e.sheet_w, e.sheet_h, frames, ms, 0, 0, e.back_group, o);
        if (sprite) {
            if (auto at = e.back_group->index_of(e.enemy_sprite.get())) e.back_group->insert(*at, sprite);
            g.pf.remove(e.enemy_sprite);
            check_out_spritesheet(g, sheet, e.sheet_w, e.sheet_h);
            e.enemy_sprite = sprite;
            e.enemy_sprite->play();
        }
    }
}

// Keeps a turning bomber's shadow 18 px right of and below it on screen, whatever its rotation.
void place_turning_shadow(Enemy& e) {
    if (!e.shadow) return;
    const double r = e.image->rotation();
    const double d = shadow_shift_air * 2 / std::sqrt(2.0);
    e.shadow->set_position(d * std::sin(rad(r + 45)), d * std::cos(rad(r + 45)));
}

void turn_and_fly(Game& g, Enemy& e, double v) {
    e.image->set_rotation(e.image->rotation() + e.turn_dir * g.clock.TIME_FACTOR);
    const double r = rad(e.image->rotation());
    e.image->set_position(e.image->x() - v * std::cos(r), e.image->y() - v * std::sin(r));
    place_turning_shadow(e);
}

void set_heading(Enemy& e, double rotation) {
    e.image->set_rotation(rotation);
    place_turning_shadow(e);
}

} // namespace

void enemies_update(Game& g) {
    enemies_shoot(g);
    enemies_move(g);
}

void enemies_shoot(Game& g) {
    // Last to first: a mine's blast removes nothing at once, but an angry mob's death would.
    for (std::size_t i = g.enemies.size(); i-- > 0;) {
        if (i >= g.enemies.size()) continue;
        Enemy& e = g.enemies[i];
        if (is_final_enemy(e)) {
            final_enemy_shoot(g, i);
            continue;
        }
        // A dying enemy never fires: a mine killed before its shot would otherwise blast the ship
        // again in every frame of its death fade, its reload never having been set.
        if (e.mode == EnemyMode::dead) continue;
        if (g.clock.game_time - e.reload_time < e.cooldown) continue;
        if (!in_range(e.image->x(), e.image->y(), e.radius, g.ship.shield_x, g.ship.shield_y, g.ship.radius,
                      e.range))
            continue;
        if (e.freezed) continue;

        if (e.mode == EnemyMode::deploy && !e.enemy_sprite->is_playing()) e.mode = EnemyMode::shoot;
        if (e.mode == EnemyMode::shoot || e.mode == EnemyMode::move) {
            if (e.projectile_type) add_enemy_projectile(g, i, *e.projectile_type, e.direction);
            e.reload_time = volley_time(g.clock, e.reload_time, e.cooldown);
        }
        if (e.mode == EnemyMode::move && e.deploy.value_or(false) && !e.enemy_sprite->is_playing()) {
            e.mode = EnemyMode::deploy;
            swap_sprites(g, e, e.deploy_startframe.value_or(1), e.deploy_endframe.value_or(1),
                         e.deploy_animation_speed.value_or(1000), shadow_shift_ground);
        }
        if (is_mine(e)) {
            const double damage = e.damage;
            enemy_take_damage(g, i, e.life);
            ship_take_damage(g, damage);
        }
    }
}

void enemies_move(Game& g) {
    // The stealth generators, dying ones included: a short list, usually empty, so the cover test
    // costs nothing on a field without them.
    std::vector<std::size_t> generators;
    for (std::size_t k = 0; k < g.enemies.size(); ++k)
        if (g.enemies[k].etype == Etype::stealth_gen) generators.push_back(k);
    for (std::size_t i = g.enemies.size(); i-- > 0;) {
        if (i >= g.enemies.size()) continue;
        Enemy& e = g.enemies[i];
        // 1. Back onto the playable height.
        if (e.image->y() > g.screen.max_playable_height) {
            e.image->set_y(g.screen.max_playable_height);
            platform::console("Gegner unterhalb des Bildschirms, hoch gesetzt");
        } else if (e.image->y() < 0) {
            e.image->set_y(0);
            platform::console("Gegner ueberhalb des Bildschirms, runter gesetzt");
        }
        // 2. Own cloaking cycle.
        if (has_own_cycle(e)) {
            const double since = g.clock.game_time - e.stealth_reload_time;
            if (e.invisible && since > e.stealth_duration.value_or(0))
                enemy_uncloak(g, i);
            else if (!e.invisible && since > *e.stealth_cooldown)
                enemy_cloak(g, i);
        }
        // 3. Stealth generators, dying ones included, cover the others within their range.
        bool covered = false;
        if (e.etype != Etype::stealth_gen) {
            for (std::size_t n = 0; n < generators.size() && !covered; ++n) {
                const std::size_t k = generators[n];
                if (k == i || k >= g.enemies.size()) continue;
                const Enemy& gen = g.enemies[k];
                if (gen.etype != Etype::stealth_gen) continue;
                covered =
                    get_distance(e.image->x(), e.image->y(), gen.image->x(), gen.image->y()) < gen.range;
            }
            if (covered && e.invisible) e.stealth_reload_time = g.clock.game_time;
        }
        // 4.
        if (covered)
            enemy_cloak(g, i);
        else if (!has_own_cycle(e))
            enemy_uncloak(g, i);
        // 5. Release a stun that has run out.
        if (e.freezed && g.clock.game_time - e.freezedtime > e.freezeduration) e.freezed = false;
        // 6.
        bomber_move(g, e);
        // 7.
        if (is_final_enemy(e)) {
            final_enemy_move(g, i);
            continue;
        }
        if (e.mode == EnemyMode::move) {
            if (e.image->x() > e.min_distance && !e.freezed)
                e.image->set_x(e.image->x() -
                               e.speed * g.clock.TIME_FACTOR * speed_adjustment * speed_reduction);
            if (e.image->x() < e.min_distance - stop_snap_distance) e.image->set_x(e.min_distance);
        }
    }
}

Enemy& bomber_move(Game& g, Enemy& e) {
    if (!is_bomber(e)) return e;
    // 1. A stunned bomber halts where it is; a stunned large bomber flies its run on.
    if (e.freezed && e.etype == Etype::bomber) return e;
    const double v = e.speed * 2 * g.clock.TIME_FACTOR * speed_adjustment * speed_reduction;
    // 2. At the stop line it loops towards the middle of the playable height; exactly at the middle
    // it turns down (negative turn).
    if (e.mode == EnemyMode::move && e.image->x() <= e.min_distance) {
        e.mode = EnemyMode::turn_front;
        e.turn_dir = 0.5 * e.speed * speed_adjustment * speed_reduction * 2;
        if (!(e.image->y() > g.screen.max_playable_height / 2)) e.turn_dir = -e.turn_dir;
    }
    // 3.
    if (e.mode == EnemyMode::turn_front) {
        turn_and_fly(g, e, v);
        const double r = e.image->rotation();
        if (r >= 180 - e.turn_dir || r <= -180 - e.turn_dir) {
            e.mode = EnemyMode::move_back;
            set_heading(e, 180);
        }
    }
    // 4.
    if (e.mode == EnemyMode::move_back) {
        e.image->set_x(e.image->x() + v);
        if (e.image->x() >= bomber_turn_back_x) e.mode = EnemyMode::turn_back;
    }
    // 5. The end test comes before the turn.
    if (e.mode == EnemyMode::turn_back) {
        const double r = e.image->rotation();
        if (r <= 0 - e.turn_dir || r >= 360 - e.turn_dir) {
            e.mode = EnemyMode::move;
            set_heading(e, 0);
        } else {
            turn_and_fly(g, e, v);
        }
    }
    return e;
}

void enemy_cloak(Game& g, std::size_t index) {
    if (index >= g.enemies.size()) return;
    Enemy& e = g.enemies[index];
    if (e.transitioning || e.invisible) return;
    e.stealth_reload_time = g.clock.game_time;
    e.transitioning = true;
    platform::TweenOptions o;
    o.to.alpha = 0;
    o.time = cloak_time;
    const int id = e.id;
    o.on_complete = [&g, id](const std::shared_ptr<platform::DisplayObject>&) {
        const std::optional<std::size_t> i = get_enemy_by_id(g, id);
        if (!i) return;
        Enemy& found = g.enemies[*i];
        found.invisible = true;
        found.transitioning = false;
        found.stealth_reload_time = g.clock.game_time;
    };
    g.pf.tween_to(e.image, o);
}

void enemy_uncloak(Game& g, std::size_t index) {
    if (index >= g.enemies.size()) return;
    Enemy& e = g.enemies[index];
    if (e.transitioning || !e.invisible) return;
    e.stealth_reload_time = g.clock.game_time;
    e.transitioning = true;
    platform::TweenOptions o;
    o.to.alpha = 1;
    // Without a fade time of its own (an enemy cloaked only by a generator) the tween's default.
    o.time = e.stealth_alpha_speed;
    const int id = e.id;
    o.on_complete = [&g, id](const std::shared_ptr<platform::DisplayObject>&) {
        const std::optional<std::size_t> i = get_enemy_by_id(g, id);
        if (!i) return;
        Enemy& found = g.enemies[*i];
        found.invisible = false;
        found.transitioning = false;
        found.stealth_reload_time = g.clock.game_time;
    };
    g.pf.tween_to(e.image, o);
}

bool can_dodge(const Game& g, const Enemy& e) {
    if (e.mode == EnemyMode::dead || !e.evade_radius) return false;
    if (e.evade_counter && *e.evade_counter <= 0) return false;
    const double since = g.clock.game_time - e.evade_reload_time;
    if (since < e.evade_cooldown.value_or(0) || since < e.evade_duration.value_or(0)) return false;
    return !e.freezed;
}

void plane_evade(Game& g, std::size_t index, const Projectile& p) {
    if (index >= g.enemies.size()) return;
    Enemy& e = g.enemies[index];
    // 1. Refusals.
    if (!can_dodge(g, e)) return;
    const double x = e.image->x();
    const double y = e.image->y();
    if (!will_projectile_hit(p.x(), p.y(), p.direction, p.speed, p.radius, x, y, e.direction, e.speed,
                             e.radius))
        return;
    // 2. Up or down, away from the shot, but never out over the edge.
    double dy = y <= p.y() ? -dodge_step : dodge_step;
    if (dy < 0 && y <= dodge_top) dy = dodge_step;
    if (dy > 0 && y >= dodge_bottom) dy = -dodge_step;
    // The fixed edges know nothing of shorter screens: a dodge that would end below the playable
    // height stops on it, instead of being put back by the movement pass every frame.
    const double target_y = std::clamp(y + dy, 0.0, g.screen.max_playable_height);
    // 3-5.
    swap_sprites(g, e, e.evade_startframe.value_or(1), e.evade_endframe.value_or(1),
                 e.evade_animation_speed.value_or(1000), shadow_shift_air);
    e.evade_reload_time = g.clock.game_time;
    const double duration = e.evade_duration.value_or(0);
    double target_x = x - 0.0005 * e.speed * duration;
    if (target_x < e.min_distance) target_x = x;
    // 6. The tween's start values are read when its delay ends, so the advance made meanwhile stays.
    platform::TweenOptions o;
    o.to.x = target_x;
    o.to.y = target_y;
    o.time = duration;
    o.delay = dodge_delay;
    const int id = e.id;
    o.on_complete = [&g, id](const std::shared_ptr<platform::DisplayObject>&) {
        const std::optional<std::size_t> i = get_enemy_by_id(g, id);
        if (!i) return;
        Enemy& found = g.enemies[*i];
        swap_sprites(g, found, 1, 1, 1000, shadow_shift_air);
        found.evade_reload_time = g.clock.game_time;
        if (found.evade_counter) *found.evade_counter -= 1;
    };
    g.pf.tween_to(e.image, o);
}

void enemy_pushback(Game& g, std::size_t index, double ms, double px) {
    if (index >= g.enemies.size()) return;
    Enemy& e = g.enemies[index];
    if (e.mode != EnemyMode::move || e.freezed || never_pushed(e)) return;
    e.mode = EnemyMode::pushed;
    platform::TweenOptions o;
    o.to.x = e.image->x() + px;
    o.time = ms;
    const int id = e.id;
    o.on_complete = [&g, id](const std::shared_ptr<platform::DisplayObject>&) {
        const std::optional<std::size_t> i = get_enemy_by_id(g, id);
        if (!i) return;
        Enemy& found = g.enemies[*i];
        if (found.mode != EnemyMode::dead) found.mode = EnemyMode::move;
    };
    g.pf.tween_to(e.image, o);
}

void enemy_freeze(Game& g, std::size_t index, double ms) {
    if (index >= g.enemies.size()) return;
    Enemy& e = g.enemies[index];
    if (is_mine(e) || is_final_enemy(e) || e.freezed) return;
    e.freezed = true;
    e.freezedtime = g.clock.game_time;
    e.freezeduration = ms;
}

bool enemy_collide(Game& g, std::size_t projectile_index) {
    if (projectile_index >= g.enemy_projectiles.size()) return true;
    const Projectile& p = g.enemy_projectiles[projectile_index];
    const double damage = p.damage;
    ship_take_damage(g, damage);
    show_ship_damage_number(g, p.x(), p.y(), damage);
    remove_enemy_projectile(g, projectile_index);
    return true;
}

} // namespace game
