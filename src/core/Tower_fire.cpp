// Tower firing and removal: every tower fades in, turns towards its target and fires when its
// cooldown has passed; beams, spread and stream volleys; removal at once, faded, or all at once.
#include "core/Tower_fire.hpp"

#include "core/Explosions.hpp"
#include "core/Game.hpp"
#include "core/Projectile.hpp"
#include "core/Spritemanager.hpp"
#include "core/Tower.hpp"
#include "core/sounds.hpp"
#include "menus/Upgrademenu.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace game {

namespace {

constexpr double deg = std::numbers::pi / 180;
constexpr int first_turret_slot = 90; // slots from here on are battleship turrets
constexpr double smoke_behind = 23;
constexpr double puff_ahead = 43;

bool beam_tower(const Tower& t) {
    return t.ttype == TowerType::tesla || t.ttype == TowerType::focused_laser;
}

// Image gone and sheet reference back; the caller clears the slot.
void drop_tower_picture(Game& g, Tower& t) {
    if (t.image) t.image->remove();
    if (t.sheet_w)
        check_out_spritesheet(g, t.image_source.value_or(""), *t.sheet_w, t.sheet_h.value_or(*t.sheet_w));
}

// The upgrade ring and its panel speak for the slot's tower: they go when it goes, however it goes,
// and not at the next running frame, which a paused game may not reach for a long while.
void close_ring_on(Game& g, int slot) {
    if (g.active_slot_id == slot && g.upgrademenu.imagegroup) close_upgrade_menu(g);
}

// One shot of a stream volley, on whatever tower then stands on the slot.
void stream_shot(Game& g, int slot, int i, int n) {
    auto found = g.towers.find(slot);
    if (found == g.towers.end()) return;
    const Tower& t = found->second;
    play_tower_sound(g, t);
    if (const auto shot = tower_kind(t.ttype).shot)
        add_tower_projectile(g, slot, *shot, t.direction + volley_offset(i, n));
}

void fire(Game& g, int slot, Tower& t) {
    const double fired_at = volley_time(g.clock, t.reload_time, t.cooldown.value_or(0));
    const double r = t.image->rotation();
    const int shots = static_cast<int>(t.shots.value_or(1));
    const std::optional<ProjectileKind> shot = tower_kind(t.ttype).shot;
    if (!shot) return; // the tech tower never fires
    const ProjectileKind kind = *shot;
    if (t.ttype == TowerType::cannon && t.ability3 > 0) {
        const std::size_t first = g.projectiles.size();
        for (int i = 1; i <= shots; ++i) add_tower_projectile(g, slot, kind, r + volley_offset(i, shots));
        if (g.projectiles.size() > first) play_projectile_sound(g, g.projectiles.back());
        play_tower_sound(g, t);
    } else if (t.ttype == TowerType::missile && shots != 1) {
        const double interval = stream_volley_ms / shots;
        for (int i = 1; i <= shots; ++i)
            g.pf.timer_after(interval * i, [&g, slot, i, shots] { stream_shot(g, slot, i, shots); });
    } else {
        const std::size_t first = g.projectiles.size();
        add_tower_projectile(g, slot, kind, r);
        // A beam lives its duration from the volley's moment, so its end and the cooldown after it
        // keep the carried time.
        if (g.projectiles.size() > first && is_beam(g.projectiles.back()))
            g.projectiles.back().creation_time = fired_at;
        play_tower_sound(g, t);
    }
    const double x = t.image->x(), y = t.image->y();
    if (t.ttype == TowerType::missile)
        create_cap_canaveral(g, x - smoke_behind * std::cos(r * deg), y - smoke_behind * std::sin(r * deg));
    if (t.ttype == TowerType::cannon)
        create_cannon_puff(g, x + puff_ahead * std::cos(r * deg), y + puff_ahead * std::sin(r * deg));
    t.reload_time = fired_at;
}

void turn(Game& g, Tower& t, const ClosestTarget& target) {
    if (target.distance == 0 && !g.enemies.empty()) return; // enemies, but none a target: hold
    const double step = t.rotation_speed * g.clock.TIME_FACTOR * Clock::speed_adjustment;
    const double rotation = t.image->rotation();
    if (step < std::abs(rotation - target.angle))
        t.image->set_rotation(rotation + (target.angle < rotation ? -step : step));
    else
        t.image->set_rotation(target.angle);
}

} // namespace

