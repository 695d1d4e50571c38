// The upgrade and sell rules and the upgrade ring driven by touches: payment from one pot, refusals,
// the appliers against the tables, the sell hold at its 700 ms boundary, the panel's texts, full
// paths, range rings, the tech-tower previews, the refresh and a tower leaving under the ring.
#include "menus/Upgrademenu.hpp"

#include "Menu_fixture.hpp"
#include "core/Enemy.hpp"
#include "core/Final_enemy.hpp"
#include "core/Tower_Data.hpp"
#include "core/Tower_fire.hpp"
#include "core/Tower_upgrade.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

namespace {

using menu_testing::image_files;
using menu_testing::MenuGame;
using menu_testing::TouchPhase;

// The helpers below build, touch and measure on this one slot, so a test that needs a second tower
// has to name another slot itself, as the tech-tower preview does with slot 2.
constexpr int slot = 6;

// The ring offsets are relative to the tower, so the slot's own position is added to get a screen
// point. n runs from 1 to 3; the sell entry has its own function.
platform::Vec2 path_point(MenuGame& m, int n) {
    const auto s = m.slot(slot);
    const auto o = game::get_upgradeslot_position(n);
    return {s.x + o.x, s.y + o.y};
}

// Where the open ring draws its sell entry.
platform::Vec2 sell_point(MenuGame& m) {
    const auto& e = m->upgrademenu.image_sell_bg;
    return e->parent()->local_to_content(e->x(), e->y());
}

// Panel rows on a tablet: paths 175 apart from (500, 20), 500 by 150; the sell row at 525, 100 high.
platform::Vec2 path_row_point(int n) {
    // The middle of the row: x is 500 + 250 and y adds half of the 150 height, which gives 95, 270
    // and 445 for paths 1, 2 and 3.
    return {750, 20 + 175.0 * (n - 1) + 75};
}
// The sell row follows three path rows of 175 each, hence 525; half its height of 100 brings the
// middle to y = 595.
constexpr platform::Vec2 sell_row_point{750, 20 + 525 + 50};

// The 100 only pays for placing the tower. The money is then overwritten, so money_after is
// exactly what the test starts with, whatever the tower cost. A failed ASSERT in here leaves only
// this helper and not the calling test.
void build(MenuGame& m, game::TowerType ttype, double money_after = 0) {
    m->ship.money = 100;
    ASSERT_TRUE(game::set_tower(m.game(), slot, ttype));
    m->ship.money = money_after;
}

// A complete tap on the tower. The finger is lifted again, so touches sent afterwards start from
// an open ring with no press pending.
void open_ring(MenuGame& m) {
    const auto s = m.slot(slot);
    m.send(TouchPhase::began, s.x, s.y);
    m.send(TouchPhase::ended, s.x, s.y);
}

// An unknown name and a value that isn't a double both come back as -1. No expected value in the
// tables below is -1, so a wrong field name fails its comparison instead of passing unnoticed.
double field(const game::Tower& t, std::string_view name) {
    auto v = game::get_tower_field(t, name);
    return v && std::holds_alternative<double>(*v) ? std::get<double>(*v) : -1;
}

// Looks only at the direct children of the group and keeps their order, which the cannon test
// relies on to tell the next reach from the present one.
std::vector<double> ring_radii(MenuGame& m) {
    std::vector<double> out;
    for (const auto& c : m->upgrademenu.ringgroup->children())
        if (auto circle = std::dynamic_pointer_cast<platform::CircleShape>(c))
            out.push_back(circle->radius());
    return out;
}

// Marks the waves of level 1 before this one spawned, so its condition is the current objective.
void make_current(game::Game& g, int wave) {
    // Wave n sits at index n - 1, so for wave 20 the indexes 0 to 18 are marked and index 19 is
    // the first left unspawned. Only level 1 is touched, so the game must be started on that
    // level.
    for (int i = 0; i < wave - 1; ++i) g.levels[0].waves[i].spawned = true;
}

TEST(UpgradeRing, EntriesSitOnTheRingAtTheirAngles) {
    const double expected[4][2] = {
        {-33.81, -72.50},
        {65.53,  -45.89},
        {56.57,  56.57 },
        {-56.57, 56.57 }
    };
    for (int n = 1; n <= 4; ++n) {
        // The sell entry of a slot well clear of the view's left edge.
        const auto p = n <= 3 ? game::get_upgradeslot_position(n) : game::get_sellslot_position(300, 33);
        EXPECT_NEAR(p.x, expected[n - 1][0], 0.005) << n;
        EXPECT_NEAR(p.y, expected[n - 1][1], 0.005) << n;
    }
}

TEST(UpgradeRules, OnePotPaysTheWholePrice) {
    struct Case {
        int wave; // its condition is the objective whose credit counts
        double credit, money;
        double credit_after, money_after;
    };
    // A tech tower's first path costs 50.
    for (const Case& c : {
             Case{20, 50, 30,   0,  30  },
             Case{20, 50, 81.2, 0,  81.2}, // a credit of the exact price, whatever the money's fraction
             Case{44, 25, 30,   25, -20 },
             Case{20, 0,  50,   0,  0   }
    }) {
        MenuGame m(1);
        build(m, game::TowerType::spelltower, c.money);
        make_current(m.game(), c.wave);
        m->campaign.objective_money = c.credit;
        game::upgrade_tower(m.game(), slot, 1);
        const auto& t = m->towers.at(slot);
        EXPECT_EQ(t.ability1, 1) << c.wave << " " << c.credit;
        EXPECT_DOUBLE_EQ(*t.spell_effectstrength, 1.3);
        EXPECT_DOUBLE_EQ(m->campaign.objective_money, c.credit_after);
        EXPECT_DOUBLE_EQ(m->ship.money, c.money_after);
        EXPECT_EQ(m.plays("build_tower"), 1);
        EXPECT_TRUE(game::objective_fullfilled(m.game(), "upgrade_tower"));
        EXPECT_TRUE(game::objective_fullfilled(m.game(), "upgrade_spell_tower"));
    }
}

// A debt left by an earlier step does not eat into a credit: the credit pays a price it alone
// covers, and one it does not cover is refused while the money is below 0.
TEST(UpgradeRules, ADebtNeverEatsIntoTheCredit) {
    for (double credit : {50.0, 25.0}) {
        MenuGame m(1);
        build(m, game::TowerType::spelltower, -20);
        make_current(m.game(), 44);
        m->campaign.objective_money = credit;
        game::upgrade_tower(m.game(), slot, 1); // costs 50
        const bool paid = credit == 50;
        EXPECT_EQ(m->towers.at(slot).ability1, paid ? 1 : 0) << credit;
        EXPECT_DOUBLE_EQ(m->campaign.objective_money, paid ? 0 : credit);
        EXPECT_DOUBLE_EQ(m->ship.money, -20);
        EXPECT_EQ(m.plays("moep"), paid ? 0 : 1);
    }
}

// Covers two separate reasons for a refusal: one money too few for the price, then a path already
// at step 5. Each must leave step and money alone and play only the refusal sound.
TEST(UpgradeRules, RefusalsChangeNothing) {
    MenuGame m;
    build(m, game::TowerType::cannon, 24);
    game::upgrade_tower(m.game(), slot, 2); // costs 25
    EXPECT_EQ(m->towers.at(slot).ability2, 0);
    EXPECT_DOUBLE_EQ(m->ship.money, 24);
    EXPECT_EQ(m.plays("moep"), 1);
    // With this much money the price can't be the reason for the second refusal, which leaves the
    // full path.
    m->ship.money = 100000;
    // Written directly instead of upgraded, so no money is spent and the count of "build_tower"
    // sounds can still be 0 at the end.
    m->towers.at(slot).ability3 = 5;
    m.step_to(m.last_stamp() + 2000); // the sound ends and the watchdog clears its mark
    game::upgrade_tower(m.game(), slot, 3);
    EXPECT_EQ(m->towers.at(slot).ability3, 5);
    EXPECT_DOUBLE_EQ(m->ship.money, 100000);
    EXPECT_EQ(m.plays("moep"), 2);
    EXPECT_EQ(m.plays("build_tower"), 0);
}

// The tower takes the stats of the step it reaches, as the upgrade tables print them (steps 3 and
// 5 of every path of every type, each reached one step at a time from a new tower).
TEST(UpgradeRules, EveryStepCopiesItsTableRow) {
    // One expectation: after `step` upgrades on `path`, each named field holds the given value.
    // Fields are looked up by name through field(), so a row lists only what its path changes.
    struct Row {
        game::TowerType ttype;
        int path, step;
        std::vector<std::pair<std::string_view, double>> fields;
    };
    const Row rows[] = {
        {game::TowerType::cannon,     1, 3, {{"damage", 155}, {"range", 680}}                               },
        {game::TowerType::cannon,     1, 5, {{"damage", 750}, {"range", 900}}                               },
        {game::TowerType::cannon,     2, 3, {{"cooldown", 850}}                                             },
        {game::TowerType::cannon,     2, 5, {{"cooldown", 170}}                                             },
        {game::TowerType::cannon,     3, 3, {{"shots", 4}, {"dmg_multiply", 0.6}}                           },
        {game::TowerType::cannon,     3, 5, {{"shots", 13}, {"dmg_multiply", 1}}                            },
        {game::TowerType::laser,      1, 3, {{"pierce", 2}, {"damage", 80}}                                 },
        {game::TowerType::laser,      1, 5, {{"pierce", 10}, {"damage", 180}}                               },
        {game::TowerType::laser,      2, 3, {{"cooldown", 550}}                                             },
        {game::TowerType::laser,      2, 5, {{"cooldown", 120}}                                             },
        {game::TowerType::laser,      3, 3, {{"freezeduration", 400}, {"pushback_range", 20}}               },
        {game::TowerType::laser,      3, 5, {{"freezeduration", 1000}, {"pushback_range", 75}}              },
        {game::TowerType::missile,    1, 3, {{"damage", 285}, {"splashradius", 55}, {"splashdamage", 80}}   },
        {game::TowerType::missile,    1, 5, {{"damage", 1350}, {"splashradius", 100}, {"splashdamage", 400}}},
        {game::TowerType::missile,    2, 3, {{"shots", 4}, {"rotation_speed", 60}, {"dmg_multiply", 0.7}}   },
        {game::TowerType::missile,    2, 5, {{"shots", 6}, {"rotation_speed", 80}, {"dmg_multiply", 2.2}}   },
        {game::TowerType::missile,    3, 3, {{"homingness", 1.7}, {"speed", 12.5}}                          },
        {game::TowerType::missile,    3, 5, {{"homingness", 4.8}, {"speed", 16}}                            },
        {game::TowerType::tesla,      1, 3, {{"chain_lightning", 3}, {"dmg_multiply", 0.8}}                 },
        {game::TowerType::tesla,      1, 5, {{"chain_lightning", 5}, {"dmg_multiply", 2.5}}                 },
        {game::TowerType::tesla,      2, 3, {{"duration", 2400}, {"damage", 8.7}}                           },
        {game::TowerType::tesla,      2, 5, {{"duration", 5000}, {"damage", 35}}                            },
        {game::TowerType::tesla,      3, 3, {{"leech", 0.25}}                                               },
        {game::TowerType::tesla,      3, 5, {{"leech", 0.7}}                                                },
        {game::TowerType::spelltower, 1, 3, {{"spell_effectstrength", 1.8}}                                 },
        {game::TowerType::spelltower, 1, 5, {{"spell_effectstrength", 5.4}}                                 },
        {game::TowerType::spelltower, 2, 3, {{"spell_duration", 1.2}}                                       },
        {game::TowerType::spelltower, 2, 5, {{"spell_duration", 2}}                                         },
        {game::TowerType::spelltower, 3, 3, {{"spell_cooldown", 1.2}}                                       },
        {game::TowerType::spelltower, 3, 5, {{"spell_cooldown", 2}}                                         },
    };
    for (const Row& r : rows) {
        // A new game for each row keeps the paths from mixing, so a value can only come from the
        // path under test.
        MenuGame m;
        // Enough money that no step is refused; a refused step would leave the tower below the
        // row's step and fail the comparison for the wrong reason.
        build(m, r.ttype, 1e7);
        // upgrade_tower climbs one step a call, so a row for step 3 needs three calls and a row
        // for step 5 needs five.
        for (int step = 1; step <= r.step; ++step) game::upgrade_tower(m.game(), slot, r.path);
        const auto& t = m->towers.at(slot);
        for (const auto& [name, value] : r.fields)
            EXPECT_DOUBLE_EQ(field(t, name), value)
                << game::tower_type_name(r.ttype) << " path " << r.path << " step " << r.step << " " << name;
    }
}

// A second finger on the battlefield ends a sell hold only when it lifts: its other phases leave
// the hold running.
TEST(SellHold, OnlyAnEndedTouchOnTheBattlefieldEndsTheHold) {
    // Both runs are the same apart from the second finger's lift, so the different outcome can
    // only come from that lift.
    for (bool lift : {false, true}) {
        MenuGame m;
        build(m, game::TowerType::cannon, 1000);
        open_ring(m);
        const platform::Vec2 field{480, 600}; // above the technology bar
        ASSERT_EQ(menu_testing::touch_target(m.game(), field.x, field.y),
                  m->layers.mainframe); // the bare field
        const double t0 = m.last_stamp();
        const auto p = sell_point(m);
        m.send(TouchPhase::began, p.x, p.y);
        // The last argument tells this finger from the one holding the sell entry. It goes down
        // and moves in both runs, and neither phase may stop the hold.
        m.touch(TouchPhase::began, field.x, field.y, 2);
        m.frame();
        m.touch(TouchPhase::moved, field.x + 20, field.y, 2);
        m.frame();
        if (lift) {
            m.touch(TouchPhase::ended, field.x + 20, field.y, 2);
            m.frame();
        }
        // 800 ms is past the 700 ms limit, so without the lift the release sells; with it the hold
        // was already over and the same release does nothing.
        m.frame_at(t0 + 800);
        m.send(TouchPhase::ended, p.x, p.y);
        EXPECT_EQ(m.plays("sell_tower"), lift ? 0 : 1) << lift;
    }
}

// 700 ms exactly is still too short and 701 is enough. The refund counts the tower and its
// upgrades: 100 for the cannon and 25 + 50 + 25 for three steps make 200, and four fifths of that
// are 160.
TEST(SellHold, SellsOnlyAfterMoreThan700MsAndRefundsFourFifths) {
    for (double held : {700.0, 701.0}) {
        MenuGame m;
        build(m, game::TowerType::cannon, 1000);
        // Two steps on path 1 cost 25 and 50, one on path 2 costs 25, which leaves 900 of the
        // 1000.
        for (int p : {1, 1, 2}) game::upgrade_tower(m.game(), slot, p);
        ASSERT_DOUBLE_EQ(m->ship.money, 1000 - 25 - 50 - 25);
        m.frame();
        open_ring(m);
        EXPECT_TRUE(
            menu_testing::text_starting(m->upgrademenu.panel, "\nTap and hold for 1 sec. to sell for $160"));
        // The hold is measured on the frame clock: began in the frame after t0, ended in the
        // frame after t0 + held.
        const double t0 = m.last_stamp();
        const auto p = sell_point(m);
        m.send(TouchPhase::began, p.x, p.y);
        m.frame_at(t0 + held);
        m.send(TouchPhase::ended, p.x, p.y);
        const bool sold = held > 700;
        EXPECT_DOUBLE_EQ(m->ship.money, 900 + (sold ? 160 : 0)) << held;
        EXPECT_EQ(m.plays("sell_tower"), sold ? 1 : 0);
        EXPECT_EQ(m.plays("moep"), sold ? 0 : 1);
        // The ring closes and the slot is released in both cases: a hold that was too short gets
        // the refusal sound but doesn't leave the ring open.
        EXPECT_FALSE(m->upgrademenu.imagegroup);
        EXPECT_EQ(m->active_slot_id, 0);
        m.frame_at(m.last_stamp() + 500); // the tower's fade
        // The sold tower stays in the map while it fades, so its absence can be checked only after
        // this wait. The unsold one must still be there.
        EXPECT_EQ(m->towers.count(slot) == 0, sold);
    }
}

TEST(SellHold, CancelledClosesWithoutASaleAndAnEndElsewhereKeepsTheRing) {
    MenuGame m;
    build(m, game::TowerType::laser, 0);
    open_ring(m);
    const auto p = sell_point(m);
    // Held on the sell row, lifted on the disk: the hold ends, the ring stays.
    m.send(TouchPhase::began, sell_row_point.x, sell_row_point.y);
    // A start time other than 0 means that a hold is running; the checks below read 0 as no hold.
    EXPECT_NE(m->upgrademenu.sell_timer_start, 0);
    const auto s = m.slot(slot);
    // Long enough for a sale, so it is the place of the lift, not the time, that prevents one
    // here.
    m.frame_at(m.last_stamp() + 900);
    m.send(TouchPhase::ended, s.x + 5, s.y + 5);
    EXPECT_EQ(m->upgrademenu.sell_timer_start, 0);
    EXPECT_TRUE(m->upgrademenu.imagegroup);
    // An end on the sell entry with no hold running is swallowed.
    m.send(TouchPhase::ended, p.x, p.y);
    EXPECT_TRUE(m->upgrademenu.imagegroup);
    EXPECT_TRUE(m->towers.count(slot));
    m.send(TouchPhase::began, p.x, p.y);
    m.frame_at(m.last_stamp() + 900);
    // Cancelled after 900 ms, again past the limit: a cancelled touch never counts as a release,
    // however long the hold was, but unlike the lift on the disk it closes the ring.
    m.send(TouchPhase::cancelled, p.x, p.y);
    EXPECT_FALSE(m->upgrademenu.imagegroup);
    EXPECT_DOUBLE_EQ(m->ship.money, 0);
    // Lets a fade run out, so a tower sold by mistake would be gone by the next check.
    m.frame_at(m.last_stamp() + 500);
    EXPECT_TRUE(m->towers.count(slot));
}

// The finger goes down on the sell entry and comes up on path 3. The release acts on what lies
// under it: an affordable path is upgraded and the ring closes, although the touch never began
// there.
TEST(SellHold, ATabletHoldLiftedOnALivePathUpgradesIt) {
    MenuGame m;
    build(m, game::TowerType::tesla, 100);
    open_ring(m);
    const auto p = sell_point(m);
    m.send(TouchPhase::began, p.x, p.y);
    const auto up = path_point(m, 3);
    m.send(TouchPhase::ended, up.x, up.y);
    EXPECT_EQ(m->towers.at(slot).ability3, 1);
    EXPECT_FALSE(m->upgrademenu.imagegroup);
}

// The same lack of money is answered differently by the two places. A grey entry on the ring plays
// the sound and keeps the ring; a row of the panel plays it and closes the ring.
TEST(UpgradeRing, ARefusedRowCloseTheRingWhileAGreyEntryKeepsIt) {
    MenuGame m;
    build(m, game::TowerType::missile, 10);
    open_ring(m);
    const auto files = image_files(m->upgrademenu.imagegroup);
    // Path n has its plate at index 2n - 1 and its icon at 2n: 1 and 2 for path 1 here, 3 and 4
    // for path 2 in the next test.
    EXPECT_EQ(files[1], "images/slot_grey.png");
    EXPECT_EQ(files[2], "images/upgrade/missile_splash_grey.png");
    const auto e = path_point(m, 1);
    m.send(TouchPhase::began, e.x, e.y);
    m.send(TouchPhase::ended, e.x, e.y);
    // One sound for the whole tap: the refusal comes with one of the two phases, and the other
    // adds none.
    EXPECT_EQ(m.plays("moep"), 1);
    EXPECT_TRUE(m->upgrademenu.imagegroup);
    m.step_to(m.last_stamp() + 2000); // the sound ends and the watchdog clears its mark
    const auto r = path_row_point(2);
    m.send(TouchPhase::began, r.x, r.y);
    EXPECT_EQ(m.plays("moep"), 2);
    EXPECT_FALSE(m->upgrademenu.imagegroup);
    EXPECT_EQ(m->towers.at(slot).ability2, 0);
}

TEST(UpgradeRing, ALiveEntryUpgradesAndCloses) {
    MenuGame m;
    // Exactly the price of the step: money equal to the price is enough for a live entry and
    // leaves 0.
    build(m, game::TowerType::cannon, 25);
    open_ring(m);
    const auto files = image_files(m->upgrademenu.imagegroup);
    EXPECT_EQ(files[3], "images/slot.png");
    EXPECT_EQ(files[4], "images/upgrade/cannon_frequency.png");
    const auto e = path_point(m, 2);
    m.send(TouchPhase::began, e.x, e.y);
    // Already done when the touch begins; no release is sent in this test.
    EXPECT_EQ(m->towers.at(slot).ability2, 1);
    EXPECT_DOUBLE_EQ(*m->towers.at(slot).cooldown, 1700);
    EXPECT_DOUBLE_EQ(m->ship.money, 0);
    EXPECT_FALSE(m->upgrademenu.imagegroup);
}

TEST(UpgradeRing, PanelShowsNamesValuesAndPrices) {
    MenuGame m;
    build(m, game::TowerType::laser, 100);
    open_ring(m);
    const auto& panel = m->upgrademenu.panel;
    auto title = menu_testing::text_starting(panel, "Rate of Fire - Lvl 0/5");
    ASSERT_TRUE(title);
    // Red although the 100 money covers the price of 25, so the colour of this title doesn't
    // signal a lack of money.
    EXPECT_EQ(title->color(), platform::Color::rgb255(255, 0, 0));
    // The first step trades damage for pierce, so the falling figure is intended; by step 3 the
    // table above has the damage back at 80.
    EXPECT_EQ(game::upgrade_values_text(m.game(), slot, 1), "Pierce: 0 -> 1\nDamage: 80 -> 50\nCost: $25");
    EXPECT_EQ(game::upgrade_values_text(m.game(), slot, 2), "Fires every (ms): 1300 -> 1050\nCost: $25");
    EXPECT_TRUE(menu_testing::text_starting(panel, "Stun - Lvl 0/5"));
}

TEST(UpgradeRing, AFullPathShowsGoldNoPriceAndFiveMarks) {
    MenuGame m;
    build(m, game::TowerType::cannon, 100000);
    auto& t = m->towers.at(slot);
    // Only the step is written, the tower's own damage and range are not raised. The 750 and 900
    // expected below therefore have to come from the step the path has reached.
    t.ability1 = 5;
    open_ring(m);
    const auto& um = m->upgrademenu;
    const auto files = image_files(um.imagegroup);
    EXPECT_EQ(files[1], "images/slot_gold.png");
    EXPECT_EQ(files[2], "images/upgrade/cannon_sniper_grey.png");
    // A full path has no next price, so its entry is left empty. Path n belongs to index n - 1.
    EXPECT_FALSE(um.cost[0]);
    // The level marks of path 1: a group at the entry holding five marks.
    int marks = 0;
    for (const auto& c : um.imagegroup->children())
        if (auto g = std::dynamic_pointer_cast<platform::Group>(c)) marks += int(image_files(g).size());
    EXPECT_EQ(marks, 5);
    auto title = menu_testing::text_starting(um.panel, "Sniper - Lvl 5/5");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->color(), platform::Color::rgb255(255, 215, 0));
    EXPECT_EQ(game::upgrade_values_text(m.game(), slot, 1), "Damage is maxed at 750\nRange is maxed at 900");
    // A single circle, because at step 5 there is no further reach to show beside the present one.
    EXPECT_EQ(ring_radii(m), std::vector<double>{900});
}

