// Enemy damage and death: hits, the shield flash, death effects and the 100 ms fade, the removal
// with its display parts and sheet references, the angry mob's split and clearing the battlefield.
#include "core/Enemy_damage.hpp"

#include "campaign/Levels.hpp"
#include "campaign/Objectives.hpp"
#include "campaign/Wave_scheduler.hpp"
#include "core/Enemy.hpp"
#include "core/Explosions.hpp"
#include "core/Game.hpp"
#include "core/Ship.hpp"
#include "core/Specialball.hpp"
#include "core/Spritemanager.hpp"
#include "core/sounds.hpp"
#include "menus/Hud.hpp"
#include "platform/Console.hpp"
#include "platform/Image.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace game {

namespace {

constexpr double death_fade_ms = 100;
constexpr double level_end_delay_ms = 2000;
constexpr double shield_hold_ms = 100;
constexpr double large_shield_factor = 1.8;
constexpr double low_shield_factor = 1.4;

// Linear from `from` to `to`, clamped at both ends. The first test also keeps a zero time away
// from the division below. For a ramp from 0.2 to 0.8 that starts at 1000 and takes 200 ms, now =
// 1050 gives 0.2 + 0.6 * 50 / 200 = 0.35.
double ramp_at(const ShieldFade::Ramp& r, double now) {
    if (r.time <= 0 || now >= r.start + r.time) return r.to;
    if (now <= r.start) return r.from;
    return r.from + (r.to - r.from) * (now - r.start) / r.time;
}

// The order must match ShieldFade::glows, since both arrays are walked with the same index. The
// pointers are borrowed from the enemy, and an entry is null when it has no such image.
std::array<platform::Image*, 3> glows_of(const Enemy& e) {
    return {e.shield_high_image.get(), e.shield_mid_image.get(), e.shield_low_image.get()};
}

// The half's arrival: a new mob of the next generation where the half landed.
void mob_arrives(Game& g, int half_id) {
    std::optional<std::size_t> t = get_mobtransition_by_id(g, half_id);
    if (!t) {
        platform::console("mob transition nicht gefunden");
        return;
    }
    // A copy, not a reference: it keeps the values and the image alive whatever happens to the
    // list during the spawn.
    const MobTransition half = g.mobtransitions[*t];
    const std::size_t count = g.enemies.size();
    add_enemy(g, half.image->x(), half.image->y(), "angrymob");
    // add_enemy returns nothing, so the grown list is the only sign that the mob was made.
    if (g.enemies.size() > count) {
        Enemy& mob = g.enemies.back();
        // The half still carries its parent's count. From a parent with divide_count 0 comes
        // generation 1, which takes lifelevels[0] and gets divide_count 1.
        const auto generation = static_cast<std::size_t>(half.divide_count) + 1;
        if (generation <= mob.lifelevels.size())
            mob.life = mob.lifelevels[generation - 1];
        else
            platform::console("angrymob: no life for generation " + std::to_string(generation));
        // Both lives must be set together, as the shield flash works with current_life / life.
        mob.current_life = mob.life;
        mob.divide_count = half.divide_count + 1;
        mob.divide_max = half.divide_max;
        // Already scaled by the difficulty when the parent spawned.
        mob.damage = half.damage;
        make_last_enemy_stronger(g, half.level);
    }
    // The half goes last, looked up again by its id.
    if (std::optional<std::size_t> again = get_mobtransition_by_id(g, half_id)) {
        g.mobtransitions[*again].image->remove();
        g.mobtransitions.erase(g.mobtransitions.begin() + static_cast<std::ptrdiff_t>(*again));
    }
}

int new_half_id(Game& g) {
    // Drawn again on a clash: an arriving half must never find another half's entry.
    for (;;) {
        const int id = static_cast<int>(g.rng.between(1, 1000000));
        if (!get_mobtransition_by_id(g, id)) return id;
    }
}

// The mob is replaced by two halves without money, explosion or death fade. Everything the halves
// need is copied out of p first, because enemy_die at the end erases that record.
void split(Game& g, std::size_t index) {
    const Enemy& p = g.enemies[index];
    const double x = p.image->x(), y = p.image->y();
    const double d = p.divide_range.value_or(0);
    const double time = p.divide_time.value_or(0);
    MobTransition base;
    base.divide_count = p.divide_count.value_or(0);
    base.damage = p.damage;
    base.divide_max = p.divide_max.value_or(0);
    base.level = p.level;

    // Armed only for a while by a wave callback; its dialog follows, at most once per arming.
    if (set_objective_fullfilled(g, "mob_splitting")) {
        remove_objective(g, "mob_splitting");
        // A moment later, so the player sees the two halves fly apart before the dialog.
        g.pf.timer_after(1000, [&g] { show_storyline(g, "mob_splitting"); });
    }

    // With a divide_range of 100, r_max is 50: each half lands 51 to 100 px to the right of the
    // mob and 101 to 150 px below or above it.
    const auto r_max = static_cast<std::int64_t>(std::floor(d / 2));
    for (int side : {1, -1}) {
        MobTransition half = base;
        half.id = new_half_id(g);
        half.image = g.pf.new_image("images/Sheets/angrymob_low.png");
        // An empty group stands in for a missing image, so the flight still has an object to move
        // and mob_arrives a position to read.
        if (!half.image) half.image = g.pf.new_group();
        g.layers.groundgroup->insert(half.image);
        half.image->set_position(x, y);
        half.image->set_scale(0.3);
        half.image->set_id(half.id);
        const double r1 = static_cast<double>(g.rng.between(1, r_max));
        const double r2 = static_cast<double>(g.rng.between(1, r_max));
        const double tx = x + d / 2 + r1;
        const double ty = side > 0 ? y + d + r2 : y - d - r2;
        // Taken before half is moved into the list; the completion finds the entry by this id, as
        // its index may have changed by then.
        const int id = half.id;
        platform::TweenOptions flight;
        flight.to.x = tx;
        flight.to.y = ty;
        flight.to.scale_x = 1;
        flight.to.scale_y = 1;
        flight.time = time;
        flight.on_complete = [&g, id](const auto&) { mob_arrives(g, id); };
        half.transition = g.pf.tween_to(half.image, std::move(flight));
        g.mobtransitions.push_back(std::move(half));
    }
    // Only after both halves are listed: otherwise all_enemies_are_dead could be true inside
    // enemy_die and "kill_all" would be fulfilled too early.
    enemy_die(g, index);
}

void die(Game& g, std::size_t index) {
    Enemy& e = g.enemies[index];
    // A cloaked enemy stands at alpha 0 and would otherwise die unseen.
    if (e.image->alpha() != 1) e.image->set_alpha(1);
    g.ship.money += e.money * money_adjustment;
    enemy_explode(g, index);
    // From here on the enemy no longer fires, and further hits return early in enemy_take_damage,
    // so the money is paid once. The record stays listed until the fade ends.
    g.enemies[index].mode = EnemyMode::dead;
    const int image_id = g.enemies[index].image->id();
    g.pf.tween_to(g.enemies[index].image, alpha_tween(0, death_fade_ms, 0, [&g, image_id](const auto&) {
                      // Other enemies may be erased during the fade and shift the indices, so the
                      // enemy is looked up by the id its image carries.
                      std::optional<std::size_t> i = get_enemy_by_id(g, image_id);
                      if (!i) {
                          platform::console("Gegner konnte nicht geloescht werden. Enemy line:278");
                          return;
                      }
                      enemy_die(g, *i);
                  }));
}

} // namespace

