// The build ring driven by touches: entry places, live and grey at the price boundary on the ring and
// the panel, the swallowed opening point, the acting phases per device, grey entries, the tech-tower
// cap, the reopen when money arrives, level 1's pause, and a refused build.
#include "menus/Buildmenu.hpp"

#include "Menu_fixture.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace {

using menu_testing::image_files;
using menu_testing::MenuGame;
using menu_testing::TouchPhase;

constexpr int slot = 6;

// Where entry i (1..5) of the ring around the slot is on the screen.
platform::Vec2 entry_point(MenuGame& m, int i) {
    // The entry positions are offsets from the slot's centre, so the slot's own place is added to
    // get a point that can be touched.
    const auto s = m.slot(slot);
    const auto o = game::get_buildslot_position(i);
    return {s.x + o.x, s.y + o.y};
}

// Row i (1..5) of the side panel on a tablet: 125 apart from (500, 20), 500 by 115.
platform::Vec2 row_point(int i) {
    return {750, 20 + 125.0 * (i - 1) + 57};
}

// Both phases land on the slot's centre, so this is a complete tap. An empty slot opens the build
// ring; a slot with a tower opens the upgrade ring.
void open_ring(MenuGame& m) {
    const auto s = m.slot(slot);
    m.send(TouchPhase::began, s.x, s.y);
    m.send(TouchPhase::ended, s.x, s.y);
}

// The entries lie 80 from the centre and 60 degrees apart, starting at -135 degrees: 80 *
// cos(-135) = 80 * sin(-135) = -56.57. With y pointing down, entry 1 is at the upper left. A gap
// of 120 degrees stays open between entries 5 and 1.
TEST(BuildRing, EntriesSitOnTheRingAtTheirAngles) {
    const double expected[5][2] = {
        {-56.57, -56.57},
        {20.71,  -77.27},
        {77.27,  -20.71},
        {56.57,  56.57 },
        {-20.71, 77.27 }
    };
    MenuGame m;
    m->ship.money = 500;
    open_ring(m);
    for (int i = 1; i <= 5; ++i) {
        const auto p = game::get_buildslot_position(i);
        EXPECT_NEAR(p.x, expected[i - 1][0], 0.005) << i;
        EXPECT_NEAR(p.y, expected[i - 1][1], 0.005) << i;
        // Entries count from 1 and the arrays from 0. Icons and backings hold only the offset; the
        // groups around them carry the slot's position.
        EXPECT_DOUBLE_EQ(m->buildmenu.image[i - 1]->x(), p.x);
        EXPECT_DOUBLE_EQ(m->buildmenu.imageback[i - 1]->y(), p.y);
    }
    const auto s = m.slot(slot);
    EXPECT_DOUBLE_EQ(m->buildmenu.imagegroup->x(), s.x);
    EXPECT_DOUBLE_EQ(m->buildmenu.ringgroup->y(), s.y);
}

TEST(BuildRing, RingTestsAtMostWhileThePanelTestsStrictlyBelow) {
    struct Case {
        double funds;
        bool ring_live;
        bool row_live;
    };
    for (const Case& c : {
             Case{-130, false, false},
             Case{99,   false, false},
             Case{100,  true,  false},
             Case{101,  true,  true }
    }) {
        MenuGame m;
        m->ship.money = c.funds;
        open_ring(m);
        const auto& bm = m->buildmenu;
        const auto files = image_files(bm.imagegroup);
        EXPECT_EQ(files[1], c.ring_live ? "images/slot.png" : "images/slot_grey.png") << c.funds;
        EXPECT_EQ(files[2], c.ring_live ? "images/button_cannon.png" : "images/button_cannon_grey.png");
        EXPECT_EQ(bm.cost[0].has_value(), !c.ring_live);

        auto title = menu_testing::text_starting(bm.buildpanel, "Cannon Tower - $100");
        ASSERT_TRUE(title);
        EXPECT_EQ(title->color(),
                  c.row_live ? platform::Color::rgb255(165, 255, 0) : platform::Color::rgb255(128, 128, 128));
        // A touch on the row builds only when the row is live; otherwise "moep" on its end.
        const int moeps = m.plays("moep");
        const auto r = row_point(1);
        m.send(TouchPhase::began, r.x, r.y);
        m.send(TouchPhase::ended, r.x, r.y);
        EXPECT_EQ(m->towers.count(slot) == 1, c.row_live) << c.funds;
        EXPECT_EQ(m.plays("moep") - moeps, c.row_live ? 0 : 1) << c.funds;
    }
}

