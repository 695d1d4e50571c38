// The save files end to end, each across a quit and a fresh start over the same documents folder:
// a game quit after level 7 began resumes it as saved; a level lost opens the game-over menu on it
// and replays it from its start, as the way back from the pause overlay does; the crash state that
// level 4 begins with is resumed; a new game over old saves asks first and deletes only the level
// files; a settings change survives the restart. The game is driven by touches on the load menu,
// its overlays, the drum, the rings, the technology bar and the pause overlay.
#include "campaign/Crash.hpp"
#include "campaign/Levels.hpp"
#include "campaign/Tutorial_infopanels.hpp"
#include "core/Game.hpp"
#include "menus/Level_chooser.hpp"
#include "menus/Menu_fixture.hpp"
#include "menus/Menus.hpp"
#include "platform/AudioSimulated.hpp"
#include "platform/Files.hpp"
#include "platform/Widgets.hpp"
#include "saves/Savegame.hpp"
#include "technologies/Spelleffects.hpp"
#include "technologies/Spellmenu.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using game::SpellId;
using game::TowerType;
using menu_testing::image_file;
using menu_testing::text_starting;
using platform::TouchPhase;

testing_support::GameOptions launched_as_the_app() {
    testing_support::GameOptions o;
    o.load_menu = true;
    return o;
}

// Build ring entries, in ring order.
int entry_of(TowerType t) {
    for (int i = 0; i < 5; ++i)
        if (game::build_entries[i].ttype == t) return i + 1;
    return 0;
}

class Player : public testing_support::GameFixture {
  public:
    Player() : GameFixture(launched_as_the_app()) { launch(); }

    // The app's start: the load menu on its first frame.
    void launch() {
        start();
        // The story's dialogs would only stand the battle still between the touches.
        g().switches.STORYLINE_DEBUG = true;
        frame();
    }
    void quit_and_launch_again() {
        tapped_panel_.reset();
        restart();
        launch();
    }

    // One frame; a tutorial panel that has come up is read and tapped away, as a player does.
    void frame() {
        step(last_stamp() + 16);
        const auto& panels = g().infopanels.infotext_pointer;
        if (!panels.empty() && panels.back() != tapped_panel_) {
            tapped_panel_ = panels.back();
            const platform::Vec2 p = centre(tapped_panel_);
            tap(p.x, p.y);
        }
    }
    void frames(double ms) {
        const double end = last_stamp() + ms;
        while (last_stamp() < end) frame();
    }

    static platform::Vec2 centre(const std::shared_ptr<platform::DisplayObject>& o) {
        auto b = o->local_bounds();
        if (!b) return o->local_to_content(0, 0);
        return o->local_to_content(b->x + b->w / 2, b->y + b->h / 2);
    }
    void press_on(const std::shared_ptr<platform::DisplayObject>& o) {
        ASSERT_TRUE(o);
        const platform::Vec2 p = centre(o);
        press(p.x, p.y);
        frame();
    }
    void send(TouchPhase phase, platform::Vec2 p) {
        touch(phase, p.x, p.y);
        frame();
    }
    void send_tap(platform::Vec2 p) {
        tap(p.x, p.y);
        frame();
    }
    // The load menu's overlay button (or question) whose text begins so.
    std::shared_ptr<platform::Text> overlay_text(const std::string& prefix) {
        return text_starting(g().loadmenu.difficulty_chooser, prefix);
    }

    // The Resume caption, left of the drum's column of numbers (a number takes its own tap).
    void press_resume() {
        const auto& caption = g().loadmenu.txt_load;
        ASSERT_TRUE(caption);
        const auto box = menu_testing::content_box(*caption);
        ASSERT_TRUE(box);
        press(box->x + box->w / 5, box->y + box->h / 2);
        frame();
        ASSERT_TRUE(overlay_text("> Easy <"));
    }
    // Easy or Hard on the overlay, then the 840 ms until the level is loaded or begun.
    void choose(const char* difficulty) {
        press_on(overlay_text(difficulty));
        frames(game::choice_wait_ms);
    }
    // Until the title card has gone and the game runs: the level can be played.
    void wait_for_the_card() {
        const double until = last_stamp() + 10000;
        while ((g().title_card.titlelayergroup || !g().clock.game_running) && last_stamp() < until) frame();
        ASSERT_FALSE(g().title_card.titlelayergroup);
        ASSERT_TRUE(g().clock.game_running);
        // The bars slide in with the card; their places settle here.
        frames(1000);
    }
    // New game on the menu (over old saves: yes, delete them), Easy, and level 1 begins.
    void new_game() {
        press_on(g().loadmenu.txt_load2);
        if (overlay_text("> Yes <")) press_on(overlay_text("> Yes <"));
        ASSERT_TRUE(overlay_text("> Easy <"));
        choose("> Easy <");
        ASSERT_EQ(g().campaign.current_level, 1);
    }

