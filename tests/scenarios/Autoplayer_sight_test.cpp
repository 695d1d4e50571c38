// The autoplayer decides only on what a player sees: enemies drawn in the view (not cloaked, not
// still beyond the right edge), crowds by their pictures, the tesla's reach as its ring is drawn, a
// "Paused" that stands, and a pace in real time whatever the frame rate.
#include "support/Autoplayer.hpp"
#include "support/Autoplayer_sight.hpp"

#include "core/Enemy.hpp"
#include "core/Tower.hpp"
#include "core/Tower_upgrade.hpp"
#include "menus/Buildmenu.hpp"
#include "menus/Menus.hpp"
#include "platform/Shapes.hpp"
#include "technologies/Spelleffects.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace {

using testing_support::Autoplayer;
using testing_support::AutoplayerOptions;
using testing_support::GameFixture;
using testing_support::quiet_level;

// A running battlefield of level 5 with no waves: the enemies are the test's own.
struct Field {
    explicit Field(bool phone = false) : f(quiet_level(5, phone)) {
        f.start();
        f.step(f.last_stamp() + 16);
    }
    game::Game& g() { return f.g(); }
    game::Enemy& spawn(std::string_view key, double x, double y) {
        game::add_enemy(g(), x, y, key);
        return g().enemies.back();
    }
    GameFixture f;
};

TEST(AutoplayerSight, an_enemy_is_seen_only_drawn_opaque_and_inside_the_view) {
    struct Case {
        const char* what;
        double x;
        double alpha;
        bool hidden, dead, seen;
    };
    const Case cases[] = {
        {"in the view",                   700,  1,   false, false, true },
        {"cloaked",                       700,  0,   false, false, false},
        {"a shimmer in mid-cloak",        700,  0.2, false, false, false},
        {"half faded in",                 700,  0.6, false, false, true },
        {"spawned beyond the right edge", 1124, 1,   false, false, false},
        {"hidden",                        700,  1,   true,  false, false},
        {"exploding",                     700,  1,   false, true,  false},
    };
    for (const Case& c : cases) {
        Field field;
        game::Enemy& e = field.spawn("tank", c.x, 300);
        e.image->set_alpha(c.alpha);
        if (c.hidden) e.image->set_visible(false);
        if (c.dead) e.mode = game::EnemyMode::dead;
        EXPECT_EQ(testing_support::enemy_seen(field.g(), e), c.seen) << c.what;
    }
}

// The crowd a technology is aimed at is weighed by the pictures seen, not by the life they hide:
// a cloaked large tank, vessels still off the screen and civilians weigh nothing.
TEST(AutoplayerSight, the_heaviest_crowd_counts_only_the_enemies_seen_by_the_kinds_of_their_pictures) {
    Field field;
    game::Game& g = field.g();
    EXPECT_FALSE(testing_support::heaviest_crowd(g)) << "nothing seen";
    field.spawn("tank", 600, 200);
    field.spawn("tank", 640, 230);
    // A cloaked large tank beside two scouts, a group coming in beyond the edge, a civilian.
    field.spawn("large_tank", 800, 500).image->set_alpha(0);
    field.spawn("scout", 820, 520);
    field.spawn("scout", 780, 480);
    for (int k = 0; k < 4; ++k) field.spawn("large_bomber", 1130 + 20 * k, 400);
    game::Enemy& robot = field.spawn("robot_plane", 640, 200);
    ASSERT_TRUE(robot.civilian.value_or(false));
    const auto crowd = testing_support::heaviest_crowd(g);
    ASSERT_TRUE(crowd);
    EXPECT_DOUBLE_EQ(crowd->weight, 2 * testing_support::picture_weight(game::Etype::tank));
    EXPECT_NEAR(crowd->x, 620, 20.1);
    EXPECT_NEAR(crowd->y, 215, 15.1);
    // Once the robot is a target, it joins its neighbours.
    robot.civilian = false;
    EXPECT_DOUBLE_EQ(testing_support::heaviest_crowd(g)->weight,
                     2 * testing_support::picture_weight(game::Etype::tank) +
                         testing_support::picture_weight(game::Etype::plane));
}

TEST(AutoplayerSight, a_large_vessel_counts_while_it_is_seen_not_while_it_is_cloaked) {
    Field field(true);
    game::Game& g = field.g();
    field.spawn("tank", 600, 300);
    EXPECT_FALSE(testing_support::large_vessel_seen(g));
    game::Enemy& big = field.spawn("large_bomber", 700, 300);
    EXPECT_TRUE(testing_support::large_vessel_seen(g));
    big.image->set_alpha(0);
    EXPECT_FALSE(testing_support::large_vessel_seen(g));
}

// The reach comes from the tesla's ring as the open build ring draws it: 380 on a tablet, 310 on a
// phone, and whatever a ring of another size shows.
TEST(AutoplayerSight, the_tesla_reach_is_read_from_its_drawn_ring) {
    for (bool phone : {false, true}) {
        Field field(phone);
        game::Game& g = field.g();
        EXPECT_FALSE(testing_support::drawn_tesla_reach(g)) << "no ring open";
        game::open_build_menu(g, 4, std::nullopt);
        ASSERT_TRUE(g.buildmenu.imagegroup);
        const auto reach = testing_support::drawn_tesla_reach(g);
        ASSERT_TRUE(reach) << phone;
        EXPECT_NEAR(*reach, phone ? 310 : 380, 1e-6) << phone;
        // The ring beside the tesla's icon is the one read.
        std::shared_ptr<platform::CircleShape> tesla_ring;
        for (const auto& c : g.buildmenu.ringgroup->children())
            if (auto circle = std::dynamic_pointer_cast<platform::CircleShape>(c);
                circle && std::abs(circle->radius() - *reach) < 1e-6)
                tesla_ring = circle;
        ASSERT_TRUE(tesla_ring);
        tesla_ring->set_radius(360);
        EXPECT_NEAR(*testing_support::drawn_tesla_reach(g), 360, 1e-6) << phone;
        game::close_build_menu(g);
        EXPECT_FALSE(testing_support::drawn_tesla_reach(g));
    }
}

