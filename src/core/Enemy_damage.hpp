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
void enemy_shield_fade_in(Game& g, std::size_t index);
// Removes enemies[index] at once with its display parts; later entries move down by one.
void enemy_die(Game& g, std::size_t index);
// Clears every enemy and split half without rewards.
void remove_all_enemies(Game& g);
bool all_enemies_are_dead(const Game& g);
std::optional<std::size_t> get_mobtransition_by_id(const Game& g, int id);

} // namespace game
