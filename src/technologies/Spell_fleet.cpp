// The fleet: launches, the target choice with its share limit, homing, the orbit with its beam,
// and the end.
#include "technologies/Spell_fleet.hpp"

#include "core/Enemy.hpp"
#include "core/Enemy_damage.hpp"
#include "core/Explosions.hpp"
#include "core/Game.hpp"
#include "core/Ship.hpp"
#include "core/Spritemanager.hpp"
#include "core/helpers.hpp"
#include "core/sounds.hpp"
#include "platform/Particles.hpp"
#include "platform/Sprite.hpp"
#include "technologies/Spelleffects.hpp"
#include "technologies/Spellmenu.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace game {

namespace {

// Headings are kept in degrees and the maths functions take radians: multiplying by this converts
// to radians, dividing converts back.
constexpr double deg = std::numbers::pi / 180;
// Relative to the hull's position. get_fleet_spell adds them once at the cast, so the bays stay at
// those points for the whole life of the fleet. Bay number 1 is index 0.
constexpr std::array<platform::Vec2, 2> bay_offsets = {
    platform::Vec2{154, -49},
    platform::Vec2{134, 21 }
};
constexpr double shadow_offset = 18;
constexpr std::string_view attack_hum = "spell_fleet_attack";

double fighter_x(const FleetShip& s) {
    return s.image->x();
}
double fighter_y(const FleetShip& s) {
    return s.image->y();
}

void launch(Game& g, FleetSpell& r) {
    FleetShip s;
    s.damage = fleet_base_damage * g.tech.spell_effectstrength;
    // bay_last_used begins at 2, so the launches alternate 1, 2, 1, 2.
    s.bay_nr = r.bay_last_used == 2 ? 1 : 2;
    r.bay_last_used = s.bay_nr;
    const platform::Vec2 bay = r.bay_pos[static_cast<std::size_t>(s.bay_nr - 1)];
    s.image = g.pf.new_group();
    if (g.enemy_tuning.enemy_shadows) {
        // Created before the front image, so that it lies beneath it in the group.
        s.shadow = g.pf.new_image("images/Sheets/fleet-shadow.png", s.image);
        if (s.shadow) s.shadow->set_position(shadow_offset, shadow_offset);
    }
    s.front = g.pf.new_image("images/Sheets/fleet.png", s.image);
    if (s.front) s.front->set_position(0, 0);
    s.image->set_position(bay.x, bay.y);
    s.image->set_rotation(s.direction);
    // Beneath the ship while it leaves its bay.
    g.layers.backgroundgroup->insert(s.image);
    // Restarts the wait that fleet_spell_update checks before the next launch.
    r.bay_reload_time = g.clock.game_time;
    // The glow sits at the origin of a group of its own, so moving that group moves the glow. It
    // is stopped at once and runs only while fleet_beam_aiming starts it.
    s.emitter = create_spell_flare(g, 0, 0);
    s.emittergroup = g.pf.new_group(g.layers.enemylayergroup);
    if (auto node = g.effects.particles->node(s.emitter)) s.emittergroup->insert(node);
    g.effects.particles->stop(s.emitter);
    r.ships.push_back(std::move(s));
    play_sound(g, "spell_fleet", at_volume(0.7));
}

// Does nothing to the sound when no channel is held, so callers need not know whether the fighter
// was attacking.
void stop_hum(Game& g, FleetShip& s) {
    if (s.soundchannel) stop_sound(g, *s.soundchannel, attack_hum);
    s.soundchannel.reset();
}

// The sheet is handed back under the same source, width and height it was cut with, so this has to
// happen before the projectile that stores them is reset. Flying fighters call it every frame and
// mostly leave at the first line.
void remove_beam(Game& g, FleetShip& s) {
    if (!s.projectile) return;
    Projectile& p = *s.projectile;
    if (p.animation_sprite) p.animation_sprite->remove();
    if (p.sheet_w) check_out_spritesheet(g, p.image_source, *p.sheet_w, p.sheet_h.value_or(*p.sheet_w));
    if (p.image) p.image->remove();
    s.projectile.reset();
}

// Used for the orbit and for the beam length, so the beam spans exactly from fighter to target
// centre. A target of radius 30 gives 30 + 5 + 40 = 75; one of radius 120 would give 165 and is
// held at 140.
double orbit_radius(const FleetSpell& r, const FleetShip& s, const Enemy& target) {
    return std::min(r.max_allowed_radius, target.radius + s.radius + s.range);
}

// Places the beam's group on the fighter's orbit point, turned so that its negative x axis points
// at the target. With direction 0, a target at (300, 200) and length 75, the group stands at (225,
// 200) and the strip's position, half a length inwards, is at x 262.5, midway between the two. It
// relies on s.direction already pointing at the target.
void fleet_beam_aiming(Game& g, const FleetSpell& r, FleetShip& s, const Enemy& target) {
    if (!s.projectile)
        s.projectile = make_projectile(g, ProjectileKind::focused_beam, fighter_x(s), fighter_y(s), 0);
    Projectile& p = *s.projectile;
    auto group = std::static_pointer_cast<platform::Group>(p.image);
    g.layers.enemylayergroup->insert(group);
    const double length = orbit_radius(r, s, target);
    const double a = s.direction - 180; // from the target towards the fighter
    const double tx = target.image->x(), ty = target.image->y();
    group->set_position(tx + length * std::cos(a * deg), ty + length * std::sin(a * deg));
    group->set_rotation(a);
    // The cache keeps one sheet per cut width: a new length needs a new cut.
    if (!p.sheet_w || *p.sheet_w != length) {
        auto cut =
            create_spritesheet(g, p.image_source, length, p.image_height, 1, 1000, -length / 2, 0, group);
        // The old strip and its sheet are given up only once the new cut exists. If the cut fails,
        // sheet_w keeps the old width, which still matches the sheet held, and the next frame
        // tries again.
        if (cut) {
            if (p.animation_sprite) p.animation_sprite->remove();
            if (p.sheet_w)
                check_out_spritesheet(g, p.image_source, *p.sheet_w, p.sheet_h.value_or(*p.sheet_w));
            p.animation_sprite = cut;
            p.sheet_w = length;
            p.sheet_h = p.image_height;
        }
    }
    if (auto strip = std::dynamic_pointer_cast<platform::Sprite>(p.animation_sprite)) {
        strip->set_position(-length / 2, 0);
        strip->set_frame(1);
    }
    s.emittergroup->set_position(tx, ty);
    g.effects.particles->start(s.emitter);
}

// Keeps the shadow 18 px right of and below the craft on screen, whatever the group's rotation.
void place_shadow(FleetShip& s) {
    // The shadow is a child of the turning group, so its local offset must turn the opposite way.
    // At rotation 0 the local offset is (18, 18); at rotation 90 it is (18, -18), which the
    // group's turn brings back to (18, 18) on screen.
    const double a = (s.image->rotation() + 45) * deg;
    const double d = shadow_offset * std::numbers::sqrt2;
    s.shadow->set_position(d * std::sin(a), d * std::cos(a));
}

// One frame of one fighter. The choice comes before the flight so that homing uses the fresh
// heading, and the range check comes after it, so a fighter that arrives begins its orbit and beam
// in the same frame.
void fly(Game& g, FleetSpell& r, std::size_t i) {
    FleetShip& s = r.ships[i];
    // 1. A target that left the field is forgotten.
    if (s.current_enemy_id != 0 && s.mode != FleetShipMode::start &&
        !get_enemy_by_id(g, s.current_enemy_id)) {
        s.current_enemy_id = 0;
        stop_hum(g, s);
    }
    // 2. Choice: afresh on every frame while hunting, and when the target is lost or cloaks.
    if (s.mode != FleetShipMode::start) {
        const auto target = get_enemy_by_id(g, s.current_enemy_id);
        const bool invisible = target && g.enemies[*target].invisible;
        // An attacking fighter keeps its target while that stays listed and visible; only hunting
        // fighters compare distances again each frame.
        if (s.current_enemy_id == 0 || s.mode == FleetShipMode::move || invisible) {
            const FleetTarget t = get_possible_enemy(g, fighter_x(s), fighter_y(s));
            if (s.mode == FleetShipMode::attack) stop_hum(g, s);
            // With no enemy to choose, id and heading are both 0, so the fighter turns towards the
            // right and flies on, asking again next frame.
            s.current_enemy_id = t.id;
            s.heading = t.heading;
            s.mode = FleetShipMode::move;
        }
    }
    // 3.-4. Homing and flight.
    if (s.mode == FleetShipMode::move) fleet_homing(g, s, s.heading);
    if (s.mode == FleetShipMode::move || s.mode == FleetShipMode::start) {
        // 600 hundredths make 6 px per frame at TIME_FACTOR 1. A fighter in "start" skips the
        // homing and so flies straight along its initial 15 degrees.
        const double step = s.movespeed * g.clock.TIME_FACTOR * Clock::speed_adjustment;
        s.image->set_position(fighter_x(s) + step * std::cos(s.direction * deg),
                              fighter_y(s) + step * std::sin(s.direction * deg));
        g.effects.particles->stop(s.emitter);
        // Also clears the beam of a fighter whose attack ended in the choice above.
        remove_beam(g, s);
    }
    // 5.-6. Out of its bay: above the ship, then hunting.
    const platform::Vec2 bay = r.bay_pos[static_cast<std::size_t>(s.bay_nr - 1)];
    const double from_bay = get_distance(fighter_x(s), fighter_y(s), bay.x, bay.y);
    if (from_bay > r.bay_visual_distance) g.layers.enemylayergroup->insert(s.image);
    // No target has been chosen yet at this point, so the first choice falls in the next frame.
    if (s.mode == FleetShipMode::start && from_bay > r.bay_out_distance) s.mode = FleetShipMode::move;
    // 7. Close enough: the attack begins.
    const auto target = get_enemy_by_id(g, s.current_enemy_id);
    // The target is looked up again above because the choice may have changed the id since the
    // first lookup.
    if (s.mode != FleetShipMode::attack && s.current_enemy_id != 0 && target) {
        const Enemy& e = g.enemies[*target];
        if (in_range(fighter_x(s), fighter_y(s), s.radius, e.image->x(), e.image->y(), e.radius, s.range)) {
            s.mode = FleetShipMode::attack;
            // The hum loops without end, so the channel is kept for stop_hum.
            s.soundchannel = play_sound(g, attack_hum, {.volume = 0.5, .loops = -1, .max_count = 4});
        }
    }
    // 8. The orbit, clockwise on screen, with the beam and its damage.
    if (s.mode == FleetShipMode::attack && target) {
        const Enemy& e = g.enemies[*target];
        const double orbit = orbit_radius(r, s, e);
        // The fighter's angle as seen from the target is its heading turned by 180 degrees,
        // advanced by 2.5 degrees per frame at TIME_FACTOR 1, or 144 frames for a full circle.
        const double a =
            (s.direction - 180 + s.driftspeed * g.clock.TIME_FACTOR * Clock::speed_adjustment) * deg;
        const double tx = e.image->x(), ty = e.image->y();
        s.image->set_position(tx + orbit * std::cos(a), ty + orbit * std::sin(a));
        // Taken from the new position, since this heading carries the orbit angle into the next
        // frame and aims the beam below.
        s.direction = fleet_get_direction(fighter_x(s), fighter_y(s), tx, ty);
        s.image->set_rotation(s.direction);
        fleet_beam_aiming(g, r, s, e);
        // Comes after everything that reads the enemy, as the hit may change it. Scaling by
        // TIME_FACTOR makes the damage follow game speed.
        enemy_take_damage(g, *target, s.damage * g.clock.TIME_FACTOR);
    }
    // 9. The shadow, for fighters launched with one while shadows stay on.
    if (g.enemy_tuning.enemy_shadows && s.shadow) place_shadow(s);
}

} // namespace