// With all three paths full and plenty of money, a touch on a row is neither an upgrade nor a
// refusal: no sound, and the ring stays, where a row that costs too much would close it.
TEST(UpgradeRing, AFullTowerSwallowsPathTouchesSilently) {
    MenuGame m;
    build(m, game::TowerType::tesla, 100000);
    auto& t = m->towers.at(slot);
    t.ability1 = t.ability2 = t.ability3 = 5;
    open_ring(m);
    const auto r = path_row_point(1);
    m.send(TouchPhase::began, r.x, r.y);
    m.send(TouchPhase::ended, r.x, r.y);
    EXPECT_TRUE(m->upgrademenu.imagegroup);
    EXPECT_EQ(m.plays("moep"), 0);
}

TEST(UpgradeRing, CannonRangeRingsShowTheNextAndThePresentReach) {
    for (bool phone : {false, true}) {
        MenuGame m(2, phone ? menu_testing::phone_options() : testing_support::GameOptions{});
        build(m, game::TowerType::cannon, 0);
        // At step 4 there is both a present reach of 770 and a next one of 900. The next comes
        // first in the group, and the phone scales both by 0.9, to 810 and 693.
        m->towers.at(slot).ability1 = 4;
        open_ring(m);
        const auto radii = ring_radii(m);
        const double f = phone ? 0.9 : 1;
        ASSERT_EQ(radii.size(), 2u);
        EXPECT_NEAR(radii[0], 900 * f, 1e-9);
        EXPECT_NEAR(radii[1], 770 * f, 1e-9);
    }
}

