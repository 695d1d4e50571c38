// Upgrade tables and their readers: every row against the design values, the panel's value order and
// labels, the build price and the total price of a tower, and the answers outside the tables.
#include "core/Tower_Data.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

// The tables below name kinds as level files do; every name in them is a kind.
TowerType kind(const char* name) {
    // A misspelt name fails the running test here without stopping it. The returned kind alone
    // cannot show the error, since focused_laser is also the right answer for its own name.
    const std::optional<TowerType> type = find_tower_type(name);
    EXPECT_TRUE(type) << name;
    // value() would throw on an empty optional and end the test with an exception; value_or lets
    // the remaining table rows still be checked.
    return type.value_or(TowerType::focused_laser);
}

// Goes from the kind to its row and from the kind to its name and back. The list of kinds is
// written out by hand, so a new enum value is covered only once it is added here.
TEST(TowerTypes, EveryKindHasOneRowAndItsNameComesBack) {
    for (TowerType type : {TowerType::cannon, TowerType::laser, TowerType::missile, TowerType::tesla,
                           TowerType::spelltower, TowerType::focused_laser}) {
        // The row's own type must match the one asked for, which catches a table whose rows are
        // out of step with the lookup.
        EXPECT_EQ(tower_kind(type).type, type) << tower_type_name(type);
        EXPECT_EQ(find_tower_type(tower_type_name(type)), type) << tower_type_name(type);
    }
    // The match is exact: a capital letter, an unknown word and a trailing space each give
    // nullopt, with no trimming or folding of case.
    for (const char* name : {"Cannon", "", "dragon", "cannon "})
        EXPECT_EQ(find_tower_type(name), std::nullopt) << name;
    int buildable = 0;
    // Each bool adds 0 or 1, so the sum is the number of buildable rows in the table. The kind
    // left out must be focused_laser, which the last check pins.
    for (const TowerKind& k : tower_kinds) buildable += k.buildable;
    EXPECT_EQ(buildable, 5);
    EXPECT_FALSE(tower_kind(TowerType::focused_laser).buildable);
}

// One table as designed: its column names left to right ("cost" opens each path) and its rows, step 0 to 5.
struct DesignTable {
    // Kept as text and turned into a TowerType through kind() at each use, so the failure messages
    // can print it directly.
    const char* ttype;
    // One name per cell of a row. A name may repeat within a table only as "cost", because the
    // other columns are looked up by name inside their path.
    std::vector<const char*> columns;
    // Costs and stats share one row as doubles. The outer index is the step, so the order of the
    // rows matters.
    std::vector<std::vector<double>> rows;
};

const std::vector<DesignTable>& design_tables() {
    // Built at the first call and kept for the rest of the run, so the returned reference stays
    // valid. Reading example: cannon step 3 costs 125 on path 1 for damage 155 and range 680, and
    // 125 on path 2 for cooldown 850.
    static const std::vector<DesignTable> tables{
        {"cannon",
         {"cost", "damage", "range", "cost", "cooldown", "cost", "shots", "dmg_multiply"},
         {{100, 70, 500, 100, 2000, 100, 1, 1},
          {25, 85, 550, 25, 1700, 25, 2, 0.6},
          {50, 110, 610, 50, 1300, 50, 3, 0.5},
          {125, 155, 680, 125, 850, 125, 4, 0.6},
          {300, 280, 770, 300, 450, 300, 6, 0.75},
          {1000, 750, 900, 1000, 170, 1000, 13, 1}}               },
        {"laser",
         {"cost", "pierce", "damage", "cost", "cooldown", "cost", "freezeduration", "pushback_range"},
         {{100, 0, 80, 100, 1300, 100, 0, 0},
          {25, 1, 50, 25, 1050, 25, 150, 0},
          {50, 1, 72, 50, 800, 50, 250, 0},
          {125, 2, 80, 125, 550, 125, 400, 20},
          {300, 5, 90, 300, 300, 300, 600, 35},
          {1000, 10, 180, 1000, 120, 1000, 1000, 75}}             },
        {"missile",
         {"cost", "damage", "splashradius", "splashdamage", "cost", "shots", "rotation_speed", "dmg_multiply",
          "cost", "homingness", "speed"},
         {{100, 110, 25, 30, 100, 1, 30, 1, 100, 0, 10},
          {25, 140, 35, 40, 25, 2, 40, 0.7, 25, 0.5, 10},
          {50, 200, 45, 55, 50, 3, 50, 0.6, 50, 1.1, 11},
          {125, 285, 55, 80, 125, 4, 60, 0.7, 125, 1.7, 12.5},
          {300, 520, 70, 150, 300, 5, 70, 0.9, 300, 3.2, 14},
          {1000, 1350, 100, 400, 1000, 6, 80, 2.2, 1000, 4.8, 16}}},
        {"tesla",
         {"cost", "chain_lightning", "dmg_multiply", "cost", "duration", "damage", "cost", "leech"},
         {{100, 0, 1, 100, 1000, 4.3, 100, 0},
          {25, 1, 0.8, 25, 1200, 5.5, 25, 0.1},
          {50, 2, 0.7, 50, 1500, 6.5, 50, 0.15},
          {125, 3, 0.8, 125, 2400, 8.7, 125, 0.25},
          {300, 4, 1.2, 300, 3500, 15, 300, 0.4},
          {1000, 5, 2.5, 1000, 5000, 35, 1000, 0.7}}              },
        {"spelltower",
         {"cost", "effectstrength", "cost", "duration", "cost", "cooldown"},
         {{100, 1.2, 100, 1.05, 100, 1.05},
          {50, 1.3, 15, 1.075, 15, 1.075},
          {75, 1.45, 25, 1.12, 25, 1.12},
          {175, 1.8, 60, 1.2, 60, 1.2},
          {450, 2.75, 150, 1.4, 150, 1.4},
          {1500, 5.4, 500, 2, 500, 2}}                            },
    };
    return tables;
}