// The ring is opened directly with entry 1's own place as the opening point, as if the finger were
// already resting there. Without the swallowing, the touch that opened the ring would also buy a
// tower.
TEST(BuildRing, TheOpeningPointIsSwallowedEvenOnALiveEntry) {
    MenuGame m;
    m->ship.money = 500;
    const auto p = entry_point(m, 1);
    game::open_build_menu(m.game(), slot, p);
    m.send(TouchPhase::began, p.x, p.y);
    EXPECT_FALSE(m->towers.count(slot));
    // A touch 3 units away in x and y is no longer the opening point but still lies on the entry,
    // so it builds. Building closes the ring and sets the active slot to 0, which means none.
    m.send(TouchPhase::began, p.x + 3, p.y + 3);
    ASSERT_TRUE(m->towers.count(slot));
    EXPECT_EQ(m->towers.at(slot).ttype, game::TowerType::cannon);
    EXPECT_FALSE(m->buildmenu.imagegroup);
    EXPECT_EQ(m->active_slot_id, 0);
}

// Funds of 60 leave the entries grey, so the rise to 500 makes the refresh rebuild the ring. The
// rebuilt ring has no opening point, and the touch that was swallowed in the test before now
// builds.
TEST(BuildRing, AfterAReopenTheOpeningPointActs) {
    MenuGame m;
    m->ship.money = 60;
    const auto p = entry_point(m, 1);
    game::open_build_menu(m.game(), slot, p);
    m->ship.money = 500;
    m.frame(); // the refresh reopens the ring with every entry live and no point
    EXPECT_FALSE(m->buildmenu.tap_coords);
    m.send(TouchPhase::began, p.x, p.y);
    ASSERT_TRUE(m->towers.count(slot));
}

// A move never builds, while a began or cancelled touch builds on both devices. Only the ended
// phase differs: it builds on a tablet and does nothing on a phone.
TEST(BuildRing, ActingPhasesDependOnTheDevice) {
    struct Case {
        bool phone;
        TouchPhase phase;
        bool builds;
    };
    const Case cases[] = {
        {false, TouchPhase::began,     true },
        {false, TouchPhase::ended,     true },
        {false, TouchPhase::cancelled, true },
        {false, TouchPhase::moved,     false},
        {true,  TouchPhase::began,     true },
        {true,  TouchPhase::ended,     false},
        {true,  TouchPhase::cancelled, true },
        {true,  TouchPhase::moved,     false},
    };
    for (const Case& c : cases) {
        // A new game for each row keeps a tower or an open ring from leaking into the next one.
        MenuGame m(2, c.phone ? menu_testing::phone_options() : testing_support::GameOptions{});
        m->ship.money = 500;
        open_ring(m);
        // A touch that began on the disk and reaches the laser entry in this phase.
        const auto p = entry_point(m, 2);
        // The phase is sent alone, without a began on this entry, so it has to act by itself. The
        // laser's place differs from the opening point on the disk and is not swallowed.
        m.send(c.phase, p.x, p.y);
        const bool built = m->towers.count(slot) == 1;
        EXPECT_EQ(built, c.builds) << c.phone << " " << int(c.phase);
        if (built) {
            EXPECT_EQ(m->towers.at(slot).ttype, game::TowerType::laser);
            // The price is taken once: 500 - 100 = 400.
            EXPECT_DOUBLE_EQ(m->ship.money, 400);
            EXPECT_EQ(m.plays("build_tower"), 1);
        } else {
            EXPECT_TRUE(m->buildmenu.imagegroup);
        }
    }
}