TEST(UpgradeRing, TechTowerRowsPreviewTheTechnologyFactor) {
    MenuGame m;
    build(m, game::TowerType::spelltower, 0);
    EXPECT_EQ(game::upgrade_values_text(m.game(), slot, 1), "Special Strength: 1.2 -> 1.3\nCost: $50");
    m->ship.money = 100;
    ASSERT_TRUE(game::set_tower(m.game(), 2, game::TowerType::spelltower));
    // The tower on slot 6 hasn't changed, but both figures rise by 0.2 because of the second tech
    // tower: the row shows the factor of all of them together, not the strength of this one.
    EXPECT_EQ(game::upgrade_values_text(m.game(), slot, 1), "Special Strength: 1.4 -> 1.5\nCost: $50");
    open_ring(m);
    const auto files = image_files(m->upgrademenu.imagegroup);
    EXPECT_EQ(files[4], "images/upgrade/special_cooldown_grey.png");
    EXPECT_EQ(files[6], "images/upgrade/special_effectlength_grey.png");
    EXPECT_TRUE(ring_radii(m).empty());
}

// The ring remembers the price it couldn't meet. When the money goes from 10 to 25, the next frame
// replaces the ring with one whose entry is live, and the hold on the old sell entry ends with it.
TEST(UpgradeRing, MoneyReachingARememberedPriceReopensOnceAndEndsTheHold) {
    MenuGame m;
    build(m, game::TowerType::cannon, 10);
    open_ring(m);
    const auto first = m->upgrademenu.imagegroup;
    EXPECT_EQ(m->upgrademenu.cost[0], 25);
    const auto p = sell_point(m);
    m.send(TouchPhase::began, p.x, p.y);
    // Must be running here, or the check for 0 after the frame would prove nothing.
    ASSERT_NE(m->upgrademenu.sell_timer_start, 0);
    m->ship.money = 25;
    m.frame();
    const auto second = m->upgrademenu.imagegroup;
    EXPECT_NE(second, first);
    EXPECT_EQ(m->upgrademenu.sell_timer_start, 0);
    EXPECT_EQ(image_files(second)[1], "images/slot.png");
    m.frame();
    // The same group a frame later: the money still covers the price, but that alone must not
    // rebuild the ring each frame.
    EXPECT_EQ(m->upgrademenu.imagegroup, second);
}