    // The player wins the level being played: every wave has come and the towers have shot down
    // whatever is left. (The waves are marked as spawned and the rest are killed as by hits, the
    // state a player reaches by fighting them off, without the minutes of frames; marked during
    // the level's card, no wave comes at all.) The next level then starts on its own, with its
    // files and its card.
    void win_the_level() {
        game::Game& gm = g();
        const int level = gm.campaign.current_level;
        for (game::Wave& w : game::level_record(gm, level)->waves) w.spawned = true;
        const double until = last_stamp() + 20000;
        while (gm.campaign.current_level == level && last_stamp() < until) {
            if (!gm.enemies.empty()) game::nuke(gm);
            frame();
        }
        ASSERT_EQ(gm.campaign.current_level, level + 1);
    }
    // From the start of a level to the start of a later one, winning each on the way, and its card
    // played out.
    void play_to(int level) {
        while (g().campaign.current_level < level) win_the_level();
        wait_for_the_card();
    }

    platform::Vec2 at_slot(int slot, platform::Vec2 offset = {0, 0}) {
        const platform::Vec2 s = game::get_slot_position(g(), slot);
        return {s.x + offset.x, s.y + offset.y};
    }
    void open_ring(int slot) {
        send(TouchPhase::began, at_slot(slot));
        send(TouchPhase::ended, at_slot(slot));
    }
    // A tower built through the build ring.
    void build(int slot, TowerType type) {
        open_ring(slot);
        ASSERT_TRUE(g().buildmenu.imagegroup);
        send(TouchPhase::began, at_slot(slot, game::get_buildslot_position(entry_of(type))));
        ASSERT_EQ(g().towers.count(slot), 1u);
        ASSERT_EQ(g().towers.at(slot).ttype, type);
    }
    // One step on a path through the upgrade ring.
    void upgrade(int slot, int path) {
        open_ring(slot);
        ASSERT_TRUE(g().upgrademenu.imagegroup);
        send(TouchPhase::began, at_slot(slot, game::get_upgradeslot_position(path)));
    }

    platform::Vec2 bar_button(SpellId id) {
        const auto& m = g().spellmenu;
        return {m.imagegroup->x() + m.image[id]->x(), m.imagegroup->y() + m.image[id]->y()};
    }
    // The technology bought through its Buy pop-up.
    void buy(SpellId id) {
        send_tap(bar_button(id));
        ASSERT_TRUE(g().spellmenu.confirm_menu[id]);
        frames(320); // the pop-up slides out
        const auto& m = g().spellmenu;
        const auto& menu = *m.confirm_menu[id];
        send_tap({m.imagegroup->x() + menu.group->x(), m.imagegroup->y() + menu.group->y()});
        ASSERT_TRUE(g().spells_bought[id].bought);
        frames(600); // it slides back and goes
    }
    // The cooling time still to run, or none when the technology is ready.
    std::optional<double> cooling_left(SpellId id) {
        const auto& clock = g().spelleffects[id];
        if (!clock || g().clock.game_time >= clock->reload_time + clock->cooldown) return std::nullopt;
        return clock->reload_time + clock->cooldown - g().clock.game_time;
    }

    platform::Files files() { return platform::Files(pf()); }
    std::optional<std::string> file(const std::string& name) { return files().read(name); }
    // Every save file there is, by name, with its text.
    std::map<std::string, std::string> save_files() {
        std::map<std::string, std::string> out;
        for (int i = 1; i <= 22; ++i)
            if (auto t = file(game::level_file_name(g(), i))) out[game::level_file_name(g(), i)] = *t;
        if (auto t = file("slot1.txt")) out["slot1.txt"] = *t;
        return out;
    }