TEST(BuildRing, AGreyEntryAnswersMoepAndTheRingStaysOpen) {
    MenuGame m;
    m->ship.money = 50;
    open_ring(m);
    const auto p = entry_point(m, 3);
    m.send(TouchPhase::began, p.x, p.y);
    m.send(TouchPhase::ended, p.x, p.y);
    // Backing and icon both answer, but at most one copy plays.
    EXPECT_EQ(m.plays("moep"), 1);
    EXPECT_TRUE(m->buildmenu.imagegroup);
    EXPECT_FALSE(m->towers.count(slot));
}

// The grey row plays its sound but does not keep the tap. The tap goes on to what lies below,
// which closes the ring. A grey entry on the ring itself leaves the ring open.
TEST(BuildRing, ATapOnAGreyRowFallsThroughAndClosesTheRing) {
    MenuGame m;
    m->ship.money = 100;
    open_ring(m);
    const auto r = row_point(4);
    m.press_at(r.x, r.y);
    EXPECT_EQ(m.plays("moep"), 1);
    EXPECT_FALSE(m->buildmenu.imagegroup);
    EXPECT_EQ(m->active_slot_id, 0);
}

// Ample money rules out the price as the reason for grey. With three tech towers standing the
// entry is grey because of the cap, so it has no cost label and its panel title is white.
TEST(BuildRing, TheTechTowerCapKeepsItsEntryGreyWithoutReopening) {
    MenuGame m;
    m->ship.money = 10000;
    for (int s : {1, 2, 3}) ASSERT_TRUE(game::set_tower(m.game(), s, game::TowerType::spelltower));
    open_ring(m);
    const auto& bm = m->buildmenu;
    const auto files = image_files(bm.imagegroup);
    EXPECT_EQ(files.back(), "images/button_spelltower_grey.png");
    EXPECT_FALSE(bm.cost[4]);
    auto title = menu_testing::text_starting(bm.buildpanel, "Maximum Tech Tower reached");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->color(), platform::Color::rgb255(255, 255, 255));
    const auto ring = bm.imagegroup;
    // The refresh reopens a ring when a grey entry becomes affordable. This entry is affordable
    // all along, so without an exception for the cap the ring would be rebuilt on every frame. The
    // unchanged group shows that it is not.
    for (int i = 0; i < 5; ++i) m.frame();
    EXPECT_EQ(bm.imagegroup, ring);
    const auto r = row_point(5);
    m.send(TouchPhase::began, r.x, r.y);
    m.send(TouchPhase::ended, r.x, r.y);
    EXPECT_EQ(m.plays("moep"), 1);
    // The touch on the capped row plays the sound and must not add a fourth tower, however much
    // money there is.
    EXPECT_EQ(game::count_towers_of_type(m.game(), game::TowerType::spelltower), 3);
}

// Going from 60 to 120 crosses the price of 100, which rebuilds the ring on level 2. On level 1
// the open ring pauses the game, and the frame leaves the ring as it was.
TEST(BuildRing, MoneyArrivingReopensTheRingOnceButNotOnLevelOne) {
    for (int level : {2, 1}) {
        MenuGame m(level);
        m->ship.money = 60;
        open_ring(m);
        EXPECT_EQ(m->clock.game_running, level != 1);
        const auto first = m->buildmenu.imagegroup;
        m->ship.money = 120;
        m.frame();
        // A rebuild creates a new group, so comparing the pointers tells a reopened ring from one
        // that was left alone.
        const auto second = m->buildmenu.imagegroup;
        if (level == 1) {
            EXPECT_EQ(second, first);
            continue;
        }
        EXPECT_NE(second, first);
        EXPECT_EQ(image_files(second)[1], "images/slot.png");
        // Once the affordable entries are live, nothing is left to refresh, so another frame with
        // the same money must keep the group.
        m.frame();
        EXPECT_EQ(m->buildmenu.imagegroup, second);
    }
}

// The ring stops the clock when it opens and must start it again when it closes, or the level
// would stay frozen.
TEST(BuildRing, OnLevelOneTheRingPausesUntilItCloses) {
    MenuGame m(1);
    m->ship.money = 500;
    open_ring(m);
    EXPECT_FALSE(m->clock.game_running);
    // No second ring while paused.
    const auto other = m.slot(7);
    m.send(TouchPhase::began, other.x, other.y);
    // The touch on slot 7 neither opens a second ring nor moves the active slot away from 6.
    EXPECT_EQ(m->active_slot_id, slot);
    m.send_tap(700, 600); // above the technology bar
    EXPECT_FALSE(m->buildmenu.imagegroup);
    EXPECT_TRUE(m->clock.game_running);
}