// Checks both ways the ring can notice the loss: first a touch on one of its entries, which must
// close it without charging, then a plain frame with no touch at all.
TEST(UpgradeRing, ATowerLeavingUnderTheRingClosesIt) {
    MenuGame m;
    build(m, game::TowerType::missile, 1000);
    open_ring(m);
    game::fast_remove_tower(m.game(), slot);
    const auto e = path_point(m, 1);
    m.send(TouchPhase::began, e.x, e.y);
    EXPECT_FALSE(m->upgrademenu.imagegroup);
    EXPECT_EQ(m->active_slot_id, 0);
    EXPECT_DOUBLE_EQ(m->ship.money, 1000);

    build(m, game::TowerType::missile, 1000);
    open_ring(m);
    game::fast_remove_tower(m.game(), slot);
    m.frame();
    EXPECT_FALSE(m->upgrademenu.imagegroup);
    // No build ring comes back from stale prices either.
    m.frame();
    EXPECT_FALSE(m->buildmenu.imagegroup);
}

// The final enemy's ball takes the tower under an open ring: the ring goes with it at once, not when
// the tower's fade has ended and a running frame has come, which a pause right after the theft puts
// off for as long as the player stays paused. Nor does a touch on the slot open it again while the
// taken tower fades, where a path entry would take money for a tower about to vanish.
TEST(UpgradeRing, TheFinalEnemysTheftClosesTheRingAtOnce) {
    MenuGame m(2, testing_support::quiet_level(2));
    game::Game& g = m.game();
    build(m, game::TowerType::missile, 1000);
    game::add_enemy(g, 750, g.screen.disp_height / 2, "final_enemy");
    ASSERT_EQ(g.enemies.size(), 1u);
    const auto taken = [&] { return !g.enemies.empty() && !g.enemies[0].boss->towers_killed.empty(); };
    const double start = m.last_stamp();
    while (!taken() && m.last_stamp() < start + 30000) {
        if (!m->upgrademenu.imagegroup) open_ring(m);
        m.frame();
    }
    ASSERT_TRUE(taken());
    ASSERT_TRUE(m->towers.count(slot)); // fading out
    EXPECT_FALSE(m->upgrademenu.imagegroup);
    EXPECT_FALSE(m->upgrademenu.panel);
    EXPECT_EQ(m->active_slot_id, 0);
    const double money = m->ship.money;
    open_ring(m);
    EXPECT_FALSE(m->upgrademenu.imagegroup);
    const auto p = path_point(m, 1);
    m.send(TouchPhase::began, p.x, p.y);
    m.send(TouchPhase::ended, p.x, p.y);
    EXPECT_DOUBLE_EQ(m->ship.money, money);
    m.press_at(g.screen.disp_width - 25, 25); // the pause button
    ASSERT_FALSE(g.clock.game_running);
    m.frame_at(m.last_stamp() + 1000);
    EXPECT_FALSE(m->towers.count(slot));
    EXPECT_FALSE(m->upgrademenu.imagegroup);
}

