// The particle types the game registers and the recipes that combine them into effects: both as
// tables, with the functions that register the types and apply a recipe to an emitter.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct Game;

enum class Emission { point, ring, disc };

// Units: ms for life and the "after" delays; opacity, size factor, degrees and units per second
// for the rates; weight in multiples of 980 units per second squared. "x + y" columns are a base and
// a random extra up to y. A fade-out or scale-out of 0 means none.
struct ParticleTypeRow {
    std::string_view name;
    std::string_view image; // under "Particle_Images/"
    double w, h;
    double life;
    double alpha, alpha_extra;
    double fade_in;
    double fade_out, fade_out_after;
    double scale, scale_extra;
    double scale_in;
    double scale_out, scale_out_after;
    double speed, speed_extra;
    double speed_change;
    double spread;
    double weight;
    double start_turn, start_turn_extra;
    double spin;
    bool faces_motion;
    Emission emission;
    double emission_radius;
    bool dies_off_screen;
    // The image is placed and turned about this point, in units from its centre.
    double pivot_x, pivot_y;
};

// How a recipe row's rate (particles per second) is formed; pp is the budget, f the load factor,
// R(m) a fresh random whole number from 1 to m.
enum class RateKind {
    crowded,       // (R(floor(rmax x f) + 1) + base) x pp
    random,        // (R(rmax) + base) x pp
    budget,        // base x pp on phones, base_tablet x pp on tablets
    fixed,         // base, whatever the budget
    missile_smoke, // floor(base x m) x pp on phones, floor(base_tablet x m) x pp on tablets
    tesla_sparks,  // base x t x pp
    emp_heavy,     // base x pp, only when heavy EMP particles are allowed
};

struct RecipeRow {
    std::string_view recipe;
    std::string_view type;
    RateKind kind;
    double rmax;
    double base;
    double base_tablet;
    double duration; // ms
    double delay;    // ms
};

std::span<const ParticleTypeRow> particle_type_table();
std::span<const RecipeRow> recipe_table();
const ParticleTypeRow* find_particle_type(std::string_view name);

// Registers every particle type on an empty particle library.
void create_particle_types(Game& g);

// The thinning factors of the missile smoke and of the beam-link sparks from the towers on slots
// 1 to 8: m = max(0, (70 - 2.5 S) / 70) from the missile shots S, t = max(0.334, (70 - L) / 70)
// from the tesla sum L of 2 x chain + duration / 1000.
double missile_smoke_factor(double shots);
double tesla_sparks_factor(double link_sum);

// The sums the thinned recipes read from the towers on slots 1 to 8: `shots` of every missile
// tower, and 2 x `chain_lightning` + `duration` / 1000 of every tesla tower.
double missile_tower_shots(const Game& g);
double tesla_tower_links(const Game& g);

// The budget as a recipe uses it: within 0..1, whatever a settings file held, lowered while a late
// wave's lowering holds and while an EMP runs. The player's setting itself is never changed.
double effective_budget(const Game& g);

// The rate of one row as applied now (random draws from the particle library's own stream).
// heavy_emp: whether the EMP's heavy flares are allowed.
double recipe_rate(Game& g, const RecipeRow& row, bool heavy_emp = false);

struct Attachment {
    std::string type;
    double rate;     // per second
    double duration; // ms
    double delay;    // ms
};
// The attachments a recipe makes now, in table order (rates drawn afresh on every call).
std::vector<Attachment> recipe_attachments(Game& g, std::string_view recipe, bool heavy_emp = false);

// Detaches everything from the emitter (which stops it) and attaches the recipe's types. Names
// as the effects call them: add_effect_explosion, add_ring_expl_flash, add_effect_emp, ...
void apply_recipe(Game& g, std::string_view recipe, const std::string& emitter, bool heavy_emp = false);

// add_effect_emp: the recipe, plus the growth of the "EMP" type's emission radius over 2 s.
void add_effect_emp(Game& g, const std::string& emitter, bool heavy_emp);

} // namespace game