// A tower fades in on running frames. One built under the player's "Paused" would stay unseen, its
// price paid, until the player resumes: it stands at once. One built in a running game, or on level
// 1, where the ring's own pause ends with its close, still fades in.
TEST(BuildRing, ATowerBuiltUnderThePlayersPauseStandsAtOnce) {
    struct Case {
        int level;
        int pause_presses; // on level 1 the first press ends the ring's pause, the second pauses
        bool paused;
    };
    for (const Case c : {
             Case{1, 0, false},
             Case{1, 2, true },
             Case{2, 0, false},
             Case{2, 1, true }
    }) {
        SCOPED_TRACE("level " + std::to_string(c.level) + ", " + std::to_string(c.pause_presses) +
                     " presses on the pause button");
        MenuGame m(c.level);
        m->ship.money = 500;
        open_ring(m);
        for (int i = 0; i < c.pause_presses; ++i) m.press_at(m->screen.disp_width - 25, 25);
        ASSERT_TRUE(m->buildmenu.imagegroup);
        const auto e = entry_point(m, 1);
        m.send(TouchPhase::began, e.x, e.y);
        ASSERT_EQ(m->towers.count(slot), 1u);
        EXPECT_EQ(m->clock.game_running, !c.paused);
        EXPECT_DOUBLE_EQ(m->towers.at(slot).image->alpha(), c.paused ? 1 : 0.035 * 16 / 30);
    }
}

// Marks the waves before this one spawned, so its condition is the current objective.
void make_current(game::Game& g, int wave) {
    // Waves count from 1 and the array from 0: for wave 16, indices 0 to 14 are marked and index
    // 15 must hold the condition. A fatal assertion here leaves only this helper, not the calling
    // test, so the callers assert the current objective themselves.
    for (int i = 0; i < wave - 1; ++i) g.levels[0].waves[i].spawned = true;
    ASSERT_TRUE(g.levels[0].waves[wave - 1].condition);
}

// The ring adds the two pots together, 60 + 60 = 120, and shows the cannon as live. The build
// needs one pot that covers the whole 100, so a live entry can still be refused.
TEST(BuildRing, ABuildNeitherPotAlonePaysIsRefusedAndReportsNothing) {
    MenuGame m(1);
    make_current(m.game(), 16);
    ASSERT_EQ(game::get_current_objective(m.game()), "build_tower");
    m->ship.money = 60;
    m->campaign.objective_money = 60;
    open_ring(m);
    const auto p = entry_point(m, 1);
    ASSERT_EQ(image_files(m->buildmenu.imagegroup)[1], "images/slot.png");
    m.send(TouchPhase::began, p.x, p.y);
    EXPECT_FALSE(m->towers.count(slot));
    EXPECT_EQ(m.plays("moep"), 1);
    EXPECT_TRUE(m->buildmenu.imagegroup);
    // The objective may be reported only after a build succeeded. Reporting it on the touch would
    // complete it without a tower.
    EXPECT_FALSE(game::objective_fullfilled(m.game(), "build_tower"));
}

// The tutorial's credit is the price of a tower: it builds whatever fraction the money carries.
TEST(BuildRing, ACreditOfExactlyThePriceBuildsFromTheCredit) {
    MenuGame m(1);
    make_current(m.game(), 16);
    m->ship.money = 31.2;
    m->campaign.objective_money = 100;
    open_ring(m);
    const auto p = entry_point(m, 1);
    m.send(TouchPhase::began, p.x, p.y);
    ASSERT_TRUE(m->towers.count(slot));
    EXPECT_DOUBLE_EQ(m->campaign.objective_money, 0);
    EXPECT_DOUBLE_EQ(m->ship.money, 31.2);
    EXPECT_EQ(m.plays("moep"), 0);
}

