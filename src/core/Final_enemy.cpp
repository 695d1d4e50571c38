// The final enemy: its constructor, stand-off and retreat, the balls that take towers and money by
// value with their target choice, the three-barrel salvos, the removal of its balls and the end mode.
#include "core/Final_enemy.hpp"

#include "core/Enemy.hpp"
#include "core/Enemy_damage.hpp"
#include "core/Explosions.hpp"
#include "core/Game.hpp"
#include "core/Projectile.hpp"
#include "core/Ship.hpp"
#include "core/Spritemanager.hpp"
#include "core/Tower.hpp"
#include "core/Tower_fire.hpp"
#include "core/helpers.hpp"
#include "menus/Upgrademenu.hpp"
#include "platform/Console.hpp"
#include "platform/Sprite.hpp"

#include <array>
#include <cmath>
#include <numbers>

namespace game {

namespace {

constexpr double retreat_widths = 1.3; // beyond the right edge by this many widths it is gone
constexpr int ball_id_min = 2;         // ball images carry ids 2 to 339394
constexpr int ball_id_max = 339394;

// The barrels, 1 to 3: start point from the boss's centre and turn from straight ahead.
struct Barrel {
    double dx, dy, turn;
};
constexpr std::array<Barrel, 3> barrels = {
    {{-95, 45, -7}, {-115, 0, 0}, {-95, -45, 7}}
};
constexpr double boss_missile_speed_share = 0.5; // of the missile's own speed

bool is_dead(const Enemy& e) {
    return e.mode == EnemyMode::dead;
}

double boss_step(const Game& g, const Enemy& e) {
    return e.speed * g.clock.TIME_FACTOR * speed_adjustment * speed_reduction;
}

double tower_value(const Game& g, int slot) {
    return static_cast<double>(get_total_tower_cost(g, slot).value_or(0));
}

bool ball_id_taken(const Game& g, int id) {
    for (const Enemy& e : g.enemies) {
        if (!e.boss) continue;
        for (const FinalEnemyBall& b : e.boss->special_projectiles)
            if (b.image && b.image->id() == id) return true;
    }
    return false;
}

struct BallPlace {
    std::size_t enemy;
    std::size_t ball;
};

std::optional<BallPlace> find_ball(const Game& g, int image_id) {
    for (std::size_t i = 0; i < g.enemies.size(); ++i) {
        if (!g.enemies[i].boss) continue;
        const auto& balls = g.enemies[i].boss->special_projectiles;
        for (std::size_t k = 0; k < balls.size(); ++k)
            if (balls[k].image && balls[k].image->id() == image_id) return BallPlace{i, k};
    }
    return std::nullopt;
}

void remove_ball(Game& g, FinalEnemyState& st, std::size_t k) {
    FinalEnemyBall& b = st.special_projectiles[k];
    if (!b.emitter.empty() && g.effects.particles) g.effects.particles->delete_emitter(b.emitter);
    if (b.image) {
        g.pf.remove(b.image);
        check_out_spritesheet(g, bossball_sheet, bossball_frame, bossball_frame);
    }
    st.special_projectiles.erase(st.special_projectiles.begin() + static_cast<std::ptrdiff_t>(k));
}

// Target, step and value of a ball from the target choice: a tower's total cost, or for the ship
// what is still to take.
void aim(const Game& g, const Enemy& boss, FinalEnemyBall& ball) {
    const KillTarget t = final_enemy_find_tower_to_kill(g, boss);
    ball.id = t.slot;
    ball.type = t.type;
    ball.m =
        t.slot == 0 ? boss.boss->towers_kill_value - boss.boss->so_far_killed_value : tower_value(g, t.slot);
}

void launch_ball(Game& g, Enemy& boss) {
    FinalEnemyState& st = *boss.boss;
    FinalEnemyBall ball;
    aim(g, boss, ball);
    if (st.so_far_killed_value >= st.towers_kill_value) return;
    ball.speed = st.special_speed;
    // No parent: the ball flies above every layer.
    ball.image = create_spritesheet(g, bossball_sheet, bossball_frame, bossball_frame, bossball_frames,
                                    bossball_frame_ms, 0, 0, nullptr, looping());
    if (!ball.image) return;
    ball.image->set_position(boss.image->x(), boss.image->y());
    ball.image->play();
    // Drawn again on a clash, so a fade's end never removes another ball.
    int id = 0;
    do id = static_cast<int>(g.rng.between(ball_id_min, ball_id_max));
    while (ball_id_taken(g, id));
    ball.image->set_id(id);
    ball.emitter = create_trail(g, ball.image);
    st.special_projectiles.push_back(std::move(ball));
    st.special_last_shot = g.clock.game_time;
}

// The prize of a ball that reached its target; false when it was removed at once.
bool take_prize(Game& g, FinalEnemyState& st, std::size_t k) {
    FinalEnemyBall& ball = st.special_projectiles[k];
    if (st.so_far_killed_value >= st.towers_kill_value) {
        // Another ball filled the quota meanwhile.
        remove_ball(g, st, k);
        return false;
    }
    TowerKilled taken{ball.type, 0};
    if (ball.id == 0) {
        g.ship.money -= ball.m;
        taken.m = ball.m;
    } else {
        taken.m = tower_value(g, ball.id);
        remove_tower(g, ball.id);
    }
    st.towers_killed.push_back(taken);
    st.so_far_killed_value += taken.m;
    if (st.so_far_killed_value > st.towers_kill_value) {
        g.ship.money += st.so_far_killed_value - st.towers_kill_value;
        st.so_far_killed_value = st.towers_kill_value;
    }
    ball.on_delete = true;
    const int image_id = ball.image ? ball.image->id() : 0;
    g.pf.tween_to(ball.image, alpha_tween(0, bossball_fade_ms, 0, [&g, image_id](const auto&) {
                      const std::optional<BallPlace> at = find_ball(g, image_id);
                      if (!at) return;
                      remove_ball(g, *g.enemies[at->enemy].boss, at->ball);
                  }));
    return true;
}

// One frame of every ball, last first: a ball that takes nothing at its target leaves the list.
void balls_update(Game& g, Enemy& boss) {
    FinalEnemyState& st = *boss.boss;
    for (std::size_t k = st.special_projectiles.size(); k-- > 0;) {
        FinalEnemyBall& ball = st.special_projectiles[k];
        const bool tower_changed =
            ball.id >= 1 && (!g.towers.count(ball.id) || tower_sold_and_fading(g, ball.id) ||
                             tower_value(g, ball.id) != ball.m);
        const bool ship_while_towers = ball.id == 0 && count_towers(g) > 0;
        if (tower_changed || ship_while_towers) {
            // Out of focus while choosing, so its old target counts as free.
            ball.id = -1;
            ball.type.reset();
            aim(g, boss, ball);
        }
        platform::Vec2 point;
        if (ball.id == 0)
            point = {g.ship.image ? g.ship.image->x() : hull_x,
                     g.ship.image ? g.ship.image->y() : g.screen.disp_height / 2};
        else
            point = get_slot_position(g, ball.id);
        const double x = ball.image->x(), y = ball.image->y();
        const double d = get_distance(x, y, point.x, point.y);
        const double step = ball.speed * g.clock.TIME_FACTOR * speed_adjustment;
        if (d > step) {
            ball.image->set_position(x + (point.x - x) / d * step, y + (point.y - y) / d * step);
            ball.image->set_rotation(std::atan((point.y - y) / (point.x - x)) * 180 / std::numbers::pi);
            continue;
        }
        ball.image->set_position(point.x, point.y);
        // A dying boss takes nothing more: its balls go with it when its fade ends.
        if (!ball.on_delete && !is_dead(boss)) take_prize(g, st, k);
    }
}

} // namespace

std::string_view kill_step_name(KillStep step) {
    switch (step) {
    case KillStep::spell:
        return "spell";
    case KillStep::bigger9:
        return "bigger9";
    case KillStep::no5:
        return "no5";
    case KillStep::random:
        return "random";
    }
    return "random";
}

std::optional<Enemy> final_enemy_create(Game& g) {
    std::optional<Enemy> e = build_enemy(g, "final_enemy");
    if (!e) return std::nullopt;
    FinalEnemyState st;
    static_cast<FinalEnemyFields&>(st) = final_enemy_fields;
    e->boss = std::move(st);
    return e;
}

void final_enemy_move(Game& g, std::size_t index) {
    if (index >= g.enemies.size() || !g.enemies[index].boss) return;
    Enemy& e = g.enemies[index];
    FinalEnemyState& st = *e.boss;
    // 1. Approach, stand, and on its first appearance the retreat.
    if (e.mode == EnemyMode::move) {
        if (!st.stand && e.image->x() > e.min_distance) e.image->set_x(e.image->x() - boss_step(g, e));
        if (!st.stand && e.image->x() <= e.min_distance) {
            st.stand = true;
            st.special_last_shot = g.clock.game_time;
        }
        if (st.stand && st.first_appearance &&
            g.clock.game_time > st.special_last_shot + st.appearance_duration) {
            e.image->set_x(e.image->x() + boss_step(g, e));
            if (e.image->x() > g.screen.disp_width + retreat_widths * e.width.value_or(final_enemy_width)) {
                if (const std::optional<std::size_t> at = get_correct_enemy(g, *e.image)) enemy_die(g, *at);
                return;
            }
        }
    }
    // 2. A ball every special_cooldown until the quota is taken. A dying boss sends none.
    if (st.stand && st.first_appearance && !is_dead(e) &&
        g.clock.game_time > st.special_last_shot + st.special_cooldown)
        launch_ball(g, e);
    // 3.
    balls_update(g, e);
}

void final_enemy_shoot(Game& g, std::size_t index) {
    if (index >= g.enemies.size() || !g.enemies[index].boss) return;
    Enemy& e = g.enemies[index];
    // A destroyed boss fires no more, although its fade still lets a barrel come due.
    if (is_dead(e)) return;
    FinalEnemyState& st = *e.boss;
    const double wait = st.barrel == 1 ? e.cooldown : st.intercooldown;
    if (g.clock.game_time - e.reload_time < wait) return;
    const double x = e.image->x(), y = e.image->y();
    if (!in_range(x, y, e.radius, g.ship.shield_x, g.ship.shield_y, g.ship.radius, e.range)) return;
    const int b = st.barrel >= 1 && st.barrel <= 3 ? st.barrel : 1;
    const Barrel& barrel = barrels[static_cast<std::size_t>(b - 1)];
    const double direction = e.image->rotation() + 180 + barrel.turn;
    Projectile p = make_projectile(g, ProjectileKind::missile, x + barrel.dx, y + barrel.dy, direction);
    play_projectile_sound(g, p);
    p.damage = e.damage;
    p.image->set_rotation(direction);
    p.direction = direction;
    p.speed *= boss_missile_speed_share;
    g.layers.enemylayergroup->insert(p.image);
    g.enemy_projectiles.push_back(std::move(p));
    e.reload_time = volley_time(g.clock, e.reload_time, wait);
    st.barrel = b % 3 + 1;
}

// A tower the player has sold is gone for the balls, although it keeps its slot while it fades.
KillTarget final_enemy_find_tower_to_kill(const Game& g, const Enemy& boss) {
    // The most valuable tower that passes the test; a later slot only when strictly higher.
    auto best_of = [&g](auto&& qualifies) {
        int best = 0;
        double best_value = 0;
        for (int slot = 1; slot <= max_towers; ++slot) {
            auto t = g.towers.find(slot);
            if (t == g.towers.end() || tower_sold_and_fading(g, slot) || !qualifies(slot, t->second))
                continue;
            const double v = tower_value(g, slot);
            if (best == 0 || v > best_value) {
                best = slot;
                best_value = v;
            }
        }
        return best;
    };
    // Steps 1 to 3 test focus and the taken count on the best tower only, after choosing it.
    auto passes = [&boss](int slot, KillStep step, int most) {
        return slot != 0 && !final_enemy_tower_in_focus(boss, slot) &&
               final_enemy_tower_killed_already(boss, step) <= most;
    };
    if (count_towers_of_type(g, TowerType::spelltower) > 0) {
        const int s = best_of([](int, const Tower& t) { return t.ttype == TowerType::spelltower; });
        if (passes(s, KillStep::spell, 0)) return {s, KillStep::spell};
    }
    const int big = best_of([&g](int slot, const Tower&) { return count_tower_upgrades(g, slot) > 9; });
    if (passes(big, KillStep::bigger9, 0)) return {big, KillStep::bigger9};
    const int unfinished = best_of([&g](int slot, const Tower& t) {
        return count_tower_upgrades(g, slot) >= 9 && t.ability1 != 5 && t.ability2 != 5 && t.ability3 != 5;
    });
    if (passes(unfinished, KillStep::no5, 1)) return {unfinished, KillStep::no5};
    // The free tower whose value comes nearest the quota; the first found among equals.
    const double quota = boss.boss ? boss.boss->towers_kill_value : final_enemy_fields.towers_kill_value;
    int pick = 0;
    double pick_gap = 0;
    for (int slot = 1; slot <= max_towers; ++slot) {
        if (!g.towers.count(slot) || tower_sold_and_fading(g, slot) || final_enemy_tower_in_focus(boss, slot))
            continue;
        const double gap = std::abs(tower_value(g, slot) - quota);
        if (pick == 0 || gap < pick_gap) {
            pick = slot;
            pick_gap = gap;
        }
    }
    if (pick != 0) return {pick, KillStep::random};
    return {};
}

bool final_enemy_tower_in_focus(const Enemy& boss, int slot) {
    if (!boss.boss) return false;
    for (const FinalEnemyBall& b : boss.boss->special_projectiles)
        if (b.id == slot) return true;
    return false;
}

int final_enemy_tower_killed_already(const Enemy& boss, KillStep step) {
    if (!boss.boss) return 0;
    int n = 0;
    for (const TowerKilled& t : boss.boss->towers_killed)
        if (t.type == step) ++n;
    return n;
}

void final_enemy_destroy(Game& g, Enemy& boss) {
    if (!boss.boss) return;
    for (std::size_t k = boss.boss->special_projectiles.size(); k-- > 0;) remove_ball(g, *boss.boss, k);
}

void final_enemy_set_end_mode(Game& g) {
    for (Enemy& e : g.enemies)
        if (e.etype == Etype::final_enemy && e.boss) e.boss->first_appearance = false;
}

} // namespace game
