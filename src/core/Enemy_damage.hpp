// Enemy damage and death: a hit's life bookkeeping and shield flash, the death with money, sound,
// explosion, special ball and 100 ms fade, the removal, the angry mob's split and clearing the field.
#pragma once

#include "platform/Tweens.hpp"

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

namespace platform {
class DisplayObject;
}

namespace game {

struct Game;

// A split half of an angry mob in flight; it becomes a mob when its flight ends.
struct MobTransition {
    int id = 0; // 1 to 1000000, unique among the halves in flight
    int divide_count = 0;
    double damage = 0;
    int divide_max = 0;
    int level = 0;
    std::shared_ptr<platform::DisplayObject> image;
    platform::TweenHandle transition;
};

// True when the enemy was already dying or dies by this hit; false when it survives or splits.
bool enemy_take_damage(Game& g, std::size_t index, double damage);
void enemy_explode(Game& g, std::size_t index);
// Flashes the glow of the enemy's life share; a flash already running is retargeted.
void enemy_shield_fade_in(Game& g, std::size_t index);
// Moves every enemy's shield flash to real time now; a frame step of the engine, so flashes run on
// during a pause as the other fades do.
void enemy_shields_update(Game& g, double now);
// The frame step above, registered by the game's module load and removed with the game.
void enemy_damage_load(Game& g);
void enemy_damage_unload(Game& g);
// Removes enemies[index] at once with its display parts; later entries move down by one.
void enemy_die(Game& g, std::size_t index);
// Clears every enemy and split half without rewards.
void remove_all_enemies(Game& g);
bool all_enemies_are_dead(const Game& g);
std::optional<std::size_t> get_mobtransition_by_id(const Game& g, int id);

} // namespace game
