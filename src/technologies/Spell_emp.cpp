// The EMP technology: start with its visual and lowered particle budget, the band's hits per
// frame, end and its constructor.
#include "technologies/Spell_emp.hpp"

#include "campaign/Levels.hpp"
#include "core/Enemy.hpp"
#include "core/Enemy_damage.hpp"
#include "core/Explosions.hpp"
#include "core/Game.hpp"
#include "core/helpers.hpp"
#include "core/sounds.hpp"
#include "technologies/Spelleffects.hpp"

namespace game {

EmpSpell get_emp_spell(const Game& g) {
    EmpSpell e;
    e.type = SpellId::emp;
    if (g.ship.image) {
        e.x = g.ship.image->x() + emp_centre_dx;
        e.y = g.ship.image->y() + emp_centre_dy;
    }
    e.damage = emp_base_damage * g.tech.spell_effectstrength;
    e.freezeduration = emp_base_freeze * g.tech.spell_duration;
    e.cooldown = emp_base_cooldown / g.tech.spell_cooldown;
    return e;
}

void set_emp_spell(Game& g) {
    if (g.active_spell_effect.emp) return;
    EmpSpell e = get_emp_spell(g);
    e.generation = next_spell_generation(g);
    e.spelleffectgroup = g.pf.new_group(g.layers.midlayergroup);
    e.spelleffectgroup->set_position(e.x, e.y);
    e.reload_time = g.clock.game_time;
    e.active = true;
    e.buff_pp = wave_particle_budget(g, g.effects.particle_performance); // as a late wave may lower it
    const double x = e.x, y = e.y, buff_pp = e.buff_pp;
    g.active_spell_effect.emp = std::move(e);
    // The visual's second stage decides on the saved budget 200 ms later; it gets it now, by value,
    // so an EMP ended sooner leaves it nothing to look up.
    create_emp(g, x, y, buff_pp);
    SoundOptions o;
    o.volume = 2;
    play_sound(g, "spell_emp", o);
}

void emp_spell_update(Game& g) {
    if (!g.active_spell_effect.emp) return;
    EmpSpell& e = *g.active_spell_effect.emp;
    const double r = (g.clock.game_time - e.reload_time) * e.speed / 1000;
    // Last to first: a hit can kill, and a dying enemy stays listed until its fade ends.
    for (std::size_t i = g.enemies.size(); i-- > 0;) {
        if (i >= g.enemies.size()) continue;
        const Enemy& en = g.enemies[i];
        if (!en.image) continue;
        const double d = get_distance(en.image->x(), en.image->y(), e.x, e.y);
        if (d >= en.radius + r || d < en.radius + r - emp_band_depth) continue;
        // The stun marks a hit for most enemies; the id set also covers those that refuse it.
        if (en.freezed || e.hit_ids.count(en.id)) continue;
        e.hit_ids.insert(en.id);
        // Pushed before the stun: a stunned enemy is not pushed.
        enemy_pushback(g, i, e.pushback_duration, e.pushback_range);
        enemy_freeze(g, i, e.freezeduration);
        enemy_take_damage(g, i, e.damage);
    }
    if (!g.active_spell_effect.emp) return;
    if (g.clock.game_time > g.active_spell_effect.emp->reload_time + g.active_spell_effect.emp->duration) {
        set_spell_time(g, SpellId::emp);
        deactivate_spell(g, SpellId::emp);
        remove_emp_spell(g);
    }
}

double emp_particle_share(const Game& g) {
    return g.active_spell_effect.emp ? emp_particle_share_running : 1;
}

void remove_emp_spell(Game& g) {
    auto& slot = g.active_spell_effect.emp;
    if (!slot) return;
    slot->active = false;
    if (slot->spelleffectgroup) g.pf.remove(slot->spelleffectgroup);
    slot.reset();
}

} // namespace game