// After a split the result is false although the record is gone: index then names the next enemy
// or the end of the list. After a death by die the record is still there, fading.
bool enemy_take_damage(Game& g, std::size_t index, double damage) {
    if (index >= g.enemies.size()) return false;
    Enemy& e = g.enemies[index];
    if (e.mode == EnemyMode::dead) return true;
    // Shown before the life is reduced and capped by it: a hit of 50 on a life of 12.7 shows 12.
    show_enemy_damage_number(g, e.image->x(), e.image->y(), std::floor(std::min(damage, e.current_life)));
    e.current_life -= damage;
    // Less than one whole point counts as dead: a life of 10 hit for 9.5 leaves 0.5 and dies.
    if (e.current_life < 1) {
        // With divide_max 2, mobs of count 0 and 1 split and those of count 2 die, so one mob
        // becomes two, then four.
        if (e.etype == Etype::angrymob && e.divide_count.value_or(0) < e.divide_max.value_or(0)) {
            split(g, index);
            return false;
        }
        die(g, index);
        return true;
    }
    enemy_shield_fade_in(g, index);
    return false;
}

void enemy_explode(Game& g, std::size_t index) {
    const Enemy& e = g.enemies[index];
    const double x = e.image->x(), y = e.image->y();
    play_sound(g, e.explosion_sound ? std::string(*e.explosion_sound) : "explosion", at_volume(0.2));
    switch (e.explosion_type) {
    case 1:
        create_explosion(g, x, y);
        break;
    case 2:
        create_blue_explosion(g, x, y);
        break;
    case 3:
        create_pink_explosion(g, x, y);
        break;
    case 4:
        create_mob_sparks(g, x, y);
        break;
    case 5:
        create_battleship_explosion(g, x, y);
        break;
    // Other type numbers show no explosion; the sound and the chance of a special ball remain.
    default:
        break;
    }
    if (e.specialball && g.rng.unit() <= *e.specialball * SPECIAL_MODIFIER) create_specialball(g, x, y);
}

