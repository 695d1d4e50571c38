// The tutorial's tools on a quiet battlefield: the objective banner with its waits, the markers of
// every starter with their credits, the pre-built towers and the battleship loan.
#include "campaign/Tutorial.hpp"

#include "campaign/Objectives.hpp"
#include "campaign/Storyscreens.hpp"
#include "core/Game.hpp"
#include "core/Tower.hpp"
#include "core/Tower_upgrade.hpp"
#include "menus/Buildmenu.hpp"
#include "platform/ParticleNode.hpp"
#include "platform/Shapes.hpp"
#include "platform/Text.hpp"
#include "support/Game_fixture.hpp"
#include "technologies/Spelleffects.hpp"
#include "technologies/Spellmenu.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using testing_support::GameFixture;
using testing_support::GameOptions;
using testing_support::quiet_level;

struct TutorialTest : ::testing::Test {
    GameFixture f{quiet_level(2)};
    game::Game& g = f.g();
    game::Tutorial& t = g.tutorial;

    void SetUp() override {
        f.start();
        f.step(1000);
        ASSERT_TRUE(g.clock.game_running);
    }
    void frames(double ms) { f.step_to(f.last_stamp() + ms); }
    // Makes the first unspawned wave wait for this objective, with the objectives fresh.
    void make_current(const char* objective) {
        // Levels count from 1 and the table from 0, so level 2 is entry 1.
        for (game::Wave& w : g.levels[static_cast<std::size_t>(g.campaign.current_level) - 1].waves)
            if (!w.spawned) {
                // Only the first unspawned wave gets the condition, since that is the wave the
                // level is waiting for.
                w.condition = objective;
                break;
            }
        // The objectives are built from the waves' conditions, so they must be rebuilt after the
        // change. This also forgets what was fulfilled before.
        game::init_objectives(g);
    }
    // Alpha decides whether the banner counts as shown, because the label may keep its text after
    // fading out.
    std::string banner() { return t.tutorial_text->alpha() > 0.5 ? t.tutorial_text->text() : ""; }
    // The places of the markers drawn within the next ms, read as each is drawn (they are short).
    std::vector<platform::Vec2> markers_during(double ms) {
        std::vector<platform::Vec2> at;
        const double end = f.last_stamp() + ms;
        // Whole frames of 16 ms are stepped, so a window can run slightly over: 450 ms takes 29
        // frames, or 464 ms, and 500 ms takes 32 frames, or 512 ms.
        while (f.last_stamp() < end) {
            // Emitters are named by a running number. If the count goes from 4 to 6 in a frame,
            // emitter5 and emitter6 are new, and both are read before the next frame can remove
            // them.
            const int before = g.effects.emitter_count;
            f.step(f.last_stamp() + 16);
            for (int n = before + 1; n <= g.effects.emitter_count; ++n)
                if (auto node = g.effects.particles->node("emitter" + std::to_string(n)))
                    at.push_back({node->x(), node->y()});
        }
        return at;
    }
    platform::Vec2 slot(int s) { return game::get_slot_position(g, s); }
};

TEST_F(TutorialTest, the_banner_tells_the_current_objective_and_goes_when_it_is_fulfilled) {
    make_current("upgrade_tower");
    // Long enough for the banner to pass its wait and appear; the tests that expect no banner use
    // at least the same time.
    frames(1100);
    EXPECT_EQ(banner(), "Upgrade a tower to continue");
    EXPECT_NEAR(t.tut_back->alpha(), 0.7, 1e-9);
    EXPECT_GT(t.tut_back->width(), g.screen.disp_width - 1);
    EXPECT_NEAR(t.tutorial_text->y(), g.screen.disp_height - 140, 1e-9);
    game::set_objective_fullfilled(g, "kill_all"); // not the current one: the banner stays
    frames(700);
    EXPECT_EQ(banner(), "Upgrade a tower to continue");
    game::set_objective_fullfilled(g, "upgrade_tower");
    frames(700);
    EXPECT_DOUBLE_EQ(t.tutorial_text->alpha(), 0);
    EXPECT_DOUBLE_EQ(t.tut_back->alpha(), 0);
    // The same objective again (a second wave waiting for it) brings no second banner.
    make_current("upgrade_tower");
    frames(1100);
    EXPECT_EQ(banner(), "");
}

