// The technology registry: ownership, clocks, factors, activation, the battlefield hand-over, the
// per-frame dispatch and ending everything. Each technology's own rules live in its Spell_ module.
#include "technologies/Spelleffects.hpp"

#include "campaign/Objectives.hpp"
#include "core/Game.hpp"
#include "core/Tower_Data.hpp"
#include "core/Tower_fire.hpp"
#include "core/sounds.hpp"

#include <cmath>

namespace game {

namespace {

bool is_tech_tower(const Tower& t) {
    return t.ttype == TowerType::spelltower;
}

// The tech tower's field that path 1..3 raises; none for another path.
std::optional<double> tech_field(const Tower& t, int path) {
    switch (path) {
    case 1:
        return t.spell_effectstrength;
    case 2:
        return t.spell_duration;
    case 3:
        return t.spell_cooldown;
    default:
        return std::nullopt;
    }
}

int path_level(const Tower& t, int path) {
    return static_cast<int>(path == 1 ? t.ability1 : path == 2 ? t.ability2 : t.ability3);
}

// The bonus of every tech tower but the one on `skip_slot`, summed per path.
double others_bonus(const Game& g, int path, int skip_slot) {
    double sum = 0;
    for (const auto& [slot, t] : g.towers)
        if (slot != skip_slot && is_tech_tower(t)) sum += tech_field(t, path).value_or(1) - 1;
    return sum;
}

void play_refusal_moep(Game& g, double volume) {
    SoundOptions o;
    o.volume = volume;
    o.max_count = 1;
    play_sound(g, "moep", o);
}

} // namespace

void spelleffects_load(Game& g) {
    for (const SpellPrice& p : spell_prices) {
        SpellBought& e = g.spells_bought[p.id];
        e.cost = p.cost;
        e.bought = p.bought;
    }
    g.tech = TechState{};
    g.spelltext.y_loc_ = g.screen.iPhone ? infotext_phone_offset : 0;
}

SpellRecord* spell_record(Game& g, SpellId id) {
    return const_cast<SpellRecord*>(spell_record(static_cast<const Game&>(g), id));
}

const SpellRecord* spell_record(const Game& g, SpellId id) {
    const ActiveSpellEffect& a = g.active_spell_effect;
    switch (id) {
    case SpellId::repair:
        return a.repair ? &*a.repair : nullptr;
    case SpellId::emp:
        return a.emp ? &*a.emp : nullptr;
    case SpellId::ioncannon:
        return a.ioncannon ? &*a.ioncannon : nullptr;
    case SpellId::icbm:
        return a.icbm ? &*a.icbm : nullptr;
    case SpellId::minefield:
        return a.minefield ? &*a.minefield : nullptr;
    case SpellId::fleet:
        return a.fleet ? &*a.fleet : nullptr;
    case SpellId::battleship:
        return a.battleship ? &*a.battleship : nullptr;
    }
    return nullptr;
}

SpellRecord* live_spell_record(Game& g, SpellId id, unsigned generation) {
    SpellRecord* r = spell_record(g, id);
    return r && r->generation == generation ? r : nullptr;
}

void clear_spell_record(Game& g, SpellId id) {
    ActiveSpellEffect& a = g.active_spell_effect;
    switch (id) {
    case SpellId::repair:
        a.repair.reset();
        break;
    case SpellId::emp:
        a.emp.reset();
        break;
    case SpellId::ioncannon:
        a.ioncannon.reset();
        break;
    case SpellId::icbm:
        a.icbm.reset();
        break;
    case SpellId::minefield:
        a.minefield.reset();
        break;
    case SpellId::fleet:
        a.fleet.reset();
        break;
    case SpellId::battleship:
        a.battleship.reset();
        break;
    }
}

unsigned next_spell_generation(Game& g) {
    return ++g.tech.generation;
}

bool spell_cooling(const Game& g, SpellId id) {
    const auto& clock = g.spelleffects[id];
    return clock && g.clock.game_time < clock->reload_time + clock->cooldown;
}

// At exactly reload_time + cooldown the technology counts as ready everywhere: the bar's overlay
// goes at that moment, and a tap then must start it rather than be swallowed silently.
bool spell_ready(const Game& g, SpellId id) {
    return !spell_cooling(g, id);
}

std::optional<SavedSpellClock> saved_spell_clock(const Game& g, SpellId id) {
    if (!spell_cooling(g, id)) return std::nullopt;
    const SpellClock& c = *g.spelleffects[id];
    return SavedSpellClock{g.clock.game_time - c.reload_time, c.cooldown};
}

bool restore_spell_clock(Game& g, SpellId id, const SavedSpellClock& saved) {
    // A negative delta would put the start in the future and a zero cooldown would divide the
    // overlay's progress by zero: such a clock is left ready.
    if (!std::isfinite(saved.delta_reload) || !std::isfinite(saved.cooldown) || saved.delta_reload < 0 ||
        saved.cooldown <= 0)
        return false;
    g.spelleffects[id] = SpellClock{g.clock.game_time - saved.delta_reload, saved.cooldown};
    if (spell_cooling(g, id)) set_spell_grey(g, id);
    return true;
}

bool spell_affordable(const Game& g, SpellId id) {
    const double cost = g.spells_bought[id].cost;
    return cost <= objective_funds(g, get_objective_money(g, "activate_repair_spell"));
}

bool buy_spell(Game& g, SpellId id) {
    SpellBought& e = g.spells_bought[id];
    const double credit = get_objective_money(g, "activate_repair_spell");
    if (!spell_affordable(g, id)) return false;
    if (e.cost <= credit)
        g.campaign.objective_money -= e.cost;
    else
        g.ship.money -= e.cost;
    e.bought = true;
    set_objective_fullfilled(g, "buy_spell");
    return true;
}

bool activate_spell(Game& g, SpellId id) {
    if (!g.clock.game_running) return false;
    calc_spelltower_factors(g);
    if (!g.spells_bought[id].bought) return false;
    if (spell_cooling(g, id)) {
        play_refusal_moep(g, 0.7);
    } else {
        switch (id) {
        case SpellId::ioncannon:
            set_infotext(g, ion_aim_text);
            g.tech.aim_ion = true;
            set_spell_active(g, id);
            break;
        case SpellId::emp:
            set_spell_active(g, id);
            set_emp_spell(g);
            break;
        case SpellId::repair:
            set_spell_active(g, id);
            set_repair_spell(g);
            set_objective_fullfilled(g, "activate_repair_spell");
            break;
        case SpellId::battleship:
            set_spell_active(g, id);
            set_battleship_spell(g);
            break;
        case SpellId::fleet:
            set_spell_active(g, id);
            set_fleet_spell(g);
            break;
        case SpellId::minefield:
            set_infotext(g, mines_aim_text);
            g.tech.cast_mines = true;
            set_spell_active(g, id);
            // The minefield's record is made now, at the button tap: the mine count is fixed here.
            set_mine_spell(g);
            break;
        case SpellId::icbm:
            set_spell_active(g, id);
            set_icbm_spell(g);
            break;
        }
    }
    set_objective_fullfilled(g, "activate_spell");
    return true;
}

void set_spell_time(Game& g, SpellId id) {
    const SpellRecord* r = spell_record(g, id);
    if (!r) return;
    g.spelleffects[id] = SpellClock{g.clock.game_time, r->cooldown};
}

void set_spell(Game& g, double x, double y) {
    if (!g.clock.game_running) return;
    // The ion cannon is served first; one tap can fire it and place a mine.
    if (g.tech.aim_ion && spell_ready(g, SpellId::ioncannon)) {
        set_ion_spell(g, x, y);
    }
    if (g.tech.cast_mines && spell_ready(g, SpellId::minefield)) {
        set_mine(g, x, y);
    }
}

void spells_move(Game& g, double x, double y) {
    // No pause test: the drag point moves during a pause and the beam follows once the game runs.
    if (g.active_spell_effect.ioncannon) ion_spell_set_pos(g, x, y);
}

void spells_update(Game& g) {
    // Fixed order; each update may end (and clear) its own record, so each runs only when its
    // record exists at that moment: if (g.active_spell_effect.X) X_spell_update(g).
    if (g.active_spell_effect.ioncannon) ion_spell_update(g);
    if (g.active_spell_effect.emp) emp_spell_update(g);
    if (g.active_spell_effect.repair) repair_spell_update(g);
    if (g.active_spell_effect.battleship) battleship_spell_update(g);
    if (g.active_spell_effect.fleet) fleet_spell_update(g);
    if (g.active_spell_effect.minefield) mine_spell_update(g);
    if (g.active_spell_effect.icbm) icbm_spell_update(g);
}

void calc_spelltower_factors(Game& g) {
    g.tech.spell_effectstrength = 1 + others_bonus(g, 1, 0);
    g.tech.spell_duration = 1 + others_bonus(g, 2, 0);
    g.tech.spell_cooldown = 1 + others_bonus(g, 3, 0);
}

double get_spelltower_factors(const Game& g, int path, int slot, int plus) {
    if (path < 1 || path > 3) return 1;
    double sum = others_bonus(g, path, slot);
    auto it = g.towers.find(slot);
    if (it != g.towers.end() && is_tech_tower(it->second)) {
        const int level = path_level(it->second, path);
        if (level < upgrade_max_step) {
            UpgradeValues v = get_upgrade_values(TowerType::spelltower, path, level + plus);
            if (!v.empty()) sum += v[0].value - 1;
        }
    }
    return 1 + sum;
}

void remove_all_spells(Game& g) {
    // Each end starts its cooldown and gives the button back before its record goes.
    if (g.active_spell_effect.repair) {
        set_spell_time(g, SpellId::repair);
        deactivate_spell(g, SpellId::repair);
        remove_repair_spell(g);
    }
    if (g.active_spell_effect.emp) {
        set_spell_time(g, SpellId::emp);
        deactivate_spell(g, SpellId::emp);
        remove_emp_spell(g); // which ends its lowered particle budget
    }
    // The ion cannon and the ICBM, each when its record exists, as the two above: set_spell_time,
    // deactivate_spell, then their end.
    if (g.active_spell_effect.ioncannon) {
        set_spell_time(g, SpellId::ioncannon);
        deactivate_spell(g, SpellId::ioncannon);
        remove_ion_spell(g);
    }
    if (g.active_spell_effect.icbm) {
        set_spell_time(g, SpellId::icbm);
        deactivate_spell(g, SpellId::icbm);
        remove_icbm_spell(g);
    }
    // The minefield and the fleet start their cooldown and grey their button in their own end.
    remove_mine_spell(g);
    remove_fleet_spell(g);
    // The battleship: fast_remove_tower for 97, 98 and 99 first (its turrets), then its end.
    if (g.active_spell_effect.battleship) {
        for (int slot = turret_slot_min; slot <= turret_slot_max; ++slot) fast_remove_tower(g, slot);
        remove_battleship_spell(g);
    }

    // Left set, an aim mode would fire a technology the reset has just un-bought on the next tap.
    g.tech.aim_ion = false;
    g.tech.cast_mines = false;
}

void reset_spells(Game& g) {
    g.tech.spell_effectstrength = 1;
    g.tech.spell_duration = 1;
    g.tech.spell_cooldown = 1;
    for (const SpellPrice& p : spell_prices)
        if (!p.bought) g.spells_bought[p.id].bought = false;
    remove_all_spells(g);
    reinit_spell_menu(g);
}

void reinit_spell_menu(Game& g) {
    // A rebuilt bar stands at its place on screen, whatever the old one's position was.
    remove_spell_menu(g);
    create_spell_menu(g);
    delete_infotext(g);
    g.tech.aim_ion = false;
    g.tech.cast_mines = false;
}

} // namespace game