    // The levels the drum offers, and the one at its centre (read off the slots' places).
    std::vector<int> offered() {
        std::vector<int> out;
        for (const auto& [level, slot] : g().level_chooser.level_slots) out.push_back(level);
        return out;
    }
    int level_at_the_drums_centre() {
        for (const auto& [level, slot] : g().level_chooser.level_slots)
            if (std::abs(slot->y()) < 1) return level;
        return 0;
    }

  private:
    std::shared_ptr<platform::DisplayObject> tapped_panel_;
};

std::vector<int> one_to(int n) {
    std::vector<int> v;
    for (int i = 1; i <= n; ++i) v.push_back(i);
    return v;
}

struct TowerSeen {
    TowerType ttype;
    double ability1, ability2, ability3, killcounter;
    bool operator==(const TowerSeen&) const = default;
};

// The towers as built and upgraded, whatever they have shot down since.
std::map<int, TowerSeen> builds_of(std::map<int, TowerSeen> towers) {
    for (auto& [slot, t] : towers) t.killcounter = 0;
    return towers;
}

std::map<int, TowerSeen> towers_of(game::Game& g) {
    std::map<int, TowerSeen> out;
    for (const auto& [slot, t] : g.towers)
        if (slot >= 1 && slot <= 8) out[slot] = {t.ttype, t.ability1, t.ability2, t.ability3, t.killcounter};
    return out;
}