void fleet_homing(Game& g, FleetShip& s, double heading) {
    const double diff = heading - s.direction;
    // Across the wrap the heading is met the short way round: the direction jumps a full turn
    // and the turn waits for the next frame.
    if (diff > 180) {
        // From direction 260 to heading -80 the difference is -340: this frame only sets the
        // direction to -100, and the following ones turn the remaining 20 degrees as 9, 9 and 2.
        s.direction += 360;
    } else if (diff < -180) {
        s.direction -= 360;
    } else {
        // Capped by what is left, so the fighter never swings past the heading.
        const double turn = std::min(s.homingness * g.clock.TIME_FACTOR, std::abs(diff));
        s.direction += diff < 0 ? -turn : turn;
    }
    s.image->set_rotation(s.direction);
}

double fleet_get_direction(double x, double y, double tx, double ty) {
    const double dx = tx - x, dy = ty - y;
    // y grows downwards, so 90 points down. The right half gives angles between -90 and 90, the
    // left half between 90 and 270: an offset of (-10, 10) gives 180 - 45 = 135. An offset of zero
    // ends in the last line as 90.
    if (dx > 0) return std::atan(dy / dx) / deg;
    if (dx < 0) return 180 - std::atan(-dy / dx) / deg;
    return dy >= 0 ? 90 : -90;
}

