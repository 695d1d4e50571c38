// The repair technology: start, per-frame healing, end and its constructor.
#include "technologies/Spell_repair.hpp"

#include "core/Game.hpp"
#include "core/Ship.hpp"
#include "core/sounds.hpp"
#include "technologies/Spelleffects.hpp"

#include <algorithm>
#include <cmath>

namespace game {

// Restores life in proportion to the game time elapsed since the start, keeping the amount already
// given in the record. Each update pays the difference, so uneven frames do not change the total.
// The end sets the cooldown clock while the record still exists, then removes it.
RepairSpell get_repair_spell(const Game& g) {
    RepairSpell r;
    r.type = SpellId::repair;
    // The power flattens the gain: doubling the strength raises 2000 to about 2514, not 4000.
    r.repair = repair_base * std::pow(g.tech.spell_effectstrength, repair_strength_power);
    r.cooldown = repair_base_cooldown / g.tech.spell_cooldown;
    return r;
}

void set_repair_spell(Game& g) {
    if (g.active_spell_effect.repair) return;
    RepairSpell r = get_repair_spell(g);
    r.generation = next_spell_generation(g);
    r.spelleffectgroup = g.pf.new_group(g.layers.midlayergroup);
    r.spelleffectgroup->set_position(r.x, r.y);
    r.reload_time = g.clock.game_time;
    r.active = true;
    g.active_spell_effect.repair = std::move(r);
    SoundOptions o;
    o.volume = 1.2;
    play_sound(g, "spell_repair", o);
}

void repair_spell_update(Game& g) {
    if (!g.active_spell_effect.repair) return;
    RepairSpell& r = *g.active_spell_effect.repair;
    // The heal runs before the end test, so the last frame gives what is still due.
    if (r.active && r.already_repaired < r.repair) {
        // Halfway, at 1500 of 3000 ms, 1000 of 2000 is due; if 900 was given before, this frame
        // adds 100. The cap keeps a late frame from healing beyond the total.
        const double due = std::min(r.repair, (g.clock.game_time - r.reload_time) / r.duration * r.repair);
        repair_ship(g, due - r.already_repaired);
        r.already_repaired = due;
    }
    if (g.clock.game_time > r.reload_time + r.duration) {
        set_spell_time(g, SpellId::repair);
        deactivate_spell(g, SpellId::repair);
        remove_repair_spell(g);
    }
}

void remove_repair_spell(Game& g) {
    auto& slot = g.active_spell_effect.repair;
    if (!slot) return;
    slot->active = false;
    if (slot->spelleffectgroup) g.pf.remove(slot->spelleffectgroup);
    slot.reset();
}

} // namespace game