// Reads a row from left to right while counting paths and stats. For the cannon, "cost" opens path
// 1, damage and range make its count 2, and the next "cost" first checks that count and then opens
// path 2.
TEST(TowerData, EveryRowMatchesTheDesign) {
    for (const DesignTable& t : design_tables()) {
        // The step loop indexes rows directly, so a short table has to stop the test here before
        // it is read past its end.
        ASSERT_EQ(t.rows.size(), 6u) << t.ttype;
        for (int step = 0; step <= upgrade_max_step; ++step) {
            const std::vector<double>& row = t.rows[step];
            // The column loop uses one index for both the names and the row, so their lengths must
            // agree first.
            ASSERT_EQ(row.size(), t.columns.size()) << t.ttype << " step " << step;
            int path = 0;
            std::size_t stats_in_path = 0;
            // Captures by reference, so each call sees the current path and count. It makes an
            // extra stat in the code fail too; the lookup by name further down would find only
            // missing ones.
            auto check_count = [&] {
                // The first "cost" column closes no path, so there is nothing to count yet.
                if (path == 0) return;
                EXPECT_EQ(get_upgrade_values(kind(t.ttype), path, step).size(), stats_in_path)
                    << t.ttype << " path " << path << " step " << step;
            };
            for (std::size_t c = 0; c < t.columns.size(); ++c) {
                const std::string column = t.columns[c];
                if (column == "cost") {
                    // Must run before the path number moves on and the counter is cleared, because
                    // the count belongs to the path that ends at this column.
                    check_count();
                    ++path;
                    stats_in_path = 0;
                    // The getter's answer is an optional, and an empty one never equals a number,
                    // so a missing cost fails here as well. The cast loses nothing, since the
                    // costs in the design are whole numbers.
                    EXPECT_EQ(get_upgrade_cost(kind(t.ttype), path, step), static_cast<int>(row[c]))
                        << t.ttype << " path " << path << " step " << step;
                    continue;
                }
                ++stats_in_path;
                // Held in a named local because found points into it and is read after the search
                // loop.
                const UpgradeValues values = get_upgrade_values(kind(t.ttype), path, step);
                const UpgradeStat* found = nullptr;
                // Searching by name leaves the order free in this test. The missile's path 2 needs
                // that: the design lists rotation_speed before dmg_multiply, and the getter
                // returns them the other way round.
                for (const UpgradeStat& s : values)
                    if (s.field == column) found = &s;
                // Fatal, because the next line dereferences the pointer.
                ASSERT_NE(found, nullptr) << t.ttype << " path " << path << " has no " << column;
                EXPECT_DOUBLE_EQ(found->value, row[c]) << t.ttype << " " << column << " step " << step;
            }
            // No "cost" column follows the last path, so its count is checked after the loop.
            check_count();
            // The number of "cost" columns in the design has to equal the number of paths the code
            // knows.
            EXPECT_EQ(path, upgrade_path_count) << t.ttype;
        }
    }
}