TEST(SavePaths, QuitAfterLevelSevenBeganResumesItWithTheSavedTowersMoneyTechnologiesAndClocks) {
    Player p;
    p.new_game();
    p.play_to(6);
    game::Game* g = &p.g();
    // What five levels of kills have paid by now.
    g->ship.money = 3000;
    p.build(1, TowerType::cannon);
    p.upgrade(1, 2);
    p.upgrade(1, 2);
    p.build(3, TowerType::missile);
    p.upgrade(3, 1);
    p.build(5, TowerType::spelltower);
    p.upgrade(5, 3);
    p.buy(SpellId::repair);
    p.buy(SpellId::emp);
    p.frame(); // the bought buttons lose their grey
    p.send_tap(p.bar_button(SpellId::repair));
    ASSERT_TRUE(g->active_spell_effect.repair);
    p.frames(3500); // the repair runs its course; its cooldown begins
    ASSERT_FALSE(g->active_spell_effect.repair);
    ASSERT_TRUE(p.cooling_left(SpellId::repair));
    p.frames(5000);

    p.win_the_level();
    ASSERT_EQ(g->campaign.current_level, 7);
    // The files hold this moment: the cooldown left as the level began, the towers, the money.
    const double cooling_at_start = *p.cooling_left(SpellId::repair);
    const double money_at_start = g->ship.money;
    const auto towers_at_start = towers_of(*g);
    ASSERT_EQ(towers_at_start.size(), 3u);
    ASSERT_EQ(towers_at_start.at(1).ability2, 2);
    ASSERT_EQ(towers_at_start.at(5).ability3, 1);
    const game::TechState factors_at_start = g->tech;
    ASSERT_GT(factors_at_start.spell_cooldown, 1);
    const auto files_at_start = p.save_files();
    ASSERT_EQ(files_at_start.count("slot1Level7.txt"), 1u);
    EXPECT_EQ(files_at_start.at("slot1.txt"), files_at_start.at("slot1Level7.txt"));

    // Level 7 is played a while, a tower more is built, and the player quits.
    p.wait_for_the_card();
    p.build(8, TowerType::laser);
    p.frames(4000);
    p.quit_and_launch_again();
    g = &p.g();

    // Nothing was written at the exit or the new start.
    EXPECT_EQ(p.save_files(), files_at_start);
    ASSERT_TRUE(g->loadmenu.is_open);
    EXPECT_EQ(image_file(g->loadmenu.title_image), "images/menue.png");
    EXPECT_EQ(p.offered(), one_to(7));
    EXPECT_EQ(p.level_at_the_drums_centre(), 7);
    EXPECT_TRUE(g->towers.empty());
    EXPECT_FALSE(g->spells_bought[SpellId::repair].bought);

    p.frames(2000); // a while on the menu: no game time passes there
    p.press_resume();
    p.choose("> Easy <");
    EXPECT_EQ(g->campaign.current_level, 7);
    EXPECT_EQ(towers_of(*g), towers_at_start);
    EXPECT_NEAR(g->ship.money, money_at_start, 1e-6);
    EXPECT_DOUBLE_EQ(g->ship.life, g->ship.maxlife);
    EXPECT_TRUE(g->spells_bought[SpellId::repair].bought);
    EXPECT_TRUE(g->spells_bought[SpellId::emp].bought);
    EXPECT_FALSE(g->spells_bought[SpellId::icbm].bought);
    // The tech tower strengthens the technologies as it did.
    EXPECT_DOUBLE_EQ(g->tech.spell_cooldown, factors_at_start.spell_cooldown);
    EXPECT_DOUBLE_EQ(g->tech.spell_duration, factors_at_start.spell_duration);
    EXPECT_DOUBLE_EQ(g->tech.spell_effectstrength, factors_at_start.spell_effectstrength);
    // The repair still has the cooldown it had when level 7 began, and its button shows it.
    ASSERT_TRUE(p.cooling_left(SpellId::repair));
    EXPECT_NEAR(*p.cooling_left(SpellId::repair), cooling_at_start, 1e-6);
    EXPECT_TRUE(g->spellmenu.image_grey[SpellId::repair]);
    EXPECT_FALSE(p.cooling_left(SpellId::emp));
    ASSERT_TRUE(g->title_card.titlelayergroup);
    EXPECT_EQ(g->title_card.title->text(), game::level_record(*g, 7)->title);
    for (const game::Wave& w : game::level_record(*g, 7)->waves) EXPECT_FALSE(w.spawned);

    // Played on from its card, the repair comes ready once its saved cooldown has run in game time.
    p.wait_for_the_card();
    const double ran = cooling_at_start - *p.cooling_left(SpellId::repair);
    EXPECT_GT(ran, 0);
    EXPECT_LT(ran, 1200);
    const double ready_at = g->clock.game_time + *p.cooling_left(SpellId::repair);
    while (g->clock.game_time < ready_at - 32 && p.last_stamp() < 200000) p.frame();
    EXPECT_TRUE(p.cooling_left(SpellId::repair));
    EXPECT_TRUE(g->spellmenu.image_grey[SpellId::repair]);
    while (g->clock.game_time < ready_at + 16 && p.last_stamp() < 200000) p.frame();
    EXPECT_FALSE(p.cooling_left(SpellId::repair));
    EXPECT_FALSE(g->spellmenu.image_grey[SpellId::repair]);
    EXPECT_EQ(g->campaign.current_level, 7);
    // The resume wrote nothing either.
    EXPECT_EQ(p.save_files(), files_at_start);

    // The resumed campaign goes on saving: level 8 begins with the towers rebuilt by the load, and
    // after another restart it resumes with them.
    p.win_the_level();
    ASSERT_EQ(g->campaign.current_level, 8);
    const auto towers_at_eight = towers_of(*g);
    const double money_at_eight = g->ship.money;
    EXPECT_EQ(builds_of(towers_at_eight), builds_of(towers_at_start));
    p.quit_and_launch_again();
    g = &p.g();
    EXPECT_EQ(p.offered(), one_to(8));
    EXPECT_EQ(p.file("slot1.txt"), p.file("slot1Level8.txt"));
    EXPECT_EQ(p.file("slot1Level7.txt"), files_at_start.at("slot1Level7.txt"));
    p.frames(1000);
    p.press_resume();
    p.choose("> Hard <");
    EXPECT_EQ(g->campaign.current_level, 8);
    EXPECT_EQ(towers_of(*g), towers_at_eight);
    EXPECT_NEAR(g->ship.money, money_at_eight, 1e-6); // written with 14 digits
    EXPECT_DOUBLE_EQ(g->tech.spell_cooldown, factors_at_start.spell_cooldown);
}

