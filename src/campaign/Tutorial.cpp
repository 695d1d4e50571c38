// The objective banner, the tutorial markers and their credits, the pre-built towers of level 1
// and the battleship loan of level 3.
#include "campaign/Tutorial.hpp"

#include "campaign/Campaign_table.hpp"
#include "campaign/Levels.hpp"
#include "campaign/Objectives.hpp"
#include "campaign/Storyscreens.hpp"
#include "core/Explosions.hpp"
#include "core/Game.hpp"
#include "core/Tower.hpp"
#include "core/Tower_fire.hpp"
#include "core/Tower_upgrade.hpp"
#include "menus/Buildmenu.hpp"
#include "menus/Menu_load.hpp"
#include "menus/Upgrademenu.hpp"
#include "platform/Console.hpp"
#include "platform/Files.hpp"
#include "platform/Particles.hpp"
#include "platform/Shapes.hpp"
#include "platform/Text.hpp"
#include "saves/Savegame.hpp"
#include "technologies/Spellmenu.hpp"

#include <functional>

namespace game {

namespace {

// Leads the player through wave objectives with a text banner and repeating markers, and sets up
// towers and the battleship for particular levels. tutorial_update watches the current objective
// and shows its banner when it changes. The functions named in register_tutorial_callbacks are run
// by waves: the blink_on ones set the objective's credit and start one repeating timer, which
// picks its targets from the current game state until tut_blink_off cancels it. The tower
// callbacks go through prebuild, which restores the ship's money afterwards.
void fade(Game& g, const std::shared_ptr<platform::DisplayObject>& obj, double alpha, double ms) {
    if (!obj) return;
    // A fade-out cut into by a new banner must not finish hiding the new text.
    g.pf.tweens().cancel_all(obj.get());
    platform::TweenOptions o;
    o.to.alpha = alpha;
    o.time = ms;
    g.pf.tween_to(obj, o);
}

using MarkerDraw = void (*)(Game&);

// The ticks go on while the game is paused, but a marker drawn while the particle library is
// frozen never starts, so it never ends to delete itself either: it goes when its tick is over, or
// every tick of a long pause would leave its markers behind for good. A marker that did start has
// run its course (shorter than a tick) by then.
void drop_unstarted_markers(Game& g) {
    for (const std::string& name : g.tutorial.tick_emitters)
        if (!g.effects.particles->is_emitting(name)) g.effects.particles->delete_emitter(name);
    g.tutorial.tick_emitters.clear();
}

// Stops the running markers, then draws the new ones every 500 ms, targets chosen at each tick.
void start_markers(Game& g, MarkerDraw draw) {
    tut_blink_off(g);
    g.tutorial.tut_timer =
        g.pf.timer_every(tutorial_marker_ms, std::nullopt, [&g, draw](const platform::TimerTick&) {
            drop_unstarted_markers(g);
            draw(g);
        });
}

void mark_slot(Game& g, int slot) {
    const platform::Vec2 p = get_slot_position(g, slot);
    g.tutorial.tick_emitters.push_back(create_tutorial_slot(g, p.x, p.y));
}

void mark_spell_button(Game& g, SpellId id) {
    const auto& bar = g.spellmenu.imagegroup;
    const auto& button = g.spellmenu.image[id];
    if (!bar || !button) return;
    g.tutorial.tick_emitters.push_back(create_tutorial_spell(
        g, bar->x() + button->x(), bar->y() + button->y() - tutorial_spell_marker_rise));
}

void mark_empty_slots(Game& g) {
    for (int slot = 1; slot <= 8; ++slot)
        if (!g.towers.count(slot)) mark_slot(g, slot);
}

// Marks just the occupied slot with the lowest number: with towers in 5 and 2, as
// set_tutorial_towers asks for, that is slot 2.
void mark_lowest_tower(Game& g) {
    for (int slot = 1; slot <= 8; ++slot)
        if (g.towers.count(slot)) {
            mark_slot(g, slot);
            return;
        }
}

void mark_tech_towers(Game& g) {
    for (int slot = 1; slot <= 8; ++slot) {
        auto it = g.towers.find(slot);
        if (it != g.towers.end() && it->second.ttype == TowerType::spelltower) mark_slot(g, slot);
    }
}

void mark_repair(Game& g) {
    mark_spell_button(g, SpellId::repair);
}

void mark_battleship(Game& g) {
    mark_spell_button(g, SpellId::battleship);
}

void towers_opaque(Game& g) {
    for (int slot = 1; slot <= max_towers; ++slot) show_tower_at_once(g, slot);
}

// One tower to build and how far to raise it: {5, tesla, 1, 2} means one set_tower call and two
// upgrade_tower calls on path 1, while 0 steps leaves the tower as built.
struct PrebuiltTower {
    int slot;
    TowerType type;
    int path;
    int steps;
};

// Builds and raises the towers on a temporary fortune, then gives the money back.
void prebuild(Game& g, std::initializer_list<PrebuiltTower> towers) {
    const double money = g.ship.money;
    g.ship.money = 100000;
    for (const PrebuiltTower& t : towers) {
        if (!set_tower(g, t.slot, t.type)) continue;
        for (int i = 0; i < t.steps; ++i) upgrade_tower(g, t.slot, t.path);
        // A build ring left open on this slot would build over the new tower at its next touch.
        if (g.active_slot_id == t.slot) close_build_menu(g);
    }
    towers_opaque(g);
    g.ship.money = money;
}

} // namespace

void tutorial_create(Game& g) {
    Tutorial& t = g.tutorial;
    const double y = g.screen.disp_height - tutorial_above_bottom;
    t.tut_back = g.pf.new_rect(g.screen.disp_width, tutorial_band_height, g.layers.toplayergroup);
    t.tut_back->set_position(g.screen.disp_width / 2, y);
    t.tut_back->set_fill_color({0, 0, 0, 1});
    t.tut_back->set_alpha(0);
    platform::TextStyle s;
    s.text = "";
    s.size = tutorial_text_size;
    t.tutorial_text = g.pf.new_text(s, g.layers.toplayergroup);
    t.tutorial_text->set_position(g.screen.disp_width / 2, y);
    t.tutorial_text->set_alpha(0);
    // Just below the in-game buttons, where the ring menus' side panels open: a panel row the band
    // crosses stays readable, and the band (at the bottom) and the buttons (at the top) never meet.
    const auto& buttons = g.gamemenu.imagegroup;
    if (const auto at = buttons ? g.layers.toplayergroup->index_of(buttons.get()) : std::nullopt) {
        // Inserting the band at the buttons' index moves the buttons up by one, and the text then
        // takes that place, giving the order band, text, buttons. Without a button group both stay
        // where they were created.
        g.layers.toplayergroup->insert(*at, t.tut_back);
        g.layers.toplayergroup->insert(*at + 1, t.tutorial_text);
    }
}

void tutorial_update(Game& g) {
    Tutorial& t = g.tutorial;
    const std::optional<std::string> cur = get_current_objective(g);
    // A fulfilled objective stays current until its wave spawns, and its banner must not come back
    // in the meantime.
    if (cur && objective_fullfilled(g, *cur)) return;
    if (cur == t.tut_current) return;
    // Returns before tut_current is updated, so the change is noticed again and the banner appears
    // once the dialog has closed.
    if (is_storyscreen_open(g)) return;
    if (const auto text = objective_banner_text(cur)) show_tutorial(g, *text);
    // Recorded even when there is no text or no objective, so an objective that returns after a
    // gap shows its banner again.
    t.tut_current = cur;
}

void tutorial_make_way(Game& g) {
    Tutorial& t = g.tutorial;
    bool covered = g.buildmenu.buildpanel || g.upgrademenu.panel;
    for (SpellId id : spell_order) covered = covered || g.spellmenu.confirm_menu[id].has_value();
    if (t.tutorial_text) t.tutorial_text->set_visible(!covered);
    if (t.tut_back) t.tut_back->set_visible(!covered);
}

void show_tutorial(Game& g, std::string_view text) {
    Tutorial& t = g.tutorial;
    if (!t.tutorial_text) return;
    t.tutorial_text->set_text(std::string(text));
    fade(g, t.tutorial_text, 1, tutorial_show_ms);
    fade(g, t.tut_back, tutorial_band_alpha, tutorial_show_ms);
}

void remove_tutorial(Game& g) {
    Tutorial& t = g.tutorial;
    fade(g, t.tutorial_text, 0, tutorial_hide_ms);
    fade(g, t.tut_back, 0, tutorial_hide_ms);
}

void tut_blink_off(Game& g) {
    Tutorial& t = g.tutorial;
    if (t.tut_timer) g.pf.timer_cancel(t.tut_timer);
    t.tut_timer = {};
}

void tutorial_new_game(Game& g) {
    Tutorial& t = g.tutorial;
    tut_blink_off(g);
    for (const std::string& name : t.tick_emitters) g.effects.particles->delete_emitter(name);
    t.tick_emitters.clear();
    const auto hide = [&g](platform::DisplayObject* part) {
        if (!part) return;
        g.pf.tweens().cancel_all(part);
        part->set_alpha(0);
    };
    hide(t.tutorial_text.get());
    hide(t.tut_back.get());
    if (t.tutorial_text) t.tutorial_text->set_text("");
}

void empty_slots_blink_on(Game& g) {
    g.campaign.objective_money = 100;
    start_markers(g, mark_empty_slots);
}

void one_tower_slot_blink_on(Game& g) {
    g.campaign.objective_money = 50;
    start_markers(g, mark_lowest_tower);
}

void repair_blink_on(Game& g) {
    g.campaign.objective_money = 150;
    start_markers(g, mark_repair);
}

void spelltower_blink_on(Game& g) {
    g.campaign.objective_money = 25;
    // Unlike the other markers, this one also adds money to the ship at once, besides setting the
    // credit.
    g.ship.money += 25;
    start_markers(g, mark_tech_towers);
}

void set_tutorial_battleship(Game& g) {
    tut_blink_off(g);
    SpellBought& b = g.spells_bought[SpellId::battleship];
    // Keeps the ownership from before the loan, so it must run before bought is overwritten.
    b.buffbought = b.bought;
    b.bought = true;
    b.storybought = true;
    // Ready on the next running frame, whatever cooldown it had.
    if (auto& clock = g.spelleffects[SpellId::battleship])
        clock->reload_time = g.clock.game_time - clock->cooldown;
    remove_price_label(g, SpellId::battleship);
    start_markers(g, mark_battleship);
}

void set_tutorial_towers(Game& g) {
    prebuild(g, {
                    {5, TowerType::tesla,   1, 2},
                    {2, TowerType::missile, 3, 3},
    });
}

void debug_weak_towers(Game& g) {
    const double money = g.ship.money;
    prebuild(g, {
                    {6, TowerType::cannon,     2, 2},
                    {5, TowerType::tesla,      3, 2},
                    {2, TowerType::missile,    1, 2},
                    {4, TowerType::spelltower, 1, 0},
    });
    // prebuild has already restored the old amount, so a player with 500 ends up with 9500.
    g.ship.money = money + 9000;
}

void unlock_all_levels(Game& g) {
    platform::Files files(g.pf);
    // The names come from the level numbers alone: nothing outside the game reaches a path.
    for (int level = 1; level <= CAMPAIGN_LEVEL_COUNT; ++level) {
        const std::string name = level_file_name(g, level);
        std::optional<std::string> text = files.read(std::string(prepared_level_folder) + name,
                                                     platform::Folder::resources, save_file_limit);
        if (!text || text->size() > save_file_limit) continue;
        if (!files.write(name, *text)) platform::console("Could not unlock level " + std::to_string(level));
    }
    close_load_menu(g);
    open_load_menu(g, LoadMenuMode::start);
}

void register_tutorial_callbacks(Game& g) {
    // The string is the name the callback is registered under, so changing it here breaks any wave
    // that asks for the old name.
    register_wave_callback(g, "set_tutorial_towers", set_tutorial_towers);
    register_wave_callback(g, "empty_slots_blink_on", empty_slots_blink_on);
    register_wave_callback(g, "one_tower_slot_blink_on", one_tower_slot_blink_on);
    register_wave_callback(g, "repair_blink_on", repair_blink_on);
    register_wave_callback(g, "spelltower_blink_on", spelltower_blink_on);
    register_wave_callback(g, "set_tutorial_battleship", set_tutorial_battleship);
    register_wave_callback(g, "debug_weak_towers", debug_weak_towers);
}

} // namespace game