int count_ships_on_enemy(const Game& g, int id) {
    const auto& r = g.active_spell_effect.fleet;
    if (!r) return 0;
    int n = 0;
    for (const FleetShip& s : r->ships)
        if (s.current_enemy_id == id) ++n;
    return n;
}

FleetTarget get_possible_enemy(const Game& g, double x, double y) {
    const auto& r = g.active_spell_effect.fleet;
    FleetTarget best;
    if (g.enemies.empty()) return best;
    // The empty list has returned above, so this never divides by zero.
    const double share = static_cast<double>(r ? r->ships.size() : 0) / static_cast<double>(g.enemies.size());
    const int min_count = r ? r->min_target_count : 4;
    // Twelve fighters against two enemies allow six on each; against five the share is 2.4 and the
    // minimum of four applies. Rounding up keeps room for every fighter when the share is uneven,
    // as with 4.5 becoming 5.
    const int limit = share > min_count ? static_cast<int>(std::ceil(share)) : min_count;
    bool found = false;
    for (const Enemy& e : g.enemies) {
        if (e.invisible || e.mode == EnemyMode::dead) continue;
        const double ex = e.image->x(), ey = e.image->y();
        // An enemy exactly at the asking point gives no meaningful heading.
        if (ex == x && ey == y) continue;
        if (count_ships_on_enemy(g, e.id) >= limit) continue;
        const double d = get_distance(x, y, ex, ey);
        // Strictly nearer: on equal distance the earlier enemy keeps it.
        if (found && d >= best.distance) continue;
        found = true;
        best = {fleet_get_direction(x, y, ex, ey), d, e.id};
    }
    return best;
}