double volley_offset(int i, int n) {
    const double sign = i % 2 == 0 ? 1 : -1;
    const int odd_step = n % 2 == 0 ? i % 2 : (i - 1) % 2;
    return sign * volley_spacing * (i - 1 + odd_step) / 2;
}

void towers_shoot(Game& g) {
    // Slots first: a turret whose battleship is gone takes all three turrets off the map.
    std::vector<int> slots;
    for (const auto& entry : g.towers) slots.push_back(entry.first);
    for (int slot : slots) {
        auto found = g.towers.find(slot);
        if (found == g.towers.end()) continue;
        Tower& t = found->second;
        if (slot < first_turret_slot && t.image && t.image->alpha() < 1)
            t.image->set_alpha(std::min(1.0, t.image->alpha() + tower_fade_in_step * g.clock.TIME_FACTOR));
        if (t.ttype == TowerType::spelltower || !t.image) continue;
        if (!t.image->alive()) {
            for (int turret : {97, 98, 99}) fast_remove_tower(g, turret);
            continue;
        }

        const ClosestTarget target = get_closest_target(g, slot);
        if (!beam_tower(t)) turn(g, t, target);
        t.direction = t.image->rotation();

        // An absent cooldown (a loaded tower whose value did not survive) never fires.
        if (!t.cooldown) continue;
        if (g.clock.game_time - t.reload_time >= *t.cooldown && target.distance > 0 &&
            target.distance <= t.range)
            fire(g, slot, t);
    }
}

void play_tower_sound(Game& g, const Tower& t) {
    if (!t.sound) return;
    const std::optional<double> volume = tower_kind(t.ttype).sound_volume;
    if (!volume) return;
    play_sound(g, *t.sound, at_volume(*volume));
}

void fast_remove_tower(Game& g, int slot) {
    auto found = g.towers.find(slot);
    if (found == g.towers.end()) return;
    if (beam_tower(found->second)) remove_tower_beams(g, slot);
    drop_tower_picture(g, found->second);
    g.towers.erase(found);
    close_ring_on(g, slot);
}

void remove_tower(Game& g, int slot) {
    auto found = g.towers.find(slot);
    if (found == g.towers.end() || !found->second.image) return;
    if (beam_tower(found->second)) remove_tower_beams(g, slot);
    // The tower is as good as gone, sold or taken: a ring left open on it must not upgrade or sell it
    // in its fade, none may open on it then, and no final enemy's ball may take it.
    close_ring_on(g, slot);
    remember_sold(g, slot);
    // The record is known again by its picture: a new tower on the slot has another one.
    std::weak_ptr<platform::DisplayObject> picture = found->second.image;
    g.pf.tween_to(found->second.image, alpha_tween(0, tower_fade_out_ms, 0, [&g, slot, picture](const auto&) {
                      auto now = g.towers.find(slot);
                      if (now == g.towers.end() || now->second.image != picture.lock()) return;
                      if (beam_tower(now->second)) remove_tower_beams(g, slot);
                      drop_tower_picture(g, now->second);
                      g.towers.erase(now);
                      close_ring_on(g, slot);
                  }));
}

void remove_all_towers(Game& g) {
    for (int slot = 1; slot <= max_towers; ++slot) fast_remove_tower(g, slot);
}

void show_tower_at_once(Game& g, int slot) {
    auto found = g.towers.find(slot);
    if (found == g.towers.end() || !found->second.image) return;
    g.pf.tweens().cancel_all(found->second.image.get());
    found->second.image->set_alpha(1);
}

} // namespace game
