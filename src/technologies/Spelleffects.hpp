// The technology registry: ownership and prices, the cooldown clocks, the running effects' records,
// the tech-tower factors and aim flags, buying, activation, the battlefield hand-over, the per-frame
// dispatch in its fixed order and ending everything. The bar's looks live in Spellmenu.
//
// How a technology plugs in (every technology module has this shape, s/d/c the three factors):
//   Spell_X.hpp:  struct XSpell : SpellRecord { ...its own fields... };
//                 XSpell get_X_spell(const Game& g);  // fresh record, values scaled by the factors
//                                                    // as they stand now, cooldown = base / c
//                 void set_X_spell(Game& g);           // stores it in active_spell_effect.X, sets
//                                                    // reload_time, type, generation (next_spell_
//                                                    // generation), places its spelleffectgroup
//                 void X_spell_update(Game& g);        // once per running frame while the record is
//                                                    // there; at its end: set_spell_time(id),
//                                                    // deactivate_spell(id), remove_X_spell(g)
//                 void remove_X_spell(Game& g);        // removes its display objects, emitters and
//                                                    // sounds and resets active_spell_effect.X; does
//                                                    // nothing when the record is gone
//   Here:         one std::optional<XSpell> member in ActiveSpellEffect (its placeholder line),
//                 and its case in spell_record(); Spelleffects.cpp: its placeholder lines in
//                 activate_spell, spells_update, remove_all_spells (and set_spell/spells_move for
//                 the aimed ones) become the calls. Timers and tweens capture (id, generation) and
//                 look the record up with live_spell_record.
#pragma once

#include "technologies/Spell_battleship.hpp"
#include "technologies/Spell_emp.hpp"
#include "technologies/Spell_fleet.hpp"
#include "technologies/Spell_icbm.hpp"
#include "technologies/Spell_ioncannon.hpp"
#include "technologies/Spell_mines.hpp"
#include "technologies/Spell_record.hpp"
#include "technologies/Spell_repair.hpp"

#include <optional>
#include <string_view>

