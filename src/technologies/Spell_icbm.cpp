// The ICBM: launches, the out-and-in flight, impacts with their splash, and the salvo's end.
#include "technologies/Spell_icbm.hpp"

#include "core/Enemy.hpp"
#include "core/Enemy_damage.hpp"
#include "core/Explosions.hpp"
#include "core/Game.hpp"
#include "core/Ship.hpp"
#include "core/Spritemanager.hpp"
#include "core/helpers.hpp"
#include "core/sounds.hpp"
#include "platform/Sprite.hpp"
#include "technologies/Spelleffects.hpp"
#include "technologies/Spellmenu.hpp"

#include <cmath>
#include <numbers>

namespace game {

namespace {

// Runs a salvo from its record: each update moves the rockets, launches at most one more, then
// resolves impacts. A rocket flies out, gets a new picture below the view, flies in to its aim
// point and is erased when it bursts. The rocket list and the launch count in the record decide
// when the salvo is over. The cooldown clock must be set before the record is cleared, because it
// is read from that record.
constexpr double deg = std::numbers::pi / 180;

std::shared_ptr<platform::Sprite> rocket_sprite(Game& g, const IcbmSpell& r, double x, double y,
                                                double rotation) {
    auto sprite = create_spritesheet(g, r.image_path, r.image_width, r.image_height, r.image_frames,
                                     r.image_frame_speed, x, y, r.spelleffectgroup, looping());
    if (!sprite) return nullptr;
    sprite->set_rotation(rotation);
    sprite->play();
    return sprite;
}

// Each picture taken from the sheet is given back here once; the null test makes a second call for
// the same rocket harmless. The record's entry stays, so the turn can put a new picture into it.
void drop_rocket_picture(Game& g, const IcbmSpell& r, Rocket& rocket) {
    if (!rocket.image) return;
    rocket.image->remove();
    check_out_spritesheet(g, r.image_path, rocket.sheet_w, rocket.sheet_h);
    rocket.image.reset();
}

// Erasing shifts the later rockets down by one and ends references to them, so callers walk from
// last to first.
void remove_rocket(Game& g, IcbmSpell& r, std::size_t index) {
    drop_rocket_picture(g, r, r.rockets[index]);
    r.rockets.erase(r.rockets.begin() + static_cast<std::ptrdiff_t>(index));
}

void icbm_spell_move(Game& g, IcbmSpell& r) {
    const double step = r.move_speed * g.clock.TIME_FACTOR * Clock::speed_adjustment;
    for (Rocket& rocket : r.rockets) {
        if (!rocket.image) continue;
        double x = rocket.image->x(), y = rocket.image->y();
        if (rocket.mode == RocketMode::out) {
            x += step * std::cos(r.angle_out * deg);
            y += step * std::sin(r.angle_out * deg);
        } else {
            const double d = get_distance(x, y, rocket.aim_x, rocket.aim_y);
            // A rocket within one step is set onto its aim instead of moved, otherwise it would
            // fly past and turn back: with a step of 9 and 5 left, it lands now.
            if (d > step) {
                const double heading = std::atan2(rocket.aim_y - y, rocket.aim_x - x);
                x += step * std::cos(heading);
                y += step * std::sin(heading);
                rocket.image->set_rotation(heading / deg);
            } else {
                // Exactly on the point: the impact test asks for equality.
                x = rocket.aim_x;
                y = rocket.aim_y;
            }
        }
        rocket.image->set_position(x, y);
        // The turn happens where the rocket left the view, and the next move sets the rotation to
        // the true heading, so angle_in shows only until then.
        if (rocket.mode == RocketMode::out && y > g.screen.disp_height + r.rocket_peak) {
            drop_rocket_picture(g, r, rocket);
            rocket.image = rocket_sprite(g, r, x, y, r.angle_in);
            rocket.mode = RocketMode::in;
        }
    }
}

// The silo number cycles 1, 2, 3, 4, 1: from 4, 4 % 4 + 1 gives 1. When no picture can be made the
// function returns before the count and the launch time change, so the attempt uses up no rocket.
void launch(Game& g, IcbmSpell& r) {
    r.last_slot_fired = r.last_slot_fired % 4 + 1;
    const platform::Vec2 silo = r.start[static_cast<std::size_t>(r.last_slot_fired - 1)];
    Rocket rocket;
    rocket.image = rocket_sprite(g, r, silo.x, silo.y, r.angle_out);
    if (!rocket.image) return;
    const auto right = static_cast<std::int64_t>(g.screen.disp_width - r.min_rocket_range);
    rocket.aim_x = r.min_rocket_range + static_cast<double>(g.rng.between(1, right));
    rocket.aim_y = static_cast<double>(g.rng.between(1, static_cast<std::int64_t>(g.screen.disp_height)));
    r.rockets.push_back(std::move(rocket));
    r.rocket_count += 1;
    r.last_rocket_spawned = g.clock.game_time;
    play_sound(g, "spell_icbm", at_volume(0.7));
}

// The hit distance is measured from centre to centre and must be less than both radii together: an
// enemy of radius 20 is hit below 160 with the default reach of 140. The size is tested again on
// each pass because a hit may shorten the list.
void icbm_spell_collision_detection(Game& g, const IcbmSpell& r, double x, double y) {
    const double damage = r.splashdamage, reach = r.splashradius;
    // Last to first; each enemy once per impact, whatever the hit does to the list behind.
    for (std::size_t i = g.enemies.size(); i-- > 0;) {
        if (i >= g.enemies.size()) continue;
        const Enemy& e = g.enemies[i];
        if (get_distance(x, y, e.image->x(), e.image->y()) < e.radius + reach)
            enemy_take_damage(g, i, damage);
    }
}

void impacts(Game& g, IcbmSpell& r) {
    for (std::size_t i = r.rockets.size(); i-- > 0;) {
        const Rocket& rocket = r.rockets[i];
        // Exact equality works because the move assigns the aim coordinates themselves on arrival;
        // any rounding between there and here would keep the rocket from bursting.
        if (!rocket.image || rocket.image->x() != rocket.aim_x || rocket.image->y() != rocket.aim_y) continue;
        const double x = rocket.aim_x, y = rocket.aim_y;
        icbm_spell_collision_detection(g, r, x, y);
        // The burst is shifted back along the outward direction: at 105 degrees it lies about 14
        // px right of the aim point and 34 px above it. The damage circle stays centred on the aim
        // point.
        create_icbm_explosion(g, x - 55 * std::cos(r.angle_out * deg), y - 35 * std::sin(r.angle_out * deg));
        remove_rocket(g, r, i);
    }
}

} // namespace

// Silo positions are taken from the hull once, so later launches do not follow a ship that moves.
// A cooldown factor of 1.25 shortens 75000 ms to 60000.
IcbmSpell get_icbm_spell(const Game& g) {
    IcbmSpell r;
    r.type = SpellId::icbm;
    const double hx = g.ship.image ? g.ship.image->x() : 0;
    const double hy = g.ship.image ? g.ship.image->y() : 0;
    for (std::size_t i = 0; i < r.start.size(); ++i)
        r.start[i] = {hx + icbm_silos[i].x, hy + icbm_silos[i].y};
    // A hair above the product, so a factor summed from tenths (1.1 as 1.0999...) keeps its rocket.
    r.max_rockets = static_cast<int>(std::floor(icbm_base_rockets * g.tech.spell_duration + 1e-9));
    r.splashdamage = icbm_base_damage * g.tech.spell_effectstrength;
    r.cooldown = icbm_base_cooldown / g.tech.spell_cooldown;
    return r;
}

void set_icbm_spell(Game& g) {
    if (g.active_spell_effect.icbm) return;
    IcbmSpell& r = g.active_spell_effect.icbm.emplace(get_icbm_spell(g));
    r.generation = next_spell_generation(g);
    r.active = true;
    r.reload_time = g.clock.game_time;
    r.spelleffectgroup = g.pf.new_group(g.layers.midlayergroup);
    r.spelleffectgroup->set_position(0, 0);
}

void icbm_spell_update(Game& g) {
    auto& found = g.active_spell_effect.icbm;
    if (!found) return;
    IcbmSpell& r = *found;
    if (r.active) icbm_spell_move(g, r);
    if (g.clock.game_time - r.last_rocket_spawned > r.rocket_cooldown && r.rocket_count < r.max_rockets)
        launch(g, r);
    if (r.active) impacts(g, r);
    // This test must follow the launch: a new salvo has no rockets yet and would otherwise end on
    // its first update. After the removal r refers to a destroyed record, so nothing may use it.
    if (r.rockets.empty() && r.active) {
        r.active = false;
        set_spell_time(g, SpellId::icbm);
        deactivate_spell(g, SpellId::icbm);
        remove_icbm_spell(g);
    }
}

void remove_icbm_spell(Game& g) {
    auto& found = g.active_spell_effect.icbm;
    if (!found) return;
    IcbmSpell& r = *found;
    for (std::size_t i = r.rockets.size(); i-- > 0;) remove_rocket(g, r, i);
    if (r.spelleffectgroup) r.spelleffectgroup->remove();
    found.reset();
}

} // namespace game