TEST(BuildRing, TheTechTowerReportsItsOwnObjectiveFirstAndPaysFromItsCredit) {
    MenuGame m(1);
    make_current(m.game(), 42);
    ASSERT_EQ(game::get_current_objective(m.game()), "build_spell_tower");
    // Tracking must be on before the build, because the order of the reports is read from the
    // recorded events.
    m->switches.TRACKING = true;
    m->campaign.objective_money = 100;
    open_ring(m);
    const auto p = entry_point(m, 5);
    m.send(TouchPhase::began, p.x, p.y);
    ASSERT_TRUE(m->towers.count(slot));
    EXPECT_EQ(m->towers.at(slot).ttype, game::TowerType::spelltower);
    // The credit of 100 pays the whole price and is used up.
    EXPECT_DOUBLE_EQ(m->campaign.objective_money, 0);
    std::vector<std::string> reports;
    // rfind with start position 0 can match only at the very beginning, so this keeps the events
    // that start with the text. The order in which they were recorded is preserved.
    for (const auto& e : m->tracking_data)
        if (e.event.rfind("Set Objective Fulfilled: build", 0) == 0) reports.push_back(e.event);
    // The fatal check protects the two index accesses below. The specific objective has to come
    // before the general one, which the same build also fulfils.
    ASSERT_GE(reports.size(), 2u);
    EXPECT_EQ(reports[0], "Set Objective Fulfilled: build_spell_tower");
    EXPECT_EQ(reports[1], "Set Objective Fulfilled: build_tower");
}

// A debt that a purchase backed by the tutorial's credit left does not eat into the credit of the
// next step: the tech-tower entry is live and built from the credit, the others stay grey.
TEST(BuildRing, ADebtLeavesTheCreditItsEntry) {
    MenuGame m(1);
    make_current(m.game(), 42);
    m->ship.money = -94;
    m->campaign.objective_money = 100;
    open_ring(m);
    const auto files = image_files(m->buildmenu.imagegroup);
    EXPECT_EQ(files[1], "images/slot_grey.png");
    EXPECT_EQ(files[9], "images/slot.png");
    const auto p = entry_point(m, 5);
    m.send(TouchPhase::began, p.x, p.y);
    ASSERT_TRUE(m->towers.count(slot));
    EXPECT_DOUBLE_EQ(m->campaign.objective_money, 0);
    EXPECT_DOUBLE_EQ(m->ship.money, -94);
}

// Phones use shorter reaches for three of the four rings, while 920 is the same on both devices.
// Children that are not circles are skipped, and the rest are compared in child order, so
// reordering the rings breaks this test too.
TEST(BuildRing, RangeRingsShowTheFourCombatReaches) {
    for (bool phone : {false, true}) {
        MenuGame m(2, phone ? menu_testing::phone_options() : testing_support::GameOptions{});
        m->ship.money = 500;
        open_ring(m);
        std::vector<double> radii;
        for (const auto& c : m->buildmenu.ringgroup->children())
            if (auto circle = std::dynamic_pointer_cast<platform::CircleShape>(c))
                radii.push_back(circle->radius());
        const std::vector<double> expected =
            phone ? std::vector<double>{450, 520, 920, 310} : std::vector<double>{500, 590, 920, 380};
        ASSERT_EQ(radii.size(), 4u);
        for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(radii[i], expected[i], 1e-9) << phone << " " << i;
    }
}

TEST(BuildRing, Snapshots) {
    for (bool phone : {false, true}) {
        MenuGame m(2, phone ? menu_testing::phone_options() : testing_support::GameOptions{});
        m->ship.money = 100;
        ASSERT_TRUE(game::set_tower(m.game(), 2, game::TowerType::missile));
        // The money is set again after the tower is placed, so the ring opens at exactly 100
        // whatever the placement did to the funds. That is the boundary where an entry on the ring
        // is live and its row is grey.
        m->ship.money = 100;
        open_ring(m);
        m.frame_at(m.last_stamp() + 500);
        const std::string what = phone ? "phone" : "tablet";
        // Each entry takes the touch where it is drawn, and every panel text can be read whole.
        for (int i = 1; i <= 5; ++i) {
            const auto at = m->buildmenu.image[static_cast<std::size_t>(i - 1)];
            ASSERT_TRUE(at) << what << " " << i;
            const platform::Vec2 p = entry_point(m, i);
            // The icon's coordinates belong to its group, so the parent converts them to the
            // screen. The result must match the place computed from the slot; otherwise the player
            // would see an entry in one place and have to touch it in another.
            const platform::Vec2 drawn = at->parent()->local_to_content(at->x(), at->y());
            EXPECT_NEAR(drawn.x, p.x, 1e-9) << what << " " << i;
            EXPECT_NEAR(drawn.y, p.y, 1e-9) << what << " " << i;
            // Matching coordinates do not prove that the entry receives the touch, since something
            // drawn above could take it. The tag shows which object is really hit.
            const auto target = menu_testing::touch_target(m.game(), p.x, p.y);
            ASSERT_TRUE(target) << what << " " << i;
            EXPECT_EQ(target->tag_text("build_id"), "buildmenu_" + std::to_string(i)) << what << " " << i;
        }
        menu_testing::expect_texts_in_view(m.game(), m->buildmenu.buildpanel, what);
        m.snapshot(phone ? "build_ring_phone" : "build_ring_tablet");
    }
}

} // namespace