// Level 5 replayed from a campaign that had reached level 7: the loss opens the game-over menu on
// the lost level, not on the highest, and Resume plays it again from the start it was saved with.
TEST(SavePaths, LosingLevelFiveOpensTheGameOverMenuOnItAndResumeReplaysItFromItsSavedStart) {
    Player p;
    p.new_game();
    p.play_to(4);
    game::Game* g = &p.g();
    g->ship.money = 600; // what three levels of kills have paid by now
    p.build(2, TowerType::tesla);
    p.win_the_level();
    ASSERT_EQ(g->campaign.current_level, 5);
    const double money_at_start = g->ship.money;
    const auto towers_at_start = towers_of(*g);
    p.wait_for_the_card();
    g->ship.money += 400; // kills on level 5
    p.build(7, TowerType::laser);
    p.win_the_level();
    p.win_the_level();
    ASSERT_EQ(g->campaign.current_level, 7);
    const auto files_at_start = p.save_files();
    ASSERT_EQ(files_at_start.size(), 8u); // levels 1 to 7 and the resume file

    p.quit_and_launch_again();
    g = &p.g();
    ASSERT_EQ(p.offered(), one_to(7));
    // The player turns the drum to level 5 with a tap on its slot, then taps Resume.
    p.frames(1000);
    p.press_on(g->level_chooser.level_slots.at(5)->children().front()); // its digit
    p.frames(100);
    ASSERT_EQ(p.level_at_the_drums_centre(), 5);
    p.press_resume();
    p.choose("> Easy <");
    ASSERT_EQ(g->campaign.current_level, 5);
    ASSERT_EQ(towers_of(*g), towers_at_start);
    p.wait_for_the_card();

    // Level 5 is played: a tower more, money spent, and the ship is lost.
    g->ship.money += 500; // kills on level 5
    p.build(6, TowerType::cannon);
    p.frames(2000);
    g->ship.life = 0; // the enemies' fire has worn the shield down
    p.frame();

    ASSERT_TRUE(g->loadmenu.is_open);
    EXPECT_FALSE(g->clock.game_running);
    EXPECT_EQ(image_file(g->loadmenu.title_image), "images/game_over.png");
    EXPECT_EQ(p.offered(), one_to(7));
    // Drawn at once with the drum faded about level 5: the far slots neither show nor take taps.
    EXPECT_DOUBLE_EQ(g->level_chooser.level_slots.at(1)->alpha(), 0);
    EXPECT_DOUBLE_EQ(g->level_chooser.level_slots.at(3)->alpha(), 0.5);
    EXPECT_DOUBLE_EQ(g->level_chooser.level_slots.at(6)->alpha(), 1);
    p.frames(1000); // the player takes in the menu
    EXPECT_EQ(p.level_at_the_drums_centre(), 5);
    EXPECT_TRUE(g->towers.empty());
    EXPECT_EQ(p.save_files(), files_at_start); // neither the replay nor the loss wrote anything

    p.press_resume();
    p.choose("> Hard <");
    EXPECT_DOUBLE_EQ(g->enemy_tuning.damage_adjustment, 1.4);
    EXPECT_EQ(g->campaign.current_level, 5);
    EXPECT_EQ(towers_of(*g), towers_at_start); // not the cannon built during the lost try
    EXPECT_NEAR(g->ship.money, money_at_start, 1e-6);
    EXPECT_DOUBLE_EQ(g->ship.life, g->ship.maxlife);
    ASSERT_TRUE(g->title_card.titlelayergroup);
    EXPECT_EQ(g->title_card.title->text(), game::level_record(*g, 5)->title);
    for (const game::Wave& w : game::level_record(*g, 5)->waves) EXPECT_FALSE(w.spawned);
    p.wait_for_the_card();
    EXPECT_FALSE(g->loadmenu.is_open);

    // Quit during the replay and start again: the whole run is still offered, as it was saved.
    p.quit_and_launch_again();
    g = &p.g();
    EXPECT_EQ(image_file(g->loadmenu.title_image), "images/menue.png");
    EXPECT_EQ(p.offered(), one_to(7));
    EXPECT_EQ(p.save_files(), files_at_start);
}

