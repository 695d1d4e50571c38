// The upgrade and sell rules of a built tower; the ring menu that calls them lives in menus.
#include "core/Tower_upgrade.hpp"

#include "core/Game.hpp"
#include "core/Tower_Data.hpp"
#include "core/Tower_fire.hpp"

#include <string>

namespace game {

namespace {

Tower* tower_on(Game& g, int slot) {
    auto it = g.towers.find(slot);
    return it == g.towers.end() ? nullptr : &it->second;
}

double& ability(Tower& t, int path) {
    return path == 1 ? t.ability1 : path == 2 ? t.ability2 : t.ability3;
}

std::string path_key(int path) {
    return "ability" + std::to_string(path);
}

// Writes the path's table row at its new step into the record.
void apply_row(Game& g, int slot, int path, std::string_view log_name) {
    Tower* t = tower_on(g, slot);
    if (!t) return;
    track(g, "Upgrade " + std::string(log_name) + " Tower on slot id: " + std::to_string(slot) + " with " +
                 path_key(path));
    for (const UpgradeStat& s : get_upgrade_values(t->ttype, path, upgrade_level(*t, path)))
        set_tower_field(*t, s.tower_field, s.value);
}

} // namespace

int upgrade_level(const Tower& t, int path) {
    return static_cast<int>(path == 1 ? t.ability1 : path == 2 ? t.ability2 : t.ability3);
}

int upgrade_levels_sum(const Tower& t) {
    return static_cast<int>(t.ability1 + t.ability2 + t.ability3);
}

std::optional<double> next_upgrade_price(const Tower& t, int path) {
    const int level = upgrade_level(t, path);
    if (level >= max_ability_level) return std::nullopt;
    auto cost = get_upgrade_cost(t.ttype, path, level + 1);
    if (!cost) return std::nullopt;
    return *cost;
}

double upgrade_credit(const Game& g, bool tech_tower) {
    double credit = get_objective_money(g, "upgrade_tower");
    if (tech_tower) credit += get_objective_money(g, "upgrade_spell_tower");
    return credit;
}

double upgrade_funds(const Game& g, bool tech_tower) {
    return objective_funds(g, upgrade_credit(g, tech_tower));
}

int sell_refund(const Game& g, int slot) {
    const std::optional<int> total = get_total_tower_cost(g, slot);
    // The costs are whole numbers, so floor(total x 0.8) is total x 4 / 5 with no rounding error.
    return total ? *total * 4 / 5 : 0;
}

void upgrade_tower(Game& g, int slot, int path) {
    Tower* t = tower_on(g, slot);
    if (!t || path < 1 || path > 3) return;
    track(g, "Upgrade Tower on slot id: " + std::to_string(slot) + " with " + path_key(path));
    if (upgrade_level(*t, path) >= max_ability_level) {
        play_refusal(g);
        track(g, "Trying to upgrade past lvl 5");
        return;
    }
    const std::optional<double> price = next_upgrade_price(*t, path);
    if (!price) return;
    const bool tech = t->ttype == TowerType::spelltower;
    const double credit = upgrade_credit(g, tech);
    if (upgrade_funds(g, tech) < *price) {
        play_refusal(g);
        track(g, "Trying to upgrade, but not enough money");
        return;
    }
    // One pot pays all: the credit when it covers the price, else the ship, which may then go
    // below zero by at most the credit.
    if (*price <= credit)
        g.campaign.objective_money -= *price;
    else
        g.ship.money -= *price;
    ability(*t, path) += 1;
    const TowerType ttype = t->ttype;
    switch (ttype) {
    case TowerType::cannon:
        upgrade_cannon_tower(g, slot, path);
        break;
    case TowerType::laser:
        upgrade_laser_tower(g, slot, path);
        break;
    case TowerType::missile:
        upgrade_missile_tower(g, slot, path);
        break;
    case TowerType::tesla:
        upgrade_tesla_tower(g, slot, path);
        break;
    case TowerType::spelltower:
        upgrade_spell_tower(g, slot, path);
        set_objective_fullfilled(g, "upgrade_spell_tower");
        break;
    case TowerType::focused_laser:
        break;
    }
    SoundOptions once;
    once.max_count = 1;
    play_sound(g, "build_tower", once);
    set_objective_fullfilled(g, "upgrade_tower");
}

// The tables hold exactly the fields each path changes (the laser's path 2 only its cooldown).
void upgrade_cannon_tower(Game& g, int slot, int path) {
    apply_row(g, slot, path, "Cannon");
}
void upgrade_laser_tower(Game& g, int slot, int path) {
    apply_row(g, slot, path, "Laser");
}
void upgrade_missile_tower(Game& g, int slot, int path) {
    apply_row(g, slot, path, "Missile");
}
void upgrade_tesla_tower(Game& g, int slot, int path) {
    apply_row(g, slot, path, "Tesla");
}
void upgrade_spell_tower(Game& g, int slot, int path) {
    apply_row(g, slot, path, "Spell");
    calc_spelltower_factors(g);
}

void sell_tower(Game& g, int slot) {
    track(g, "Sell Tower on slot id: " + std::to_string(slot));
    if (!tower_on(g, slot)) return;
    g.ship.money += sell_refund(g, slot);
    remove_tower(g, slot);
}

} // namespace game
