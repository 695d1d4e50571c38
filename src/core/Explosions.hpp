// Visual effects: the particle budget, the load factor, particles_reset and one launcher per
// effect. Each launcher makes one uniquely named emitter, gives it its recipe and starts it.
#pragma once

#include <memory>
#include <string>

namespace platform {
class DisplayObject;
class Group;
class Particles;
} // namespace platform

namespace game {

struct Game;

// Budget of older phone models (by model or architecture name).
inline constexpr double pp_iphone = 0.45;
inline constexpr double pp_default = 0.8;

// The effects module's state (the Game's `effects`).
struct EffectsState {
    std::unique_ptr<platform::Particles> particles; // the particle library, with its own random stream
    double particle_performance = pp_default;
    int emitter_count = 0; // never reset: emitter names are never used twice in a run
    // A late wave's lowering of the budget is in force. It lies over the player's setting instead of
    // replacing it, so a settings write meanwhile keeps what the player chose.
    bool particle_low = false;
};

// The effects module's load step: the start budget from the device's model and architecture.
void explosions_load(Game& g);

// The library's per-frame update, paused or not (a frozen library applies no time).
void particles_update(Game& g);

// 1 up to 100 live particles, projectiles and enemies together, 0 from 400 on, linear between.
double particle_factor(const Game& g);
double particle_factor_of_load(double n);
// Drops every particle, type and emitter, registers the types again and fires the two bursts.
void particles_reset(Game& g);

void create_explosion(Game& g, double x, double y);
void create_blue_explosion(Game& g, double x, double y);
void create_pink_explosion(Game& g, double x, double y);
std::string create_mob_sparks(Game& g, double x, double y);
void create_battleship_explosion(Game& g, double x, double y);
void create_transition_explosion(Game& g, const std::shared_ptr<platform::Group>& group);
void create_icbm_explosion(Game& g, double x, double y);
void create_mine_explosion(Game& g, double x, double y);
// buff_pp: the budget the running EMP saved before lowering it; read when the second stage fires
// 200 ms later, so it is taken here, by value.
void create_emp(Game& g, double x, double y, double buff_pp);
// Looping sparks of the ion beam; the owner moves, and deletes, the emitter by the name returned.
std::string create_electricspark(Game& g, double x, double y);
// Looping, not started, not inserted: the owner inserts, starts, stops and deletes it.
std::string create_spell_flare(Game& g, double x, double y);
// Smoke following a tower missile's image; the name goes into the projectile's emitter_name.
std::string create_missile_smoke(Game& g, const std::shared_ptr<platform::DisplayObject>& image);
void create_cap_canaveral(Game& g, double x, double y);
void create_cannon_puff(Game& g, double x, double y);
void create_tesla_sparks(Game& g, double x, double y);
// Trail following a final-enemy ball's image; the name goes into the record's emitter.
std::string create_trail(Game& g, const std::shared_ptr<platform::DisplayObject>& image);
void create_build_transition(Game& g, double x, double y);
void create_sell_transition(Game& g, double x, double y);
// The tutorial markers return their emitter's name: a marker drawn while the library is frozen
// never starts, so its owner deletes it.
std::string create_tutorial_slot(Game& g, double x, double y);
std::string create_tutorial_spell(Game& g, double x, double y);

} // namespace game
