// Tower slots and records: the build values of every type on both device classes, the payment rule,
// the tower's picture, the field walk the level files use, the sockets' touch and the two target
// queries; and a picture of the ship with a tower on every slot for a person to look at.
#include "core/Tower.hpp"

#include "core/Game.hpp"
#include "platform/AudioSimulated.hpp"
#include "platform/Sprite.hpp"
#include "support/Game_fixture.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <set>
#include <string>

namespace {

using game::TowerScalar;
using testing_support::GameFixture;
using testing_support::GameOptions;

// The tables below name kinds as level files do; every name in them is a kind.
game::TowerType kind(const char* name) {
    // A misspelt name fails here but the test goes on. The fallback cannot build anything by
    // accident, because set_tower refuses focused_laser.
    const std::optional<game::TowerType> type = game::find_tower_type(name);
    EXPECT_TRUE(type) << name;
    return type.value_or(game::TowerType::focused_laser);
}

// A fixture started with these values has g.screen.iPhone set, and one with default options has it
// clear; the range test below asserts both.
GameOptions phone_options() {
    GameOptions o;
    o.width = 1024;
    o.height = 640;
    o.model = "Desktop";
    return o;
}

// The value is a variant, and two variants are equal only if they hold the same alternative.
// Numbers in the tables are therefore written as doubles, such as 1.0.
struct Field {
    const char* name;
    TowerScalar value;
};

// Every field a tower has right after building, with its value; tablet ranges.
struct BuildCase {
    const char* ttype;
    // Has to be complete: the build test compares the set of these names with the saved ones, so a
    // field left out here fails just like a wrong value.
    std::vector<Field> fields;
};

// The fields that the five buildable kinds share. The ttype entry must stay first, because the
// helper in build_cases writes the kind's name into element 0.
std::vector<Field> common(double damage, double range, double cooldown, double reload, double rotation) {
    return {
        {"ttype",          std::string()},
        {"ability1",       0.0          },
        {"ability2",       0.0          },
        {"ability3",       0.0          },
        {"damage",         damage       },
        {"range",          range        },
        {"cooldown",       cooldown     },
        {"reload_time",    reload       },
        {"rotation_speed", rotation     },
        {"direction",      0.0          },
        {"cost",           100.0        },
        {"killcounter",    0.0          },
        {"sounds",         0.0          },
        {"effects",        0.0          },
    };
}

std::vector<BuildCase> build_cases() {
    // Takes both lists by value, so it can change and extend its own copy. The order of the
    // appended fields does not matter, as they are compared by name.
    auto with = [](const char* ttype, std::vector<Field> fields, std::vector<Field> more) {
        fields[0].value = std::string(ttype);
        fields.insert(fields.end(), more.begin(), more.end());
        return BuildCase{ttype, fields};
    };
    // A field that is also an upgrade stat starts at the step 0 row of its path, for example the
    // cannon's damage 70, range 500 and cooldown 2000. The spelltower's cooldown and reload time
    // are so large that game time does not reach them, and it has no sound field.
    return {
        with("cannon", common(70, 500, 2000, 0, 90),
             {{"sound", std::string("silencer1")},                           {"shots", 1.0}, {"dmg_multiply", 1.0}}
                  ),
        with("laser", common(80, 590, 1300, 0, 200),
             { {"sound", std::string("laser1")},
                                                      {"pierce", 0.0},
                                                      {"freezeduration", 0.0},
                                                      {"pushback_range", 0.0}}
                  ),
        with("missile", common(110, 920, 3000, 0, 30),
             {                                                                                         {"sound", std::string("rocket")},
                                                      {"shots", 1.0},
                                                      {"dmg_multiply", 1.0},
                                                      {"splashradius", 25.0},
                                                      {"splashdamage", 30.0},
                                                      {"homingness", 0.0},
                                                      {"speed", 10.0}}
                  ),
        with("tesla", common(4.3, 380, 1050, 0, 0),
             {                                                      {"sound", std::string("tesla")},
                                                      {"dmg_multiply", 1.0},
                                                      {"chain_lightning", 0.0},
                                                      {"duration", 1000.0},
                                                      {"leech", 0.0},
                                                      {"chain_range_faktor", 0.5},
                                                      {"base_cooldown", 1050.0}}
                  ),
        with("spelltower", common(0, 0, 1e19, 1e17, 0),
             {                                                                            {"spell_effectstrength", 1.2},
                                                      {"spell_duration", 1.05},
                                                      {"spell_cooldown", 1.05},
                                                      {"image_source", std::string("images/Sheets/spelltower.png")},
                                                      {"sheet_w", 81.0},
                                                      {"sheet_h", 81.0}}
                  ),
    };
}

// Used for failure messages only. The last line takes whatever is neither number nor text as a
// bool, and std::get would throw if the variant ever held a further type.
std::string describe(const TowerScalar& v) {
    if (auto d = std::get_if<double>(&v)) return std::to_string(*d);
    if (auto s = std::get_if<std::string>(&v)) return "\"" + *s + "\"";
    return std::get<bool>(v) ? "true" : "false";
}

// A listed enemy with just what the target queries read.
game::Enemy& add_test_enemy(game::Game& g, double x, double y, int id) {
    // The position lives in the image, so a bare Group is enough and no picture is loaded. Enemies
    // are appended, and that order is the age which decides ties in the target queries. Callers
    // use the returned reference at once and do not keep it.
    game::Enemy e;
    e.image = std::make_shared<platform::Group>();
    e.image->set_position(x, y);
    e.id = id;
    g.enemies.push_back(std::move(e));
    return g.enemies.back();
}

// Builds each kind on a slot of its own, so that no build replaces an earlier tower, and compares
// the record with the table in both directions.
TEST(Tower, EveryTypeIsBuiltWithExactlyItsFieldsAndValues) {
    GameFixture f;
    f.start();
    game::Game& g = f.g();
    int slot = 1;
    for (const BuildCase& c : build_cases()) {
        // Exactly the price, so the 0 left afterwards proves that 100 was taken.
        g.ship.money = 100;
        ASSERT_TRUE(game::set_tower(g, slot, kind(c.ttype))) << c.ttype;
        EXPECT_DOUBLE_EQ(g.ship.money, 0) << c.ttype;
        const game::Tower& t = g.towers.at(slot);
        const auto saved = game::saved_tower_fields(t);
        // The loop over the expected fields finds missing and wrong ones, but would not notice an
        // extra field. Comparing the two sets of names does.
        std::set<std::string> names;
        for (const auto& [name, value] : saved) names.insert(name);
        std::set<std::string> expected;
        for (const Field& field : c.fields) {
            expected.insert(field.name);
            auto got = game::get_tower_field(t, field.name);
            // Fatal, since reading an empty optional in the next line would be undefined.
            ASSERT_TRUE(got) << c.ttype << " lacks " << field.name;
            EXPECT_EQ(*got, field.value) << c.ttype << "." << field.name << " is " << describe(*got);
        }
        EXPECT_EQ(names, expected) << c.ttype;
        ++slot;
    }
}

// The layout is fixed when the fixture is made, so each pass needs a fixture of its own.
TEST(Tower, PhonesShortenLaserAndTeslaButNotTheCannon) {
    for (bool phone : {false, true}) {
        GameFixture f(phone ? phone_options() : GameOptions{});
        f.start();
        game::Game& g = f.g();
        ASSERT_EQ(g.screen.iPhone, phone);
        for (const char* type : {"cannon", "laser", "missile", "tesla"}) {
            // Slot 1 is built over again for each kind, and a replaced tower pays nothing back, so
            // the money is set afresh.
            g.ship.money = 100;
            ASSERT_TRUE(game::set_tower(g, 1, kind(type)));
            // The laser and the tesla each lose 70 on a phone, 590 to 520 and 380 to 310, while
            // the cannon and the missile keep 500 and 920.
            const double expected = std::string(type) == "cannon"  ? 500
                                    : std::string(type) == "laser" ? (phone ? 520 : 590)
                                    : std::string(type) == "tesla" ? (phone ? 310 : 380)
                                                                   : 920;
            EXPECT_DOUBLE_EQ(g.towers.at(1).range, expected) << type << (phone ? " phone" : " tablet");
        }
        // The ring menus' circle for the cannon is drawn 0.9 times as large on phones.
        EXPECT_DOUBLE_EQ(*game::get_cannon_range(g, 3), phone ? 612 : 680);
        // The second argument is an upgrade step. Step 3 is 680 in the table, and 680 * 0.9 gives
        // the 612 expected on a phone; steps outside 0 to 5 have no range at all.
        EXPECT_FALSE(game::get_cannon_range(g, 6));
        EXPECT_FALSE(game::get_cannon_range(g, -1));
    }
}

TEST(Tower, PriceComesWhollyFromOneSourceOrTheBuildIsRefused) {
    struct Case {
        const char* ttype;
        double money;
        // Serves both as the objective money the campaign holds and as the budget passed to the
        // call.
        double budget;
        bool built;
        double money_after;
        double objective_after;
    };
    // At a price of 100 the first row pays from the budget and leaves the money at 90. The second
    // pays from the money and leaves the budget at 50. In the third, 60 and 60 would make 120, yet
    // nothing is built and neither amount changes.
    const Case cases[] = {
        {"cannon",     90,  100, true,  90,  0 }, // the objective money alone covers it
        {"cannon",     100, 50,  true,  0,   50}, // the money alone covers it
        {"cannon",     60,  60,  false, 60,  60}, // together they would, alone neither does
        {"spelltower", 60,  60,  false, 60,  60},
        {"spelltower", 500, 100, true,  500, 0 }, // objective money first when it covers the price
    };
    for (const Case& c : cases) {
        // A new game for each row, so that slot 3 is free and no sheet reference is left from the
        // row before.
        GameFixture f;
        f.start();
        game::Game& g = f.g();
        g.ship.money = c.money;
        g.campaign.objective_money = c.budget;
        // Taken before the call, so the later comparison also catches a picture that a refused
        // build leaves on the layer.
        const std::size_t layer_before = g.layers.towerlayergroup->num_children();
        EXPECT_EQ(game::set_tower_with_budget(g, 3, kind(c.ttype), c.budget), c.built)
            << c.ttype << " " << c.money;
        EXPECT_DOUBLE_EQ(g.ship.money, c.money_after) << c.ttype << " " << c.money;
        EXPECT_DOUBLE_EQ(g.campaign.objective_money, c.objective_after) << c.ttype << " " << c.money;
        EXPECT_EQ(g.towers.count(3), c.built ? 1u : 0u);
        EXPECT_EQ(g.layers.towerlayergroup->num_children(), layer_before + (c.built ? 1 : 0));
        // A refused tech tower leaves no sheet reference behind.
        const game::SpriteSheetKey key{"images/Sheets/spelltower.png", 81, 81};
        // The sheet is counted as in use only while a spelltower stands, so a leftover entry would
        // keep it referenced with no tower to release it.
        const bool referenced = g.sprites.active_spritesheets.count(key) > 0;
        EXPECT_EQ(referenced, c.built && std::string(c.ttype) == "spelltower") << c.ttype << " " << c.money;
    }
}

// There is money for ten towers, so the refusals come from the slot or the kind and not from the
// price. The unchanged sum shows that a refused build is not charged.
TEST(Tower, BadSlotsAndTypesBuildNothing) {
    GameFixture f;
    f.start();
    game::Game& g = f.g();
    g.ship.money = 1000;
    // 0 and 9 are the neighbours of the valid slots 1 to 8. 97 is a key that a battleship turret
    // uses in the same map, but nothing can be built on it.
    EXPECT_FALSE(game::set_tower(g, 0, game::TowerType::cannon));
    EXPECT_FALSE(game::set_tower(g, 9, game::TowerType::cannon));
    EXPECT_FALSE(game::set_tower(g, 97, game::TowerType::cannon));
    // A valid kind on a valid slot, refused because it is not buildable.
    EXPECT_FALSE(game::set_tower(g, 1, game::TowerType::focused_laser));
    EXPECT_EQ(game::find_tower_type("Cannon"), std::nullopt); // a misspelt kind never reaches set_tower
    EXPECT_DOUBLE_EQ(g.ship.money, 1000);
    EXPECT_TRUE(g.towers.empty());
}

TEST(Tower, TheNewPictureStandsOnItsSlotAndReplacesTheOldTower) {
    GameFixture f;
    f.start();
    game::Game& g = f.g();
    // Pays for both builds of this test and leaves 100.
    g.ship.money = 300;
    ASSERT_TRUE(game::set_tower(g, 5, game::TowerType::spelltower));
    // This pointer keeps the sprite object in existence after the tower is replaced, so the test
    // can still ask it whether it was removed.
    auto sprite = std::dynamic_pointer_cast<platform::Sprite>(g.towers.at(5).image);
    ASSERT_TRUE(sprite);
    // Slot 5 lies at 186 + 138 = 324 across and 384 - 157 = 227 down.
    const platform::Vec2 p = game::get_slot_position(g, 5);
    EXPECT_DOUBLE_EQ(p.x, 186 + 138);
    EXPECT_DOUBLE_EQ(p.y, 384 - 157);
    EXPECT_EQ(sprite->parent(), g.layers.towerlayergroup.get());
    EXPECT_DOUBLE_EQ(sprite->x(), p.x);
    EXPECT_DOUBLE_EQ(sprite->y(), p.y);
    // A new tower starts fully transparent and is faded in later, so code that needs to see it at
    // once has to set the alpha itself.
    EXPECT_DOUBLE_EQ(sprite->alpha(), 0);
    EXPECT_DOUBLE_EQ(sprite->scale_x(), 0.8);
    // The tag ties the picture to its slot number, which is otherwise only the key in the towers
    // map.
    EXPECT_EQ(sprite->tag_number("slot_id"), 5);
    EXPECT_TRUE(sprite->is_playing());
    EXPECT_EQ(sprite->sequence().count, 40);
    EXPECT_DOUBLE_EQ(sprite->sequence().time, 1700);
    EXPECT_EQ(sprite->sequence().loop_count, 0);
    EXPECT_EQ(sprite->width(), 81);

    // Rebuilt without refund: the old picture and its sheet reference go.
    ASSERT_TRUE(game::set_tower(g, 5, game::TowerType::laser));
    // 300 less two prices of 100: the replaced spelltower gives nothing back.
    EXPECT_DOUBLE_EQ(g.ship.money, 100);
    // The object still exists through the local pointer, so this checks removal from the display
    // and not destruction.
    EXPECT_FALSE(sprite->alive());
    // Just the laser's picture is left; the old one must not stay underneath it.
    EXPECT_EQ(g.layers.towerlayergroup->num_children(), 1u);
    EXPECT_EQ(
        g.sprites.active_spritesheets.count(game::SpriteSheetKey{"images/Sheets/spelltower.png", 81, 81}),
        0u);
    EXPECT_EQ(g.towers.at(5).ttype, game::TowerType::laser);
}

TEST(Tower, CountsCostsAndReloadReset) {
    GameFixture f;
    f.start();
    game::Game& g = f.g();
    g.ship.money = 1000;
    ASSERT_TRUE(game::set_tower(g, 1, game::TowerType::cannon));
    ASSERT_TRUE(game::set_tower(g, 2, game::TowerType::spelltower));
    ASSERT_TRUE(game::set_tower(g, 3, game::TowerType::spelltower));
    // A battleship turret is listed but is no tower of the player's.
    g.towers[97].ttype = game::TowerType::spelltower;

    // The turret on 97 is in the same map and is even marked as a spelltower here, so both counts
    // have to leave it out by its slot number.
    EXPECT_EQ(game::count_towers(g), 3);
    EXPECT_EQ(game::count_towers_of_type(g, game::TowerType::spelltower), 2);
    EXPECT_EQ(game::count_towers_of_type(g, game::TowerType::tesla), 0);

    // Writing the fields directly skips the purchase. The count is then 2 + 0 + 5 = 7, and the
    // total 100 + 75 + 1500 = 1675.
    ASSERT_TRUE(game::set_tower_field(g.towers.at(1), "ability1", 2.0));
    ASSERT_TRUE(game::set_tower_field(g.towers.at(1), "ability3", 5.0));
    EXPECT_EQ(game::count_tower_upgrades(g, 1), 7);
    EXPECT_EQ(game::get_total_tower_cost(g, 1), 1675);
    ASSERT_TRUE(game::set_tower_field(g.towers.at(2), "ability2", 5.0));
    // The build price of 100 plus 15 + 25 + 60 + 150 + 500 for the whole second path.
    EXPECT_EQ(game::get_total_tower_cost(g, 2), 850);
    // An empty slot has no total cost, but its number of upgrades is a plain 0, so only the first
    // answer has to be checked before use.
    EXPECT_FALSE(game::get_total_tower_cost(g, 4));
    EXPECT_EQ(game::count_tower_upgrades(g, 4), 0);

    // A reset makes the cannon's reload time the current game time. The spelltower must keep its
    // 1e17, or the reset would bring its time within reach of the clock.
    g.clock.game_time = 12345;
    game::reset_tower_reload(g);
    EXPECT_DOUBLE_EQ(g.towers.at(1).reload_time, 12345);
    EXPECT_DOUBLE_EQ(g.towers.at(2).reload_time, 1e17);
}

TEST(Tower, FieldWalkReadsWritesAndKeepsUnknownItems) {
    GameFixture f;
    // The game is not started: records can be made, read and written without a level, a slot or
    // any payment.
    game::Game& g = f.g();
    game::Tower t = *game::make_tower(g, game::TowerType::laser);

    // A laser gains dmg_multiply when it first fires, and from then on it is saved.
    EXPECT_FALSE(game::get_tower_field(t, "dmg_multiply"));
    // The field is optional and counts as present from the moment it has a value, which is what
    // puts it into the saved list.
    t.dmg_multiply = 1;
    auto saved = game::saved_tower_fields(t);
    EXPECT_TRUE(
        std::any_of(saved.begin(), saved.end(), [](const auto& p) { return p.first == "dmg_multiply"; }));

    // What a loaded file sets: known fields, and names this game does not know kept as they came.
    EXPECT_TRUE(game::set_tower_field(t, "killcounter", 12.0));
    // Not among the fields a freshly built laser has, so this write creates the field.
    EXPECT_TRUE(game::set_tower_field(t, "image_x", 149.0));
    EXPECT_TRUE(game::set_tower_field(t, "sound", std::string("laser5")));
    EXPECT_TRUE(game::set_tower_field(t, "future_field", std::string("kept")));
    EXPECT_TRUE(game::set_tower_field(t, "future_flag", true));
    EXPECT_DOUBLE_EQ(t.killcounter, 12);
    EXPECT_EQ(t.image_x, 149);
    EXPECT_EQ(t.sound, "laser5");
    // An unknown name keeps its type as well as its value: text stays text and a flag stays a
    // flag.
    EXPECT_EQ(game::get_tower_field(t, "future_field"), TowerScalar(std::string("kept")));
    EXPECT_EQ(game::get_tower_field(t, "future_flag"), TowerScalar(true));

    // Refused: nothing changes.
    const game::Tower before = t;
    struct Bad {
        const char* name;
        TowerScalar value;
    };
    // Upgrade steps must be whole numbers from 0 to 5, which rules out 6, -1 and 2.5. NaN and
    // infinities are refused even under an unknown name, and a known field refuses a value of the
    // wrong type. A ttype has to name an existing kind.
    const Bad bad[] = {
        {"ability1",     6.0                                     },
        {"ability2",     -1.0                                    },
        {"ability3",     2.5                                     },
        {"damage",       std::numeric_limits<double>::quiet_NaN()},
        {"range",        std::numeric_limits<double>::infinity() },
        {"damage",       std::string("80")                       },
        {"sound",        3.0                                     },
        {"ttype",        std::string("dragon")                   },
        {"cooldown",     true                                    },
        {"future_field", -std::numeric_limits<double>::infinity()},
    };
    for (const Bad& b : bad) EXPECT_FALSE(game::set_tower_field(t, b.name, b.value)) << b.name;
    // Comparing the whole saved list also catches a refused write that changed some other field on
    // its way.
    EXPECT_EQ(game::saved_tower_fields(t), game::saved_tower_fields(before));

    // A value that reads back as none takes the field away; the fields every tower has stay.
    game::Tower tech = *game::make_tower(g, game::TowerType::spelltower);
    // cooldown can be absent, so removing it succeeds and reading it gives nothing. damage belongs
    // to every tower, so the call reports failure and the value stays.
    EXPECT_TRUE(game::unset_tower_field(tech, "cooldown"));
    EXPECT_FALSE(game::get_tower_field(tech, "cooldown"));
    EXPECT_FALSE(game::unset_tower_field(tech, "damage"));
    EXPECT_TRUE(game::get_tower_field(tech, "damage"));

    // The walk round-trips: a record rebuilt from another's saved fields saves the same.
    game::Tower copy = *game::make_tower(g, game::TowerType::laser);
    // The setter has to accept whatever the saver writes, including ttype, the added dmg_multiply
    // and the two unknown names. A field that can be saved but not set would be lost on loading.
    for (const auto& [name, value] : game::saved_tower_fields(t))
        EXPECT_TRUE(game::set_tower_field(copy, name, value));
    EXPECT_EQ(game::saved_tower_fields(copy), game::saved_tower_fields(t));
}

TEST(Tower, SocketsLieUnderTheBackgroundAndATouchBeganOnOneIsHeard) {
    GameFixture f;
    f.start();
    game::Game& g = f.g();
    ASSERT_EQ(g.slots.size(), 8u);
    for (int slot = 1; slot <= 8; ++slot) {
        // at() throws if a slot number is missing, so the size check above and this loop together
        // prove the keys are exactly 1 to 8.
        const auto& socket = g.slots.at(slot);
        EXPECT_EQ(socket->parent(), g.layers.backgroundgroup.get());
        EXPECT_EQ(socket->tag_number("slot_id"), slot);
        const platform::Vec2 p = game::get_slot_position(g, slot);
        EXPECT_DOUBLE_EQ(socket->x(), p.x);
        EXPECT_DOUBLE_EQ(socket->y(), p.y);
    }
    // The first background change puts the background over the sockets; they stay touchable.
    game::set_background(g, "ice");
    // Children with a higher index are drawn later, so the background covers the sockets although
    // both share one group.
    EXPECT_GT(g.layers.backgroundgroup->index_of(g.layers.background.get()).value(),
              g.layers.backgroundgroup->index_of(g.slots.at(8).get()).value());

    // The cast succeeds only for the simulated backend, which records what was played; with
    // another backend there would be nothing to count.
    auto* sim = dynamic_cast<platform::SimulatedAudioBackend*>(&g.sound.audio->backend());
    ASSERT_TRUE(sim);
    // Counts afresh at each call, so the same helper serves before and after the touch.
    auto plays = [sim] {
        return std::count_if(sim->played().begin(), sim->played().end(),
                             [](const auto& p) { return p.path == "sounds/auswahl.mp3"; });
    };
    const platform::Vec2 p = game::get_slot_position(g, 6);
    platform::TouchEvent moved;
    moved.phase = platform::TouchPhase::moved;
    moved.x = p.x;
    moved.y = p.y;
    // A finger that slides onto a socket is not taken: the handler returns false and no sound
    // plays.
    EXPECT_FALSE(game::slot_taped(g, 6, moved));
    EXPECT_EQ(plays(), 0);
    // Sent through the fixture instead of calling the handler, so it also proves that a touch
    // reaches the socket beneath the background.
    f.touch(platform::TouchPhase::began, p.x, p.y);
    f.step(20);
    EXPECT_EQ(plays(), 1);
}

TEST(Tower, ClosestTargetIsTheNearestEnemyAheadOfTheSlot) {
    GameFixture f;
    f.start();
    game::Game& g = f.g();
    // Distance 0 means that there is no target. An empty slot and an empty enemy list answer
    // alike.
    EXPECT_EQ(game::get_closest_target(g, 1).distance, 0); // no tower
    g.ship.money = 100;
    ASSERT_TRUE(game::set_tower(g, 2, game::TowerType::cannon));
    const platform::Vec2 o = game::get_slot_position(g, 2);
    EXPECT_EQ(game::get_closest_target(g, 2).distance, 0); // no enemies

    // The unsuitable enemies stand 10 to 32 units away and the suitable ones 500, so a filter that
    // lets one through shows at once as a short distance.
    add_test_enemy(g, o.x - 10, o.y, 2);                              // behind the slot
    add_test_enemy(g, o.x + 30, o.y, 3).civilian = true;              // civilian
    add_test_enemy(g, o.x + 31, o.y, 4).invisible = true;             // cloaked
    add_test_enemy(g, o.x + 32, o.y, 5).mode = game::EnemyMode::dead; // dying
    // 300 across and 400 down make 500, and so do 400 and 300 for the next enemy. The angle tells
    // which was chosen: about 53.13 degrees for this one, a negative one for the other.
    add_test_enemy(g, o.x + 300, o.y + 400, 6);                       // 500 away
    add_test_enemy(g, o.x + 400, o.y - 300, 7);                       // 500 away too: later
    game::ClosestTarget t = game::get_closest_target(g, 2);
    EXPECT_DOUBLE_EQ(t.distance, 500);
    EXPECT_NEAR(t.angle, std::atan(400.0 / 300.0) * 180 / std::numbers::pi, 1e-9); // the older of the tie

    // Straight below the slot counts as ahead (dx = 0).
    add_test_enemy(g, o.x, o.y + 50, 8);
    // With no horizontal offset the slope 50 / 0 has no finite value, yet the angle must come out
    // as 90.
    t = game::get_closest_target(g, 2);
    EXPECT_DOUBLE_EQ(t.distance, 50);
    EXPECT_DOUBLE_EQ(t.angle, 90);

    // On the slot's very point: distance 0 is no target, and the next enemy takes over.
    g.enemies.clear();
    // Since distance 0 stands for no target, an enemy exactly on the point cannot be reported. It
    // must be skipped without ending the search, which the enemy added 100 units away shows.
    add_test_enemy(g, o.x, o.y, 9);
    t = game::get_closest_target(g, 2);
    EXPECT_EQ(t.distance, 0);
    EXPECT_EQ(t.angle, 0);
    add_test_enemy(g, o.x + 100, o.y, 10);
    EXPECT_DOUBLE_EQ(game::get_closest_target(g, 2).distance, 100);
}

TEST(Tower, NextTargetLooksEveryWayAndSkipsOnlyTheExcluded) {
    GameFixture f;
    game::Game& g = f.g();
    // With nobody listed the distance is still 4, so a caller has to test the id for 0 and not the
    // distance.
    game::NextTarget t = game::get_next_target(g, 500, 300, 0);
    EXPECT_EQ(t.angle, 0);
    EXPECT_EQ(t.distance, 4);
    EXPECT_EQ(t.id, 0);

    // Unlike get_closest_target, this query accepts civilians and enemies to the left. The one on
    // the point, the dying one 5 away and the cloaked one 2 away are all nearer than the civilian,
    // so each has to be skipped for id 3 to win.
    add_test_enemy(g, 500, 300, 2);                              // exactly on the point
    add_test_enemy(g, 490, 300, 3).civilian = true;              // 10 to the left, civilian
    add_test_enemy(g, 505, 300, 4).mode = game::EnemyMode::dead; // dying
    add_test_enemy(g, 500, 298, 5).invisible = true;             // cloaked
    t = game::get_next_target(g, 500, 300, 0);
    EXPECT_EQ(t.id, 3);
    EXPECT_DOUBLE_EQ(t.distance, 10);
    EXPECT_DOUBLE_EQ(t.angle, 180);

    // Excluding id 3 leaves no candidate, and the answer is the same as for an empty list.
    t = game::get_next_target(g, 500, 300, 3);
    EXPECT_EQ(t.id, 0);
    EXPECT_EQ(t.distance, 4);

    struct Case {
        double x, y;
        double angle;
        double distance;
    };
    // Offsets of 3 and 4 give distance 5 and a base angle of about 53.13 degrees. With y growing
    // downwards, down-left is 180 - 53.13 = 126.87 and up-left is 180 + 53.13 = 233.13. Straight
    // up is -90, not 270, so callers must not expect angles between 0 and 360.
    const Case cases[] = {
        {503, 304, std::atan(4.0 / 3.0) * 180 / std::numbers::pi,       5  },
        {497, 304, 180 - std::atan(4.0 / 3.0) * 180 / std::numbers::pi, 5  }, // down-left
        {497, 296, 180 + std::atan(4.0 / 3.0) * 180 / std::numbers::pi, 5  }, // up-left
        {500, 302, 90,                                                  4  }, // straight down, 2 raised to 4
        {500, 200, -90,                                                 100}, // straight up
    };
    for (const Case& c : cases) {
        g.enemies.clear();
        add_test_enemy(g, c.x, c.y, 7);
        t = game::get_next_target(g, 500, 300, 0);
        EXPECT_EQ(t.id, 7);
        EXPECT_NEAR(t.angle, c.angle, 1e-9) << c.x << "," << c.y;
        EXPECT_DOUBLE_EQ(t.distance, c.distance) << c.x << "," << c.y;
    }

    // Ties keep the older enemy.
    g.enemies.clear();
    // 30 and 40 make 50, the same distance as the second enemy's 50 to the left, so only the order
    // in the list decides.
    add_test_enemy(g, 530, 340, 11);
    add_test_enemy(g, 450, 300, 12);
    EXPECT_EQ(game::get_next_target(g, 500, 300, 0).id, 11);
}

TEST(Tower, TurretPointsFollowTheBattleshipGroup) {
    GameFixture f;
    game::Game& g = f.g();
    // No turret is listed under 97 yet, and the answer is the zero point instead of an error.
    EXPECT_EQ(game::get_slot_position(g, 97).x, 0);
    auto group = f.pf().new_group(g.layers.midlayergroup);
    group->set_position(450, 300);
    auto turret = f.pf().new_image("images/turret5.png", group);
    // The turret's position is relative to its group: 450 + 13 = 463 and 300 - 57 = 243.
    turret->set_position(13, -57);
    g.towers[98].ttype = game::TowerType::focused_laser;
    g.towers[98].image = turret;
    const platform::Vec2 p = game::get_slot_position(g, 98);
    EXPECT_DOUBLE_EQ(p.x, 463);
    EXPECT_DOUBLE_EQ(p.y, 243);
    // The record on 98 stays in the map after its battleship is gone, so the position must not be
    // worked out from the removed picture. The answer falls back to 0.
    group->remove();
    EXPECT_EQ(game::get_slot_position(g, 98).x, 0);
    EXPECT_EQ(game::get_slot_position(g, 50).y, 0);
}

// A tower of every type on the eight slots, faded in, on a planet surface with the ship's marks.
void snapshot_full_ship(const GameOptions& options, const std::string& name) {
    // Returns void because ASSERT_TRUE leaves the function with a plain return; a failed build
    // therefore ends only this snapshot and not the calling test.
    GameFixture f(options);
    f.start();
    game::Game& g = f.g();
    game::set_background(g, "ice");
    game::set_ship_ground_marks(g, true);
    const char* types[] = {"cannon", "laser", "missile", "tesla", "spelltower", "cannon", "laser", "missile"};
    for (int slot = 1; slot <= 8; ++slot) {
        // Set to one price before each build, so that all eight can be paid for.
        g.ship.money = 100;
        ASSERT_TRUE(game::set_tower(g, slot, kind(types[slot - 1])));
        // Towers are built transparent and no frame runs here to fade them in, so the picture
        // would otherwise show empty slots.
        g.towers.at(slot).image->set_alpha(1);
    }
    g.ship.life = 2400;
    game::repair_ship(g, 0);
    // Each tower stands on its own slot, on the tower layer above the ship.
    for (int slot = 1; slot <= 8; ++slot) {
        const auto& image = g.towers.at(slot).image;
        const platform::Vec2 at = game::get_slot_position(g, slot);
        // Takes the picture's position through its parent into content coordinates, the space slot
        // positions are given in. A shifted tower layer would show up here even though the local x
        // and y were right.
        const platform::Vec2 drawn = image->parent()->local_to_content(image->x(), image->y());
        EXPECT_NEAR(drawn.x, at.x, 1e-9) << name << " " << slot;
        EXPECT_NEAR(drawn.y, at.y, 1e-9) << name << " " << slot;
        EXPECT_EQ(image->parent(), g.layers.towerlayergroup.get()) << name << " " << slot;
    }
    // Drawn as built: a running frame would already start the first level over this scene.
    EXPECT_TRUE(f.snapshot(name));
}

// Pixels of the picture drawn now that differ, by more than a faint shade, with the slot's marker
// shown and hidden, in the 120-unit box around the slot.
int marker_pixels(GameFixture& f, int slot) {
    game::Game& g = f.g();
    const auto& marker = g.ship.slot_markers[static_cast<std::size_t>(slot - 1)];
    // Draws the scene and then reads the pixels back. The snapshot must come first, because it is
    // what renders the changed visibility.
    const auto draw = [&] {
        EXPECT_TRUE(f.snapshot("slot_marker_probe"));
        return f.headless().backend().read_pixels();
    };
    // The marker is the only thing changed between the two pictures, so a differing pixel is one
    // where it can be seen. It is left visible before the early return as well.
    marker->set_visible(true);
    SDL_Surface* with = draw();
    marker->set_visible(false);
    SDL_Surface* without = draw();
    marker->set_visible(true);
    // -1 fails both callers, since one expects more than 200 and the other exactly 0.
    if (!with || !without) return -1;
    const platform::Vec2 at = game::get_slot_position(g, slot);
    int differ = 0;
    // The box is cut at the edges of the picture so that no read goes outside it. Slot coordinates
    // serve directly as pixel coordinates, which needs a picture with one pixel per unit.
    for (int y = std::max(0, int(at.y) - 60); y < std::min(with->h, int(at.y) + 60); ++y)
        for (int x = std::max(0, int(at.x) - 60); x < std::min(with->w, int(at.x) + 60); ++x) {
            // Rows are stepped by pitch, since a surface may pad them, and pixels by 4 bytes.
            const auto* a = static_cast<const Uint8*>(with->pixels) + y * with->pitch + 4 * x;
            const auto* b = static_cast<const Uint8*>(without->pixels) + y * without->pitch + 4 * x;
            int worst = 0;
            // Takes the largest difference among the first three bytes and leaves the fourth out.
            // Differences of 10, 25 and 3 give 25, which is over 24 and counts as one pixel.
            for (int c = 0; c < 3; ++c) worst = std::max(worst, std::abs(int(a[c]) - int(b[c])));
            differ += worst > 24;
        }
    // The surfaces belong to this function once read, and sixteen calls per layout would pile them
    // up if they were not freed.
    SDL_FreeSurface(with);
    SDL_FreeSurface(without);
    return differ;
}

// The red slot marker tells the player where a tower can go: it shows on a free slot and the tower
// built on the slot hides it whole, on both layouts, so no built tower looks like a free slot.
TEST(Tower, SlotMarkerShowsOnAFreeSlotAndNotAroundItsTower) {
    for (bool phone : {false, true}) {
        GameFixture f(phone ? phone_options() : GameOptions{});
        f.start();
        game::Game& g = f.g();
        const std::string what = phone ? "phone" : "tablet";
        // Must run before the first build, while the slots are still free. The box has 120 * 120 =
        // 14400 pixels, of which more than 200 have to change.
        for (int slot = 1; slot <= 8; ++slot)
            EXPECT_GT(marker_pixels(f, slot), 200) << what << " free " << slot;
        const char* types[] = {"cannon",     "laser",  "missile", "tesla",
                               "spelltower", "cannon", "laser",   "missile"};
        for (int slot = 1; slot <= 8; ++slot) {
            g.ship.money = 100;
            ASSERT_TRUE(game::set_tower(g, slot, kind(types[slot - 1])));
            // At the initial alpha of 0 a tower would cover nothing and the marker would still
            // show through.
            g.towers.at(slot).image->set_alpha(1);
        }
        // marker_pixels switches the marker on itself, so hiding it by its visible flag at build
        // time would not pass; the drawn scene has to leave no trace of it. The towers are all in
        // place by now, so neighbours are in the picture too.
        for (int slot = 1; slot <= 8; ++slot)
            EXPECT_EQ(marker_pixels(f, slot), 0) << what << " " << types[slot - 1] << " on " << slot;
    }
}

TEST(Tower, SnapshotShipWithATowerOnEverySlot) {
    // The pictures are for the eye, but each call also checks the place and the layer of all eight
    // towers on its layout.
    snapshot_full_ship(GameOptions{}, "ship_towers_tablet");
    snapshot_full_ship(phone_options(), "ship_towers_phone");
}

} // namespace