// "Paused" stands once it has faded in far enough to read, and not while it fades away after the
// resume, however opaque it still is then.
TEST(AutoplayerSight, paused_stands_once_readable_and_never_while_it_fades_away) {
    Field field;
    game::Game& g = field.g();
    testing_support::PausedWatch watch;
    const auto frame = [&](double ms) {
        field.f.step(field.f.last_stamp() + ms);
        watch.look(g);
    };
    frame(16);
    EXPECT_FALSE(watch.stands()) << "no overlay";
    game::switch_pause(g);
    frame(16);
    EXPECT_FALSE(watch.stands()) << "just begun to fade in";
    frame(700);
    EXPECT_TRUE(watch.stands());
    frame(500);
    EXPECT_TRUE(watch.stands()) << "faded in whole";
    game::switch_pause(g); // resumed: the overlay fades away
    frame(16);
    ASSERT_TRUE(g.pause_overlay.pause_text);
    EXPECT_GT(testing_support::drawn_alpha(*g.pause_overlay.pause_text), 0.9);
    EXPECT_FALSE(watch.stands()) << "fading away while still bright";
    frame(300);
    EXPECT_FALSE(watch.stands());
    // A fresh pause during the fade-out builds a fresh overlay, which stands once readable.
    game::switch_pause(g);
    frame(16);
    EXPECT_FALSE(watch.stands());
    frame(700);
    EXPECT_TRUE(watch.stands());
}

// The player who paused taps "Paused" once it can be read, and the game then plays on: no tap lands
// on the word while it fades away.
TEST(AutoplayerSight, the_player_resumes_from_a_standing_paused_and_plays_on) {
    for (double fps : {30.0, 120.0}) {
        Field field;
        game::Game& g = field.g();
        AutoplayerOptions o;
        o.frame_ms = 1000 / fps;
        Autoplayer a(field.f, o);
        game::switch_pause(g);
        const double paused_at = field.f.last_stamp();
        ASSERT_TRUE(a.run_until([&] { return g.clock.game_running; }, static_cast<long>(5 * fps))) << fps;
        EXPECT_GE(field.f.last_stamp() - paused_at, 500) << "resumed before the word could be read, " << fps;
        const double resumed_at = field.f.last_stamp();
        EXPECT_FALSE(a.run_until([&] { return !g.clock.game_running; }, static_cast<long>(3 * fps)))
            << "paused again " << field.f.last_stamp() - resumed_at << " ms after the resume, " << fps;
    }
}

// The pace of the player's decisions is real time: a defence goes up on eight slots as fast at 30
// frames a second as at 120.
TEST(AutoplayerSight, the_defence_goes_up_at_the_same_pace_at_any_frame_rate) {
    double took[2] = {};
    int k = 0;
    for (double fps : {30.0, 120.0}) {
        Field field;
        game::Game& g = field.g();
        g.ship.money = 5000;
        AutoplayerOptions o;
        o.frame_ms = 1000 / fps;
        Autoplayer a(field.f, o);
        const double start = field.f.last_stamp();
        ASSERT_TRUE(
            a.run_until([&] { return g.towers.size() >= game::max_towers; }, static_cast<long>(30 * fps)))
            << fps;
        took[k++] = field.f.last_stamp() - start;
    }
    EXPECT_NEAR(took[0], took[1], 0.15 * took[1]) << took[0] << " ms at 30 fps, " << took[1] << " at 120";
}

} // namespace

// With the tesla's short ring seen, a player whose towers all stand six steps high saves for the
// cheapest technology on the bar before raising them further; with the tablet's ring he raises them.
TEST(AutoplayerSight, towers_of_short_reach_save_for_a_technology_once_raised) {
    for (bool phone : {false, true}) {
        Field field(phone);
        game::Game& g = field.g();
        for (int slot = 1; slot < game::max_towers; ++slot) {
            ASSERT_TRUE(game::set_tower_with_budget(g, slot, game::TowerType::cannon, 1e9));
            testing_support::raise_tower(g.towers.at(slot), {2, 2, 2});
        }
        g.ship.money = 2000;
        Autoplayer a(field.f);
        const auto raised = [&g] {
            return g.towers.size() == game::max_towers &&
                   game::upgrade_levels_sum(g.towers.at(game::max_towers)) >= 6;
        };
        ASSERT_TRUE(a.run_until(raised, 60 * 60)) << phone;
        const auto owned = [&g] {
            int n = 0;
            for (game::SpellId id : game::spell_order) n += g.spells_bought[id].bought;
            return n;
        };
        const int before = owned();
        a.run_until([] { return false; }, 10 * 60);
        EXPECT_EQ(owned() > before, phone) << phone;
    }
}
