// The battleship: start with its turrets, the rise, drone waves, departure, hits with the shield
// flash, death, and the end with the loan's return.
#include "technologies/Spell_battleship.hpp"

#include "campaign/Objectives.hpp"
#include "core/Explosions.hpp"
#include "core/Game.hpp"
#include "core/Projectile.hpp"
#include "core/Tower_fire.hpp"
#include "core/helpers.hpp"
#include "core/sounds.hpp"
#include "platform/Image.hpp"
#include "technologies/Spelleffects.hpp"
#include "technologies/Spellmenu.hpp"

#include <cmath>

namespace game {

namespace {

constexpr double departure_ms = 1500;
// Above the top edge of the screen: y grows downwards, and the ship enters from below the bottom
// edge.
constexpr double departure_y = -200;
constexpr double death_fade_ms = 500;
constexpr double shadow_offset = 18;

// Timers and tween callbacks keep the generation number instead of a reference, because the
// optional may be emptied or refilled before they run. A number that no longer matches gives null,
// so a late callback cannot act on a newer ship.
BattleshipSpell* live_battleship(Game& g, unsigned generation) {
    auto& r = g.active_spell_effect.battleship;
    return r && r->generation == generation ? &*r : nullptr;
}

// Position is relative to the group, so the part moves with the ship. A picture that cannot be
// made gives null, and users of the parts have to check for that.
std::shared_ptr<platform::Image> part(Game& g, std::string_view path,
                                      const std::shared_ptr<platform::Group>& group, double x, double y,
                                      double alpha) {
    auto image = g.pf.new_image(path, group);
    if (!image) return nullptr;
    image->set_position(x, y);
    image->set_alpha(alpha);
    return image;
}

void battleship_remove_tower(Game& g, int slot) {
    // A turret goes as any beam tower at once: its beams, its image, its entry.
    fast_remove_tower(g, slot);
}

void remove_turrets(Game& g) {
    for (int slot = turret_slot_min; slot <= turret_slot_max; ++slot) battleship_remove_tower(g, slot);
}

void rise(Game& g, BattleshipSpell& r) {
    auto& group = r.spelleffectgroup;
    const double x = group->x(), y = group->y();
    if (x == r.final_x && y == r.final_y) return;
    const double step = r.speed * g.clock.TIME_FACTOR * Clock::speed_adjustment;
    const double d = get_distance(x, y, r.final_x, r.final_y);
    // The last step lands exactly on the target instead of overshooting, which makes the equality
    // test above hold from then on. With 100 left straight up and a step of 4, y drops by 4; with
    // 3 left the group snaps into place.
    if (step >= d)
        group->set_position(r.final_x, r.final_y);
    else
        group->set_position(x + step * (r.final_x - x) / d, y + step * (r.final_y - y) / d);
}

void launch_drone(Game& g, unsigned generation) {
    BattleshipSpell* r = live_battleship(g, generation);
    // Only a dead ship holds its drones back; one that is moving out still launches those already
    // timed.
    if (!r || r->mode == BattleshipMode::dead) return;
    // The bay position is taken at launch, not when the wave was set up, so drones leave from
    // wherever the ship has got to.
    Projectile p = make_projectile(g, ProjectileKind::qualle, r->spelleffectgroup->x() + drone_bay_dx,
                                   r->spelleffectgroup->y() + drone_bay_dy, 0);
    p.image->set_rotation(0);
    g.layers.enemylayergroup->insert(p.image);
    g.projectiles.push_back(std::move(p));
    play_sound(g, "spell_battleship_qualle", at_volume(0.5));
}

// Real-time timers: a wave set up before a pause still leaves during it.
void drone_wave(Game& g, BattleshipSpell& r) {
    const unsigned generation = r.generation;
    // Counting from 1 puts a full delay before the first drone: three shots with a delay of 200
    // leave after 200, 400 and 600 ms.
    for (int k = 1; k <= r.bay_shots; ++k)
        g.pf.timer_after(r.bay_delay * k, [&g, generation] { launch_drone(g, generation); });
    // The bay cooldown runs from the setup of one wave to the setup of the next, not from the last
    // drone.
    r.bay_reload_time = g.clock.game_time;
}

void depart(Game& g, BattleshipSpell& r) {
    // Leaving the move mode comes first: it stops new waves, keeps the update from starting a
    // second departure and ends hits by battleship_meets_shot.
    r.mode = BattleshipMode::move_out;
    remove_turrets(g);
    const unsigned generation = r.generation;
    platform::TweenOptions o;
    o.to.x = r.final_x;
    o.to.y = departure_y;
    o.time = departure_ms;
    o.on_complete = [&g, generation](const auto&) {
        if (live_battleship(g, generation)) remove_battleship_spell(g);
    };
    g.pf.tween_to(r.spelleffectgroup, o);
}

void battleship_shield_fade_in(Game& g, BattleshipSpell& r) {
    // Life is already reduced by the hit, so the picture shows what remains: 650 of 1000 is 0.65
    // and picks the middle shield. Exactly 0.7 also picks the middle one, exactly 0.3 the low one.
    const double share = r.life / r.max_life;
    const auto& shield = share > 0.7   ? r.shield_high_image
                         : share > 0.3 ? r.shield_mid_image
                                       : r.shield_low_image;
    if (!shield) return;
    // All three are faded out, since an earlier hit may have lit a different picture. Weak
    // pointers keep the waiting callback from holding removed images in memory.
    const std::array<std::weak_ptr<platform::Image>, 3> all = {r.shield_high_image, r.shield_mid_image,
                                                               r.shield_low_image};
    const double fade = r.shield_fadespeed;
    // A tween of a removed image never completes, so a flash outliving its ship does nothing.
    g.pf.tween_to(shield, alpha_tween(r.shield_alpha, fade, 0, [&g, all, fade](const auto&) {
                      for (const auto& weak : all)
                          if (auto image = weak.lock(); image && image->alive())
                              g.pf.tween_to(image, alpha_tween(0, fade, 100));
                  }));
}

void die(Game& g, BattleshipSpell& r) {
    r.life = 0;
    // From here the update and pending drone launches skip the ship. The record and its group stay
    // until the fade completes, and remove_battleship_spell then clears them.
    r.mode = BattleshipMode::dead;
    remove_turrets(g);
    const unsigned generation = r.generation;
    g.pf.tween_to(r.spelleffectgroup, alpha_tween(0, death_fade_ms, 0, [&g, generation](const auto&) {
                      if (live_battleship(g, generation)) remove_battleship_spell(g);
                  }));
    create_battleship_explosion(g, r.spelleffectgroup->x(), r.spelleffectgroup->y());
}

} // namespace

// Technology factors are read once at the cast, so later changes do not alter a ship in flight.
// Duration is multiplied but cooldown divided: a spell_cooldown of 1.25 leaves 0.8 of the base. On
// a screen 720 high the ship rises from y 920 to 360.
BattleshipSpell get_battleship_spell(const Game& g) {
    BattleshipSpell r;
    r.type = SpellId::battleship;
    r.start_y = g.screen.disp_height + 200;
    r.final_y = g.screen.disp_height / 2;
    r.duration = battleship_base_duration * g.tech.spell_duration;
    r.cooldown = battleship_base_cooldown / g.tech.spell_cooldown;
    return r;
}

// Builds the turret without image or slot; set_battleship_spell supplies both and stores it in
// g.towers like any other tower.
Tower set_battleship_tower(Game& g) {
    Tower t;
    t.ttype = TowerType::focused_laser;
    t.damage = turret_base_damage * g.tech.spell_effectstrength;
    t.range = 250;
    t.cooldown = 650;
    t.duration = 1500; // ms of a beam
    t.chain_lightning = 0;
    t.chain_range_faktor = 0.5;
    t.direction = 0;
    t.sounds = 0;
    t.effects = 0;
    t.reload_time = 0;
    t.cost = 0;
    return t;
}

void set_battleship_spell(Game& g) {
    set_objective_fullfilled(g, "buy_battleship");
    // Casting while a ship is present keeps its life, position and flight time; only the turrets
    // below are replaced.
    if (!g.active_spell_effect.battleship) {
        BattleshipSpell& r = g.active_spell_effect.battleship.emplace(get_battleship_spell(g));
        r.generation = next_spell_generation(g);
        r.life = r.max_life;
        r.spelleffectgroup = g.pf.new_group(g.layers.midlayergroup);
        auto& group = r.spelleffectgroup;
        r.shadow = part(g, "images/Sheets/battleship-shadow.png", group, shadow_offset, shadow_offset,
                        g.enemy_tuning.enemy_shadows ? 1 : 0);
        r.image = part(g, "images/Sheets/battleship-base.png", group, 0, 0, 1);
        r.shield_high_image = part(g, "images/bs_spell_shield1.png", group, 0, 0, 0);
        r.shield_mid_image = part(g, "images/bs_spell_shield2.png", group, 0, 0, 0);
        r.shield_low_image = part(g, "images/bs_spell_shield3.png", group, 0, 0, 0);
        group->set_position(r.start_x, r.start_y);
        // Start of the flight time, which the update compares with duration to decide on
        // departure.
        r.reload_time = g.clock.game_time;
        r.active = true;
    }
    BattleshipSpell& r = *g.active_spell_effect.battleship;
    for (int slot = turret_slot_min; slot <= turret_slot_max; ++slot) {
        Tower t = set_battleship_tower(g);
        fast_remove_tower(g, slot); // a turret left from an earlier battleship gives way
        // Slots are turned into indexes from 0, so r.towers needs an entry for every slot from
        // turret_slot_min to turret_slot_max.
        const platform::Vec2 at = r.towers[static_cast<std::size_t>(slot - turret_slot_min)];
        t.image = g.pf.new_image("images/turret5.png", r.spelleffectgroup);
        if (t.image) {
            t.image->set_position(at.x, at.y);
            t.image->set_tag("slot_id", static_cast<double>(slot));
        }
        g.towers[slot] = std::move(t);
    }
    play_sound(g, "spell_battleship");
}

void battleship_spell_update(Game& g) {
    auto& found = g.active_spell_effect.battleship;
    if (!found || found->mode == BattleshipMode::dead) return;
    BattleshipSpell& r = *found;
    set_objective_fullfilled(g, "buy_battleship");
    rise(g, r);
    // The wave check runs before the departure check, so a wave falling due in the last update is
    // still set up and its drones leave during the departure.
    if (g.clock.game_time - r.bay_reload_time >= r.bay_cooldown && r.mode == BattleshipMode::move)
        drone_wave(g, r);
    if (g.clock.game_time > r.reload_time + r.duration && r.mode == BattleshipMode::move) depart(g, r);
}

bool battleship_meets_shot(const Game& g, double x, double y, double radius) {
    const auto& r = g.active_spell_effect.battleship;
    if (!r || r->mode != BattleshipMode::move || !r->spelleffectgroup) return false;
    // Touching circles do not count: with radii of 60 and 5, a shot at distance 64 hits and one at
    // 65 does not.
    return get_distance(x, y, r->spelleffectgroup->x(), r->spelleffectgroup->y()) < r->radius + radius;
}

bool battleship_take_damage(Game& g, std::size_t index) {
    auto& found = g.active_spell_effect.battleship;
    if (index >= g.enemy_projectiles.size()) return false;
    if (found) {
        BattleshipSpell& r = *found;
        const double d = g.enemy_projectiles[index].damage;
        // Damage equal to the remaining life kills: 50 life against 50 damage leaves 0, which is
        // not above 0.
        if (r.life - d > 0) {
            r.life -= d;
            battleship_shield_fade_in(g, r);
        } else {
            die(g, r);
        }
    }
    // The shot is used up even when no ship was there, and the answer is still true; false means
    // only a bad index. Its damage has to be read before this call.
    remove_enemy_projectile(g, index);
    return true;
}

// The common end of departure and death, harmless to call twice because the second call finds no
// ship. It leaves the turret slots alone; depart and die have emptied them beforehand.
void remove_battleship_spell(Game& g) {
    auto& found = g.active_spell_effect.battleship;
    if (!found) return;
    set_spell_time(g, SpellId::battleship);
    deactivate_spell(g, SpellId::battleship);
    BattleshipSpell& r = *found;
    r.active = false;
    for (const auto& image : {r.shadow, r.image, r.shield_high_image, r.shield_mid_image, r.shield_low_image})
        if (image) image->remove();
    if (r.spelleffectgroup) r.spelleffectgroup->remove();
    // r dangles after this line, and live_battleship answers null to callbacks still waiting.
    found.reset();

    // The tutorial's loan ends with the flight: ownership as it was, the button ready again.
    SpellBought& owned = g.spells_bought[SpellId::battleship];
    if (owned.storybought.value_or(false)) {
        // buffbought holds the ownership from before the loan; if it was not set, bought keeps its
        // present value.
        owned.bought = owned.buffbought.value_or(owned.bought);
        owned.storybought = false;
        close_all_confirm_menus(g);
        Spellmenu& m = g.spellmenu;
        // The old grey image goes before the button is built anew, so it is not left behind on the
        // menu.
        if (m.image_grey[SpellId::battleship]) g.pf.remove(m.image_grey[SpellId::battleship]);
        m.image_grey[SpellId::battleship].reset();
        remove_price_label(g, SpellId::battleship);
        create_spell_button(g, static_cast<int>(spell_index(SpellId::battleship)) + 1);
    }
}

} // namespace game