// The way back from the pause overlay leaves the level like a loss does: nothing written, the menu
// on the level being played, and Resume starts it again as it was saved.
// The way back from the pause overlay leaves the level like a loss does: nothing written, the menu
// on the level being played (not the highest), and Resume starts it again as it was saved.
TEST(SavePaths, BackToTheMainMenuWritesNothingAndResumeStartsTheLevelAgainAsSaved) {
    Player p;
    p.new_game();
    p.play_to(3);
    game::Game* g = &p.g();
    g->ship.money = 400; // what two levels of kills have paid by now
    p.build(4, TowerType::missile);
    p.win_the_level();
    p.win_the_level();
    ASSERT_EQ(g->campaign.current_level, 5);
    const auto towers_at_start = towers_of(*g);
    const double money_at_start = g->ship.money;
    p.win_the_level();
    const auto files_at_start = p.save_files();
    ASSERT_EQ(files_at_start.size(), 7u); // levels 1 to 6 and the resume file

    // Another day: level 5 again, a tower more, and the way back from the pause overlay.
    p.quit_and_launch_again();
    g = &p.g();
    p.frames(1000);
    p.press_on(g->level_chooser.level_slots.at(5)->children().front());
    p.frames(100);
    p.press_resume();
    p.choose("> Easy <");
    ASSERT_EQ(g->campaign.current_level, 5);
    p.wait_for_the_card();
    g->ship.money += 300; // kills on level 5
    p.build(6, TowerType::cannon);
    p.press(g->screen.disp_width - 25, 25); // the pause button
    p.frame();
    p.frames(1000);
    ASSERT_TRUE(g->pause_overlay.back_main_menu);
    p.press_on(text_starting(g->pause_overlay.back_main_menu, "Back to main menu"));
    ASSERT_TRUE(g->loadmenu.is_open);
    EXPECT_EQ(image_file(g->loadmenu.title_image), "images/menue.png");
    EXPECT_EQ(p.offered(), one_to(6));
    EXPECT_EQ(p.level_at_the_drums_centre(), 5);
    EXPECT_TRUE(g->towers.empty());
    EXPECT_EQ(p.save_files(), files_at_start);

    p.frames(1000);
    p.press_resume();
    p.choose("> Hard <");
    EXPECT_EQ(g->campaign.current_level, 5);
    EXPECT_EQ(towers_of(*g), towers_at_start);
    EXPECT_NEAR(g->ship.money, money_at_start, 1e-6);
    EXPECT_EQ(p.save_files(), files_at_start);
}