TEST_F(TutorialTest, an_objective_already_fulfilled_when_it_becomes_current_shows_no_banner) {
    make_current("build_tower");
    // Fulfilled before a single frame has run, so the objective is already done when the banner
    // would be due.
    game::set_objective_fullfilled(g, "build_tower");
    frames(1100);
    EXPECT_EQ(banner(), "");
}

TEST_F(TutorialTest, a_banner_due_during_a_dialog_comes_right_after_it) {
    game::show_storyline(g, "mission2");
    make_current("build_spell_tower");
    // Longer than the 1100 ms after which a banner shows without a dialog, so its absence here is
    // due to the dialog.
    frames(1500);
    EXPECT_EQ(banner(), "");
    game::skip_whole_storyline(g);
    frames(1500);
    // The dialog must really be gone, otherwise the banner check would not test what follows it.
    ASSERT_FALSE(game::is_storyscreen_open(g));
    EXPECT_EQ(banner(), "Build a tech tower to continue");
}

// credit is the value objective_money must have after the starter, while money_added is what the
// ship's own money must grow by.
struct StarterCase {
    const char* name;
    void (*starter)(game::Game&);
    double credit;
    double money_added;
};

TEST_F(TutorialTest, each_starter_sets_its_credit_and_marks_its_places_every_half_second) {
    // Towers in slots 3 and 6 leave 1, 2, 4, 5, 7 and 8 empty. The upgrade starter is expected to
    // mark slot 3 alone, although slot 6 holds a tower too.
    ASSERT_TRUE(game::set_tower_with_budget(g, 3, game::TowerType::cannon, 1000));
    ASSERT_TRUE(game::set_tower_with_budget(g, 6, game::TowerType::spelltower, 1000));
    // A button's position is relative to its bar, so the two are added; the marker sits 18 above
    // that point.
    const auto button = [this](game::SpellId id) {
        const auto& bar = g.spellmenu.imagegroup;
        const auto& b = g.spellmenu.image[id];
        return platform::Vec2{bar->x() + b->x(), bar->y() + b->y() - 18};
    };
    std::vector<platform::Vec2> empty;
    for (int s : {1, 2, 4, 5, 7, 8}) empty.push_back(slot(s));
    struct Case {
        StarterCase c;
        std::vector<platform::Vec2> places;
    };
    const std::vector<Case> cases = {
        {{"empty_slots_blink_on", game::empty_slots_blink_on, 100, 0},      empty                          },
        {{"one_tower_slot_blink_on", game::one_tower_slot_blink_on, 50, 0}, {slot(3)}                      },
        {{"repair_blink_on", game::repair_blink_on, 150, 0},                {button(game::SpellId::repair)}},
        {{"spelltower_blink_on", game::spelltower_blink_on, 25, 25},        {slot(6)}                      },
        {{"set_tutorial_battleship", game::set_tutorial_battleship, 25, 0},
         {button(game::SpellId::battleship)}                                                               },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.c.name);
        const double money = g.ship.money;
        c.c.starter(g);
        // The credit replaces the former one and does not add to it: after 150 for the repair
        // case, the next case expects 25.
        EXPECT_DOUBLE_EQ(g.campaign.objective_money, c.c.credit);
        EXPECT_DOUBLE_EQ(g.ship.money, money + c.c.money_added);
        // This also shows that a new starter stops the markers of the one before, whose ticks
        // would otherwise fall into this window.
        EXPECT_TRUE(markers_during(450).empty()) << "the first markers come 500 ms after the start";
        for (int tick = 0; tick < 2; ++tick) {
            // The first window ended at about 464 ms, so these two end near 976 and 1488. Each
            // holds exactly one tick, at 500 and at 1000.
            auto at = markers_during(500);
            ASSERT_EQ(at.size(), c.places.size());
            // Compared index by index, so the markers must also come in the order of the expected
            // places.
            for (std::size_t i = 0; i < at.size(); ++i) {
                EXPECT_NEAR(at[i].x, c.places[i].x, 1e-6);
                EXPECT_NEAR(at[i].y, c.places[i].y, 1e-6);
            }
        }
        frames(50);
    }
}