TEST(UpgradeRing, NoRingOpensOnASoldTowerDuringItsFade) {
    MenuGame m;
    build(m, game::TowerType::cannon, 1000);
    open_ring(m);
    const auto p = sell_point(m);
    m.send(TouchPhase::began, p.x, p.y);
    m.frame_at(m.last_stamp() + 800);
    m.send(TouchPhase::ended, p.x, p.y);
    // The tower is still in the map at this point, so its presence alone can't be what decides
    // whether a ring opens.
    ASSERT_TRUE(m->towers.count(slot)); // still fading
    open_ring(m);
    EXPECT_FALSE(m->upgrademenu.imagegroup);
    // Four fifths of the cannon's 100 added to 1000, and paid only once although the slot was
    // tapped again.
    EXPECT_DOUBLE_EQ(m->ship.money, 1080);
    // A new tower on the slot takes the ring again.
    m.frame_at(m.last_stamp() + 500);
    build(m, game::TowerType::laser, 100);
    open_ring(m);
    EXPECT_TRUE(m->upgrademenu.imagegroup);
}

// Started on level 1 on purpose. Opening the ring stops the game clock, and the upgrade that
// closes the ring has to start it again.
TEST(UpgradeRing, OnLevelOneTheRingPausesAndAnUpgradeResumes) {
    MenuGame m(1);
    build(m, game::TowerType::cannon, 25);
    open_ring(m);
    EXPECT_FALSE(m->clock.game_running);
    const auto r = path_row_point(3);
    m.send(TouchPhase::began, r.x, r.y);
    EXPECT_EQ(m->towers.at(slot).ability3, 1);
    EXPECT_TRUE(m->clock.game_running);
}