// Each stat carries two names. They agree except on the spelltower, where for example
// effectstrength goes into the record as spell_effectstrength.
TEST(TowerData, ValuesComeInThePanelOrderAndUnderTheRecordNames) {
    struct Case {
        const char* ttype;
        const char* path;
        std::vector<std::string> fields;
        std::vector<std::string> tower_fields;
    };
    const std::vector<Case> cases{
        {"cannon",     "ability1", {"damage", "range"},                         {"damage", "range"}                 },
        {"cannon",     "ability2", {"cooldown"},                                {"cooldown"}                        },
        {"cannon",     "ability3", {"shots", "dmg_multiply"},                   {"shots", "dmg_multiply"}           },
        {"laser",      "ability1", {"pierce", "damage"},                        {"pierce", "damage"}                },
        {"laser",      "ability2", {"cooldown"},                                {"cooldown"}                        },
        {"laser",      "ability3", {"freezeduration", "pushback_range"},        {"freezeduration", "pushback_range"}},
        {"missile",
         "ability1",               {"damage", "splashradius", "splashdamage"},
         {"damage", "splashradius", "splashdamage"}                                                                 },
        {"missile",
         "ability2",               {"shots", "dmg_multiply", "rotation_speed"},
         {"shots", "dmg_multiply", "rotation_speed"}                                                                },
        {"missile",    "ability3", {"homingness", "speed"},                     {"homingness", "speed"}             },
        {"tesla",      "ability1", {"chain_lightning", "dmg_multiply"},         {"chain_lightning", "dmg_multiply"} },
        {"tesla",      "ability2", {"duration", "damage"},                      {"duration", "damage"}              },
        {"tesla",      "ability3", {"leech"},                                   {"leech"}                           },
        {"spelltower", "ability1", {"effectstrength"},                          {"spell_effectstrength"}            },
        {"spelltower", "ability2", {"duration"},                                {"spell_duration"}                  },
        {"spelltower", "ability3", {"cooldown"},                                {"spell_cooldown"}                  },
    };
    for (const Case& c : cases) {
        // The names and their order must be the same at each step, so a reader may rely on a
        // position without looking at the step.
        for (int step = 0; step <= upgrade_max_step; ++step) {
            std::vector<std::string> fields, tower_fields;
            for (const UpgradeStat& s : get_upgrade_values(kind(c.ttype), c.path, step)) {
                fields.emplace_back(s.field);
                tower_fields.emplace_back(s.tower_field);
            }
            EXPECT_EQ(fields, c.fields) << c.ttype << " " << c.path << " step " << step;
            EXPECT_EQ(tower_fields, c.tower_fields) << c.ttype << " " << c.path << " step " << step;
        }
    }

    // Proves that the values are reordered along with the names. The design row for step 3 reads 4
    // shots, rotation 60, multiplier 0.7, and the getter has to give 4, 0.7, 60.
    const UpgradeValues missile = get_upgrade_values(game::TowerType::missile, "ability2", 3);
    ASSERT_EQ(missile.size(), 3u);
    EXPECT_DOUBLE_EQ(missile[0].value, 4);
    EXPECT_DOUBLE_EQ(missile[1].value, 0.7);
    EXPECT_DOUBLE_EQ(missile[2].value, 60);

    // Step 0 is a real row with the values of a tower without upgrades, not an empty answer.
    const UpgradeValues laser = get_upgrade_values(game::TowerType::laser, "ability2", 0);
    ASSERT_EQ(laser.size(), 1u);
    EXPECT_DOUBLE_EQ(laser[0].value, 1300);
}

// There can be fewer labels than values: the missile's ability1 has three values and two labels,
// its ability3 two values and one. Code that pairs them by index must stop at the label count. An
// unknown path has a count of 0, while focused_laser has a count of 1.
TEST(TowerData, PathLabels) {
    struct Case {
        const char* ttype;
        const char* path;
        std::vector<std::string> labels;
    };
    const std::vector<Case> cases{
        {"cannon",        "ability1", {"Damage", "Range"}          },
        {"cannon",        "ability2", {"Fires every (ms)"}         },
        {"cannon",        "ability3", {"Bullets", "Damage x"}      },
        {"laser",         "ability1", {"Pierce", "Damage"}         },
        {"laser",         "ability2", {"Fires every (ms)"}         },
        {"laser",         "ability3", {"Stun Duration", "Pushback"}},
        {"missile",       "ability1", {"Damage", "Radius"}         },
        {"missile",       "ability2", {"Missiles", "Damage x"}     },
        {"missile",       "ability3", {"Homingness"}               },
        {"tesla",         "ability1", {"Sparks", "Damage x"}       },
        {"tesla",         "ability2", {"Duration", "Damage/frame"} },
        {"tesla",         "ability3", {"Life Leech"}               },
        {"spelltower",    "ability1", {"Special Strength"}         },
        {"spelltower",    "ability2", {"Special Duration"}         },
        {"spelltower",    "ability3", {"Special Cooldown"}         },
        {"focused_laser", "ability1", {""}                         },
        {"cannon",        "ability4", {}                           },
        {"spelltower",    "",         {}                           },
    };
    for (const Case& c : cases) {
        const AbilityName name = get_ability_name(kind(c.ttype), c.path);
        // Only the first count entries belong to the answer, so the copy stops there instead of
        // taking the whole array.
        std::vector<std::string> labels(name.labels.begin(), name.labels.begin() + name.count);
        EXPECT_EQ(labels, c.labels) << c.ttype << " " << c.path;
    }
}