TEST_F(TutorialTest, markers_follow_the_field_go_on_while_paused_and_stop_with_the_current_objective) {
    make_current("build_tower");
    game::empty_slots_blink_on(g);
    // Passes the first tick at 500 ms while all eight slots are empty. The tower built next is
    // then noticed at the tick at 1000 ms.
    frames(520);
    ASSERT_TRUE(game::set_tower_with_budget(g, 1, game::TowerType::laser, 1000));
    EXPECT_EQ(markers_during(500).size(), 7u) << "a built slot stops getting markers at the next tick";
    game::pause(g);
    // The tick still comes while the game is paused, so the marker timer does not depend on the
    // game running.
    EXPECT_EQ(markers_during(500).size(), 7u);
    game::unpause(g);
    // While no tower stands the upgrade starter draws nothing.
    game::sell_tower(g, 1);
    game::one_tower_slot_blink_on(g);
    // The window covers two ticks, at 500 and 1000 ms, and neither finds a tower to mark.
    EXPECT_TRUE(markers_during(1100).empty());
    // The current objective is still build_tower although the upgrade starter runs now: the
    // objective ends the markers, not the kind of starter.
    game::set_objective_fullfilled(g, "build_tower");
    // A tower stands again, so the missing markers cannot be explained by the lack of one.
    game::set_tower_with_budget(g, 2, game::TowerType::laser, 1000);
    EXPECT_TRUE(markers_during(1100).empty()) << "fulfilling the current objective stops the markers";
    EXPECT_FALSE(g.pf.timer_active(t.tut_timer));
}

// A phone left paused over the tutorial: the ticks go on, but what they draw while the effects are
// frozen goes at the next tick, so the live emitters stay at one tick's markers however long the
// pause; once the game runs the markers show again.
TEST(TutorialMarkers, ten_minutes_paused_leave_no_more_live_emitters_than_one_tick_makes) {
    GameFixture f{quiet_level(1)};
    f.start();
    f.step_to(1000, 16);
    game::Game& g = f.g();
    ASSERT_TRUE(g.towers.empty());
    game::empty_slots_blink_on(g);
    f.step_to(f.last_stamp() + 1200, 16);
    game::pause(g);
    const std::size_t at_pause = g.effects.particles->emitter_count();
    std::size_t most = 0;
    for (double end = f.last_stamp() + 10 * 60 * 1000; f.last_stamp() < end;) {
        f.step(f.last_stamp() + 33);
        most = std::max(most, g.effects.particles->emitter_count());
    }
    EXPECT_LE(most, at_pause + 8);
    EXPECT_GE(most, 8u); // the ticks went on drawing
    game::unpause(g);
    const int before = g.effects.emitter_count;
    f.step_to(f.last_stamp() + 520, 16);
    ASSERT_GT(g.effects.emitter_count, before);
    EXPECT_TRUE(g.effects.particles->is_emitting("emitter" + std::to_string(g.effects.emitter_count)));
}

TEST(TutorialTowers, level_1_starts_with_a_raised_tesla_and_missile_tower_shown_at_once_for_free) {
    GameFixture f{quiet_level(1)};
    f.start();
    f.step(1000);
    game::Game& g = f.g();
    const double money = g.ship.money;
    game::set_tutorial_towers(g);
    EXPECT_DOUBLE_EQ(g.ship.money, money);
    ASSERT_TRUE(g.towers.count(5) && g.towers.count(2));
    EXPECT_EQ(g.towers.size(), 2u);
    const game::Tower& tesla = g.towers.at(5);
    const game::Tower& missile = g.towers.at(2);
    EXPECT_EQ(tesla.ttype, game::TowerType::tesla);
    EXPECT_EQ(missile.ttype, game::TowerType::missile);
    EXPECT_EQ(game::upgrade_level(tesla, 1), 2);
    EXPECT_EQ(game::upgrade_levels_sum(tesla), 2);
    EXPECT_EQ(game::upgrade_level(missile, 3), 3);
    EXPECT_EQ(game::upgrade_levels_sum(missile), 3);
    f.step(f.last_stamp() + 16);
    EXPECT_DOUBLE_EQ(tesla.image->alpha(), 1);
    EXPECT_DOUBLE_EQ(missile.image->alpha(), 1);
}