namespace {

// A tap on an enemy is the enemy's, not the battlefield's: it still closes an open ring.
TEST(BuildRing, ATapOnAnEnemyClosesTheRing) {
    MenuGame m;
    m->ship.money = 1000;
    open_ring(m);
    ASSERT_EQ(m->active_slot_id, slot);
    game::add_enemy(m.game(), 800, 300, "scout");
    ASSERT_FALSE(m->enemies.empty());
    // The ring has to close even though the enemy handles the tap itself, so closing cannot depend
    // on the battlefield alone.
    m.send_tap(800, 300);
    EXPECT_EQ(m->active_slot_id, 0);
}

} // namespace

namespace {

// The first panel row reaches under the pause, sound and info buttons: a press on a button's centre
// is the button's, with either ring open, on either layout.
TEST(RingPanels, TheInGameButtonsKeepTheirPressesOverBothPanels) {
    enum class Button { pause, sound, info };
    // Two layouts, two rings and three buttons make 12 combinations; the two with the phone's
    // missing info button are skipped, which leaves 10.
    for (bool phone : {false, true})
        for (bool upgrade : {false, true})
            for (Button button : {Button::pause, Button::sound, Button::info}) {
                if (phone && button == Button::info) continue; // phones have no info button
                const std::string what = std::string(phone ? "phone" : "tablet") +
                                         (upgrade ? " upgrade " : " build ") +
                                         std::to_string(static_cast<int>(button));
                MenuGame m(2, phone ? menu_testing::phone_options() : testing_support::GameOptions{});
                game::Game& g = m.game();
                // With this much money a press that leaked through to a panel row would buy
                // something and show up in the checks below.
                g.ship.money = 100000;
                if (upgrade) {
                    // A tower on the slot makes the same tap open the upgrade ring instead of the
                    // build ring.
                    ASSERT_TRUE(game::set_tower(g, slot, game::TowerType::cannon)) << what;
                }
                open_ring(m);
                ASSERT_EQ(g.active_slot_id, slot) << what;
                const auto& image = button == Button::pause   ? g.gamemenu.pause_button
                                    : button == Button::sound ? g.gamemenu.sound_button
                                                              : g.gamemenu.info_button;
                ASSERT_TRUE(image) << what;
                const double x = image->x(), y = image->y();
                // The funds are read after the tower is placed, so its price does not count as a
                // change caused by the press.
                const double money = g.ship.money;
                // The buttons are drawn over the panel.
                const auto& layer = g.layers.toplayergroup;
                const auto panel = upgrade ? g.upgrademenu.panel : g.buildmenu.buildpanel;
                ASSERT_TRUE(panel) << what;
                // A lower index in the layer is drawn further back. The fatal check on the panel
                // comes first because its pointer is looked up here.
                EXPECT_LT(*layer->index_of(panel.get()), *layer->index_of(g.gamemenu.imagegroup.get()))
                    << what;

                m.press_at(x, y);
                EXPECT_DOUBLE_EQ(g.ship.money, money) << what;
                if (upgrade) {
                    const game::Tower& t = g.towers.at(slot);
                    // A bought upgrade would raise one of the three abilities, so a sum of 0 means
                    // that no row took the press.
                    EXPECT_EQ(t.ability1 + t.ability2 + t.ability3, 0) << what;
                } else {
                    EXPECT_FALSE(g.towers.count(slot)) << what;
                }
                EXPECT_EQ(m.plays("moep"), 0) << what;
                // The press must also reach its button. Without these checks the test would pass
                // if the press were simply lost.
                switch (button) {
                case Button::pause:
                    EXPECT_FALSE(g.clock.game_running) << what;
                    break;
                case Button::sound:
                    EXPECT_TRUE(g.sound.muted) << what;
                    break;
                case Button::info:
                    EXPECT_TRUE(g.gamemenu.info_screen) << what;
                    break;
                }
            }
}

} // namespace