// The crash of level 3 ends in the crash state, which level 4's file keeps: after a restart, level 4
// resumes with no towers, 400 money and the repair owned.
TEST(SavePaths, TheCrashStateThatLevelFourBeginsWithIsResumedAfterARestart) {
    Player p;
    p.new_game();
    p.play_to(3);
    game::Game* g = &p.g();
    g->ship.money = 900; // what two levels of kills have paid by now
    p.build(1, TowerType::cannon);
    // Waves 1 to 21 fought off (marked as come, the rest killed as by hits); wave 22 comes by itself
    // and lends the battleship, which the player fires; wave 23 makes the level the crash level.
    auto& waves = game::level_record(*g, 3)->waves;
    for (std::size_t i = 0; i < 21; ++i) waves[i].spawned = true;
    const auto fight_until = [&](const std::function<bool()>& done) {
        const double until = p.last_stamp() + 120000;
        while (!done() && p.last_stamp() < until) {
            if (!g->enemies.empty()) game::nuke(*g);
            p.frame();
        }
        ASSERT_TRUE(done());
    };
    fight_until([&] { return waves[21].spawned && g->clock.game_running; });
    ASSERT_TRUE(g->spells_bought[SpellId::battleship].storybought);
    p.frames(500);
    p.send_tap(p.bar_button(SpellId::battleship));
    fight_until([&] { return waves[22].spawned; });
    ASSERT_EQ(g->campaign.absturz_level, 3);
    g->ship.life = 0; // the mine barrage the ship cannot survive
    p.frame();
    ASSERT_TRUE(g->crash.cutscene);
    const double until = p.last_stamp() + 25000;
    while (g->campaign.current_level == 3 && p.last_stamp() < until) p.frame();
    ASSERT_EQ(g->campaign.current_level, 4);
    EXPECT_TRUE(g->towers.empty());
    EXPECT_DOUBLE_EQ(g->ship.money, 400);
    EXPECT_TRUE(g->spells_bought[SpellId::repair].bought);
    const auto files_at_start = p.save_files();
    ASSERT_EQ(files_at_start.size(), 5u);
    // Written before the new level's full repair: the file holds the crash state's 60 % life.
    const game::LevelRead saved = game::read_level_file(*g, files_at_start.at("slot1Level4.txt"));
    ASSERT_TRUE(saved.save);
    EXPECT_NEAR(saved.save->life, 0.6 * g->ship.maxlife, 1);
    EXPECT_TRUE(saved.save->towers.empty());

    p.quit_and_launch_again();
    g = &p.g();
    EXPECT_EQ(p.offered(), one_to(4));
    EXPECT_EQ(p.level_at_the_drums_centre(), 4);
    p.frames(1000);
    p.press_resume();
    p.choose("> Easy <");
    EXPECT_EQ(g->campaign.current_level, 4);
    EXPECT_TRUE(g->towers.empty());
    EXPECT_DOUBLE_EQ(g->ship.money, 400);
    EXPECT_TRUE(g->spells_bought[SpellId::repair].bought);
    EXPECT_FALSE(g->spellmenu.cost_text[SpellId::repair]); // owned: no price on its button
    EXPECT_FALSE(g->spells_bought[SpellId::emp].bought);
    // Level 4's first wave takes the ship down to 60 % again, as after the crash itself.
    p.wait_for_the_card();
    const double wait_until = p.last_stamp() + 5000;
    while (!game::level_record(*g, 4)->waves.front().spawned && p.last_stamp() < wait_until) p.frame();
    EXPECT_NEAR(g->ship.life, 0.6 * g->ship.maxlife, 0.05 * 100);
    EXPECT_EQ(p.save_files(), files_at_start);
}

TEST(SavePaths, NewGameOverSavesAsksFirstAndYesDeletesTheLevelFilesButNotTheResumeFile) {
    Player p;
    p.new_game();
    p.play_to(3);
    const auto saved = p.save_files();
    ASSERT_EQ(saved.size(), 4u);
    p.quit_and_launch_again();
    game::Game* g = &p.g();
    ASSERT_EQ(p.offered(), one_to(3));

    // No: nothing goes, and the menu answers as before.
    p.press_on(g->loadmenu.txt_load2);
    ASSERT_TRUE(p.overlay_text("Starting a new game will reset your current level achievements."));
    ASSERT_TRUE(p.overlay_text("> No <"));
    p.press_on(p.overlay_text("> No <"));
    EXPECT_FALSE(g->loadmenu.difficulty_chooser);
    EXPECT_EQ(p.save_files(), saved);
    EXPECT_EQ(p.offered(), one_to(3));

    // Yes: the level files go, the resume file stays as it was.
    p.press_on(g->loadmenu.txt_load2);
    ASSERT_TRUE(p.overlay_text("> Yes <"));
    p.press_on(p.overlay_text("> Yes <"));
    for (int i = 1; i <= 3; ++i) EXPECT_FALSE(p.files().exists(game::level_file_name(*g, i))) << i;
    ASSERT_TRUE(p.file("slot1.txt"));
    EXPECT_EQ(*p.file("slot1.txt"), saved.at("slot1.txt"));
    ASSERT_TRUE(p.overlay_text("> Easy <")); // on to the difficulty, no way back
    p.choose("> Easy <");
    ASSERT_EQ(g->campaign.current_level, 1);
    // The new game's level 1 is saved afresh, and the resume file follows it.
    const auto fresh = p.save_files();
    ASSERT_EQ(fresh.size(), 2u);
    EXPECT_EQ(fresh.at("slot1.txt"), fresh.at("slot1Level1.txt"));
    EXPECT_NE(
        fresh.at("slot1Level1.txt").find("|ship#s+money=z+250,s+life=z+5000,|levels#s+current_level=z+1,"),
        std::string::npos);

    p.quit_and_launch_again();
    g = &p.g();
    EXPECT_EQ(p.offered(), one_to(1));
    EXPECT_EQ(p.save_files(), fresh);
}

