// The ion cannon: crosshair, drop, steering, burning and fade of the beam.
#include "technologies/Spell_ioncannon.hpp"

#include "core/Enemy.hpp"
#include "core/Enemy_damage.hpp"
#include "core/Explosions.hpp"
#include "core/Game.hpp"
#include "core/Spritemanager.hpp"
#include "core/helpers.hpp"
#include "core/sounds.hpp"
#include "platform/Console.hpp"
#include "platform/Particles.hpp"
#include "platform/Sprite.hpp"
#include "technologies/Spelleffects.hpp"
#include "technologies/Spellmenu.hpp"
#include "technologies/Spelltext.hpp"

#include <cmath>

namespace game {

namespace {

constexpr std::string_view beam_sheet = "images/Sheets/ion.png";
constexpr std::string_view aim_sheet = "images/Sheets/crosshair.png";
constexpr std::string_view hum = "spell_ion";
constexpr double fade_ms = 600;
constexpr double parked_y = -50; // the beam waits above the view

// The record only while it is the one the given start made: a tween of an ended beam must not
// act on a newer one.
IonSpell* live_ion(Game& g, unsigned generation) {
    auto& r = g.active_spell_effect.ioncannon;
    return r && r->generation == generation ? &*r : nullptr;
}

// The beam's point speed is fixed; far from the drag point the beam may land on it from farther
// away, so a long drag ends with a jump rather than an endless crawl.
double distance_factor(double d) {
    if (d < 100) return 1;
    if (d <= 625) return std::sqrt(d / 100);
    return 2.5;
}

void steer(Game& g, IonSpell& r) {
    const double d = get_distance(r.x, r.y, r.movepos_x, r.movepos_y);
    const double step = r.move_speed * g.clock.TIME_FACTOR / 6;
    if (step * distance_factor(d) < d) {
        r.x += step * (r.movepos_x - r.x) / d;
        r.y += step * (r.movepos_y - r.y) / d;
    } else {
        r.x = r.movepos_x;
        r.y = r.movepos_y;
    }
    r.spelleffectgroup->set_position(r.x, r.y);
}

// Sparks live in the beam's group at its origin, so they follow the beam point.
std::string new_sparks(Game& g, IonSpell& r) {
    const std::string name = create_electricspark(g, 0, 0);
    if (auto node = g.effects.particles->node(name)) {
        r.spelleffectgroup->insert(node);
        node->set_position(0, 0);
    }
    return name;
}

// A particle reset takes the sparks with it; the beam lights them again.
void keep_sparks(Game& g, IonSpell& r) {
    if (r.emitter && g.effects.particles->exists(*r.emitter)) {
        if (!g.effects.particles->is_emitting(*r.emitter)) {
            g.effects.particles->start(*r.emitter);
            platform::console("neu erstellt");
        }
        return;
    }
    r.emitter = new_sparks(g, r);
    platform::console("neu gezuendet");
}

void drop(Game& g, IonSpell& r) {
    r.casted = true;
    const unsigned generation = r.generation;
    platform::TweenOptions o;
    o.to.alpha = 1;
    o.to.y = r.y;
    o.time = r.cast_speed;
    o.on_complete = [&g, generation](const auto&) {
        if (live_ion(g, generation)) start_ion_effect(g);
    };
    g.pf.tween_to(r.spelleffectgroup, o);
}

void burn(Game& g, const IonSpell& r) {
    const double x = r.x, y = r.y, reach = r.splashradius;
    const double damage = r.splashdamage * g.clock.time_delta / 1000;
    // Last to first: a death or a split changes the list behind the walk only.
    for (std::size_t i = g.enemies.size(); i-- > 0;) {
        if (i >= g.enemies.size()) continue;
        const Enemy& e = g.enemies[i];
        if (get_distance(x, y, e.image->x(), e.image->y()) < e.radius + reach)
            enemy_take_damage(g, i, damage);
    }
}

void fade_out(Game& g, IonSpell& r) {
    r.active = false;
    const unsigned generation = r.generation;
    g.pf.tween_to(r.spelleffectgroup, alpha_tween(0, fade_ms, 0, [&g, generation](const auto&) {
                      if (live_ion(g, generation)) remove_ion_spell(g);
                  }));
    // The cooldown runs from the start of the fade, not its end.
    set_spell_time(g, SpellId::ioncannon);
    deactivate_spell(g, SpellId::ioncannon);
}

} // namespace

IonSpell get_ion_spell(const Game& g) {
    IonSpell r;
    r.type = SpellId::ioncannon;
    r.splashdamage = ion_base_damage * g.tech.spell_effectstrength;
    r.duration = ion_base_duration * g.tech.spell_duration;
    r.cooldown = ion_base_cooldown / g.tech.spell_cooldown;
    return r;
}

void set_ion_spell(Game& g, double x, double y) {
    delete_infotext(g);
    g.tech.aim_ion = false;
    remove_ion_spell(g); // a beam still fading gives way to the new one
    IonSpell& r = g.active_spell_effect.ioncannon.emplace(get_ion_spell(g));
    r.generation = next_spell_generation(g);
    r.spelleffectgroup = g.pf.new_group(g.layers.midlayergroup);
    r.image = create_spritesheet(g, beam_sheet, r.sheet_w, r.sheet_h, 16, 700, 3, -r.sheet_h / 2 + 5,
                                 r.spelleffectgroup, looping());
    if (r.image) r.image->play();
    r.x = r.movepos_x = x;
    r.y = r.movepos_y = y;
    r.aimimage = create_spritesheet(g, aim_sheet, r.aim_sheet_w, r.aim_sheet_h, 18, 2000, x, y,
                                    g.layers.midlayergroup);
    if (r.aimimage) r.aimimage->play();
    r.spelleffectgroup->set_position(x, parked_y);
    r.reload_time = g.clock.game_time;
}

void ion_spell_set_pos(Game& g, double x, double y) {
    auto& r = g.active_spell_effect.ioncannon;
    if (!r) return;
    r->movepos_x = x;
    r->movepos_y = y;
}

void ion_spell_update(Game& g) {
    auto& found = g.active_spell_effect.ioncannon;
    if (!found) return;
    IonSpell& r = *found;
    const double since = g.clock.game_time - r.reload_time;
    if (since > r.cast_delay + r.cast_speed) steer(g, r);
    if (r.active) keep_sparks(g, r);
    if (since > r.cast_delay && !r.casted) drop(g, r);
    if (r.active) burn(g, r);
    // The burn may have ended a level, but never the beam: the record is still there.
    if (since > r.duration && r.active) fade_out(g, r);
}

void start_ion_effect(Game& g) {
    auto& found = g.active_spell_effect.ioncannon;
    if (!found) return;
    IonSpell& r = *found;
    r.active = true;
    if (r.aimimage) {
        check_out_spritesheet(g, aim_sheet, r.aim_sheet_w, r.aim_sheet_h);
        r.aimimage->remove();
        r.aimimage.reset();
    }
    r.emitter = new_sparks(g, r);
    SoundOptions endless;
    endless.loops = -1;
    r.ion_channel = play_sound(g, hum, endless);
}

void remove_ion_spell(Game& g) {
    auto& found = g.active_spell_effect.ioncannon;
    if (!found) return;
    IonSpell& r = *found;
    r.active = false;
    if (r.emitter) {
        g.effects.particles->clear_particles(*r.emitter);
        g.effects.particles->delete_emitter(*r.emitter);
    }
    if (r.aimimage) {
        r.aimimage->remove();
        check_out_spritesheet(g, aim_sheet, r.aim_sheet_w, r.aim_sheet_h);
    }
    if (r.image) {
        r.image->remove();
        check_out_spritesheet(g, beam_sheet, r.sheet_w, r.sheet_h);
    }
    if (r.spelleffectgroup) r.spelleffectgroup->remove();
    if (r.ion_channel) stop_sound(g, *r.ion_channel, hum);
    found.reset();
}

} // namespace game