namespace {

std::array<double, 4> content_box(const std::shared_ptr<platform::DisplayObject>& o) {
    // The bounds are optional and are dereferenced unchecked, so the object must have some. Only
    // two opposite corners are converted, which gives the box as left, top, right and bottom as
    // long as the object is neither rotated nor mirrored.
    const auto r = o->local_bounds();
    const platform::Vec2 lo = o->local_to_content(r->x, r->y);
    const platform::Vec2 hi = o->local_to_content(r->x + r->w, r->y + r->h);
    return {lo.x, lo.y, hi.x, hi.y};
}

// The objective banner ("Kill all enemies to continue") runs across the lower panel rows of both ring
// menus: the rows the player reads and touches are drawn over it, on both layouts, while the
// in-game buttons stay above the panels.
TEST(RingPanels, AreDrawnOverTheObjectiveBanner) {
    for (bool phone : {false, true}) {
        for (bool upgrade : {false, true}) {
            MenuGame m(2, phone ? menu_testing::phone_options() : testing_support::GameOptions{});
            const std::string what =
                std::string(phone ? "phone " : "tablet ") + (upgrade ? "upgrade" : "build");
            game::show_tutorial(m.game(), "Kill all enemies to continue");
            // The banner is set up and the stamp advanced before the ring opens, so the panel has
            // to find its place above a banner that is already there.
            m.frame_at(m.last_stamp() + 1100);
            m->ship.money = 1000;
            if (upgrade) {
                ASSERT_TRUE(game::set_tower(m.game(), slot, game::TowerType::cannon));
            }
            open_ring(m);
            m.frame_at(m.last_stamp() + 400);
            const auto panel = upgrade ? m->upgrademenu.panel : m->buildmenu.buildpanel;
            ASSERT_TRUE(panel) << what;
            const auto& top = *m->layers.toplayergroup;
            const auto band = content_box(m->tutorial.tut_back);
            // The box starts inside out, so the first element found replaces all four values. If
            // none is found it stays inverted, and the crossing check below fails instead of
            // passing on an empty panel.
            std::array<double, 4> rows{1e9, 1e9, -1e9, -1e9};
            // Groups are left out and only drawn elements with bounds count, so the box covers
            // what the player can see.
            menu_testing::walk(panel, [&](const auto& o) {
                if (std::dynamic_pointer_cast<platform::Group>(o) || !o->local_bounds()) return;
                const auto b = content_box(o);
                rows = {std::min(rows[0], b[0]), std::min(rows[1], b[1]), std::max(rows[2], b[2]),
                        std::max(rows[3], b[3])};
            });
            // Two spans overlap when each one starts before the other ends; only the vertical
            // spans are compared. If the banner missed the rows, the drawing order would not
            // matter and the checks below would prove nothing.
            ASSERT_TRUE(band[1] < rows[3] && rows[1] < band[3])
                << what << ": the band crosses the rows " << band[1] << ".." << band[3] << " / " << rows[1]
                << ".." << rows[3];
            // Position in the top layer is the drawing order, later above earlier. The expected
            // order from back to front is banner, panel, in-game buttons.
            const auto at = [&](const auto& o) { return top.index_of(o.get()).value_or(0); };
            EXPECT_GT(at(panel), at(m->tutorial.tut_back)) << what;
            EXPECT_GT(at(panel), at(m->tutorial.tutorial_text)) << what;
            EXPECT_GT(at(m->gamemenu.imagegroup), at(panel)) << what;
        }
    }
}

} // namespace