// Each control of the pause overlay writes the settings on its own: one change, a quit, and the new
// start has it, heard and shown.
TEST(SavePaths, EachSettingChangedInThePauseOverlaySurvivesARestart) {
    enum class Control { fx, music, effects, animation_switch };
    struct Case {
        Control control;
        double fx, music, effects;
        bool animations;
    };
    // From the defaults 0.7, 1, 0.8 and on. The effects slider at 19 also turns the animations off.
    const Case cases[] = {
        {Control::fx,               0.35, 1,    0.8,  true },
        {Control::music,            0.7,  0.42, 0.8,  true },
        {Control::effects,          0.7,  1,    0.19, false},
        {Control::animation_switch, 0.7,  1,    0.8,  false},
    };
    for (const Case& c : cases) {
        const std::string what = "control " + std::to_string(static_cast<int>(c.control));
        Player p;
        game::Game* g = &p.g();
        p.new_game();
        p.play_to(2);
        p.press(g->screen.disp_width - 25, 25); // the pause button
        p.frame();
        ASSERT_TRUE(g->pause_overlay.pause_text) << what;
        p.frames(1000);
        // A slider spans 200 units from its left end: a touch at left + 2 v sets v.
        const auto slide = [&](platform::Vec2 at) {
            p.send(TouchPhase::began, at);
            p.send(TouchPhase::ended, at);
        };
        switch (c.control) {
        case Control::fx:
            slide({160 + 2 * 35, 100});
            break;
        case Control::music:
            slide({160 + 2 * 42, 210});
            break;
        case Control::effects:
            slide({600 + 2 * 19, 100});
            break;
        case Control::animation_switch:
            p.press(600 - 10 + 40, 60 + 110 + 16);
            p.frame();
            break;
        }
        ASSERT_DOUBLE_EQ(g->sound.sound_volume_effects, c.fx) << what;
        ASSERT_DOUBLE_EQ(g->sound.sound_volume_music, c.music) << what;
        ASSERT_DOUBLE_EQ(g->effects.particle_performance, c.effects) << what;
        ASSERT_EQ(g->sprites.animation_enabled, c.animations) << what;

        p.quit_and_launch_again();
        g = &p.g();
        EXPECT_DOUBLE_EQ(g->sound.sound_volume_effects, c.fx) << what;
        EXPECT_DOUBLE_EQ(g->sound.sound_volume_music, c.music) << what;
        EXPECT_DOUBLE_EQ(g->effects.particle_performance, c.effects) << what;
        EXPECT_EQ(g->sprites.animation_enabled, c.animations) << what;
        // What the player hears: the menu song at the music volume, the choice's sound at the
        // effects volume.
        EXPECT_EQ(g->sound.act_song, "ZediVavazud");
        EXPECT_TRUE(g->sound.audio->is_playing(platform::Audio::stream_channel));
        EXPECT_NEAR(g->sound.audio->volume(platform::Audio::stream_channel), c.music, 1e-9) << what;
        p.new_game();
        const auto& sim = dynamic_cast<platform::SimulatedAudioBackend&>(g->sound.audio->backend());
        double choice_volume = -1;
        for (const auto& played : sim.played())
            if (played.path == "sounds/spell_repair.mp3") choice_volume = played.volume;
        EXPECT_NEAR(choice_volume, c.fx, 1e-9) << what;
        // What the player sees: the overlay's controls where they were left.
        p.play_to(2);
        p.press(g->screen.disp_width - 25, 25);
        p.frame();
        ASSERT_TRUE(g->pause_overlay.pause_text) << what;
        EXPECT_EQ(g->pause_overlay.fx_slider->value(), c.fx * 100) << what;
        EXPECT_EQ(g->pause_overlay.music_slider->value(), c.music * 100) << what;
        EXPECT_EQ(g->pause_overlay.effects_slider->value(), c.effects * 100) << what;
        EXPECT_EQ(g->pause_overlay.onOffSwitch->is_on(), c.animations) << what;
    }
}

} // namespace
