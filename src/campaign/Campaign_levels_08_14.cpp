// Waves of campaign levels 8 to 14, one wave a line, in spawn order.
// Written by tools/campaign/design_campaign.py from its plans; edit the plans, not this file.
#include "campaign/Campaign_table.hpp"

namespace game {
namespace {

// clang-format off
// Level 8: It's huge. Levels are absolute wave levels, delays whole milliseconds.
constexpr Wave_row level_08_waves[] = {
     {7, "scout",         23, "delta",  3000, "mission6", "",         "", false, true}, // 1
     {3, "large_tank",    23, "line",  11000, "",         "",         "", false, true}, // 2
     {7, "scout",         20, "delta", 13000, "",         "",         "", false, true}, // 3
     {2, "tank",          12, "wall",  13000, "",         "",         "", true,  true}, // 4
     {2, "artillery",     14, "wall",  11000, "",         "",         "", false, true}, // 5
     {2, "tank",          15, "wall",  13000, "",         "",         "", true,  true}, // 6
    {13, "evade_plane",   15, "line",  16000, "",         "",         "", false, true}, // 7
     {7, "scout",         16, "wall",  13000, "",         "",         "", true,  true}, // 8
     {3, "artillery",     16, "wall",  11000, "",         "",         "", true,  true}, // 9
     {3, "tank",          15, "wall",  55000, "",         "kill_all", "", false, true}, // 10
     {1, "tank",          18, "wall",  13000, "",         "",         "", true,  true}, // 11
     {3, "bomber",        18, "wall",  13000, "",         "",         "", true,  true}, // 12
     {7, "scout",         19, "delta", 13000, "",         "",         "", false, true}, // 13
     {3, "tank",          20, "wall",  13000, "",         "",         "", true,  true}, // 14
     {3, "artillery",     20, "wall",  11000, "",         "",         "", true,  true}, // 15
     {7, "stealth_plane", 21, "delta", 25000, "",         "kill_all", "", false, true}, // 16
     {3, "tank",          21, "wall",  13000, "",         "",         "", true,  true}, // 17
     {7, "stealth_plane", 22, "delta", 16000, "",         "",         "", false, true}, // 18
     {7, "scout",         23, "wall",  13000, "",         "",         "", true,  true}, // 19
     {1, "large_bomber",  42, "line",  16000, "",         "",         "", false, true}, // 20
     {3, "artillery",     24, "wall",  11000, "",         "",         "", false, true}, // 21
     {3, "tank",          24, "wall",  13000, "",         "",         "", true,  true}, // 22
     {1, "shield",        25, "wall",  11000, "",         "",         "", true,  true}, // 23
     {3, "tank",          26, "wall",  13000, "",         "",         "", true,  true}, // 24
     {7, "scout",         26, "delta", 13000, "",         "",         "", false, true}, // 25
     {3, "artillery",     27, "wall",  11000, "",         "",         "", true,  true}, // 26
     {3, "bomber",        28, "wall",  13000, "",         "",         "", true,  true}, // 27
     {7, "scout",         28, "wall",  13000, "",         "",         "", false, true}, // 28
     {4, "tank",          29, "wall",  13000, "",         "",         "", true,  true}, // 29
     {3, "artillery",     29, "wall",  11000, "",         "",         "", true,  true}, // 30
     {4, "tank",          30, "wall",  13000, "",         "",         "", true,  true}, // 31
     {1, "large_tank",    48, "line",  16000, "",         "",         "", false, true}, // 32
};

// Level 9: La Resistance. Levels are absolute wave levels, delays whole milliseconds.
constexpr Wave_row level_09_waves[] = {
    {1, "tank",            14, "wall",              0, "",                    "",         "rate_the_game",               false, false}, // 1
    {2, "tank",            14, "wall",            400, "mission7",            "",         "",                            false, false}, // 2
    {1, "large_tank",      42, "line",           8500, "",                    "",         "",                            false, false}, // 3
    {3, "artillery",       12, "chaos",          8500, "",                    "",         "",                            false, false}, // 4
    {1, "large_tank",      37, "line",           8500, "",                    "",         "",                            false, false}, // 5
    {3, "artillery",       12, "wall",           8500, "",                    "",         "",                            false, false}, // 6
    {1, "large_tank",      30, "line",           8500, "",                    "",         "",                            false, true},  // 7
    {3, "artillery",       13, "chaos",          8500, "",                    "",         "",                            false, false}, // 8
    {6, "mine",            12, "diagonal",      60000, "",                    "kill_all", "",                            false, true},  // 9
    {6, "mine",            12, "diagonal2",      4000, "",                    "",         "",                            false, true},  // 10
    {6, "mine",            12, "diagonal",       4000, "",                    "",         "",                            false, true},  // 11
    {6, "mine",            12, "diagonal2",      4000, "",                    "",         "",                            false, true},  // 12
    {6, "mine",            12, "diagonal",       4000, "",                    "",         "",                            false, true},  // 13
    {6, "mine",            12, "diagonal2",      4000, "",                    "",         "",                            false, true},  // 14
    {7, "mine",            13, "slight_chaos",   8500, "",                    "",         "",                            false, true},  // 15
    {7, "mine",            13, "delta",          8500, "",                    "",         "",                            false, true},  // 16
    {8, "mine",            14, "claw",           8500, "",                    "",         "",                            false, true},  // 17
    {8, "mine",            14, "slight_chaos",   8500, "",                    "",         "",                            false, true},  // 18
    {8, "mine",            15, "claw",           8500, "",                    "",         "",                            false, true},  // 19
    {9, "evade_plane",     17, "s",             25000, "",                    "kill_all", "",                            false, true},  // 20
    {9, "stealth_plane",   17, "s",             10500, "",                    "",         "",                            false, true},  // 21
    {9, "stealth_plane",   18, "s",             10500, "",                    "",         "",                            false, true},  // 22
    {4, "scout",           16, "wall",           8500, "",                    "",         "",                            false, true},  // 23
    {2, "shield",          16, "wall",           8500, "",                    "",         "",                            false, true},  // 24
    {2, "shield",          16, "slight_chaos",   8500, "",                    "",         "",                            false, true},  // 25
    {4, "bomber",          16, "diagonal",      10500, "",                    "",         "",                            false, true},  // 26
    {3, "large_artillery", 16, "wall",          10500, "",                    "",         "",                            true,  true},  // 27
    {2, "shield",          17, "wall",           8500, "",                    "",         "",                            true,  true},  // 28
    {5, "scout",           17, "wall",           8500, "",                    "",         "",                            false, true},  // 29
    {4, "bomber",          17, "diagonal",      10500, "",                    "",         "",                            false, true},  // 30
    {3, "shield",          17, "wall",           8500, "",                    "",         "",                            true,  true},  // 31
    {7, "stealth_plane",   17, "wall",           8500, "",                    "",         "",                            true,  true},  // 32
    {3, "shield",          18, "wall",           8500, "",                    "",         "",                            false, true},  // 33
    {9, "evade_plane",     18, "wall",          10500, "",                    "",         "",                            true,  true},  // 34
    {3, "shield",          18, "wall",           8500, "",                    "",         "",                            true,  true},  // 35
    {0, "shield",          12, "wall",         120000, "",                    "",         "",                            true,  true},  // 36
    {2, "scout",           19, "chaos",          5500, "",                    "",         "",                            false, false}, // 37
    {2, "scout",           19, "chaos",          5500, "",                    "",         "",                            false, false}, // 38
    {2, "scout",           19, "chaos",          5500, "",                    "",         "",                            false, false}, // 39
    {2, "scout",           20, "chaos",          5500, "",                    "",         "",                            false, false}, // 40
    {2, "scout",           20, "chaos",          5500, "",                    "",         "",                            false, false}, // 41
    {3, "angrymob",         8, "wall",              0, "",                    "",         "make_strong_mob",             false, false}, // 42
    {0, "scout",           13, "delta",          4000, "first_mob_encounter", "",         "make_all_villain",            false, false}, // 43
    {0, "scout",           13, "delta",             0, "",                    "",         "set_mob_splitting_objective", false, false}, // 44
    {0, "scout",           13, "delta",         10000, "",                    "",         "show_info_mob",               false, false}, // 45
    {0, "scout",           13, "delta",         10000, "",                    "",         "",                            false, false}, // 46
    {6, "tank",            22, "s",            300000, "",                    "",         "",                            false, false}, // 47
    {3, "artillery",       22, "s",             10900, "",                    "",         "",                            true,  false}, // 48
    {8, "stealth_plane",   23, "slight_chaos",  11000, "",                    "",         "",                            false, false}, // 49
    {6, "super_plane",     23, "claw",          11000, "",                    "",         "",                            false, false}, // 50
    {8, "stealth_plane",   24, "slight_chaos",  11000, "",                    "",         "",                            false, false}, // 51
    {6, "super_plane",     24, "delta",         11000, "",                    "",         "",                            false, false}, // 52
};

// Level 10: Blitzkrieg. Levels are absolute wave levels, delays whole milliseconds.
constexpr Wave_row level_10_waves[] = {
    {7, "tank",        22, "delta",     0, "mission8", "",         "", false, true}, // 1
    {1, "tank",        22, "wall",  10000, "",         "",         "", true,  true}, // 2
    {4, "tank",        22, "delta", 10000, "",         "",         "", false, true}, // 3
    {2, "artillery",   22, "wall",  10000, "",         "",         "", true,  true}, // 4
    {4, "tank",        22, "wall",  25000, "",         "kill_all", "", false, true}, // 5
    {4, "tank",        23, "delta", 10500, "",         "",         "", false, true}, // 6
    {1, "shield",      23, "wall",  10500, "",         "",         "", false, true}, // 7
    {3, "tank",        23, "wall",  10500, "",         "",         "", true,  true}, // 8
    {4, "bomber",      23, "wall",  12500, "",         "",         "", false, true}, // 9
    {4, "tank",        24, "delta", 10500, "",         "",         "", true,  true}, // 10
    {2, "artillery",   24, "wall",  10500, "",         "",         "", true,  true}, // 11
    {4, "tank",        24, "delta", 10500, "",         "",         "", true,  true}, // 12
    {1, "shield",      24, "wall",  10500, "",         "",         "", false, true}, // 13
    {1, "shield",      25, "wall",  10500, "",         "",         "", true,  true}, // 14
    {4, "tank",        25, "delta", 10500, "",         "",         "", false, true}, // 15
    {4, "bomber",      25, "delta", 12500, "",         "",         "", true,  true}, // 16
    {4, "tank",        22, "wall",  25000, "",         "kill_all", "", false, true}, // 17
    {3, "tank",        25, "wall",  10500, "",         "",         "", false, true}, // 18
    {7, "scout",       22, "wall",  25000, "",         "kill_all", "", false, true}, // 19
    {6, "tank",        26, "delta", 10500, "",         "",         "", true,  true}, // 20
    {3, "large_tank",  32, "wall",  15500, "",         "",         "", true,  true}, // 21
    {1, "scout",       37, "line",  10500, "",         "",         "", false, true}, // 22
    {2, "artillery",   26, "wall",  10500, "",         "",         "", false, true}, // 23
    {5, "tank",        27, "wall",  10500, "",         "",         "", true,  true}, // 24
    {2, "shield",      27, "wall",  10500, "",         "",         "", true,  true}, // 25
    {6, "tank",        27, "delta", 10500, "",         "",         "", true,  true}, // 26
    {2, "large_scout", 62, "line",  15500, "",         "",         "", false, true}, // 27
};

// Level 11: Bunker Busters. Levels are absolute wave levels, delays whole milliseconds.
constexpr Wave_row level_11_waves[] = {
    {2, "bomber",       27, "wall",      0, "mission9", "",         "", false, true},  // 1
    {1, "bomber",       52, "wall",   7000, "",         "",         "", false, true},  // 2
    {5, "bomber",       27, "delta",  7000, "",         "",         "", true,  true},  // 3
    {5, "bomber",       27, "claw",   7000, "",         "",         "", false, true},  // 4
    {6, "bomber",       27, "wall",   7000, "",         "",         "", true,  true},  // 5
    {1, "mine",         47, "wall",   7500, "",         "",         "", false, true},  // 6
    {1, "large_bomber", 27, "wall",   9000, "",         "",         "", true,  true},  // 7
    {6, "bomber",       27, "delta",  7500, "",         "",         "", true,  true},  // 8
    {3, "artillery",    27, "wall",   7500, "",         "",         "", false, true},  // 9
    {5, "bomber",       27, "s2",     9000, "",         "",         "", true,  true},  // 10
    {1, "large_bomber", 27, "wall",   9000, "",         "",         "", false, true},  // 11
    {6, "bomber",       27, "claw",   7500, "",         "",         "", false, true},  // 12
    {9, "bomber",       32, "s",     25000, "",         "kill_all", "", false, true},  // 13
    {6, "bomber",       27, "claw",  14500, "",         "",         "", true,  true},  // 14
    {5, "bomber",       27, "s2",    11000, "",         "",         "", false, true},  // 15
    {6, "bomber",       27, "delta", 11000, "",         "",         "", true,  true},  // 16
    {2, "evade_plane",  27, "wall",  25000, "",         "kill_all", "", false, true},  // 17
    {2, "bomber",       27, "wall",   5000, "",         "",         "", true,  true},  // 18
    {4, "evade_plane",  27, "delta",  5000, "",         "",         "", false, true},  // 19
    {2, "bomber",       27, "claw",   5000, "",         "",         "", true,  true},  // 20
    {4, "evade_plane",  27, "wall",   5000, "",         "",         "", false, true},  // 21
    {2, "bomber",       27, "delta",  5000, "",         "",         "", true,  true},  // 22
    {4, "evade_plane",  27, "claw",   5000, "",         "",         "", false, true},  // 23
    {2, "bomber",       27, "wall",   5000, "",         "",         "", true,  true},  // 24
    {3, "evade_plane",  27, "delta",  5000, "",         "",         "", false, true},  // 25
    {2, "bomber",       27, "claw",   5000, "",         "",         "", true,  true},  // 26
    {5, "bomber",       27, "wall",   4000, "",         "",         "", false, true},  // 27
    {2, "large_bomber", 27, "wall",   5000, "",         "",         "", true,  false}, // 28
    {3, "large_bomber", 27, "delta",  9000, "",         "",         "", true,  false}, // 29
};

// Level 12: Shadows. Levels are absolute wave levels, delays whole milliseconds.
constexpr Wave_row level_12_waves[] = {
    {6, "scout",       28, "delta",            0, "mission10",         "",         "set_level_money_less", false, true},  // 1
    {7, "scout",       28, "delta",        11500, "",                  "",         "",                     true,  true},  // 2
    {8, "scout",       28, "wall",         11500, "",                  "",         "",                     false, true},  // 3
    {3, "artillery",   28, "wall",         11500, "",                  "",         "",                     true,  true},  // 4
    {7, "tank",        18, "delta",        25000, "",                  "kill_all", "",                     false, true},  // 5
    {1, "shield",      29, "wall",         11500, "",                  "",         "",                     true,  true},  // 6
    {7, "tank",        18, "delta",        25000, "",                  "kill_all", "",                     false, true},  // 7
    {1, "stealth_gen", 29, "wall",         11500, "",                  "",         "",                     true,  true},  // 8
    {2, "bomber",      18, "wall",             0, "",                  "",         "show_info_stealth",    true,  true},  // 9
    {8, "scout",       30, "delta",         4000, "",                  "",         "",                     true,  true},  // 10
    {3, "artillery",   30, "wall",          4000, "",                  "",         "",                     false, true},  // 11
    {1, "stealth_gen", 30, "wall",          4000, "",                  "",         "",                     true,  true},  // 12
    {3, "tank",        30, "delta",         4000, "",                  "",         "",                     true,  true},  // 13
    {7, "bomber",      31, "wall",          4000, "",                  "",         "",                     false, true},  // 14
    {3, "stealth_gen", 31, "wall",          4000, "",                  "",         "",                     true,  true},  // 15
    {6, "tank",        31, "claw",          4000, "",                  "",         "",                     true,  true},  // 16
    {5, "tank",        18, "delta",        25000, "",                  "kill_all", "",                     false, true},  // 17
    {1, "stealth_gen", 32, "wall",         11500, "",                  "",         "",                     true,  true},  // 18
    {6, "tank",        32, "claw",          7500, "",                  "",         "",                     true,  true},  // 19
    {1, "shield",      32, "wall",         11500, "",                  "",         "",                     true,  true},  // 20
    {1, "angrymob",    18, "claw",         25000, "",                  "kill_all", "",                     false, true},  // 21
    {2, "stealth_gen", 33, "wall",          5500, "",                  "",         "",                     true,  true},  // 22
    {7, "tank",        33, "delta",         6000, "",                  "",         "",                     false, true},  // 23
    {1, "stealth_gen", 33, "wall",          6000, "",                  "",         "",                     true,  true},  // 24
    {7, "tank",        33, "wall",          6000, "",                  "",         "",                     true,  true},  // 25
    {2, "shield",      33, "slight_chaos",  6000, "",                  "",         "",                     true,  true},  // 26
    {3, "scout",       34, "chaos",         6000, "",                  "",         "",                     false, false}, // 27
    {3, "scout",       34, "chaos",         6000, "",                  "",         "",                     false, false}, // 28
    {3, "scout",       34, "chaos",         6000, "",                  "",         "",                     false, false}, // 29
    {3, "scout",       34, "chaos",         6000, "",                  "",         "",                     false, false}, // 30
    {5, "angrymob",    18, "claw",         40000, "",                  "kill_all", "",                     false, true},  // 31
    {1, "stealth_gen", 35, "wall",          4000, "",                  "",         "",                     true,  true},  // 32
    {7, "tank",        35, "claw",          4000, "",                  "",         "",                     true,  true},  // 33
    {3, "scout",       37, "chaos",         4000, "",                  "",         "",                     false, false}, // 34
    {3, "scout",       37, "chaos",         4000, "",                  "",         "",                     false, false}, // 35
    {3, "scout",       37, "chaos",         4000, "",                  "",         "",                     false, false}, // 36
    {3, "scout",       37, "chaos",         4000, "",                  "",         "",                     false, false}, // 37
    {5, "tank",        33, "wall",         40000, "",                  "kill_all", "",                     false, true},  // 38
    {4, "artillery",   28, "wall",         11500, "",                  "",         "",                     false, true},  // 39
    {2, "shield",      30, "wall",         11500, "",                  "",         "",                     true,  true},  // 40
    {4, "artillery",   31, "wall",         11500, "",                  "",         "",                     false, true},  // 41
    {4, "artillery",   33, "wall",          1000, "mission10_allhope", "",         "",                     true,  true},  // 42
    {3, "scout",       18, "wall",          4000, "",                  "",         "nuke",                 false, false}, // 43
};

// Level 13: Revolution. Levels are absolute wave levels, delays whole milliseconds.
constexpr Wave_row level_13_waves[] = {
    {4, "tank",          24, "delta",            0, "mission11",          "",         "set_level_money_less",  false, true},  // 1
    {3, "tank",          19, "wall",         11500, "",                   "",         "",                      true,  true},  // 2
    {5, "bomber",        30, "wall",         11500, "",                   "",         "",                      false, true},  // 3
    {4, "tank",          30, "delta",        11500, "",                   "",         "",                      true,  true},  // 4
    {1, "shield",        30, "wall",         11500, "",                   "",         "",                      true,  true},  // 5
    {7, "tank",          22, "delta",        25000, "",                   "kill_all", "",                      false, true},  // 6
    {2, "stealth_gen",   31, "wall",         11500, "",                   "",         "",                      true,  true},  // 7
    {4, "tank",          31, "wall",         11500, "",                   "",         "",                      true,  true},  // 8
    {4, "artillery",     31, "wall",         11500, "",                   "",         "",                      true,  true},  // 9
    {5, "tank",          24, "delta",        25000, "",                   "kill_all", "",                      false, true},  // 10
    {3, "scout",         32, "delta",        11500, "",                   "",         "",                      true,  true},  // 11
    {5, "evade_plane",   32, "wall",         11500, "",                   "",         "",                      true,  true},  // 12
    {2, "stealth_gen",   32, "wall",         11500, "",                   "",         "",                      false, true},  // 13
    {5, "tank",          32, "delta",        11500, "",                   "",         "",                      true,  true},  // 14
    {5, "bomber",        32, "delta",        11500, "",                   "",         "",                      true,  true},  // 15
    {2, "shield",        32, "wall",         11500, "",                   "",         "",                      true,  true},  // 16
    {4, "artillery",     33, "wall",         11500, "",                   "",         "",                      false, true},  // 17
    {7, "evade_plane",   33, "claw",         14500, "",                   "",         "",                      true,  true},  // 18
    {7, "stealth_plane", 33, "claw",         14500, "",                   "",         "",                      true,  true},  // 19
    {1, "robot_plane",   27, "line",             0, "mission11_freezing", "",         "",                      false, false}, // 20
    {0, "scout",         24, "line",          5000, "",                   "",         "make_icier_background", false, false}, // 21
    {0, "scout",         24, "line",          5000, "mission11_attack",   "",         "robot_attackable",      false, false}, // 22
    {6, "tank",          22, "delta",        25000, "",                   "kill_all", "",                      false, true},  // 23
    {5, "tank",          32, "wall",          4500, "",                   "",         "",                      true,  true},  // 24
    {3, "stealth_gen",   32, "wall",          4500, "",                   "",         "",                      true,  true},  // 25
    {6, "stealth_plane", 32, "delta",         4500, "",                   "",         "",                      true,  true},  // 26
    {5, "tank",          32, "delta",         4500, "",                   "",         "",                      false, true},  // 27
    {5, "artillery",     33, "wall",          4500, "",                   "",         "",                      true,  true},  // 28
    {7, "evade_plane",   33, "delta",         4500, "",                   "",         "",                      true,  true},  // 29
    {5, "bomber",        33, "wall",          4500, "",                   "",         "",                      true,  true},  // 30
    {3, "scout",         33, "delta",         4500, "",                   "",         "",                      false, true},  // 31
    {7, "tank",          24, "delta",        25000, "",                   "kill_all", "",                      false, true},  // 32
    {3, "scout",         33, "slight_chaos",  6000, "",                   "",         "",                      true,  true},  // 33
    {2, "shield",        33, "slight_chaos",  6000, "",                   "",         "",                      true,  true},  // 34
    {3, "shield",        34, "wall",          6000, "",                   "",         "",                      false, true},  // 35
    {7, "evade_plane",   34, "claw",          6000, "",                   "",         "",                      true,  true},  // 36
    {7, "stealth_plane", 34, "claw",          6000, "",                   "",         "",                      true,  true},  // 37
    {6, "super_plane",   34, "claw",          6000, "",                   "",         "",                      true,  true},  // 38
    {7, "super_plane",   24, "claw",          2000, "",                   "kill_all", "",                      true,  true},  // 39
    {5, "scout",         34, "chaos",         8500, "",                   "",         "",                      false, true},  // 40
    {5, "scout",         34, "chaos",         8500, "",                   "",         "",                      false, true},  // 41
    {5, "scout",         34, "chaos",         8500, "",                   "",         "",                      false, true},  // 42
    {5, "scout",         34, "chaos",         8500, "",                   "",         "",                      false, true},  // 43
    {5, "scout",         34, "chaos",         9000, "",                   "",         "",                      false, true},  // 44
    {5, "scout",         34, "chaos",         9000, "",                   "",         "",                      false, true},  // 45
    {4, "angrymob",      24, "wall",         25000, "",                   "kill_all", "",                      false, true},  // 46
    {7, "tank",          34, "wall",         14500, "",                   "",         "",                      true,  true},  // 47
    {3, "scout",         34, "chaos",        14500, "",                   "",         "",                      true,  true},  // 48
    {7, "tank",          34, "delta",        14500, "",                   "",         "",                      true,  true},  // 49
    {4, "angrymob",      34, "wall",         14500, "",                   "",         "",                      true,  true},  // 50
};

// Level 14: Avalanche. Levels are absolute wave levels, delays whole milliseconds.
constexpr Wave_row level_14_waves[] = {
    {3, "evade_plane", 29, "wall",     0, "mission12",           "",         "set_level_money_half", false, false}, // 1
    {1, "shield",      24, "wall",  2000, "",                    "",         "",                     false, false}, // 2
    {2, "tank",        24, "wall",  2000, "",                    "",         "",                     false, false}, // 3
    {3, "evade_plane", 24, "wall",  2000, "",                    "",         "",                     false, false}, // 4
    {1, "shield",      24, "wall",  2000, "",                    "",         "",                     false, false}, // 5
    {2, "tank",        24, "wall",  2000, "",                    "",         "",                     false, false}, // 6
    {3, "evade_plane", 25, "wall",  2000, "",                    "",         "",                     false, false}, // 7
    {1, "shield",      25, "wall",  2000, "",                    "",         "",                     false, false}, // 8
    {2, "tank",        25, "wall",  1500, "",                    "",         "",                     false, false}, // 9
    {3, "evade_plane", 25, "wall",  2000, "",                    "",         "",                     false, false}, // 10
    {1, "shield",      25, "wall",  2000, "",                    "",         "",                     false, false}, // 11
    {2, "tank",        25, "wall",  2000, "",                    "",         "",                     false, false}, // 12
    {3, "evade_plane", 26, "wall", 20000, "",                    "",         "",                     false, false}, // 13
    {1, "shield",      26, "wall",  2000, "",                    "",         "",                     false, false}, // 14
    {2, "tank",        26, "wall",  2000, "",                    "",         "",                     false, false}, // 15
    {3, "evade_plane", 26, "wall",  2000, "",                    "",         "",                     false, false}, // 16
    {1, "shield",      26, "wall",  2000, "",                    "",         "",                     false, false}, // 17
    {2, "tank",        26, "wall",  1500, "",                    "",         "",                     false, false}, // 18
    {3, "evade_plane", 27, "wall",  2000, "",                    "",         "",                     false, false}, // 19
    {1, "shield",      27, "wall",  2000, "",                    "",         "",                     false, false}, // 20
    {2, "tank",        27, "wall",  2000, "",                    "",         "",                     false, false}, // 21
    {3, "evade_plane", 27, "wall",  2000, "",                    "",         "",                     false, false}, // 22
    {1, "shield",      27, "wall",  2000, "",                    "",         "",                     false, false}, // 23
    {2, "tank",        28, "wall",  2000, "",                    "",         "",                     false, false}, // 24
    {3, "scout",       29, "wall",     0, "",                    "kill_all", "",                     false, false}, // 25
    {1, "stealth_gen", 26, "wall",  2000, "",                    "",         "",                     false, false}, // 26
    {2, "tank",        26, "wall",  1500, "",                    "",         "",                     false, false}, // 27
    {3, "scout",       26, "wall",  2000, "",                    "",         "",                     false, false}, // 28
    {1, "stealth_gen", 26, "wall",  2000, "",                    "",         "",                     false, false}, // 29
    {2, "tank",        26, "wall",  2000, "",                    "",         "",                     false, false}, // 30
    {3, "scout",       27, "wall",  2000, "",                    "",         "",                     false, false}, // 31
    {1, "stealth_gen", 27, "wall",  2000, "",                    "",         "",                     false, false}, // 32
    {2, "tank",        27, "wall",  2000, "",                    "",         "",                     false, false}, // 33
    {3, "scout",       27, "wall",  2000, "",                    "",         "",                     false, false}, // 34
    {1, "stealth_gen", 27, "wall",  1500, "",                    "",         "",                     false, false}, // 35
    {2, "tank",        27, "wall",  2000, "",                    "",         "",                     false, false}, // 36
    {3, "scout",       28, "wall", 20000, "",                    "",         "",                     false, false}, // 37
    {1, "stealth_gen", 28, "wall",  2000, "",                    "",         "",                     false, false}, // 38
    {2, "tank",        28, "wall",  2000, "",                    "",         "",                     false, false}, // 39
    {3, "scout",       28, "wall",  2000, "",                    "",         "",                     false, false}, // 40
    {1, "stealth_gen", 28, "wall",  2000, "",                    "",         "",                     false, false}, // 41
    {2, "tank",        28, "wall",  2000, "",                    "",         "",                     false, false}, // 42
    {3, "scout",       29, "wall",  2000, "",                    "",         "",                     false, false}, // 43
    {1, "stealth_gen", 29, "wall",  1500, "",                    "",         "",                     false, false}, // 44
    {2, "tank",        29, "wall",  2000, "",                    "",         "",                     false, false}, // 45
    {3, "scout",       29, "wall",  2000, "",                    "",         "",                     false, false}, // 46
    {1, "stealth_gen", 29, "wall",  2000, "",                    "",         "",                     false, false}, // 47
    {2, "tank",        30, "wall",  2000, "",                    "",         "",                     false, false}, // 48
    {3, "super_plane", 29, "wall",     0, "mission12_b",         "kill_all", "",                     false, false}, // 49
    {1, "stealth_gen", 28, "wall",  2000, "",                    "",         "",                     false, false}, // 50
    {2, "bomber",      28, "wall",  2000, "",                    "",         "",                     false, false}, // 51
    {3, "super_plane", 28, "wall",  2000, "",                    "",         "",                     false, false}, // 52
    {1, "stealth_gen", 28, "wall",  1500, "",                    "",         "",                     false, false}, // 53
    {2, "bomber",      28, "wall",  2000, "",                    "",         "",                     false, false}, // 54
    {3, "super_plane", 29, "wall",  2000, "",                    "",         "",                     false, false}, // 55
    {1, "stealth_gen", 29, "wall",  2000, "",                    "",         "",                     false, false}, // 56
    {3, "bomber",      29, "wall",  2000, "",                    "",         "",                     false, false}, // 57
    {3, "super_plane", 29, "wall",  2000, "",                    "",         "",                     false, false}, // 58
    {1, "stealth_gen", 29, "wall",  2000, "",                    "",         "",                     false, false}, // 59
    {3, "bomber",      29, "wall",  2000, "",                    "",         "",                     false, false}, // 60
    {3, "super_plane", 30, "wall", 30000, "",                    "",         "",                     false, false}, // 61
    {1, "stealth_gen", 30, "wall",  1500, "",                    "",         "",                     false, false}, // 62
    {3, "bomber",      30, "wall",  2000, "",                    "",         "",                     false, false}, // 63
    {3, "super_plane", 30, "wall",  2000, "",                    "",         "",                     false, false}, // 64
    {1, "stealth_gen", 30, "wall",  2000, "",                    "",         "",                     false, false}, // 65
    {3, "bomber",      30, "wall",  2000, "",                    "",         "",                     false, false}, // 66
    {3, "super_plane", 31, "wall",  2000, "",                    "",         "",                     false, false}, // 67
    {1, "stealth_gen", 31, "wall",  2000, "",                    "",         "",                     false, false}, // 68
    {3, "bomber",      31, "wall",  2000, "",                    "",         "",                     false, false}, // 69
    {3, "super_plane", 31, "wall",  1500, "",                    "",         "",                     false, false}, // 70
    {1, "stealth_gen", 31, "wall",  2000, "",                    "",         "",                     false, false}, // 71
    {4, "bomber",      32, "wall",  2000, "",                    "",         "",                     false, false}, // 72
    {4, "super_plane", 29, "wall",     0, "",                    "kill_all", "",                     false, false}, // 73
    {2, "stealth_gen", 29, "wall",  2000, "",                    "",         "",                     false, false}, // 74
    {3, "tank",        29, "wall",  2000, "",                    "",         "",                     false, false}, // 75
    {4, "super_plane", 29, "wall",  2000, "",                    "",         "",                     false, false}, // 76
    {2, "stealth_gen", 29, "wall",  2000, "",                    "",         "",                     false, false}, // 77
    {3, "tank",        29, "wall",  2000, "",                    "",         "",                     false, false}, // 78
    {4, "super_plane", 30, "wall",  1500, "",                    "",         "",                     false, false}, // 79
    {2, "stealth_gen", 30, "wall",  2000, "",                    "",         "",                     false, false}, // 80
    {3, "tank",        30, "wall",  2000, "",                    "",         "",                     false, false}, // 81
    {4, "super_plane", 30, "wall",  2000, "",                    "",         "",                     false, false}, // 82
    {2, "stealth_gen", 30, "wall",  2000, "",                    "",         "",                     false, false}, // 83
    {3, "tank",        30, "wall",  2000, "",                    "",         "",                     false, false}, // 84
    {4, "super_plane", 31, "wall", 20000, "",                    "",         "",                     false, false}, // 85
    {2, "stealth_gen", 31, "wall",  2000, "",                    "",         "",                     false, false}, // 86
    {3, "tank",        31, "wall",  2000, "",                    "",         "",                     false, false}, // 87
    {4, "super_plane", 31, "wall",  1500, "",                    "",         "",                     false, false}, // 88
    {2, "stealth_gen", 31, "wall",  2000, "",                    "",         "",                     false, false}, // 89
    {3, "tank",        31, "wall",  2000, "",                    "",         "",                     false, false}, // 90
    {4, "super_plane", 32, "wall",  2000, "",                    "",         "",                     false, false}, // 91
    {2, "stealth_gen", 32, "wall",  2000, "",                    "",         "",                     false, false}, // 92
    {3, "tank",        32, "wall",  2000, "",                    "",         "",                     false, false}, // 93
    {4, "super_plane", 32, "wall",  2000, "",                    "",         "",                     false, false}, // 94
    {2, "stealth_gen", 32, "wall",  2000, "",                    "",         "",                     false, false}, // 95
    {3, "tank",        33, "wall",  1500, "",                    "",         "",                     false, false}, // 96
    {5, "super_plane", 29, "wall",     0, "mission12_c",         "kill_all", "",                     false, false}, // 97
    {3, "shield",      29, "wall",  2000, "",                    "",         "",                     false, false}, // 98
    {4, "bomber",      29, "wall",  2000, "",                    "",         "",                     false, false}, // 99
    {5, "super_plane", 29, "wall",  2000, "",                    "",         "",                     false, false}, // 100
    {3, "shield",      29, "wall",  2000, "",                    "",         "",                     false, false}, // 101
    {4, "bomber",      29, "wall",  2000, "",                    "",         "",                     false, false}, // 102
    {5, "super_plane", 29, "wall",  2000, "",                    "",         "",                     false, false}, // 103
    {3, "shield",      29, "wall",  2000, "",                    "",         "",                     false, false}, // 104
    {4, "bomber",      29, "wall",  1500, "",                    "",         "",                     false, false}, // 105
    {5, "super_plane", 29, "wall",  2000, "",                    "",         "",                     false, false}, // 106
    {2, "shield",      29, "wall",  2000, "",                    "",         "",                     false, false}, // 107
    {4, "bomber",      29, "wall",  2000, "",                    "",         "",                     false, false}, // 108
    {5, "super_plane", 30, "wall", 30000, "",                    "",         "",                     false, false}, // 109
    {2, "shield",      30, "wall",  2000, "",                    "",         "",                     false, false}, // 110
    {4, "bomber",      30, "wall",  2000, "",                    "",         "",                     false, false}, // 111
    {5, "super_plane", 30, "wall",  2000, "",                    "",         "",                     false, false}, // 112
    {2, "shield",      30, "wall",  2000, "",                    "",         "",                     false, false}, // 113
    {4, "bomber",      30, "wall",  1500, "",                    "",         "",                     false, false}, // 114
    {5, "super_plane", 30, "wall",  2000, "",                    "",         "",                     false, false}, // 115
    {2, "shield",      30, "wall",  2000, "",                    "",         "",                     false, false}, // 116
    {4, "bomber",      30, "wall",  2000, "",                    "",         "",                     false, false}, // 117
    {5, "super_plane", 30, "wall",  2000, "",                    "",         "",                     false, false}, // 118
    {2, "shield",      30, "wall",  2000, "",                    "",         "",                     false, false}, // 119
    {4, "bomber",      31, "wall",  2000, "",                    "",         "",                     false, false}, // 120
    {1, "robot_plane", 22, "line",     0, "mission12_offer",     "kill_all", "",                     false, false}, // 121
    {0, "scout",       19, "line",  5000, "",                    "",         "robot_attackable",     false, false}, // 122
    {3, "tank",        29, "wall",     0, "mission12_postoffer", "kill_all", "",                     false, false}, // 123
    {1, "shield",      31, "wall",  2000, "",                    "",         "",                     false, false}, // 124
    {2, "artillery",   31, "wall",  1500, "",                    "",         "",                     false, false}, // 125
    {3, "tank",        31, "wall",  2000, "",                    "",         "",                     false, false}, // 126
    {1, "shield",      31, "wall",  2000, "",                    "",         "",                     false, false}, // 127
    {2, "artillery",   32, "wall",  2000, "",                    "",         "",                     false, false}, // 128
    {3, "tank",        32, "wall",  2000, "",                    "",         "",                     false, false}, // 129
    {1, "shield",      32, "wall",  2000, "",                    "",         "",                     false, false}, // 130
    {2, "artillery",   32, "wall",  2000, "",                    "",         "",                     false, false}, // 131
    {3, "tank",        32, "wall",  2000, "",                    "",         "",                     false, false}, // 132
    {1, "shield",      33, "wall",  1500, "",                    "",         "",                     false, false}, // 133
    {2, "artillery",   33, "wall",  2000, "",                    "",         "",                     false, false}, // 134
    {3, "tank",        33, "wall", 20000, "",                    "",         "",                     false, false}, // 135
    {1, "shield",      33, "wall",  2000, "",                    "",         "",                     false, false}, // 136
    {2, "artillery",   34, "wall",  2000, "",                    "",         "",                     false, false}, // 137
    {3, "tank",        34, "wall",  2000, "",                    "",         "",                     false, false}, // 138
    {1, "shield",      34, "wall",  2000, "",                    "",         "",                     false, false}, // 139
    {2, "artillery",   34, "wall",  2000, "",                    "",         "",                     false, false}, // 140
    {3, "tank",        34, "wall",  2000, "",                    "",         "",                     false, false}, // 141
    {1, "shield",      35, "wall",  1500, "",                    "",         "",                     false, false}, // 142
    {2, "artillery",   35, "wall",  2000, "",                    "",         "",                     false, false}, // 143
    {3, "tank",        35, "wall",  2000, "",                    "",         "",                     false, false}, // 144
    {1, "shield",      35, "wall",  2000, "",                    "",         "",                     false, false}, // 145
    {2, "artillery",   36, "wall",  2000, "",                    "",         "",                     false, false}, // 146
    {1, "tank",        49, "wall",     0, "",                    "kill_all", "",                     false, false}, // 147
    {1, "artillery",   49, "wall",  2000, "",                    "",         "",                     false, false}, // 148
};
// clang-format on

} // namespace

// clang-format off
extern const std::array<Level_row, 7> campaign_levels_08_14 = {{
    // name, song, background, enemy level, waves
    {"It's huge", "Armageddon", "step3", 18, level_08_waves},
    {"La Resistance", "Didgeridoo", "step4", 12, level_09_waves},
    {"Blitzkrieg", "FinalMission", "step5", 22, level_10_waves},
    {"Bunker Busters", "AtomBomb", "step6", 27, level_11_waves},
    {"Shadows", "UltimateForce", "step6", 18, level_12_waves},
    {"Revolution", "Hidden", "step6", 24, level_13_waves},
    {"Avalanche", "EpicTitle", "step4", 19, level_14_waves},
}};
// clang-format on

} // namespace game