// The leftmost slots' sell entries lie whole in the view, beside the path entries rather than over
// them, and a hold where they are drawn sells the tower; on every slot, on the tablet, the phone and
// the wide phone.
TEST(UpgradeRing, EverySellEntryLiesWholeInTheViewAndSells) {
    for (int width : {0, 1024, 1136}) {
        testing_support::GameOptions o =
            width ? menu_testing::phone_options() : testing_support::GameOptions{};
        if (width) o.width = width;
        MenuGame m(2, o);
        for (int s = 1; s <= 8; ++s) {
            const std::string what = std::to_string(width) + " slot " + std::to_string(s);
            m->ship.money = 100;
            ASSERT_TRUE(game::set_tower(m.game(), s, game::TowerType::cannon)) << what;
            m->ship.money = 0;
            m.frame_at(m.last_stamp() + 500);
            const auto at = m.slot(s);
            m.send(TouchPhase::began, at.x, at.y);
            m.send(TouchPhase::ended, at.x, at.y);
            const auto& um = m->upgrademenu;
            ASSERT_TRUE(um.image_sell_bg && um.image_sell) << what;
            for (const auto& image : {um.image_sell_bg, um.image_sell}) {
                const auto b = menu_testing::content_box(*image);
                ASSERT_TRUE(b) << what;
                EXPECT_GE(b->x, 0) << what;
                EXPECT_GE(b->y, 0) << what;
                EXPECT_LE(b->x + b->w, m->screen.disp_width) << what;
                EXPECT_LE(b->y + b->h, m->screen.disp_height) << what;
            }
            const auto sell = *menu_testing::content_box(*um.image_sell_bg);
            for (const auto& path : um.image_upback) {
                const auto b = *menu_testing::content_box(*path);
                const bool apart = b.x + b.w <= sell.x || sell.x + sell.w <= b.x || b.y + b.h <= sell.y ||
                                   sell.y + sell.h <= b.y;
                EXPECT_TRUE(apart) << what;
            }
            if (s == 2)
                m.snapshot(width ? "upgrade_ring_leftmost_phone" + std::to_string(width)
                                 : "upgrade_ring_leftmost_tablet");
            const auto p = sell_point(m);
            m.send(TouchPhase::began, p.x, p.y);
            m.frame_at(m.last_stamp() + 800);
            m.send(TouchPhase::ended, p.x, p.y);
            EXPECT_DOUBLE_EQ(m->ship.money, 80) << what;
            m.frame_at(m.last_stamp() + 500);
            EXPECT_FALSE(m->towers.count(s)) << what;
        }
    }
}