// Expects current_life already reduced by the hit. The limits belong to the lower glow: 140 of 200
// is exactly 0.7 and flashes mid. A large type with shield_alpha 0.2 gets 0.2 * 1.8 = 0.36 for
// high or mid, and 0.2 * 1.4 * 1.8 = 0.504 for low.
void enemy_shield_fade_in(Game& g, std::size_t index) {
    Enemy& e = g.enemies[index];
    const double q = e.current_life / e.life;
    const double f = etype_row(e.etype).large ? large_shield_factor : 1;
    std::size_t glow = 2;
    double alpha = e.shield_alpha * low_shield_factor * f;
    if (q > 0.7) {
        glow = 0;
        alpha = e.shield_alpha * f;
    } else if (q > 0.3) {
        glow = 1;
        alpha = e.shield_alpha * f;
    }
    const platform::Image* image = glows_of(e)[glow];
    if (!image) return;
    // The glow rises from where it stands; the others go on as they were until the fade out.
    const double now = g.pf.now();
    ShieldFade& fade = e.shield_fade;
    fade.glows[glow] = {image->alpha(), alpha, now, std::max(0.0, e.shield_fadespeed)};
    // With a shield_fadespeed of 50 and a hit at 1000, the glow rises until 1050, holds until 1150
    // and is gone at 1200.
    fade.fade_out_at = now + std::max(0.0, e.shield_fadespeed) + shield_hold_ms;
    fade.fade_time = std::max(0.0, e.shield_fadespeed);
    fade.fading_out = false;
    fade.active = true;
}

void enemy_shields_update(Game& g, double now) {
    for (Enemy& e : g.enemies) {
        ShieldFade& fade = e.shield_fade;
        if (!fade.active) continue;
        const std::array<platform::Image*, 3> glows = glows_of(e);
        // The fade out counts from fade_out_at, not from this frame, so a late frame doesn't
        // lengthen it: due at 1150 over 50 ms, a frame at 1160 already shows the glows a fifth
        // down.
        if (!fade.fading_out && now >= fade.fade_out_at) {
            // Every glow fades out from the value it had at that moment.
            for (ShieldFade::Ramp& r : fade.glows)
                r = {ramp_at(r, fade.fade_out_at), 0, fade.fade_out_at, fade.fade_time};
            fade.fading_out = true;
        }
        for (std::size_t i = 0; i < glows.size(); ++i)
            if (glows[i]) glows[i]->set_alpha(ramp_at(fade.glows[i], now));
        // Tested after the alphas are set, so the last active frame has put the glows at 0.
        if (fade.fading_out && now >= fade.fade_out_at + fade.fade_time) fade.active = false;
    }
}

void enemy_damage_load(Game& g) {
    // The step holds g by reference, so it must be removed while g still exists; the handle kept
    // here is what enemy_damage_unload needs for that.
    g.shield_flash_step = g.pf.add_frame_step(platform::FramePhase::animation,
                                              [&g](double now) { enemy_shields_update(g, now); });
}

void enemy_damage_unload(Game& g) {
    g.pf.remove_frame_step(g.shield_flash_step);
}

// Any reference or index to this or a later enemy is stale afterwards. The boss and display
// cleanup need the record, so they run before the erase.
void enemy_die(Game& g, std::size_t index) {
    if (index >= g.enemies.size()) return;
    Enemy& e = g.enemies[index];
    // The final enemy's balls in flight vanish with it.
    final_enemy_destroy(g, e);
    // Shields, sprite and shadow (their sheet references given back) and the image group.
    remove_enemy_display(g, e);
    g.enemies.erase(g.enemies.begin() + static_cast<std::ptrdiff_t>(index));
    // Never cancelled: next_level decides for itself whether the level is over.
    g.pf.timer_after(level_end_delay_ms, [&g] { next_level(g); });
    // Asked after the erase, so the last enemy no longer counts; enemies still fading and halves
    // in flight do.
    if (all_enemies_are_dead(g)) set_objective_fullfilled(g, "kill_all");
    enemies_left_update(g);
}

void remove_all_enemies(Game& g) {
    for (std::size_t i = g.mobtransitions.size(); i-- > 0;) {
        // Without the cancel, a flight could still complete and call mob_arrives for a half that
        // is gone.
        g.pf.tween_cancel(g.mobtransitions[i].transition);
        g.mobtransitions[i].image->remove();
        g.mobtransitions.erase(g.mobtransitions.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // Backwards, so that an erase moves only entries already handled. The halves went first, so
    // the last enemy_die finds both lists empty.
    for (std::size_t i = g.enemies.size(); i-- > 0;)
        if (i < g.enemies.size()) enemy_die(g, i);
}

bool all_enemies_are_dead(const Game& g) {
    return g.enemies.empty() && g.mobtransitions.empty();
}

// The index holds only until the list changes, which is why mob_arrives asks a second time before
// erasing.
std::optional<std::size_t> get_mobtransition_by_id(const Game& g, int id) {
    for (std::size_t i = 0; i < g.mobtransitions.size(); ++i)
        if (g.mobtransitions[i].id == id) return i;
    return std::nullopt;
}

} // namespace game