TEST(TowerData, BuildPriceAndTotalCost) {
    for (const char* ttype : {"cannon", "laser", "missile", "tesla", "spelltower"})
        EXPECT_EQ(get_tower_costs(kind(ttype)), 100) << ttype;
    // A kind that cannot be bought has no price at all. An answer of 0 would read as free.
    EXPECT_EQ(get_tower_costs(game::TowerType::focused_laser), std::nullopt);

    struct Case {
        const char* ttype;
        int a1, a2, a3;
        int total;
    };
    // The total is the build price of 100 once, plus the costs of steps 1 up to the reached step
    // on each path; the 100 in the step 0 rows is not added again. Cannon 2,0,5 gives 100 + (25 +
    // 50) + (25 + 50 + 125 + 300 + 1000) = 1675. A spelltower's second or third path adds 15 + 25
    // + 60 + 150 + 500 = 750, hence 850.
    const std::vector<Case> cases{
        {"cannon",     0, 0, 0, 100                 },
        {"cannon",     2, 0, 5, 100 + 75 + 1500     },
        {"laser",      2, 0, 5, 1675                },
        {"missile",    0, 5, 2, 1675                },
        {"tesla",      5, 2, 0, 1675                },
        {"cannon",     5, 5, 5, 100 + 3 * 1500      },
        {"tesla",      1, 3, 4, 100 + 25 + 200 + 500},
        {"spelltower", 0, 5, 0, 850                 },
        {"spelltower", 0, 0, 5, 850                 },
        {"spelltower", 5, 0, 0, 100 + 2250          },
        {"spelltower", 1, 1, 1, 180                 },
        {"spelltower", 5, 5, 5, 3850                },
    };
    for (const Case& c : cases)
        EXPECT_EQ(get_total_tower_cost(kind(c.ttype), c.a1, c.a2, c.a3), c.total)
            << c.ttype << " (" << c.a1 << "," << c.a2 << "," << c.a3 << ")";

    // The spelltower is the kind whose paths differ in price, so it shows that the path name picks
    // the right cost column.
    EXPECT_EQ(get_upgrade_cost(game::TowerType::spelltower, "ability3", 5), 500);
    EXPECT_EQ(get_upgrade_cost(game::TowerType::spelltower, "ability1", 5), 1500);
}

// Values answer with an empty list and costs with nullopt, so a caller can tell a missing row from
// a row that costs 0.
TEST(TowerData, OutsideTheTablesAnswersNothing) {
    struct Case {
        const char* ttype;
        const char* path;
        int step;
    };
    // The steps lie just past both ends of 0 to 5 and the path numbers just past both ends of 1 to
    // 3. The last row has a valid path and step, but its kind has no upgrade table.
    const std::vector<Case> cases{
        {"cannon",        "ability1", 6 },
        {"cannon",        "ability1", -1},
        {"missile",       "ability4", 0 },
        {"tesla",         "ability0", 1 },
        {"laser",         "",         1 },
        {"focused_laser", "ability1", 0 },
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(get_upgrade_values(kind(c.ttype), c.path, c.step).empty()) << c.ttype << c.path << c.step;
        EXPECT_EQ(get_upgrade_cost(kind(c.ttype), c.path, c.step), std::nullopt)
            << c.ttype << c.path << c.step;
    }
    // The overload that takes a path number has to refuse the neighbours of 1 and 3 in the same
    // way as the one that takes a name.
    EXPECT_TRUE(get_upgrade_values(game::TowerType::cannon, 0, 1).empty());
    EXPECT_TRUE(get_upgrade_values(game::TowerType::cannon, 4, 1).empty());

    // One step out of range voids the whole total; the other paths do not give a partial sum. For
    // focused_laser even 0, 0, 0 has no total, because there is no build price to start from.
    EXPECT_EQ(get_total_tower_cost(game::TowerType::cannon, 6, 0, 0), std::nullopt);
    EXPECT_EQ(get_total_tower_cost(game::TowerType::laser, 0, -1, 0), std::nullopt);
    EXPECT_EQ(get_total_tower_cost(game::TowerType::spelltower, 0, 0, 99), std::nullopt);
    EXPECT_EQ(get_total_tower_cost(game::TowerType::focused_laser, 0, 0, 0), std::nullopt);
}

} // namespace
} // namespace game