FleetSpell get_fleet_spell(const Game& g) {
    FleetSpell r;
    r.type = SpellId::fleet;
    const double hx = g.ship.image ? g.ship.image->x() : 0;
    const double hy = g.ship.image ? g.ship.image->y() : 0;
    for (std::size_t i = 0; i < 2; ++i) r.bay_pos[i] = {hx + bay_offsets[i].x, hy + bay_offsets[i].y};
    // The duration factor lengthens the flight while the cooldown factor divides: 1.5 for both
    // gives 27000 and 90000 ms.
    r.duration = fleet_base_duration * g.tech.spell_duration;
    r.cooldown = fleet_base_cooldown / g.tech.spell_cooldown;
    return r;
}

// Only sets up the record; the fighters come one by one from fleet_spell_update.
void set_fleet_spell(Game& g) {
    if (g.active_spell_effect.fleet) return;
    FleetSpell& r = g.active_spell_effect.fleet.emplace(get_fleet_spell(g));
    r.generation = next_spell_generation(g);
    r.mode = FleetMode::cast;
    r.reload_time = g.clock.game_time;
    r.active = true;
}

void fleet_spell_update(Game& g) {
    auto& found = g.active_spell_effect.fleet;
    if (!found) return;
    FleetSpell& r = *found;
    // At most one launch per frame, and the new fighter already flies in the loop below.
    // bay_reload_time starts at 0, so the first launch does not wait 400 ms from the cast.
    if (g.clock.game_time > r.bay_reload_time + r.bay_cooldown &&
        static_cast<int>(r.ships.size()) < r.ship_count)
        launch(g, r);
    for (std::size_t i = 0; i < r.ships.size(); ++i) fly(g, r, i);
    if (g.clock.game_time > r.reload_time + r.duration) {
        r.mode = FleetMode::exit;
        // Destroys the record that r refers to, so nothing may use r afterwards.
        remove_fleet_spell(g);
    }
}

void remove_fleet_spell(Game& g) {
    auto& found = g.active_spell_effect.fleet;
    if (!found) return;
    set_spell_time(g, SpellId::fleet);
    deactivate_spell(g, SpellId::fleet);
    FleetSpell& r = *found;
    r.active = false;
    for (FleetShip& s : r.ships) {
        remove_beam(g, s);
        if (s.shadow) s.shadow->remove();
        if (s.front) s.front->remove();
        if (s.image) s.image->remove();
        g.effects.particles->delete_emitter(s.emitter);
        if (s.emittergroup) s.emittergroup->remove();
        stop_hum(g, s);
    }
    // Last, because r and the fighters live inside this slot.
    found.reset();
}

} // namespace game