// Paths at steps 5, 2 and 0: the marks a player counts, each entry taking the touch where it is
// drawn, and every panel text whole in the view.
TEST(UpgradeRing, Snapshots) {
    for (bool phone : {false, true}) {
        const std::string what = phone ? "phone" : "tablet";
        MenuGame m(2, phone ? menu_testing::phone_options() : testing_support::GameOptions{});
        build(m, game::TowerType::cannon, 100000);
        for (int p : {1, 1, 1, 1, 1, 2, 2}) game::upgrade_tower(m.game(), slot, p);
        // Set after the seven upgrades, so the ring is drawn for a fixed sum and not for what they
        // left over.
        m->ship.money = 60;
        open_ring(m);
        const int steps[3] = {5, 2, 0};
        for (int n = 1; n <= 3; ++n) {
            const platform::Vec2 e = path_point(m, n);
            const auto target = menu_testing::touch_target(m.game(), e.x, e.y);
            ASSERT_TRUE(target) << what << " " << n;
            // The tag shows that the touch reaches this very entry and isn't caught by a neighbour
            // or the panel. Paths carry 1 to 3, and the sell entry carries 5.
            EXPECT_EQ(target->tag_text("upgrade_id"), "upgrademenu_" + std::to_string(n)) << what << " " << n;
            // The marks of this entry: a group at its place, one image a step.
            int marks = 0;
            for (const auto& c : m->upgrademenu.imagegroup->children()) {
                auto group = std::dynamic_pointer_cast<platform::Group>(c);
                // A group of marks is recognised only by standing exactly at its entry's offset,
                // so groups at other places are skipped. For path 3 at step 0 the count must stay
                // 0.
                if (!group || std::abs(group->x() - game::get_upgradeslot_position(n).x) > 1e-9 ||
                    std::abs(group->y() - game::get_upgradeslot_position(n).y) > 1e-9)
                    continue;
                marks += static_cast<int>(image_files(group).size());
            }
            EXPECT_EQ(marks, steps[n - 1]) << what << " " << n;
        }
        const auto s = sell_point(m);
        const auto sell = menu_testing::touch_target(m.game(), s.x, s.y);
        ASSERT_TRUE(sell) << what;
        EXPECT_EQ(sell->tag_text("upgrade_id"), "upgrademenu_5") << what;
        menu_testing::expect_texts_in_view(m.game(), m->upgrademenu.panel, what);
        m.send(TouchPhase::began, s.x, s.y);
        // 400 ms into the hold, short of the 700 ms limit, so the picture is taken with the hold
        // running and the tower unsold.
        m.frame_at(m.last_stamp() + 400);
        m.snapshot(phone ? "upgrade_ring_phone" : "upgrade_ring_tablet");
    }
}

} // namespace