// The debug level's ready towers come with its first wave. A build ring open on one of their slots
// (the pause button has resumed the game under it) closes as the tower lands, so a touch on its
// entries cannot rebuild over that tower.
TEST(TutorialTowers, a_build_ring_open_on_a_slot_that_gets_a_ready_tower_closes) {
    GameOptions o;
    o.level = 1;
    GameFixture f{o};
    game::Game& g = f.g();
    g.switches.ALL_UNITS_DEBUG = true;
    f.start();
    const platform::Vec2 slot = game::get_slot_position(g, 6);
    // Delivered before the first frame's wave spawn: the ring opens and, on level 1, pauses.
    f.press(slot.x, slot.y);
    f.step(500);
    ASSERT_TRUE(g.buildmenu.imagegroup);
    ASSERT_EQ(g.active_slot_id, 6);
    ASSERT_FALSE(g.towers.count(6));
    const platform::Vec2 pause = g.gamemenu.pause_button->local_to_content(0, 0);
    f.press(pause.x, pause.y);
    f.step(516);
    ASSERT_TRUE(g.clock.game_running);
    ASSERT_TRUE(g.levels.front().waves.front().spawned);
    ASSERT_EQ(g.towers.count(6), 1u);
    EXPECT_FALSE(g.buildmenu.imagegroup);
    EXPECT_EQ(g.active_slot_id, 0);

    const double money = g.ship.money;
    const platform::Vec2 laser_entry = game::get_buildslot_position(2);
    f.touch(platform::TouchPhase::began, slot.x + laser_entry.x, slot.y + laser_entry.y);
    f.step(532);
    const game::Tower& cannon = g.towers.at(6);
    EXPECT_EQ(cannon.ttype, game::TowerType::cannon);
    EXPECT_EQ(game::upgrade_level(cannon, 2), 2);
    EXPECT_DOUBLE_EQ(g.ship.money, money);
}

TEST_F(TutorialTest, the_battleship_loan_makes_it_owned_and_ready_at_once_and_remembers_the_ownership) {
    game::SpellBought& b = g.spells_bought[game::SpellId::battleship];
    b.bought = false;
    auto& clock = g.spelleffects[game::SpellId::battleship];
    // Starts a long wait at the current game time, so the spell is neither owned nor ready and the
    // loan has to change both.
    clock = game::SpellClock{g.clock.game_time, 90000};
    ASSERT_FALSE(game::spell_ready(g, game::SpellId::battleship));
    game::set_tutorial_battleship(g);
    EXPECT_TRUE(b.bought);
    // The two flags tell the loan apart from other ways of owning the spell: storybought is set
    // and buffbought is not.
    EXPECT_EQ(b.storybought, true);
    EXPECT_EQ(b.buffbought, false);
    EXPECT_TRUE(game::spell_ready(g, game::SpellId::battleship));
    // With the spell on loan, its button no longer carries a price.
    EXPECT_FALSE(g.spellmenu.cost_text[game::SpellId::battleship].has_value());
    EXPECT_TRUE(g.pf.timer_active(t.tut_timer));
}

// Every text the player sees: alive, shown along its whole parent chain and not transparent.
void drawn_texts(const std::shared_ptr<platform::DisplayObject>& o, double alpha,
                 std::vector<std::shared_ptr<platform::Text>>& out) {
    if (!o || !o->alive() || !o->visible() || alpha * o->alpha() <= 0.01) return;
    if (auto t = std::dynamic_pointer_cast<platform::Text>(o); t && !t->text().empty()) out.push_back(t);
    if (auto group = std::dynamic_pointer_cast<platform::Group>(o))
        for (const auto& c : group->children()) drawn_texts(c, alpha * o->alpha(), out);
}

// The text's box in content units, as wide as its widest line (a wrapped text's box is its wrap
// width).
platform::RectF drawn_box(game::Game& g, const platform::Text& t) {
    const auto b = t.local_bounds();
    const platform::Vec2 a = t.local_to_content(b->x, b->y);
    const platform::Vec2 z = t.local_to_content(b->x + b->w, b->y + b->h);
    platform::RectF box{a.x, a.y, z.x - a.x, z.y - a.y};
    if (t.wrap_width() && t.width() > 0) {
        double widest = 0;
        for (const auto& line : t.lines()) {
            platform::TextStyle one = t.style();
            one.text = line;
            one.wrap_width.reset();
            auto measured = g.pf.new_text(one);
            widest = std::max(widest, measured->width());
            g.pf.remove(measured);
        }
        box.w *= widest / t.width();
    }
    return box;
}

