// Checks the campaign table against the design's stated numbers: every level's totals, the waves
// that carry story, objectives and callbacks, the flag sets, and the campaign-wide counts.
#include "campaign/Campaign_table.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace game {
namespace {

// Pins the campaign table down with independently written expectations, so that an accidental edit
// of a wave shows up as a failing test. LEVEL_TOTALS checks sums per level, FIXED_WAVES checks
// selected waves field by field, LEVEL_FLAGS checks two booleans for every wave, and the name sets
// check spelling. The tests reach a level through level_row and only read the table, so they can
// run in any order. A deliberate change to one wave usually has to be repeated in several of these
// tables, since the last totals cover the whole campaign.
struct Level_totals {
    // Level number counted from 1, as level_row expects. It is also the number printed in the
    // trace of a failing check.
    int level;
    // Compared as exact text with the level's header, so capitals and punctuation count. Songs and
    // backgrounds recur between levels; names do not.
    std::string name, song, background;
    // waves counts the rows of the level, including those that bring no enemy, while enemies is
    // the sum of their counts. Level 1 has 51 waves but just 101 enemies, because many of its rows
    // have a count of 0.
    int enemy_level, waves, enemies;
    // Holds the types that bring at least one enemy in the level; a type with a total of 0 must be
    // left out. The values add up to enemies: for level 1, 59 + 15 + 12 + 10 + 5 = 101.
    std::map<std::string, int> enemies_per_type;
    // Sum of the delay fields in milliseconds over all rows, those without enemies included. It is
    // a plain checksum of the table: conditions that hold a wave back play no part in it. Level 1
    // comes to 297750, a little under five minutes.
    long long delay_sum;
    // Lowest and highest absolute wave level in the level, both inclusive. Waves without enemies
    // take part too, and the value may be negative, as the -2 of level 1 shows.
    int min_level, max_level;
};

// States both flags for every wave of a level. A wave that is not listed is expected to have the
// flag off, so turning a flag on without editing this row fails as surely as turning one off.
struct Level_flags {
    // Wave numbers in the row apply within this level and start again at 1 in the next.
    int level;
    // An empty string means that no wave has the flag, as for both flags of level 5. Each string
    // goes through parse_ranges, so the numbers have to be positive and a range has to run
    // upwards.
    std::string center, sync_speed; // wave numbers as ranges, "1-4, 6"
};

// One wave in full. Every wave with a storyline, condition or callback needs such a row, and so
// does every wave without enemies, because another test requires the rest to be plain. Ordinary
// waves may be listed as well, such as wave 4 of level 15.
struct Fixed_wave {
    // level and wave both count from 1, whereas the vectors they lead to count from 0. no is the
    // number of enemies, and 0 is a legal value for a wave that exists for its delay or its hooks.
    int level, wave, no;
    // Filled in even where no is 0, since the table row still names a type and the comparison
    // includes it.
    std::string etype;
    // The absolute level stored in the table, not an offset from the level's enemy level. Wave 31
    // of level 1 has 29 here, which is 26 above that level's enemy level of 3.
    int wave_level;
    // Expected even for waves without enemies, where it still has to match the text in the table.
    std::string formation;
    // Milliseconds, with 0 allowed. The longest entry in the list is 300000, five minutes, at wave
    // 47 of level 9.
    int delay;
    // An empty string means none. The three are independent: wave 8 of level 1 has a storyline and
    // a condition, wave 11 of level 2 a condition and a callback, and wave 21 of level 3 a
    // storyline and a callback.
    std::string storyline, condition, callback;
    // These repeat what LEVEL_FLAGS says about the same wave, so changing a flag of a fixed wave
    // means editing both tables.
    bool sync_speed, center;
};

// level, name, song, background, enemy level, waves, enemies, enemies per type, sum of delays (ms), wave
// levels
const std::vector<Level_totals> LEVEL_TOTALS = {
    {1,
     "Getting started",       "Sphere",
     "starfield1",                                           3,
     51,                                                             101,
     {{"scout", 59}, {"evade_plane", 15}, {"tutorial_mine", 12}, {"mine", 10}, {"specialball_scout", 5}},
     297750,                                                                                                      -2,
     29                                                                                                                  },
    {2,
     "Too many nice guys",    "Synergy",
     "starfield1",                                           11,
     36,                                                             200,
     {{"scout", 154}, {"evade_plane", 23}, {"mine", 22}, {"robot_plane", 1}},
     380500,                                                                                                      3,
     20                                                                                                                  },
    {3,
     "It's a shortcut!",      "EpicTitle",
     "starfield1",                                           12,
     58,                                                             322,
     {{"mine", 213}, {"scout", 101}, {"evade_plane", 5}, {"stealth_plane", 2}, {"super_plane", 1}},
     359800,                                                                                                      10,
     184                                                                                                                 },
    {4,
     "Starhold",              "FinalMission",
     "ice",                                                  3,
     28,                                                             97,
     {{"scout", 41},
      {"stealth_plane", 20},
      {"mine", 16},
      {"evade_plane", 15},
      {"bomber", 4},
      {"large_scout", 1}},
     275500,                                                                                                      4,
     33                                                                                                                  },
    {5,
     "Global Warming",        "Hidden",
     "ice",                                                  13,
     32,                                                             142,
     {{"scout", 74}, {"evade_plane", 30}, {"stealth_plane", 21}, {"bomber", 14}, {"super_plane", 3}},
     361000,                                                                                                      13,
     17                                                                                                                  },
    {6,
     "Diplomacy",             "AtomBomb",
     "step1",                                                14,
     47,                                                             206,
     {{"scout", 132},
      {"evade_plane", 27},
      {"stealth_plane", 21},
      {"specialball_scout", 14},
      {"super_plane", 5},
      {"shield", 3},
      {"bomber", 2},
      {"large_scout", 2}},
     473000,                                                                                                      14,
     39                                                                                                                  },
    {7,
     "Spare Parts",           "UltimateForce",
     "step2",                                                10,
     46,                                                             195,
     {{"mine", 64},
      {"tank", 40},
      {"evade_plane", 28},
      {"scout", 25},
      {"bomber", 24},
      {"shield", 8},
      {"artillery", 6}},
     484200,                                                                                                      5,
     23                                                                                                                  },
    {8,
     "It's huge",             "Armageddon",
     "step3",                                                18,
     32,                                                             133,
     {{"scout", 49},
      {"tank", 28},
      {"artillery", 17},
      {"stealth_plane", 14},
      {"evade_plane", 13},
      {"bomber", 6},
      {"large_tank", 4},
      {"shield", 1},
      {"large_bomber", 1}},
     456000,                                                                                                      12,
     48                                                                                                                  },
    {9,
     "La Resistance",         "Didgeridoo",
     "step4",                                                12,
     52,                                                             217,
     {{"mine", 74},
      {"stealth_plane", 41},
      {"scout", 19},
      {"evade_plane", 18},
      {"shield", 15},
      {"artillery", 12},
      {"super_plane", 12},
      {"tank", 9},
      {"bomber", 8},
      {"large_tank", 3},
      {"large_artillery", 3},
      {"angrymob", 3}},
     864800,                                                                                                      8,
     42                                                                                                                  },
    {10,
     "Blitzkrieg",            "FinalMission",
     "step5",                                                22,
     27,                                                             91,
     {{"tank", 59},
      {"bomber", 8},
      {"scout", 8},
      {"artillery", 6},
      {"shield", 5},
      {"large_tank", 3},
      {"large_scout", 2}},
     329000,                                                                                                      22,
     62                                                                                                                  },
    {11,
     "Bunker Busters",        "AtomBomb",
     "step6",                                                27,
     29,                                                             105,
     {{"bomber", 77}, {"evade_plane", 17}, {"large_bomber", 7}, {"artillery", 3}, {"mine", 1}},
     234500,                                                                                                      27,
     52                                                                                                                  },
    {12,
     "Shadows",               "UltimateForce",
     "step6",                                                18,
     43,                                                             165,
     {{"tank", 60},
      {"scout", 56},
      {"artillery", 18},
      {"stealth_gen", 10},
      {"bomber", 9},
      {"angrymob", 6},
      {"shield", 6}},
     413000,                                                                                                      18,
     37                                                                                                                  },
    {13,
     "Revolution",            "Hidden",
     "step6",                                                24,
     50,                                                             222,
     {{"tank", 69},
      {"scout", 42},
      {"evade_plane", 26},
      {"stealth_plane", 20},
      {"bomber", 15},
      {"artillery", 13},
      {"super_plane", 13},
      {"shield", 8},
      {"angrymob", 8},
      {"stealth_gen", 7},
      {"robot_plane", 1}},
     509000,                                                                                                      19,
     34                                                                                                                  },
    {14,
     "Avalanche",             "EpicTitle",
     "step4",                                                19,
     148,                                                            365,
     {{"super_plane", 96},
      {"tank", 81},
      {"bomber", 55},
      {"shield", 35},
      {"stealth_gen", 32},
      {"evade_plane", 24},
      {"scout", 24},
      {"artillery", 17},
      {"robot_plane", 1}},
     403000,                                                                                                      19,
     49                                                                                                                  },
    {15,
     "Crunch",                "Didgeridoo",
     "step3",                                                27,
     58,                                                             276,
     {{"mine", 74},
      {"shield", 44},
      {"evade_plane", 44},
      {"bomber", 39},
      {"tank", 32},
      {"artillery", 27},
      {"angrymob", 15},
      {"large_tank", 1}},
     864400,                                                                                                      14,
     77                                                                                                                  },
    {16,
     "Leviathan",             "UltimateForce",
     "step3",                                                39,
     55,                                                             211,
     {{"specialball_scout", 40},
      {"evade_plane", 34},
      {"mine", 28},
      {"bomber", 24},
      {"tank", 17},
      {"scout", 16},
      {"shield", 14},
      {"stealth_gen", 13},
      {"super_plane", 8},
      {"large_tank", 6},
      {"stealth_plane", 5},
      {"artillery", 2},
      {"large_artillery", 2},
      {"final_enemy", 1},
      {"robot_plane", 1}},
     759000,                                                                                                      24,
     101                                                                                                                 },
    {17,
     "Hope, served ice-cold", "FinalMission",
     "step2",                                                37,
     80,                                                             310,
     {{"mine", 101},
      {"scout", 92},
      {"specialball_scout", 39},
      {"stealth_plane", 18},
      {"shield", 17},
      {"bomber", 14},
      {"tank", 7},
      {"large_artillery", 4},
      {"evade_plane", 3},
      {"artillery", 3},
      {"angrymob", 3},
      {"super_plane", 3},
      {"stealth_gen", 2},
      {"large_bomber", 2},
      {"large_tank", 2}},
     461000,                                                                                                      34,
     62                                                                                                                  },
    {18,
     "Home Stretch",          "Hidden",
     "step1",                                                33,
     55,                                                             271,
     {{"mine", 80},
      {"specialball_scout", 55},
      {"evade_plane", 29},
      {"stealth_plane", 21},
      {"large_scout", 20},
      {"scout", 17},
      {"tank", 12},
      {"large_bomber", 7},
      {"stealth_gen", 7},
      {"shield", 7},
      {"large_artillery", 6},
      {"large_tank", 5},
      {"artillery", 5}},
     498400,                                                                                                      33,
     53                                                                                                                  },
    {19,
     "The monster returneth", "Synergy",
     "ice",                                                  40,
     40,                                                             204,
     {{"specialball_scout", 107},
      {"bomber", 23},
      {"mine", 16},
      {"angrymob", 14},
      {"shield", 10},
      {"stealth_gen", 10},
      {"super_plane", 6},
      {"tank", 5},
      {"large_scout", 5},
      {"large_artillery", 2},
      {"large_bomber", 2},
      {"large_tank", 2},
      {"final_enemy", 1},
      {"evade_plane", 1}},
     635000,                                                                                                      32,
     85                                                                                                                  },
    {20,
     "Blockade",              "EpicTitle",
     "starfield1",                                           46,
     85,                                                             339,
     {{"mine", 122},
      {"scout", 51},
      {"evade_plane", 39},
      {"specialball_scout", 38},
      {"large_scout", 21},
      {"bomber", 19},
      {"super_plane", 19},
      {"stealth_plane", 16},
      {"large_bomber", 14}},
     713000,                                                                                                      42,
     71                                                                                                                  },
    {21, "Free at last?",     "EpicTitle",     "starfield1", 20, 52, 241, {{"mine", 241}},                102000, 22, 200},
};

// level, waves with center, waves with sync_speed
const std::vector<Level_flags> LEVEL_FLAGS = {
    {1,  "1-4, 6-18, 20-31, 33, 35-36, 44-46, 49, 51", "2-18, 20-25, 36, 44-46"                                             },
    {2,  "4-10, 12-13, 15-18, 20-22, 24-27, 29-36",    "5-7, 9-10, 13, 16-17, 21-22, 25-27, 29-32, 34-36"                   },
    {3,  "1, 4, 7-20, 24-26, 28-31",                   "2-3, 8-9, 16-17, 19-20, 25-26, 28-31"                               },
    {4,  "14-28",                                      "15-16"                                                              },
    {5,  "",                                           ""                                                                   },
    {6,  "14-24, 32-39, 41-47",                        "2-13, 15, 20-22, 24-31, 35, 38-40, 42, 44-47"                       },
    {7,  "1, 3-13, 25, 27-34, 36, 40, 45",             "1, 3, 5-16, 18-23, 25-34, 36-41, 43, 45-46"                         },
    {8,  "1-32",                                       "4, 6, 8-9, 11-12, 14-15, 17, 19, 22-24, 26-27, 29-31"               },
    {9,  "7, 9-36",                                    "27-28, 31-32, 34-36, 48"                                            },
    {10, "1-27",                                       "2, 4, 8, 10-12, 14, 16, 20-21, 24-26"                               },
    {11, "1-27",                                       "3, 5, 7-8, 10, 14, 16, 18, 20, 22, 24, 26, 28-29"                   },
    {12, "1-26, 31-33, 38-42",                         "2, 4, 6, 8-10, 12-13, 15-16, 18-20, 22, 24-26, 32-33, 40, 42"       },
    {13, "1-19, 23-50",                                "2, 4-5, 7-9, 11-12, 14-16, 18-19, 24-26, 28-30, 33-34, 36-39, 47-50"},
    {14, "",                                           ""                                                                   },
    {15, "19-29, 54",                                  ""                                                                   },
    {16, "9, 14, 18-19, 22, 33-37, 40-48, 50, 52-53",  "19, 37, 41-42, 45, 47-48"                                           },
    {17, "29",                                         ""                                                                   },
    {18, "4, 7, 23-39",                                "8"                                                                  },
    {19, "4, 7, 12, 14",                               ""                                                                   },
    {20, "2-16, 18-37, 39-85",                         "5-11, 22-25, 28, 41, 43-45, 47-50, 58-66, 68-78, 80-85"             },
    {21, "",                                           ""                                                                   },
};

// level, wave, count, type, wave level, formation, delay (ms), storyline, condition, callback, sync, center
const std::vector<Fixed_wave> FIXED_WAVES = {
    {1,  1,   3,  "scout",             4,   "delta",        0,      "tutorial_welcome",         "",                      "set_tutorial_towers",           false, true },
    {1,  2,   0,  "scout",             4,   "delta",        3650,   "",                         "",                      "",                              true,  true },
    {1,  3,   1,  "scout",             4,   "wall",         5000,   "",                         "",                      "show_info_basic",               true,  true },
    {1,  5,   3,  "scout",             4,   "delta",        9000,   "",                         "",                      "show_info_scout",               true,  false},
    {1,  6,   2,  "scout",             4,   "wall",         8500,   "",                         "",                      "move_life_money_inside_screen", true,  true },
    {1,  8,   1,  "scout",             4,   "claw",         1000,   "tutorial_build",           "kill_all",              "",                              true,  true },
    {1,  9,   0,  "scout",             5,   "chaos",        550,    "",                         "",                      "show_info_towers_1",            true,  true },
    {1,  10,  0,  "scout",             5,   "chaos",        300,    "",                         "",                      "show_info_towers_1a",           true,  true },
    {1,  11,  0,  "scout",             5,   "chaos",        300,    "",                         "",                      "",                              true,  true },
    {1,  12,  0,  "scout",             4,   "wall",         550,    "",                         "",                      "show_info_towers_2",            true,  true },
    {1,  13,  0,  "scout",             5,   "chaos",        300,    "",                         "",                      "show_info_towers_2a",           true,  true },
    {1,  14,  0,  "scout",             5,   "chaos",        300,    "",                         "",                      "",                              true,  true },
    {1,  15,  0,  "scout",             5,   "chaos",        500,    "",                         "",                      "empty_slots_blink_on",          true,  true },
    {1,  16,  0,  "scout",             4,   "wall",         500,    "",                         "build_tower",           "",                              true,  true },
    {1,  19,  2,  "scout",             5,   "slight_chaos", 15000,  "tutorial_upgrade",         "",                      "one_tower_slot_blink_on",       false,
     false                                                                                                                                                            },
    {1,  20,  3,  "evade_plane",       5,   "claw",         3000,   "",                         "upgrade_tower",         "",                              true,  true },
    {1,  22,  2,  "evade_plane",       6,   "wall",         15000,  "",                         "",                      "show_info_plane",               true,  true },
    {1,  24,  3,  "evade_plane",       6,   "delta",        32000,  "",                         "kill_all",              "",                              true,  true },
    {1,  25,  5,  "specialball_scout", 4,   "chaos",        15000,  "",                         "",                      "show_info_specialballs",        true,  true },
    {1,  26,  1,  "mine",              4,   "wall",         19000,  "tutorial_mines",           "",                      "",                              false, true },
    {1,  31,  0,  "tutorial_mine",     29,  "wall",         15000,  "",                         "",                      "spell_menu_move_inside_screen", false, true },
    {1,  32,  1,  "scout",             7,   "diagonal",     3000,   "tutorial_life",            "",                      "",                              false, false},
    {1,  33,  0,  "tutorial_mine",     29,  "wall",         3000,   "",                         "",                      "repair_blink_on",               false, true },
    {1,  34,  1,  "scout",             7,   "diagonal",     1000,   "",                         "",                      "show_info_buy_repair",          false, false},
    {1,  35,  4,  "scout",             7,   "chaos",        1000,   "",                         "activate_repair_spell", "",                              false, true },
    {1,  38,  1,  "mine",              5,   "wall",         2000,   "",                         "",                      "show_info_mine",                false, false},
    {1,  40,  3,  "scout",             8,   "diagonal",     15000,  "tutorial_spelltower",      "",                      "empty_slots_blink_on",          false,
     false                                                                                                                                                            },
    {1,  41,  0,  "mine",              3,   "wall",         1000,   "",                         "",                      "show_info_tech_tower",          false, false},
    {1,  42,  0,  "mine",              3,   "wall",         1000,   "",                         "build_spell_tower",     "",                              false, false},
    {1,  43,  0,  "mine",              3,   "wall",         1000,   "",                         "",                      "spelltower_blink_on",           false, false},
    {1,  44,  5,  "scout",             8,   "chaos",        15000,  "",                         "upgrade_spell_tower",   "",                              true,  true },
    {1,  45,  1,  "evade_plane",       8,   "chaos",        5000,   "",                         "",                      "move_enemy_bar_inside_screen",  true,  true },
    {1,  46,  3,  "evade_plane",       8,   "chaos",        10000,  "",                         "",                      "show_info_enemiesleft",         true,  true },
    {1,  48,  2,  "mine",              8,   "diagonal",     15000,  "tutorial_end",             "",                      "",                              false, false},
    {2,  1,   1,  "robot_plane",       3,   "line",         0,      "mission1_damaged",         "",                      "",                              false, false},
    {2,  2,   0,  "scout",             11,  "line",         5000,   "mission1_robot",           "",                      "robot_attackable",              false, false},
    {2,  3,   0,  "scout",             11,  "wall",         5000,   "mission1_robot_killed",    "kill_all",              "",                              false, false},
    {2,  11,  3,  "evade_plane",       11,  "delta",        25000,  "",                         "kill_all",              "show_info_reminder",            false, false},
    {2,  12,  7,  "scout",             11,  "claw",         25000,  "",                         "kill_all",              "",                              false, true },
    {2,  15,  7,  "scout",             11,  "wall",         25000,  "",                         "kill_all",              "",                              false, true },
    {2,  20,  7,  "scout",             13,  "wall",         25000,  "",                         "kill_all",              "",                              false, true },
    {2,  24,  7,  "scout",             13,  "delta",        25000,  "",                         "kill_all",              "",                              false, true },
    {2,  33,  7,  "scout",             19,  "claw",         25000,  "",                         "kill_all",              "",                              false, true },
    {3,  14,  5,  "mine",              14,  "slight_chaos", 25000,  "",                         "kill_all",              "",                              false, true },
    {3,  21,  4,  "mine",              13,  "diagonal",     25000,  "mission1_wise_decision",   "",                      "story_planet",                  false, false},
    {3,  22,  2,  "mine",              13,  "diagonal",     15000,  "mission1_crash",           "",                      "set_tutorial_battleship",       false, false},
    {3,  23,  3,  "mine",              13,  "claw",         1000,   "",                         "buy_battleship",        "set_absturz",                   false, false},
    {3,  55,  5,  "mine",              153, "claw",         1800,   "",                         "",                      "",                              false, false},
    {3,  56,  5,  "mine",              163, "claw",         1800,   "",                         "",                      "",                              false, false},
    {3,  57,  5,  "mine",              173, "claw",         1800,   "",                         "",                      "",                              false, false},
    {3,  58,  25, "mine",              184, "chaos",        1800,   "",                         "",                      "",                              false, false},
    {4,  1,   1,  "evade_plane",       4,   "line",         0,      "",                         "",                      "story_remove_planet",           false, false},
    {4,  2,   2,  "scout",             4,   "chaos",        4500,   "mission2",                 "",                      "",                              false, false},
    {4,  10,  3,  "scout",             6,   "line",         5000,   "",                         "",                      "show_info_bomber",              false, false},
    {5,  1,   7,  "scout",             14,  "diagonal",     0,      "mission3",                 "",                      "",                              false, false},
    {5,  2,   5,  "scout",             14,  "delta",        15000,  "mission3_robot",           "",                      "",                              false, false},
    {5,  15,  3,  "bomber",            17,  "wall",         25000,  "",                         "kill_all",              "",                              false, false},
    {5,  24,  5,  "bomber",            13,  "wall",         5000,   "",                         "kill_all",              "",                              false, false},
    {5,  31,  3,  "bomber",            16,  "delta",        25000,  "",                         "kill_all",              "",                              false, false},
    {6,  1,   1,  "scout",             18,  "line",         0,      "mission4",                 "",                      "",                              false, false},
    {6,  40,  3,  "scout",             17,  "delta",        5000,   "",                         "",                      "show_info_shield",              true,  false},
    {7,  1,   2,  "scout",             11,  "wall",         0,      "mission5",                 "",                      "",                              true,  true },
    {7,  2,   0,  "scout",             15,  "delta",        0,      "",                         "",                      "",                              false, false},
    {7,  5,   2,  "tank",              10,  "wall",         7000,   "",                         "",                      "show_info_tank",                true,  true },
    {7,  8,   3,  "tank",              12,  "wall",         25000,  "",                         "kill_all",              "",                              true,  true },
    {7,  31,  2,  "bomber",            12,  "slight_chaos", 25000,  "",                         "",                      "show_info_artillery",           true,  true },
    {8,  1,   7,  "scout",             23,  "delta",        3000,   "mission6",                 "",                      "",                              false, true },
    {8,  10,  3,  "tank",              15,  "wall",         55000,  "",                         "kill_all",              "",                              false, true },
    {8,  16,  7,  "stealth_plane",     21,  "delta",        25000,  "",                         "kill_all",              "",                              false, true },
    {9,  1,   1,  "tank",              14,  "wall",         0,      "",                         "",                      "rate_the_game",                 false, false},
    {9,  2,   2,  "tank",              14,  "wall",         400,    "mission7",                 "",                      "",                              false, false},
    {9,  9,   6,  "mine",              12,  "diagonal",     60000,  "",                         "kill_all",              "",                              false, true },
    {9,  20,  9,  "evade_plane",       17,  "s",            25000,  "",                         "kill_all",              "",                              false, true },
    {9,  36,  0,  "shield",            12,  "wall",         120000, "",                         "",                      "",                              true,  true },
    {9,  42,  3,  "angrymob",          8,   "wall",         0,      "",                         "",                      "make_strong_mob",               false, false},
    {9,  43,  0,  "scout",             13,  "delta",        4000,   "first_mob_encounter",      "",                      "make_all_villain",              false, false},
    {9,  44,  0,  "scout",             13,  "delta",        0,      "",                         "",                      "set_mob_splitting_objective",   false, false},
    {9,  45,  0,  "scout",             13,  "delta",        10000,  "",                         "",                      "show_info_mob",                 false, false},
    {9,  46,  0,  "scout",             13,  "delta",        10000,  "",                         "",                      "",                              false, false},
    {9,  47,  6,  "tank",              22,  "s",            300000, "",                         "",                      "",                              false, false},
    {10, 1,   7,  "tank",              22,  "delta",        0,      "mission8",                 "",                      "",                              false, true },
    {10, 5,   4,  "tank",              22,  "wall",         25000,  "",                         "kill_all",              "",                              false, true },
    {10, 17,  4,  "tank",              22,  "wall",         25000,  "",                         "kill_all",              "",                              false, true },
    {10, 19,  7,  "scout",             22,  "wall",         25000,  "",                         "kill_all",              "",                              false, true },
    {11, 1,   2,  "bomber",            27,  "wall",         0,      "mission9",                 "",                      "",                              false, true },
    {11, 13,  9,  "bomber",            32,  "s",            25000,  "",                         "kill_all",              "",                              false, true },
    {11, 17,  2,  "evade_plane",       27,  "wall",         25000,  "",                         "kill_all",              "",                              false, true },
    {12, 1,   6,  "scout",             28,  "delta",        0,      "mission10",                "",                      "set_level_money_less",          false, true },
    {12, 5,   7,  "tank",              18,  "delta",        25000,  "",                         "kill_all",              "",                              false, true },
    {12, 7,   7,  "tank",              18,  "delta",        25000,  "",                         "kill_all",              "",                              false, true },
    {12, 9,   2,  "bomber",            18,  "wall",         0,      "",                         "",                      "show_info_stealth",             true,  true },
    {12, 17,  5,  "tank",              18,  "delta",        25000,  "",                         "kill_all",              "",                              false, true },
    {12, 21,  1,  "angrymob",          18,  "claw",         25000,  "",                         "kill_all",              "",                              false, true },
    {12, 31,  5,  "angrymob",          18,  "claw",         40000,  "",                         "kill_all",              "",                              false, true },
    {12, 38,  5,  "tank",              33,  "wall",         40000,  "",                         "kill_all",              "",                              false, true },
    {12, 42,  4,  "artillery",         33,  "wall",         1000,   "mission10_allhope",        "",                      "",                              true,  true },
    {12, 43,  3,  "scout",             18,  "wall",         4000,   "",                         "",                      "nuke",                          false, false},
    {13, 1,   4,  "tank",              24,  "delta",        0,      "mission11",                "",                      "set_level_money_less",          false, true },
    {13, 6,   7,  "tank",              22,  "delta",        25000,  "",                         "kill_all",              "",                              false, true },
    {13, 10,  5,  "tank",              24,  "delta",        25000,  "",                         "kill_all",              "",                              false, true },
    {13, 20,  1,  "robot_plane",       27,  "line",         0,      "mission11_freezing",       "",                      "",                              false, false},
    {13, 21,  0,  "scout",             24,  "line",         5000,   "",                         "",                      "make_icier_background",         false, false},
    {13, 22,  0,  "scout",             24,  "line",         5000,   "mission11_attack",         "",                      "robot_attackable",              false, false},
    {13, 23,  6,  "tank",              22,  "delta",        25000,  "",                         "kill_all",              "",                              false, true },
    {13, 32,  7,  "tank",              24,  "delta",        25000,  "",                         "kill_all",              "",                              false, true },
    {13, 39,  7,  "super_plane",       24,  "claw",         2000,   "",                         "kill_all",              "",                              true,  true },
    {13, 46,  4,  "angrymob",          24,  "wall",         25000,  "",                         "kill_all",              "",                              false, true },
    {14, 1,   3,  "evade_plane",       29,  "wall",         0,      "mission12",                "",                      "set_level_money_half",          false, false},
    {14, 25,  3,  "scout",             29,  "wall",         0,      "",                         "kill_all",              "",                              false, false},
    {14, 49,  3,  "super_plane",       29,  "wall",         0,      "mission12_b",              "kill_all",              "",                              false, false},
    {14, 73,  4,  "super_plane",       29,  "wall",         0,      "",                         "kill_all",              "",                              false, false},
    {14, 97,  5,  "super_plane",       29,  "wall",         0,      "mission12_c",              "kill_all",              "",                              false, false},
    {14, 121, 1,  "robot_plane",       22,  "line",         0,      "mission12_offer",          "kill_all",              "",                              false, false},
    {14, 122, 0,  "scout",             19,  "line",         5000,   "",                         "",                      "robot_attackable",              false, false},
    {14, 123, 3,  "tank",              29,  "wall",         0,      "mission12_postoffer",      "kill_all",              "",                              false, false},
    {14, 147, 1,  "tank",              49,  "wall",         0,      "",                         "kill_all",              "",                              false, false},
    {15, 1,   3,  "tank",              37,  "wall",         0,      "mission13",                "",                      "set_level_money_less",          false, false},
    {15, 4,   4,  "tank",              37,  "wall",         70000,  "",                         "",                      "",                              false, false},
    {15, 7,   5,  "tank",              37,  "wall",         45000,  "",                         "kill_all",              "",                              false, false},
    {15, 10,  6,  "tank",              37,  "wall",         70000,  "",                         "",                      "",                              false, false},
    {15, 13,  7,  "tank",              37,  "wall",         45000,  "",                         "kill_all",              "",                              false, false},
    {15, 16,  7,  "tank",              37,  "wall",         70000,  "",                         "",                      "",                              false, false},
    {15, 19,  6,  "mine",              27,  "diagonal",     60000,  "",                         "kill_all",              "",                              false, true },
    {15, 30,  3,  "evade_plane",       37,  "wall",         0,      "",                         "kill_all",              "",                              false, false},
    {15, 36,  5,  "evade_plane",       37,  "wall",         25000,  "",                         "kill_all",              "",                              false, false},
    {15, 42,  7,  "evade_plane",       37,  "wall",         25000,  "",                         "kill_all",              "",                              false, false},
    {15, 48,  6,  "evade_plane",       57,  "wall",         25000,  "",                         "kill_all",              "",                              false, false},
    {15, 51,  6,  "evade_plane",       57,  "wall",         25000,  "",                         "kill_all",              "",                              false, false},
    {15, 54,  1,  "large_tank",        77,  "wall",         45000,  "",                         "kill_all",              "",                              false, true },
    {16, 1,   1,  "stealth_gen",       49,  "delta",        0,      "mission14",                "",                      "set_level_money_less",          false, false},
    {16, 12,  3,  "mine",              39,  "claw",         8000,   "",                         "",                      "play_final_enemy_sound",        false, false},
    {16, 15,  9,  "evade_plane",       67,  "wall",         25000,  "mission14_tank",           "",                      "",                              false, false},
    {16, 20,  1,  "evade_plane",       59,  "chaos",        25000,  "",                         "kill_all",              "",                              false, false},
    {16, 22,  1,  "final_enemy",       101, "line",         0,      "",                         "",                      "",                              false, true },
    {16, 23,  3,  "stealth_gen",       34,  "wall",         180000, "mission14_rightaftertank", "",
     "play_after_final_enemy_sound",                                                                                                                      false, false},
    {16, 38,  1,  "robot_plane",       30,  "line",         20000,  "mission14_aftertank",      "",                      "",                              false, false},
    {16, 39,  0,  "scout",             39,  "line",         5000,   "",                         "",                      "robot_attackable",              false, false},
    {17, 1,   1,  "stealth_gen",       42,  "delta",        0,      "mission15",                "",                      "set_level_money_less",          false, false},
    {17, 19,  3,  "scout",             37,  "delta",        10000,  "",                         "kill_all",              "",                              false, false},
    {17, 35,  3,  "super_plane",       37,  "delta",        6000,   "",                         "kill_all",              "",                              false, false},
    {17, 53,  5,  "stealth_plane",     37,  "slight_chaos", 3000,   "",                         "kill_all",              "",                              false, false},
    {18, 1,   4,  "tank",              38,  "slight_chaos", 5000,   "mission16",                "",                      "",                              false, false},
    {18, 23,  6,  "mine",              33,  "diagonal",     60000,  "",                         "kill_all",              "",                              false, true },
    {18, 34,  7,  "evade_plane",       38,  "s",            25000,  "mission16_closingin",      "",                      "",                              false, true },
    {18, 40,  3,  "stealth_gen",       38,  "wall",         25000,  "",                         "kill_all",              "",                              false, false},
    {18, 50,  3,  "shield",            33,  "delta",        15000,  "mission16_online",         "kill_all",              "",                              false, false},
    {19, 1,   4,  "angrymob",          32,  "chaos",        5000,   "mission17_40",             "",                      "",                              false, false},
    {19, 3,   3,  "angrymob",          32,  "chaos",        35000,  "mission17_60",             "",                      "",                              false, false},
    {19, 6,   2,  "angrymob",          32,  "chaos",        30000,  "mission17_80",             "",                      "",                              false, false},
    {19, 8,   3,  "mine",              50,  "claw",         1000,   "",                         "kill_all",              "",                              false, false},
    {19, 9,   3,  "mine",              50,  "claw",         8000,   "",                         "",                      "play_final_enemy_sound",        false, false},
    {19, 12,  1,  "final_enemy",       85,  "line",         50000,  "",                         "",                      "",                              false, true },
    {19, 13,  1,  "evade_plane",       70,  "chaos",        4000,   "mission17_100",            "",                      "final_enemy_set_end_mode",      false,
     false                                                                                                                                                            },
    {19, 40,  0,  "evade_plane",       70,  "chaos",        4000,   "mission17_final",          "kill_all",              "",                              false, false},
    {20, 1,   5,  "bomber",            46,  "slight_chaos", 0,      "mission18",                "",                      "set_level_money_less",          false, false},
    {20, 2,   3,  "mine",              46,  "delta",        2000,   "",                         "",                      "set_particle_low",              false, true },
    {20, 21,  3,  "mine",              46,  "delta",        12000,  "",                         "kill_all",              "",                              false, true },
    {20, 38,  2,  "scout",             46,  "slight_chaos", 0,      "",                         "kill_all",              "",                              false, false},
    {20, 42,  3,  "evade_plane",       48,  "delta",        52000,  "",                         "kill_all",              "",                              false, true },
    {20, 52,  7,  "mine",              46,  "slight_chaos", 40000,  "",                         "kill_all",              "",                              false, true },
    {20, 56,  3,  "mine",              46,  "chaos",        2000,   "",                         "kill_all",              "",                              false, true },
    {20, 65,  5,  "mine",              46,  "chaos",        0,      "mission18_end",            "",                      "",                              true,  true },
    {20, 67,  3,  "scout",             48,  "chaos",        1000,   "",                         "kill_all",              "",                              false, true },
    {20, 85,  5,  "mine",              46,  "chaos",        6000,   "",                         "",                      "set_particle_back",             true,  true },
    {21, 1,   4,  "mine",              22,  "delta",        1000,   "mission19",                "",                      "story_planet",                  false, false},
    {21, 2,   4,  "mine",              24,  "delta",        2000,   "",                         "",                      "set_particle_low",              false, false},
    {21, 3,   5,  "mine",              26,  "delta",        3000,   "",                         "",                      "set_absturz",                   false, false},
    {21, 51,  20, "mine",              172, "chaos",        1000,   "",                         "",                      "",                              false, false},
    {21, 52,  20, "mine",              200, "chaos",        1000,   "",                         "",                      "",                              false, false},
};

// The accepted spellings of an enemy type. The set guards against typing errors in waves that have
// no row of their own in FIXED_WAVES. A new type has to be added here and also to the per-type
// totals in campaign_wide_counts, which list the same 19 names.
const std::set<std::string> ENEMY_TYPES = {
    "robot_plane",       "super_plane", "evade_plane",  "stealth_plane", "scout",
    "specialball_scout", "large_scout", "tank",         "large_tank",    "artillery",
    "large_artillery",   "bomber",      "large_bomber", "mine",          "tutorial_mine",
    "angrymob",          "stealth_gen", "shield",       "final_enemy"};

// The accepted formation names. As with the enemy types, the campaign-wide counts list the same
// ten, so a formation that is accepted here but used by no wave would need no count there, while
// one that is used needs both.
const std::set<std::string> FORMATIONS = {"wall", "delta",    "slight_chaos", "chaos", "claw",
                                          "line", "diagonal", "diagonal2",    "s",     "s2"};

// Every function a wave may name: the campaign module's own callbacks and those of the tutorial,
// the info panels, the HUD, the technology bar, the pause module and the final enemy.
const std::set<std::string> CALLBACKS = {"set_level_money_less",
                                         "set_level_money_half",
                                         "make_icier_background",
                                         "set_particle_low",
                                         "set_particle_back",
                                         "play_final_enemy_sound",
                                         "play_after_final_enemy_sound",
                                         "robot_attackable",
                                         "make_all_villain",
                                         "make_strong_mob",
                                         "set_mob_splitting_objective",
                                         "rate_the_game",
                                         "set_absturz",
                                         "story_planet",
                                         "story_remove_planet",
                                         "set_tutorial_towers",
                                         "empty_slots_blink_on",
                                         "one_tower_slot_blink_on",
                                         "repair_blink_on",
                                         "spelltower_blink_on",
                                         "set_tutorial_battleship",
                                         "show_info_basic",
                                         "show_info_scout",
                                         "show_info_towers_1",
                                         "show_info_towers_1a",
                                         "show_info_towers_2",
                                         "show_info_towers_2a",
                                         "show_info_plane",
                                         "show_info_specialballs",
                                         "show_info_buy_repair",
                                         "show_info_mine",
                                         "show_info_tech_tower",
                                         "show_info_enemiesleft",
                                         "show_info_reminder",
                                         "show_info_bomber",
                                         "show_info_shield",
                                         "show_info_tank",
                                         "show_info_artillery",
                                         "show_info_stealth",
                                         "show_info_mob",
                                         "move_life_money_inside_screen",
                                         "move_enemy_bar_inside_screen",
                                         "spell_menu_move_inside_screen",
                                         "nuke",
                                         "final_enemy_set_end_mode"};

// The accepted objectives. kill_all is used by many waves, whereas each of the other six occurs
// once in the campaign, as the condition counts further down confirm.
const std::set<std::string> CONDITIONS = {
    "kill_all",          "build_tower",         "upgrade_tower", "activate_repair_spell",
    "build_spell_tower", "upgrade_spell_tower", "buy_battleship"};

// Expands a list such as "1-4, 6" into the set 1, 2, 3, 4, 6. Commas separate the parts, and a
// part is either one number or two joined by a dash. Text that is not a number makes std::stoi
// throw, which fails the test that called. Overlapping parts do no harm, because a set keeps one
// copy.
std::set<int> parse_ranges(const std::string& text) {
    std::set<int> out;
    std::size_t pos = 0;
    // An empty string never enters the loop and gives an empty set, which is how the flag table
    // says that no wave is marked.
    while (pos < text.size()) {
        std::size_t end = text.find(',', pos);
        // The last part has no comma behind it, so it runs to the end of the text.
        if (end == std::string::npos) end = text.size();
        const std::string part = text.substr(pos, end - pos);
        // The first dash is taken as the range sign, which is why negative numbers can't be
        // written in this notation.
        const std::size_t dash = part.find('-');
        // When there is no dash, dash is npos and substr returns the whole part. The blank after a
        // comma needs no trimming, because std::stoi skips leading white space: " 6" gives 6.
        const int first = std::stoi(part.substr(0, dash));
        // A single number becomes a range of one, so that both forms share the loop below. For
        // "1-4" the text after the dash is "4".
        const int last = dash == std::string::npos ? first : std::stoi(part.substr(dash + 1));
        // Both ends are included. A range written backwards, such as "4-1", would add nothing and
        // raise no error.
        for (int w = first; w <= last; ++w) out.insert(w);
        // Steps over the comma. After the last part pos is one past the size, so the loop
        // condition has to be a less-than and not an inequality test.
        pos = end + 1;
    }
    return out;
}

// Translates a level number counted from 1 into a table index. The result is a reference into the
// table's own storage, so nothing is copied and the table has to outlive its use.
const Level_row& level_row(int level) {
    // Level 1 is index 0 and level 21 is index 20. There is no range check: a level of 0 would
    // turn into a huge unsigned index, so callers pass numbers from 1 up to the table's size.
    return campaign_table()[static_cast<std::size_t>(level - 1)];
}

// Compares each level's header fields and then recomputes its totals from the individual rows. The
// totals catch a change in any wave, including those that are not listed one by one, but they
// can't tell which wave it was.
TEST(Campaign_table, every_level_holds_its_header_and_totals) {
    // Has to stop the test on a mismatch, because the loop uses the expected level numbers as
    // indexes and a shorter table would be read past its end.
    ASSERT_EQ(campaign_table().size(), LEVEL_TOTALS.size());
    for (const Level_totals& expected : LEVEL_TOTALS) {
        // Attaches the level number to every failure inside this loop pass. Without it a wrong sum
        // would not say which level it belongs to.
        SCOPED_TRACE("level " + std::to_string(expected.level));
        const Level_row& level = level_row(expected.level);
        EXPECT_EQ(level.name, expected.name);
        EXPECT_EQ(level.song, expected.song);
        EXPECT_EQ(level.background, expected.background);
        EXPECT_EQ(level.enemy_level, expected.enemy_level);
        // The count is asserted, not merely expected, for two reasons: every expected count is
        // above zero, which makes the later call to front() valid, and sums over a wrong number of
        // rows would only add noise. A failure here also leaves the remaining levels unchecked.
        ASSERT_EQ(static_cast<int>(level.waves.size()), expected.waves);

        int enemies = 0;
        long long delays = 0;
        std::map<std::string, int> per_type;
        // Both extremes start from the first wave and not from 0. Starting at 0 would give a wrong
        // minimum for nearly every level, since level 2 for example has no wave below 3.
        int min_level = level.waves.front().level, max_level = min_level;
        for (const Wave_row& wave : level.waves) {
            // Checked row by row because a sum can hide it: a count of -1 in one wave and one
            // extra enemy in another would leave the total unchanged.
            EXPECT_GE(wave.no, 0);
            // A delay of 0 is valid and occurs in the table, so the bound includes it.
            EXPECT_GE(wave.delay, 0);
            enemies += wave.no;
            delays += wave.delay;
            // Waves without enemies are left out, because operator[] would otherwise create an
            // entry of 0 and the map would no longer equal the expected one. In level 2, for
            // instance, this keeps the comparison to the types that really appear.
            if (wave.no > 0) per_type[std::string(wave.etype)] += wave.no;
            // Takes every row into account, even those without enemies. In level 1 the maximum of
            // 29 comes from waves 31 and 33, both of which have a count of 0.
            min_level = std::min(min_level, wave.level);
            max_level = std::max(max_level, wave.level);
        }
        EXPECT_EQ(enemies, expected.enemies);
        // Map equality works in both directions: a missing type, an additional type and a wrong
        // number all fail. It is stricter than the total above, which stays the same if one scout
        // is swapped for one mine.
        EXPECT_EQ(per_type, expected.enemies_per_type);
        // Changing the pause before a single wave by any amount shows up here, unless another wave
        // of the same level makes up for it.
        EXPECT_EQ(delays, expected.delay_sum);
        // The two extremes guard against a mistyped wave level, such as a digit too many. A value
        // that is wrong but still lies between them passes unless the wave has a row in
        // FIXED_WAVES.
        EXPECT_EQ(min_level, expected.min_level);
        EXPECT_EQ(max_level, expected.max_level);
    }
}

// Compares ten fields of every listed wave. Since the checks are separate expectations, one run
// reports all the fields of a wave that differ, and the loop carries on with the next wave.
TEST(Campaign_table, fixed_waves_match_field_by_field) {
    for (const Fixed_wave& expected : FIXED_WAVES) {
        // Names both numbers, because wave numbers repeat from level to level and the failing
        // comparison shows just the two values.
        SCOPED_TRACE("level " + std::to_string(expected.level) + " wave " + std::to_string(expected.wave));
        const Level_row& level = level_row(expected.level);
        // Protects the index on the next step. An expected wave beyond the end of its level ends
        // the test here and is not read out of bounds.
        ASSERT_LE(expected.wave, static_cast<int>(level.waves.size()));
        // Wave 1 is element 0. Inserting a wave into a level therefore shifts all later ones, and
        // every row after it in FIXED_WAVES needs its number raised.
        const Wave_row& wave = level.waves[static_cast<std::size_t>(expected.wave - 1)];
        EXPECT_EQ(wave.no, expected.no);
        EXPECT_EQ(wave.etype, expected.etype);
        // The table's value is compared directly, without going through relative_level, so this
        // checks the data and not the conversion. The conversion has its own test at the end.
        EXPECT_EQ(wave.level, expected.wave_level);
        EXPECT_EQ(wave.formation, expected.formation);
        EXPECT_EQ(wave.delay, expected.delay);
        // An expected empty string matches an empty field, so this also proves that a wave has no
        // storyline when its row gives none. The same holds for the condition and the callback.
        EXPECT_EQ(wave.storyline, expected.storyline);
        EXPECT_EQ(wave.condition, expected.condition);
        EXPECT_EQ(wave.callback, expected.callback);
        // The flags are easy to swap in a row because both are plain booleans. sync_speed comes
        // before center in FIXED_WAVES, while LEVEL_FLAGS has them the other way round.
        EXPECT_EQ(wave.sync_speed, expected.sync_speed);
        EXPECT_EQ(wave.center, expected.center);
    }
}

// The counterpart of the field-by-field test: it visits the waves that are not listed in
// FIXED_WAVES and requires them to have no hooks. Together the two leave no room for a storyline,
// condition or callback that nobody wrote down. Giving an ordinary wave a callback fails here
// until the wave gets its own row.
TEST(Campaign_table, only_the_fixed_waves_carry_story_objectives_or_callbacks) {
    // Keyed by level and wave together, since a wave number alone would also excuse the same wave
    // in every other level.
    std::set<std::pair<int, int>> fixed;
    for (const Fixed_wave& w : FIXED_WAVES) fixed.insert({w.level, w.wave});
    // Runs over level numbers and not over the expected table, so a level without any fixed wave
    // would be examined in full. level_row needs the table to hold at least this many levels.
    for (int n = 1; n <= CAMPAIGN_LEVEL_COUNT; ++n) {
        const Level_row& level = level_row(n);
        for (std::size_t i = 0; i < level.waves.size(); ++i) {
            const Wave_row& wave = level.waves[i];
            // Converts the vector index to the numbering used in FIXED_WAVES. Comparing the raw
            // index would excuse the wrong neighbour of every fixed wave.
            const int number = static_cast<int>(i) + 1;
            // Fixed waves are skipped because their hooks have been compared already. The trace
            // comes after this line, so it is set up just for waves that are really checked.
            if (fixed.count({n, number})) continue;
            SCOPED_TRACE("level " + std::to_string(n) + " wave " + std::to_string(number));
            EXPECT_TRUE(wave.storyline.empty());
            EXPECT_TRUE(wave.condition.empty());
            EXPECT_TRUE(wave.callback.empty());
            // Every count-0 wave exists for its story hook or as a set pause, so all are fixed.
            EXPECT_GT(wave.no, 0);
        }
    }
}

// Rebuilds the set of flagged wave numbers from the table and compares it with the ranges in
// LEVEL_FLAGS. All 21 levels have a row there, including those with no flagged wave, so every wave
// of the campaign is covered for both flags.
TEST(Campaign_table, center_and_sync_speed_flags_by_level) {
    for (const Level_flags& expected : LEVEL_FLAGS) {
        SCOPED_TRACE("level " + std::to_string(expected.level));
        // Collecting into sets first means that a failure prints the complete expected and actual
        // lists side by side, which makes a shifted or missing wave easy to find.
        std::set<int> center, sync_speed;
        const Level_row& level = level_row(expected.level);
        for (std::size_t i = 0; i < level.waves.size(); ++i) {
            // The 1 is added because LEVEL_FLAGS counts waves from 1. For level 4 the elements 13
            // to 27 become the 14 to 28 written in its row.
            if (level.waves[i].center) center.insert(static_cast<int>(i) + 1);
            if (level.waves[i].sync_speed) sync_speed.insert(static_cast<int>(i) + 1);
        }
        // The order of the ranges in the string doesn't matter, as both sides are sorted sets. A
        // range that reaches past the last wave of its level fails, because no such wave can be in
        // the collected set.
        EXPECT_EQ(center, parse_ranges(expected.center));
        EXPECT_EQ(sync_speed, parse_ranges(expected.sync_speed));
    }
}

// Checks the names in every row against the four sets above. A misspelt name is plain text to the
// compiler, so nothing before this test would object to it. The expectations don't stop the loop,
// and one run lists every unknown name together with its text.
TEST(Campaign_table, names_are_known_types_formations_callbacks_and_conditions) {
    for (const Level_row& level : campaign_table()) {
        for (const Wave_row& wave : level.waves) {
            // std::string is built explicitly because the sets hold std::string and are searched
            // by a key of that type. count returns 0 or 1 here, which serves as the truth value.
            EXPECT_TRUE(ENEMY_TYPES.count(std::string(wave.etype))) << wave.etype;
            // Required of every wave, also of those without enemies: an empty formation is not in
            // the set and would fail.
            EXPECT_TRUE(FORMATIONS.count(std::string(wave.formation))) << wave.formation;
            // Unlike type and formation, a callback is optional, and the empty string is not a
            // member of CALLBACKS. Without this guard every wave that has no callback would fail.
            if (!wave.callback.empty()) {
                EXPECT_TRUE(CALLBACKS.count(std::string(wave.callback))) << wave.callback;
            }
            // The same guard for the objective, since the greater part of the waves has none.
            if (!wave.condition.empty()) {
                EXPECT_TRUE(CONDITIONS.count(std::string(wave.condition))) << wave.condition;
            }
        }
    }
}

// Adds up the campaign as a whole, regardless of levels. It complements the totals per level with
// figures they don't hold: how many waves use a type, how often each formation and condition
// occurs, and how many waves have a storyline or callback. A single added wave changes several of
// these numbers at once.
TEST(Campaign_table, campaign_wide_counts) {
    // The first number of a pair is enemies and the second is waves. The firsts add up to 4413 and
    // the seconds to 1104, the two overall totals checked below, so an edit here must keep those
    // sums in step.
    const std::map<std::string, std::pair<int, int>> type_enemies_and_waves = {
        {"mine",              {1062, 213}},
        {"scout",             {960, 230} },
        {"tank",              {419, 112} },
        {"evade_plane",       {391, 89}  },
        {"bomber",            {341, 80}  },
        {"specialball_scout", {298, 51}  },
        {"stealth_plane",     {199, 36}  },
        {"shield",            {173, 84}  },
        {"super_plane",       {166, 40}  },
        {"artillery",         {129, 47}  },
        {"stealth_gen",       {81, 46}   },
        {"large_scout",       {51, 14}   },
        {"angrymob",          {49, 16}   },
        {"large_bomber",      {33, 14}   },
        {"large_tank",        {26, 13}   },
        {"large_artillery",   {17, 8}    },
        {"tutorial_mine",     {12, 5}    },
        {"robot_plane",       {4, 4}     },
        {"final_enemy",       {2, 2}     }
    };
    // Every wave has exactly one formation, so these values add up to the number of waves: 382 +
    // 233 + 143 + 124 + 98 + 66 + 29 + 14 + 10 + 5 = 1104.
    const std::map<std::string, int> formation_waves = {
        {"wall",         382},
        {"delta",        233},
        {"slight_chaos", 143},
        {"chaos",        124},
        {"claw",         98 },
        {"line",         66 },
        {"diagonal",     29 },
        {"diagonal2",    14 },
        {"s",            10 },
        {"s2",           5  }
    };
    // Counts just the waves that have an objective, 72 in all. Moving a kill_all from one wave to
    // another leaves this map unchanged; the field-by-field test is the one that notices.
    const std::map<std::string, int> condition_waves = {
        {"kill_all",              66},
        {"build_tower",           1 },
        {"upgrade_tower",         1 },
        {"activate_repair_spell", 1 },
        {"build_spell_tower",     1 },
        {"upgrade_spell_tower",   1 },
        {"buy_battleship",        1 }
    };

    // The same layout as the expected map, enemies first and waves second, so that the two can be
    // compared directly. A type seen for the first time starts at a pair of zeros.
    std::map<std::string, std::pair<int, int>> types;
    std::map<std::string, int> formations, conditions;
    // empty counts the waves without enemies, not missing rows. The three counters before it and
    // callbacks and storylines count waves with something set, so a name used twice counts twice.
    int waves = 0, enemies = 0, storylines = 0, callbacks = 0, sync_speed = 0, center = 0, empty = 0;
    for (const Level_row& level : campaign_table()) {
        for (const Wave_row& wave : level.waves) {
            ++waves;
            enemies += wave.no;
            // Done for every row, even when no is 0. This differs from the per-level test, which
            // leaves such waves out.
            types[std::string(wave.etype)].first += wave.no;
            // This is why tutorial_mine has 12 enemies in 5 waves although two of those waves
            // bring none: a wave counts for its type whatever its size.
            types[std::string(wave.etype)].second += 1;
            formations[std::string(wave.formation)] += 1;
            // Guarded because operator[] on an empty name would add an entry for the empty string
            // and break the comparison with the expected map.
            if (!wave.condition.empty()) conditions[std::string(wave.condition)] += 1;
            // The negated test yields a bool, which adds 1 for a wave with a storyline and 0 for
            // one without.
            storylines += !wave.storyline.empty();
            callbacks += !wave.callback.empty();
            // A bool added to an int counts as 1 or 0, so this and the next step tally the set
            // flags without a branch.
            sync_speed += wave.sync_speed;
            center += wave.center;
            // Parsed as empty += (wave.no == 0), because the comparison binds tighter than the
            // assignment.
            empty += wave.no == 0;
        }
    }
    // A literal and not CAMPAIGN_LEVEL_COUNT, so a change to that constant can't silently move the
    // expectation along with the table.
    EXPECT_EQ(static_cast<int>(campaign_table().size()), 21);
    // Equals the sum of the waves column in LEVEL_TOTALS, from 51 for level 1 to 52 for level 21.
    // If one of the two is edited alone, one of the tests must fail.
    EXPECT_EQ(waves, 1104);
    // Equals the sum of the enemies column in LEVEL_TOTALS. Waves whose count is 0 are part of the
    // wave total above but add nothing here.
    EXPECT_EQ(enemies, 4413);
    // Comparing whole maps also rejects a type that is in the table but not in the expected list,
    // without a separate check of the sizes.
    EXPECT_EQ(types, type_enemies_and_waves);
    EXPECT_EQ(formations, formation_waves);
    EXPECT_EQ(conditions, condition_waves);
    // Matches the number of rows in FIXED_WAVES that name a storyline: seven in level 1, three in
    // level 2 and so on down to one in level 21.
    EXPECT_EQ(storylines, 49);
    // Counts waves with a callback, not different callbacks. set_level_money_less, for example,
    // starts six levels and counts six times.
    EXPECT_EQ(callbacks, 58);
    // The wave numbers in the sync_speed column of LEVEL_FLAGS add up to this: 27 in level 1, 20
    // in level 2, 14 in level 3, and so on, with none in levels such as 5 and 14.
    EXPECT_EQ(sync_speed, 292);
    // Likewise the size of all the center lists together. Level 1 gives 37, since 4 + 13 + 12 + 1
    // + 2 + 3 + 1 + 1 waves are in its ranges, and level 20 gives the most with 82.
    EXPECT_EQ(center, 489);
    // All of these have rows in FIXED_WAVES, and 14 of them are in level 1, where the tutorial
    // spreads its hints over waves that bring no enemy.
    EXPECT_EQ(empty, 27);
}

// Tests the two conversions between a table row and the arguments for a wave: relative_level,
// which turns the absolute level into an offset, and wave_options, which turns empty texts into
// absent ones. Three cases from level 1 are enough to show a negative offset, a row without texts
// and a row with some.
TEST(Campaign_table, rows_give_add_wave_its_relative_level_and_options) {
    // The tutorial mines sit at relative levels -5, 9, 25 and 26 over level 1's enemy level 3.
    const Level_row& tutorial = level_row(1);
    // A multiset, because two of the waves have the same offset. A plain set would merge them and
    // let a missing tutorial mine wave go unnoticed.
    std::multiset<int> relative;
    // Picks the rows by type, so the check does not depend on where in the level they stand. It
    // does depend on there being exactly five of them.
    for (const Wave_row& wave : tutorial.waves)
        if (wave.etype == "tutorial_mine") relative.insert(relative_level(tutorial, wave));
    // The offset is the wave's level minus the level's enemy level. Waves 31 and 33 have 29 in the
    // table, so both give 29 - 3 = 26, and the lowest wave level of -2 gives -2 - 3 = -5. The
    // offset has to stay signed for that last case.
    EXPECT_EQ(relative, (std::multiset<int>{-5, 9, 25, 26, 26}));

    // Level 1 wave 2 only pauses: centred and synchronised, nothing else.
    const Wave_options pause = wave_options(tutorial.waves[1]);
    // The row stores an empty string, and the option has to be absent. An optional that holds an
    // empty string would not equal std::nullopt, so passing the text through unchanged fails here.
    EXPECT_EQ(pause.storyline, std::nullopt);
    // Tested for each text field on its own, as each is converted separately and one could be
    // forgotten.
    EXPECT_EQ(pause.condition, std::nullopt);
    EXPECT_EQ(pause.callback, std::nullopt);
    // The flags have no absent state. Both are true in this row, which shows that they are carried
    // over and not left at false.
    EXPECT_TRUE(pause.sync_speed);
    EXPECT_TRUE(pause.center);

    // Level 1 wave 8 carries a storyline and a condition but no callback.
    const Wave_options build = wave_options(tutorial.waves[7]);
    // Comparing an optional with a plain text succeeds when it holds a value and the value is
    // equal, so presence and content are checked in one step.
    EXPECT_EQ(build.storyline, "tutorial_build");
    EXPECT_EQ(build.condition, "kill_all");
    // The same row mixes filled and empty texts, which shows that one present text doesn't make
    // the others present.
    EXPECT_EQ(build.callback, std::nullopt);
}

} // namespace
} // namespace game