namespace game {

struct Game;

// One entry of spells_bought. Every field here is saved by name (visit_spell_bought_fields).
struct SpellBought {
    double cost = 0; // repair 150, emp 250, ioncannon 400, icbm 600, minefield 850; 0: no price
    bool bought = false;
    // The tutorial's one-use battleship loan; absent until it is first set.
    std::optional<bool> storybought;
    std::optional<bool> buffbought; // the bought value from before the loan
};

// Prices and ownership as a new game has them.
struct SpellPrice {
    SpellId id;
    double cost;
    bool bought;
};
inline constexpr SpellPrice spell_prices[] = {
    {SpellId::repair,     150, false},
    {SpellId::emp,        250, false},
    {SpellId::ioncannon,  400, false},
    {SpellId::icbm,       600, false},
    {SpellId::minefield,  850, false},
    {SpellId::fleet,      0,   true },
    {SpellId::battleship, 0,   true },
};

using SpellsBought = PerSpell<SpellBought>;

// The one walk over an entry's saved fields, in a fixed order: v(name, field) for every field,
// present or not; field is double&, bool& or std::optional<bool>& (const when the entry is).
template <class E, class V> void visit_spell_bought_fields(E& e, V&& v) {
    v("cost", e.cost);
    v("bought", e.bought);
    v("storybought", e.storybought);
    v("buffbought", e.buffbought);
}

// A cooldown clock: cooling while game_time < reload_time + cooldown.
struct SpellClock {
    double reload_time = 0; // game_time at which the cooldown began
    double cooldown = 0;    // ms
};
// No entry counts as ready; every bar button makes its entry.
using Spelleffects = PerSpell<std::optional<SpellClock>>;

// A cooling clock as a level file keeps it: the time already cooled and the whole cooldown, in this
// order (a reader of older files takes the first item as delta_reload).
struct SavedSpellClock {
    double delta_reload = 0;
    double cooldown = 0;
};
template <class C, class V> void visit_saved_clock_fields(C& c, V&& v) {
    v("delta_reload", c.delta_reload);
    v("cooldown", c.cooldown);
}
// What to save for the clock of id: its cooling state, or none when it is ready (then only the id
// is written).
std::optional<SavedSpellClock> saved_spell_clock(const Game& g, SpellId id);
// Puts a saved clock back so the same cooling time is left as when it was written. Refused (the
// clock stays as it is, answer false) for a negative delta, a cooldown not above 0 or a number
// that is not finite. A clock still cooling greys its button.
bool restore_spell_clock(Game& g, SpellId id, const SavedSpellClock& saved);

// The running effects, one optional record per technology.
struct ActiveSpellEffect {
    std::optional<RepairSpell> repair;
    std::optional<EmpSpell> emp;
    std::optional<IonSpell> ioncannon;
    std::optional<IcbmSpell> icbm;
    std::optional<MineSpell> minefield;
    std::optional<FleetSpell> fleet;
    std::optional<BattleshipSpell> battleship;
};

// The registry's loose state: the tech-tower factors, the aim flags and the start counter.
struct TechState {
    double spell_effectstrength = 1; // multiplies a technology's strength
    double spell_duration = 1;       // multiplies its durations and counts
    double spell_cooldown = 1;       // divides its cooldown
    bool aim_ion = false;            // a battlefield tap fires the ion cannon
    bool cast_mines = false;         // a battlefield tap places a mine
    unsigned generation = 0;         // the last start's number
};

void spelleffects_load(Game& g); // prices and ownership as a new game has them; factors 1

// The common fields of the running record of id; null when none runs.
SpellRecord* spell_record(Game& g, SpellId id);
const SpellRecord* spell_record(const Game& g, SpellId id);
// The record of id only while it is the one the given start made.
SpellRecord* live_spell_record(Game& g, SpellId id, unsigned generation);
// Clears the record of id (the end functions do it last).
void clear_spell_record(Game& g, SpellId id);
// A fresh number for a start.
unsigned next_spell_generation(Game& g);

// Ready: no clock, or game_time has reached reload_time + cooldown.
bool spell_ready(const Game& g, SpellId id);
bool spell_cooling(const Game& g, SpellId id);

// Whether the credit of "activate_repair_spell" and the ship's money cover the price of id
// (objective_funds): the Buy pop-up opens and the purchase goes through on this.
bool spell_affordable(const Game& g, SpellId id);
// Pays for and marks the technology bought; false, with nothing changed, when it is not
// affordable. One pot pays the whole price: the credit when it alone covers it, else the money,
// which may then fall below 0 by at most the credit.
bool buy_spell(Game& g, SpellId id);
// A tap on the button of id in its normal look; true when the tap is consumed.
bool activate_spell(Game& g, SpellId id);
// Starts the cooldown of id from now, when its record exists.
void set_spell_time(Game& g, SpellId id);
// A battlefield tap (background or enemy), in game coordinates.
void set_spell(Game& g, double x, double y);
// A touch on the root group, in game coordinates; also while paused.
void spells_move(Game& g, double x, double y);
// Once per running frame: ioncannon, emp, repair, battleship, fleet, minefield, icbm.
void spells_update(Game& g);

void calc_spelltower_factors(Game& g);
// One factor (path 1 strength, 2 duration, 3 cooldown) as it would be with the slot's tech tower
// raised by plus steps on that path; the upgrade panel's current (0) and next (1) value.
double get_spelltower_factors(const Game& g, int path, int slot, int plus);

// Ends every running technology, each starting its cooldown now, and ends both aim modes.
void remove_all_spells(Game& g);
// Factors 1, the priced five un-bought, everything ended, bar rebuilt, banner removed.
void reset_spells(Game& g);
// Rebuilds the bar and removes the banner, ownership untouched; ends both aim modes.
void reinit_spell_menu(Game& g);

} // namespace game