// The objective banner up (the later levels' "Kill all enemies to continue" and the longest one)
// under what the player opens over its line: the upgrade ring's panel with its sell row, the build
// ring's panel with the tech tower's card, a tech tower's panel and the Buy pop-up with its tab. No
// two texts the player sees are drawn across each other, on the tablet and on phones of three
// proportions, and the banner shows again once the menu is gone.
TEST(TutorialBanner, no_text_is_drawn_across_another_under_the_menus_opened_over_it) {
    enum class Opened { upgrade_ring, build_ring, tech_tower_ring, buy_popup };
    for (int phone_width : {0, 960, 1024, 1136})
        for (const char* banner :
             {"Kill all enemies to continue", "Buy and activate the repair technology to continue"})
            for (Opened opened :
                 {Opened::upgrade_ring, Opened::build_ring, Opened::tech_tower_ring, Opened::buy_popup}) {
                GameOptions o = quiet_level(2, phone_width != 0);
                if (phone_width) o.width = phone_width;
                GameFixture f{o};
                f.start();
                f.step(1000);
                game::Game& g = f.g();
                const std::string what =
                    (phone_width ? "phone " + std::to_string(phone_width) : std::string("tablet")) + " " +
                    banner + " " + std::to_string(static_cast<int>(opened));
                g.ship.money = 1000;
                ASSERT_TRUE(game::set_tower(g, 6, game::TowerType::cannon));
                ASSERT_TRUE(game::set_tower(g, 7, game::TowerType::spelltower));
                game::show_tutorial(g, banner);
                f.step_to(f.last_stamp() + 1200);
                auto open_slot = [&](int slot) {
                    const platform::Vec2 p = game::get_slot_position(g, slot);
                    f.touch(platform::TouchPhase::began, p.x, p.y);
                    f.step(f.last_stamp() + 16);
                    f.touch(platform::TouchPhase::ended, p.x, p.y);
                    f.step(f.last_stamp() + 16);
                };
                switch (opened) {
                case Opened::upgrade_ring:
                    open_slot(6);
                    break;
                case Opened::build_ring:
                    open_slot(3);
                    break;
                case Opened::tech_tower_ring:
                    open_slot(7);
                    break;
                case Opened::buy_popup: {
                    const auto& bar = g.spellmenu.imagegroup;
                    const auto& button = g.spellmenu.image[game::SpellId::emp];
                    f.tap(bar->x() + button->x(), bar->y() + button->y());
                    break;
                }
                }
                f.step_to(f.last_stamp() + 500);
                ASSERT_TRUE(g.buildmenu.buildpanel || g.upgrademenu.panel ||
                            g.spellmenu.confirm_menu[game::SpellId::emp])
                    << what;
                std::vector<std::shared_ptr<platform::Text>> texts;
                drawn_texts(g.pf.stage(), 1, texts);
                for (std::size_t i = 0; i < texts.size(); ++i)
                    for (std::size_t j = i + 1; j < texts.size(); ++j) {
                        const platform::RectF a = drawn_box(g, *texts[i]), b = drawn_box(g, *texts[j]);
                        const bool apart =
                            a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y;
                        EXPECT_TRUE(apart)
                            << what << ": \"" << texts[i]->text() << "\" and \"" << texts[j]->text() << "\"";
                    }
                if (banner[0] == 'K' && phone_width != 960)
                    f.snapshot("banner_under_menu_" + std::to_string(static_cast<int>(opened)) + "_" +
                               (phone_width ? "phone" + std::to_string(phone_width) : std::string("tablet")));
                // A tap on the battlefield closes what was opened; the banner is back.
                f.tap(420, 60);
                f.step_to(f.last_stamp() + 700);
                EXPECT_FALSE(g.buildmenu.buildpanel || g.upgrademenu.panel) << what;
                EXPECT_FALSE(g.spellmenu.confirm_menu[game::SpellId::emp]) << what;
                EXPECT_TRUE(g.tutorial.tutorial_text->visible() && g.tutorial.tut_back->visible()) << what;
                EXPECT_DOUBLE_EQ(g.tutorial.tutorial_text->alpha(), 1) << what;
            }
}

TEST(TutorialBanner, picture_with_a_marker_on_tablet_and_phone) {
    for (bool phone : {false, true}) {
        GameFixture f{quiet_level(1, phone)};
        f.start();
        f.step(1000);
        game::Game& g = f.g();
        game::set_tutorial_towers(g);
        game::show_tutorial(g, "Upgrade a tower to continue");
        game::one_tower_slot_blink_on(g);
        f.step_to(f.last_stamp() + 1200);
        EXPECT_DOUBLE_EQ(g.tutorial.tutorial_text->alpha(), 1);
        EXPECT_LT(g.tutorial.tutorial_text->width(), g.screen.disp_width);
        f.snapshot(phone ? "tutorial_banner_phone" : "tutorial_banner_tablet");
    }
}

} // namespace
