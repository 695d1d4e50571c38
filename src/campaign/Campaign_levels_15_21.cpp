// Waves of campaign levels 15 to 21, one wave a line, in spawn order.
// Written by tools/campaign/design_campaign.py from its plans; edit the plans, not this file.
#include "campaign/Campaign_table.hpp"

namespace game {
namespace {

// clang-format off
// Level 15: Crunch. Levels are absolute wave levels, delays whole milliseconds.
constexpr Wave_row level_15_waves[] = {
    {3, "tank",        37, "wall",          0, "mission13", "",         "set_level_money_less", false, false}, // 1
    {3, "shield",      37, "wall",       4500, "",          "",         "",                     false, false}, // 2
    {3, "artillery",   37, "wall",       4500, "",          "",         "",                     false, false}, // 3
    {4, "tank",        37, "wall",      70000, "",          "",         "",                     false, false}, // 4
    {3, "shield",      37, "wall",       4500, "",          "",         "",                     false, false}, // 5
    {4, "artillery",   37, "wall",       4500, "",          "",         "",                     false, false}, // 6
    {5, "tank",        37, "wall",      45000, "",          "kill_all", "",                     false, false}, // 7
    {3, "shield",      37, "wall",       4500, "",          "",         "",                     false, false}, // 8
    {4, "artillery",   37, "wall",       4500, "",          "",         "",                     false, false}, // 9
    {6, "tank",        37, "wall",      70000, "",          "",         "",                     false, false}, // 10
    {3, "shield",      37, "wall",       4500, "",          "",         "",                     false, false}, // 11
    {5, "artillery",   37, "wall",       4500, "",          "",         "",                     false, false}, // 12
    {7, "tank",        37, "wall",      45000, "",          "kill_all", "",                     false, false}, // 13
    {3, "shield",      37, "wall",       4500, "",          "",         "",                     false, false}, // 14
    {5, "artillery",   37, "wall",       4500, "",          "",         "",                     false, false}, // 15
    {7, "tank",        37, "wall",      70000, "",          "",         "",                     false, false}, // 16
    {3, "shield",      37, "wall",       4500, "",          "",         "",                     false, false}, // 17
    {6, "artillery",   37, "wall",       4500, "",          "",         "",                     false, false}, // 18
    {6, "mine",        27, "diagonal",  60000, "",          "kill_all", "",                     false, true},  // 19
    {6, "mine",        28, "diagonal2",  4000, "",          "",         "",                     false, true},  // 20
    {6, "mine",        29, "diagonal",   4000, "",          "",         "",                     false, true},  // 21
    {6, "mine",        30, "diagonal2",  4000, "",          "",         "",                     false, true},  // 22
    {6, "mine",        31, "diagonal",   4000, "",          "",         "",                     false, true},  // 23
    {6, "mine",        32, "diagonal",   4000, "",          "",         "",                     false, true},  // 24
    {7, "mine",        32, "wall",       9000, "",          "",         "",                     false, true},  // 25
    {7, "mine",        33, "wall",       9000, "",          "",         "",                     false, true},  // 26
    {8, "mine",        34, "delta",      9000, "",          "",         "",                     false, true},  // 27
    {8, "mine",        35, "delta",      9000, "",          "",         "",                     false, true},  // 28
    {8, "mine",        36, "claw",       9000, "",          "",         "",                     false, true},  // 29
    {3, "evade_plane", 37, "wall",          0, "",          "kill_all", "",                     false, false}, // 30
    {3, "shield",      37, "wall",       9000, "",          "",         "",                     false, false}, // 31
    {4, "bomber",      37, "wall",       9000, "",          "",         "",                     false, false}, // 32
    {4, "evade_plane", 37, "wall",      11500, "",          "",         "",                     false, false}, // 33
    {4, "shield",      37, "wall",       9000, "",          "",         "",                     false, false}, // 34
    {6, "bomber",      37, "wall",       9000, "",          "",         "",                     false, false}, // 35
    {5, "evade_plane", 37, "wall",      25000, "",          "kill_all", "",                     false, false}, // 36
    {4, "shield",      37, "wall",       9500, "",          "",         "",                     false, false}, // 37
    {6, "bomber",      37, "wall",       9500, "",          "",         "",                     false, false}, // 38
    {6, "evade_plane", 37, "wall",      11500, "",          "",         "",                     false, false}, // 39
    {4, "shield",      37, "wall",       9500, "",          "",         "",                     false, false}, // 40
    {7, "bomber",      37, "wall",       9500, "",          "",         "",                     false, false}, // 41
    {7, "evade_plane", 37, "wall",      25000, "",          "kill_all", "",                     false, false}, // 42
    {4, "shield",      37, "wall",       9500, "",          "",         "",                     false, false}, // 43
    {7, "bomber",      37, "wall",       9500, "",          "",         "",                     false, false}, // 44
    {7, "evade_plane", 37, "wall",      11500, "",          "",         "",                     false, false}, // 45
    {5, "shield",      37, "wall",       9500, "",          "",         "",                     false, false}, // 46
    {7, "bomber",      37, "wall",       9500, "",          "",         "",                     false, false}, // 47
    {6, "evade_plane", 57, "wall",      25000, "",          "kill_all", "",                     false, false}, // 48
    {1, "shield",      57, "wall",       9500, "",          "",         "",                     false, false}, // 49
    {1, "bomber",      57, "wall",       9500, "",          "",         "",                     false, false}, // 50
    {6, "evade_plane", 57, "wall",      25000, "",          "kill_all", "",                     false, false}, // 51
    {1, "shield",      57, "wall",       9500, "",          "",         "",                     false, false}, // 52
    {1, "bomber",      57, "wall",       9500, "",          "",         "",                     false, false}, // 53
    {1, "large_tank",  77, "wall",      45000, "",          "kill_all", "",                     false, true},  // 54
    {3, "angrymob",    14, "chaos",     13900, "",          "",         "",                     false, false}, // 55
    {4, "angrymob",    15, "chaos",     14000, "",          "",         "",                     false, false}, // 56
    {4, "angrymob",    16, "chaos",     14000, "",          "",         "",                     false, false}, // 57
    {4, "angrymob",    17, "chaos",     14000, "",          "",         "",                     false, false}, // 58
};

// Level 16: Leviathan. Levels are absolute wave levels, delays whole milliseconds.
constexpr Wave_row level_16_waves[] = {
    {1, "stealth_gen",        49, "delta",             0, "mission14",                "",         "set_level_money_less",         false, false}, // 1
    {4, "evade_plane",        24, "wall",           8000, "",                         "",         "",                             false, false}, // 2
    {4, "scout",              25, "delta",          8000, "",                         "",         "",                             false, false}, // 3
    {3, "bomber",             26, "wall",          10000, "",                         "",         "",                             false, false}, // 4
    {3, "tank",               27, "wall",          10000, "",                         "",         "",                             false, false}, // 5
    {3, "large_tank",         28, "line",          12000, "",                         "",         "",                             false, false}, // 6
    {5, "mine",               29, "chaos",         10000, "",                         "",         "",                             false, false}, // 7
    {5, "specialball_scout",  30, "chaos",         10000, "",                         "",         "",                             false, false}, // 8
    {6, "evade_plane",        31, "wall",          10000, "",                         "",         "",                             false, true},  // 9
    {5, "specialball_scout",  32, "chaos",         10000, "",                         "",         "",                             false, false}, // 10
    {5, "mine",               32, "slight_chaos",  10000, "",                         "",         "",                             false, false}, // 11
    {3, "mine",               39, "claw",           8000, "",                         "",         "play_final_enemy_sound",       false, false}, // 12
    {5, "specialball_scout",  34, "chaos",         10000, "",                         "",         "",                             false, false}, // 13
    {3, "large_tank",         35, "line",          10000, "",                         "",         "",                             false, true},  // 14
    {9, "evade_plane",        67, "wall",          25000, "mission14_tank",           "",         "",                             false, false}, // 15
    {5, "mine",               37, "chaos",         10000, "",                         "",         "",                             false, false}, // 16
    {2, "stealth_gen",        38, "wall",          10000, "",                         "",         "",                             false, false}, // 17
    {3, "tank",               39, "wall",          10000, "",                         "",         "",                             false, true},  // 18
    {6, "evade_plane",        40, "wall",          10000, "",                         "",         "",                             true,  true},  // 19
    {1, "evade_plane",        59, "chaos",         25000, "",                         "kill_all", "",                             false, false}, // 20
    {1, "evade_plane",        59, "chaos",         25000, "",                         "",         "",                             false, false}, // 21
    {1, "final_enemy",       101, "line",              0, "",                         "",         "",                             false, true},  // 22
    {3, "stealth_gen",        34, "wall",         180000, "mission14_rightaftertank", "",         "play_after_final_enemy_sound", false, false}, // 23
    {4, "super_plane",        29, "claw",          12000, "",                         "",         "",                             false, false}, // 24
    {4, "scout",              30, "delta",         10000, "",                         "",         "",                             false, false}, // 25
    {5, "stealth_plane",      31, "delta",         10000, "",                         "",         "",                             false, false}, // 26
    {4, "tank",               31, "wall",          10000, "",                         "",         "",                             false, false}, // 27
    {3, "stealth_gen",        49, "wall",          10000, "",                         "",         "",                             false, false}, // 28
    {5, "mine",               32, "slight_chaos",  10000, "",                         "",         "",                             false, false}, // 29
    {6, "specialball_scout",  33, "chaos",         10000, "",                         "",         "",                             false, false}, // 30
    {2, "artillery",          33, "wall",          10000, "",                         "",         "",                             false, false}, // 31
    {2, "large_artillery",    34, "line",          12000, "",                         "",         "",                             false, false}, // 32
    {7, "evade_plane",        34, "wall",          10000, "",                         "",         "",                             false, true},  // 33
    {4, "super_plane",        35, "claw",          10000, "",                         "",         "",                             false, true},  // 34
    {4, "tank",               35, "wall",          10000, "",                         "",         "",                             false, true},  // 35
    {1, "shield",             36, "slight_chaos",  10000, "",                         "",         "",                             false, true},  // 36
    {5, "mine",               36, "chaos",         10000, "",                         "",         "",                             true,  true},  // 37
    {1, "robot_plane",        30, "line",          20000, "mission14_aftertank",      "",         "",                             false, false}, // 38
    {0, "scout",              39, "line",           5000, "",                         "",         "robot_attackable",             false, false}, // 39
    {2, "shield",             31, "wall",          10000, "",                         "",         "",                             false, true},  // 40
    {4, "bomber",             31, "diagonal",      10000, "",                         "",         "",                             true,  true},  // 41
    {2, "shield",             32, "wall",          10000, "",                         "",         "",                             true,  true},  // 42
    {5, "bomber",             32, "diagonal",      10000, "",                         "",         "",                             false, true},  // 43
    {3, "shield",             33, "wall",          10000, "",                         "",         "",                             false, true},  // 44
    {6, "bomber",             33, "diagonal",      10000, "",                         "",         "",                             true,  true},  // 45
    {3, "shield",             34, "wall",          10000, "",                         "",         "",                             false, true},  // 46
    {6, "bomber",             34, "diagonal",      10000, "",                         "",         "",                             true,  true},  // 47
    {3, "shield",             35, "wall",          10000, "",                         "",         "",                             true,  true},  // 48
    {6, "specialball_scout",  35, "chaos",         12000, "",                         "",         "",                             false, false}, // 49
    {4, "scout",              36, "delta",         10000, "",                         "",         "",                             false, true},  // 50
    {6, "specialball_scout",  36, "chaos",         12000, "",                         "",         "",                             false, false}, // 51
    {4, "scout",              37, "delta",         10000, "",                         "",         "",                             false, true},  // 52
    {7, "specialball_scout",  37, "chaos",         12500, "",                         "",         "",                             false, true},  // 53
    {4, "stealth_gen",        38, "wall",          10000, "",                         "",         "",                             false, false}, // 54
    {3, "tank",               38, "wall",          12500, "",                         "",         "",                             false, false}, // 55
};

// Level 17: Hope, served ice-cold. Levels are absolute wave levels, delays whole milliseconds.
constexpr Wave_row level_17_waves[] = {
    {1, "stealth_gen",       42, "delta",            0, "mission15", "",         "set_level_money_less", false, false}, // 1
    {4, "scout",             37, "slight_chaos",  6000, "",          "",         "",                     false, false}, // 2
    {4, "mine",              37, "slight_chaos",  6000, "",          "",         "",                     false, false}, // 3
    {6, "stealth_plane",     37, "delta",         6000, "",          "",         "",                     false, false}, // 4
    {4, "scout",             37, "delta",         6000, "",          "",         "",                     false, false}, // 5
    {4, "mine",              37, "slight_chaos",  6000, "",          "",         "",                     false, false}, // 6
    {2, "shield",            37, "slight_chaos",  6000, "",          "",         "",                     false, false}, // 7
    {4, "scout",             37, "slight_chaos",  6000, "",          "",         "",                     false, false}, // 8
    {4, "bomber",            37, "delta",         6000, "",          "",         "",                     false, false}, // 9
    {1, "large_bomber",      37, "slight_chaos",  8500, "",          "",         "",                     false, false}, // 10
    {4, "mine",              37, "slight_chaos",  6000, "",          "",         "",                     false, false}, // 11
    {5, "specialball_scout", 37, "slight_chaos",  6000, "",          "",         "",                     false, false}, // 12
    {4, "scout",             37, "claw",          6000, "",          "",         "",                     false, false}, // 13
    {3, "tank",              37, "slight_chaos",  6000, "",          "",         "",                     false, false}, // 14
    {4, "mine",              37, "slight_chaos",  6000, "",          "",         "",                     false, false}, // 15
    {2, "shield",            37, "slight_chaos",  6000, "",          "",         "",                     false, false}, // 16
    {4, "scout",             37, "slight_chaos",  6000, "",          "",         "",                     false, false}, // 17
    {3, "evade_plane",       37, "claw",          6000, "",          "",         "",                     false, false}, // 18
    {3, "scout",             37, "delta",        10000, "",          "kill_all", "",                     false, false}, // 19
    {5, "mine",              37, "delta",         6000, "",          "",         "",                     false, false}, // 20
    {7, "stealth_plane",     37, "slight_chaos",  6000, "",          "",         "",                     false, false}, // 21
    {1, "large_artillery",   37, "slight_chaos",  8500, "",          "",         "",                     false, false}, // 22
    {4, "scout",             37, "slight_chaos",  6000, "",          "",         "",                     false, false}, // 23
    {5, "bomber",            37, "slight_chaos",  6000, "",          "",         "",                     false, false}, // 24
    {5, "mine",              37, "slight_chaos",  6000, "",          "",         "",                     false, false}, // 25
    {5, "specialball_scout", 37, "delta",         6000, "",          "",         "",                     false, false}, // 26
    {2, "shield",            37, "slight_chaos",  6000, "",          "",         "",                     false, false}, // 27
    {2, "large_tank",        37, "slight_chaos",  8500, "",          "",         "",                     false, false}, // 28
    {5, "scout",             37, "slight_chaos",  6500, "",          "",         "",                     false, true},  // 29
    {4, "tank",              37, "delta",         6500, "",          "",         "",                     false, false}, // 30
    {5, "mine",              37, "slight_chaos",  6500, "",          "",         "",                     false, false}, // 31
    {1, "artillery",         37, "slight_chaos",  6500, "",          "",         "",                     false, false}, // 32
    {2, "angrymob",          37, "slight_chaos",  8500, "",          "",         "",                     false, false}, // 33
    {4, "scout",             37, "slight_chaos",  6500, "",          "",         "",                     false, false}, // 34
    {3, "super_plane",       37, "delta",         6000, "",          "kill_all", "",                     false, false}, // 35
    {1, "angrymob",          37, "slight_chaos",  8500, "",          "",         "",                     false, false}, // 36
    {5, "scout",             37, "slight_chaos",  6500, "",          "",         "",                     false, false}, // 37
    {5, "mine",              37, "slight_chaos",  6500, "",          "",         "",                     false, false}, // 38
    {1, "large_artillery",   37, "slight_chaos",  8500, "",          "",         "",                     false, false}, // 39
    {5, "specialball_scout", 37, "slight_chaos",  6500, "",          "",         "",                     false, false}, // 40
    {3, "shield",            37, "claw",          6500, "",          "",         "",                     false, false}, // 41
    {5, "scout",             37, "slight_chaos",  6500, "",          "",         "",                     false, false}, // 42
    {1, "large_bomber",      37, "slight_chaos",  8500, "",          "",         "",                     false, false}, // 43
    {5, "bomber",            34, "slight_chaos",  6500, "",          "",         "",                     false, false}, // 44
    {5, "mine",              34, "slight_chaos",  6500, "",          "",         "",                     false, false}, // 45
    {4, "shield",            34, "slight_chaos",  6500, "",          "",         "",                     false, false}, // 46
    {1, "stealth_gen",       34, "slight_chaos",  6500, "",          "",         "",                     false, false}, // 47
    {2, "large_artillery",   34, "slight_chaos",  8500, "",          "",         "",                     false, false}, // 48
    {4, "specialball_scout", 34, "slight_chaos",  6500, "",          "",         "",                     false, false}, // 49
    {4, "shield",            35, "slight_chaos",  6500, "",          "",         "",                     false, false}, // 50
    {5, "mine",              35, "claw",          6500, "",          "",         "",                     false, false}, // 51
    {1, "artillery",         35, "slight_chaos",  6500, "",          "",         "",                     false, false}, // 52
    {5, "stealth_plane",     37, "slight_chaos",  3000, "",          "kill_all", "",                     false, false}, // 53
    {8, "mine",              35, "slight_chaos",  8500, "",          "",         "",                     false, false}, // 54
    {1, "artillery",         35, "slight_chaos",  8500, "",          "",         "",                     false, false}, // 55
    {3, "scout",             36, "delta",         2000, "",          "",         "",                     false, false}, // 56
    {5, "mine",              36, "slight_chaos",  2000, "",          "",         "",                     false, false}, // 57
    {4, "scout",             36, "delta",         2000, "",          "",         "",                     false, false}, // 58
    {5, "mine",              36, "slight_chaos",  2000, "",          "",         "",                     false, false}, // 59
    {4, "scout",             36, "delta",         2000, "",          "",         "",                     false, false}, // 60
    {5, "mine",              37, "slight_chaos",  2000, "",          "",         "",                     false, false}, // 61
    {4, "scout",             37, "delta",         2000, "",          "",         "",                     false, false}, // 62
    {5, "mine",              37, "claw",          2000, "",          "",         "",                     false, false}, // 63
    {4, "scout",             37, "delta",         2000, "",          "",         "",                     false, false}, // 64
    {5, "mine",              37, "slight_chaos",  2000, "",          "",         "",                     false, false}, // 65
    {4, "scout",             37, "delta",         2000, "",          "",         "",                     false, false}, // 66
    {5, "mine",              37, "slight_chaos",  2000, "",          "",         "",                     false, false}, // 67
    {4, "scout",             37, "delta",         2000, "",          "",         "",                     false, false}, // 68
    {5, "mine",              37, "slight_chaos",  2000, "",          "",         "",                     false, false}, // 69
    {4, "scout",             38, "delta",         2000, "",          "",         "",                     false, false}, // 70
    {5, "mine",              38, "slight_chaos",  2000, "",          "",         "",                     false, false}, // 71
    {5, "scout",             38, "delta",         2000, "",          "",         "",                     false, false}, // 72
    {5, "mine",              38, "slight_chaos",  2000, "",          "",         "",                     false, false}, // 73
    {5, "scout",             38, "delta",         2000, "",          "",         "",                     false, false}, // 74
    {2, "mine",              62, "slight_chaos",  2000, "",          "",         "",                     false, false}, // 75
    {5, "scout",             40, "delta",         2000, "",          "",         "",                     false, false}, // 76
    {5, "specialball_scout", 40, "slight_chaos", 15000, "",          "",         "",                     false, false}, // 77
    {5, "specialball_scout", 42, "slight_chaos", 15000, "",          "",         "",                     false, false}, // 78
    {5, "specialball_scout", 44, "slight_chaos", 15000, "",          "",         "",                     false, false}, // 79
    {5, "specialball_scout", 46, "slight_chaos", 15000, "",          "",         "",                     false, false}, // 80
};

// Level 18: Home Stretch. Levels are absolute wave levels, delays whole milliseconds.
constexpr Wave_row level_18_waves[] = {
    {4, "tank",              38, "slight_chaos",  5000, "mission16",           "",         "", false, false}, // 1
    {2, "tank",              33, "slight_chaos",  6500, "",                    "",         "", false, false}, // 2
    {3, "tank",              33, "slight_chaos",  6500, "",                    "",         "", false, false}, // 3
    {6, "specialball_scout", 33, "chaos",         9500, "",                    "",         "", false, true},  // 4
    {3, "large_bomber",      33, "delta",         9500, "",                    "",         "", false, false}, // 5
    {6, "scout",             33, "delta",        13400, "",                    "",         "", false, false}, // 6
    {6, "specialball_scout", 33, "chaos",         9500, "",                    "",         "", false, true},  // 7
    {3, "tank",              33, "slight_chaos",  6500, "",                    "",         "", true,  false}, // 8
    {3, "artillery",         33, "line",          9500, "",                    "",         "", false, false}, // 9
    {7, "specialball_scout", 33, "chaos",         9500, "",                    "",         "", false, false}, // 10
    {5, "evade_plane",       33, "delta",         9500, "",                    "",         "", false, false}, // 11
    {4, "large_bomber",      33, "delta",         9500, "",                    "",         "", false, false}, // 12
    {6, "scout",             33, "delta",        13500, "",                    "",         "", false, false}, // 13
    {7, "specialball_scout", 33, "chaos",         9500, "",                    "",         "", false, false}, // 14
    {5, "stealth_plane",     33, "delta",         9500, "",                    "",         "", false, false}, // 15
    {2, "artillery",         33, "line",          9500, "",                    "",         "", false, false}, // 16
    {7, "specialball_scout", 33, "chaos",         9500, "",                    "",         "", false, false}, // 17
    {6, "specialball_scout", 33, "chaos",         9500, "",                    "",         "", false, false}, // 18
    {5, "scout",             33, "delta",         9500, "",                    "",         "", false, false}, // 19
    {7, "specialball_scout", 33, "chaos",         9500, "",                    "",         "", false, false}, // 20
    {5, "evade_plane",       33, "delta",         9500, "",                    "",         "", false, false}, // 21
    {9, "specialball_scout", 33, "chaos",         9500, "",                    "",         "", false, false}, // 22
    {6, "mine",              33, "diagonal",     60000, "",                    "kill_all", "", false, true},  // 23
    {6, "mine",              33, "diagonal2",     4000, "",                    "",         "", false, true},  // 24
    {6, "mine",              33, "diagonal",      4000, "",                    "",         "", false, true},  // 25
    {6, "mine",              34, "diagonal2",     4000, "",                    "",         "", false, true},  // 26
    {6, "mine",              34, "diagonal",      4000, "",                    "",         "", false, true},  // 27
    {6, "mine",              35, "diagonal2",     4000, "",                    "",         "", false, true},  // 28
    {6, "mine",              35, "wall",          5000, "",                    "",         "", false, true},  // 29
    {6, "mine",              36, "delta",         5000, "",                    "",         "", false, true},  // 30
    {6, "mine",              36, "delta",         5000, "",                    "",         "", false, true},  // 31
    {6, "mine",              37, "delta",         5000, "",                    "",         "", false, true},  // 32
    {6, "mine",              37, "claw",          5000, "",                    "",         "", false, true},  // 33
    {7, "evade_plane",       38, "s",            25000, "mission16_closingin", "",         "", false, true},  // 34
    {7, "stealth_plane",     33, "s",             6500, "",                    "",         "", false, true},  // 35
    {7, "evade_plane",       33, "s",             6500, "",                    "",         "", false, true},  // 36
    {5, "large_scout",       33, "delta",         6500, "",                    "",         "", false, true},  // 37
    {2, "shield",            33, "slight_chaos",  6500, "",                    "",         "", false, true},  // 38
    {2, "large_tank",        33, "wall",          6500, "",                    "",         "", false, true},  // 39
    {3, "stealth_gen",       38, "wall",         25000, "",                    "kill_all", "", false, false}, // 40
    {5, "large_scout",       33, "delta",         6500, "",                    "",         "", false, false}, // 41
    {5, "stealth_plane",     33, "delta",         6500, "",                    "",         "", false, false}, // 42
    {3, "large_artillery",   33, "wall",          6500, "",                    "",         "", false, false}, // 43
    {1, "mine",              33, "delta",         6500, "",                    "",         "", false, false}, // 44
    {5, "large_scout",       33, "delta",         6500, "",                    "",         "", false, false}, // 45
    {7, "mine",              33, "claw",          6500, "",                    "",         "", false, false}, // 46
    {4, "stealth_gen",       33, "wall",          6500, "",                    "",         "", false, false}, // 47
    {5, "evade_plane",       33, "delta",         6500, "",                    "",         "", false, false}, // 48
    {6, "mine",              53, "slight_chaos",  6500, "",                    "",         "", false, false}, // 49
    {3, "shield",            33, "delta",        15000, "mission16_online",    "kill_all", "", false, false}, // 50
    {4, "stealth_plane",     33, "delta",         6500, "",                    "",         "", false, false}, // 51
    {3, "large_tank",        33, "wall",          6500, "",                    "",         "", false, false}, // 52
    {5, "large_scout",       33, "delta",         7000, "",                    "",         "", false, false}, // 53
    {2, "shield",            33, "wall",          7000, "",                    "",         "", false, false}, // 54
    {3, "large_artillery",   33, "wall",          7000, "",                    "",         "", false, false}, // 55
};

// Level 19: The monster returneth. Levels are absolute wave levels, delays whole milliseconds.
constexpr Wave_row level_19_waves[] = {
     {4, "angrymob",          32, "chaos",         5000, "mission17_40",    "",         "",                         false, false}, // 1
     {2, "angrymob",          32, "chaos",         9000, "",                "",         "",                         false, false}, // 2
     {3, "angrymob",          32, "chaos",        35000, "mission17_60",    "",         "",                         false, false}, // 3
     {6, "bomber",            32, "claw",         18500, "",                "",         "",                         false, true},  // 4
     {3, "angrymob",          32, "chaos",        13500, "",                "",         "",                         false, false}, // 5
     {2, "angrymob",          32, "chaos",        30000, "mission17_80",    "",         "",                         false, false}, // 6
     {6, "bomber",            32, "claw",         18500, "",                "",         "",                         false, true},  // 7
     {3, "mine",              50, "claw",          1000, "",                "kill_all", "",                         false, false}, // 8
     {3, "mine",              50, "claw",          8000, "",                "",         "play_final_enemy_sound",   false, false}, // 9
    {10, "mine",              32, "claw",          7000, "",                "",         "",                         false, false}, // 10
     {5, "bomber",            32, "claw",         18500, "",                "",         "",                         false, false}, // 11
     {1, "final_enemy",       85, "line",         50000, "",                "",         "",                         false, true},  // 12
     {1, "evade_plane",       70, "chaos",         4000, "mission17_100",   "",         "final_enemy_set_end_mode", false, false}, // 13
     {6, "bomber",            32, "claw",         18500, "",                "",         "",                         false, true},  // 14
     {7, "specialball_scout", 32, "chaos",        10000, "",                "",         "",                         false, false}, // 15
     {6, "super_plane",       32, "claw",         16500, "",                "",         "",                         false, false}, // 16
     {7, "specialball_scout", 32, "chaos",        13000, "",                "",         "",                         false, false}, // 17
     {4, "shield",            32, "wall",         16500, "",                "",         "",                         false, false}, // 18
     {7, "specialball_scout", 32, "chaos",        13000, "",                "",         "",                         false, false}, // 19
     {3, "stealth_gen",       32, "wall",         16500, "",                "",         "",                         false, false}, // 20
     {9, "specialball_scout", 32, "chaos",        13000, "",                "",         "",                         false, false}, // 21
     {5, "tank",              32, "wall",         16500, "",                "",         "",                         false, false}, // 22
     {9, "specialball_scout", 32, "chaos",        13000, "",                "",         "",                         false, false}, // 23
     {5, "large_scout",       32, "delta",        16500, "",                "",         "",                         false, false}, // 24
     {9, "specialball_scout", 32, "chaos",        13000, "",                "",         "",                         false, false}, // 25
     {3, "stealth_gen",       32, "wall",         16500, "",                "",         "",                         false, false}, // 26
     {9, "specialball_scout", 32, "chaos",        13000, "",                "",         "",                         false, false}, // 27
     {2, "large_artillery",   32, "wall",         16500, "",                "",         "",                         false, false}, // 28
     {9, "specialball_scout", 32, "chaos",        13000, "",                "",         "",                         false, false}, // 29
     {4, "shield",            32, "wall",         16500, "",                "",         "",                         false, false}, // 30
     {9, "specialball_scout", 32, "chaos",        13000, "",                "",         "",                         false, false}, // 31
     {2, "large_tank",        32, "wall",         16500, "",                "",         "",                         false, false}, // 32
     {9, "specialball_scout", 32, "chaos",        13000, "",                "",         "",                         false, false}, // 33
     {4, "stealth_gen",       32, "slight_chaos", 16500, "",                "",         "",                         false, false}, // 34
     {9, "specialball_scout", 32, "chaos",        13000, "",                "",         "",                         false, false}, // 35
     {2, "shield",            32, "wall",         16500, "",                "",         "",                         false, false}, // 36
     {7, "specialball_scout", 32, "chaos",        13000, "",                "",         "",                         false, false}, // 37
     {2, "large_bomber",      32, "delta",        30000, "",                "",         "",                         false, false}, // 38
     {7, "specialball_scout", 32, "chaos",        30000, "",                "",         "",                         false, false}, // 39
     {0, "evade_plane",       70, "chaos",         4000, "mission17_final", "kill_all", "",                         false, false}, // 40
};

// Level 20: Blockade. Levels are absolute wave levels, delays whole milliseconds.
constexpr Wave_row level_20_waves[] = {
    {5, "bomber",            46, "slight_chaos",     0, "mission18",     "",         "set_level_money_less", false, false}, // 1
    {3, "mine",              46, "delta",         2000, "",              "",         "set_particle_low",     false, true},  // 2
    {3, "mine",              46, "delta",         4000, "",              "",         "",                     false, true},  // 3
    {3, "scout",             56, "delta",         6000, "",              "",         "",                     false, true},  // 4
    {3, "scout",             58, "delta",         6000, "",              "",         "",                     true,  true},  // 5
    {3, "scout",             60, "delta",         6000, "",              "",         "",                     true,  true},  // 6
    {3, "scout",             62, "delta",         6000, "",              "",         "",                     true,  true},  // 7
    {3, "scout",             64, "delta",         6000, "",              "",         "",                     true,  true},  // 8
    {3, "scout",             66, "delta",         6000, "",              "",         "",                     true,  true},  // 9
    {3, "scout",             68, "delta",         6000, "",              "",         "",                     true,  true},  // 10
    {3, "scout",             70, "delta",         6000, "",              "",         "",                     true,  true},  // 11
    {3, "specialball_scout", 42, "chaos",         7500, "",              "",         "",                     false, true},  // 12
    {4, "mine",              42, "slight_chaos",  7500, "",              "",         "",                     false, true},  // 13
    {4, "evade_plane",       42, "delta",         7500, "",              "",         "",                     false, true},  // 14
    {3, "large_scout",       42, "delta",         7500, "",              "",         "",                     false, true},  // 15
    {4, "mine",              42, "chaos",         7500, "",              "",         "",                     false, true},  // 16
    {4, "bomber",            42, "slight_chaos",  7500, "",              "",         "",                     false, false}, // 17
    {3, "specialball_scout", 42, "chaos",         7500, "",              "",         "",                     false, true},  // 18
    {4, "stealth_plane",     42, "delta",         7500, "",              "",         "",                     false, true},  // 19
    {4, "mine",              42, "claw",          7500, "",              "",         "",                     false, true},  // 20
    {3, "mine",              46, "delta",        12000, "",              "kill_all", "",                     false, true},  // 21
    {4, "evade_plane",       42, "delta",         6000, "",              "",         "",                     true,  true},  // 22
    {4, "evade_plane",       42, "delta",         6000, "",              "",         "",                     true,  true},  // 23
    {4, "mine",              42, "slight_chaos",  6000, "",              "",         "",                     true,  true},  // 24
    {4, "mine",              43, "delta",         6000, "",              "",         "",                     true,  true},  // 25
    {3, "specialball_scout", 43, "chaos",         8000, "",              "",         "",                     false, true},  // 26
    {3, "specialball_scout", 43, "chaos",         8000, "",              "",         "",                     false, true},  // 27
    {3, "super_plane",       43, "claw",          8000, "",              "",         "",                     true,  true},  // 28
    {4, "mine",              43, "slight_chaos",  8000, "",              "",         "",                     false, true},  // 29
    {3, "large_scout",       43, "claw",          8000, "",              "",         "",                     false, true},  // 30
    {4, "stealth_plane",     43, "delta",         8000, "",              "",         "",                     false, true},  // 31
    {4, "mine",              43, "chaos",         8000, "",              "",         "",                     false, true},  // 32
    {5, "bomber",            42, "slight_chaos",  8000, "",              "",         "",                     false, true},  // 33
    {3, "specialball_scout", 42, "chaos",         8000, "",              "",         "",                     false, true},  // 34
    {4, "large_bomber",      42, "slight_chaos", 15500, "",              "",         "",                     false, true},  // 35
    {4, "super_plane",       42, "claw",         20000, "",              "",         "",                     false, true},  // 36
    {4, "mine",              42, "claw",         11500, "",              "",         "",                     false, true},  // 37
    {2, "scout",             46, "slight_chaos",     0, "",              "kill_all", "",                     false, false}, // 38
    {3, "specialball_scout", 43, "slight_chaos",  8000, "",              "",         "",                     false, true},  // 39
    {4, "evade_plane",       43, "delta",         8000, "",              "",         "",                     false, true},  // 40
    {3, "large_scout",       42, "delta",         8000, "",              "",         "",                     true,  true},  // 41
    {3, "evade_plane",       48, "delta",        52000, "",              "kill_all", "",                     false, true},  // 42
    {5, "evade_plane",       42, "delta",         6000, "",              "",         "",                     true,  true},  // 43
    {4, "mine",              42, "delta",         6000, "",              "",         "",                     true,  true},  // 44
    {4, "mine",              42, "claw",          6000, "",              "",         "",                     true,  true},  // 45
    {3, "specialball_scout", 42, "chaos",         8000, "",              "",         "",                     false, true},  // 46
    {3, "specialball_scout", 42, "chaos",         8000, "",              "",         "",                     true,  true},  // 47
    {4, "super_plane",       42, "claw",          8000, "",              "",         "",                     true,  true},  // 48
    {4, "mine",              42, "chaos",         8000, "",              "",         "",                     true,  true},  // 49
    {4, "stealth_plane",     42, "delta",         8000, "",              "",         "",                     true,  true},  // 50
    {4, "large_scout",       42, "claw",          8000, "",              "",         "",                     false, true},  // 51
    {7, "mine",              46, "slight_chaos", 40000, "",              "kill_all", "",                     false, true},  // 52
    {4, "mine",              42, "slight_chaos",  8000, "",              "",         "",                     false, true},  // 53
    {5, "evade_plane",       42, "delta",         8000, "",              "",         "",                     false, true},  // 54
    {5, "mine",              42, "slight_chaos",  8000, "",              "",         "",                     false, true},  // 55
    {3, "mine",              46, "chaos",         2000, "",              "kill_all", "",                     false, true},  // 56
    {3, "specialball_scout", 42, "chaos",         8000, "",              "",         "",                     false, true},  // 57
    {5, "mine",              42, "delta",         6000, "",              "",         "",                     true,  true},  // 58
    {4, "super_plane",       42, "claw",          6000, "",              "",         "",                     true,  true},  // 59
    {7, "scout",             42, "delta",         6000, "",              "",         "",                     true,  true},  // 60
    {4, "large_scout",       42, "delta",         6000, "",              "",         "",                     true,  true},  // 61
    {5, "mine",              42, "chaos",         6000, "",              "",         "",                     true,  true},  // 62
    {5, "evade_plane",       42, "delta",         6000, "",              "",         "",                     true,  true},  // 63
    {4, "large_bomber",      42, "slight_chaos", 15500, "",              "",         "",                     true,  true},  // 64
    {5, "mine",              46, "chaos",            0, "mission18_end", "",         "",                     true,  true},  // 65
    {5, "mine",              42, "claw",          6000, "",              "",         "",                     true,  true},  // 66
    {3, "scout",             48, "chaos",         1000, "",              "kill_all", "",                     false, true},  // 67
    {3, "specialball_scout", 42, "chaos",         8000, "",              "",         "",                     true,  true},  // 68
    {5, "mine",              42, "delta",         6000, "",              "",         "",                     true,  true},  // 69
    {4, "large_scout",       42, "claw",          8000, "",              "",         "",                     true,  true},  // 70
    {4, "super_plane",       42, "claw",          8000, "",              "",         "",                     true,  true},  // 71
    {7, "scout",             42, "slight_chaos",  6000, "",              "",         "",                     true,  true},  // 72
    {5, "mine",              42, "chaos",         6000, "",              "",         "",                     true,  true},  // 73
    {5, "evade_plane",       42, "delta",         6000, "",              "",         "",                     true,  true},  // 74
    {3, "large_bomber",      42, "slight_chaos", 15500, "",              "",         "",                     true,  true},  // 75
    {4, "stealth_plane",     42, "delta",        15500, "",              "",         "",                     true,  true},  // 76
    {5, "mine",              42, "slight_chaos", 11500, "",              "",         "",                     true,  true},  // 77
    {4, "specialball_scout", 42, "chaos",         8000, "",              "",         "",                     true,  true},  // 78
    {5, "bomber",            42, "slight_chaos",  8000, "",              "",         "",                     false, true},  // 79
    {5, "mine",              42, "chaos",         6000, "",              "",         "",                     true,  true},  // 80
    {5, "mine",              71, "chaos",         6000, "",              "",         "",                     true,  true},  // 81
    {8, "scout",             42, "slight_chaos",  6000, "",              "",         "",                     true,  true},  // 82
    {3, "large_bomber",      42, "slight_chaos", 23500, "",              "",         "",                     true,  true},  // 83
    {4, "specialball_scout", 42, "slight_chaos",  8000, "",              "",         "",                     true,  true},  // 84
    {5, "mine",              46, "chaos",         6000, "",              "",         "set_particle_back",    true,  true},  // 85
};

// Level 21: Free at last?. Levels are absolute wave levels, delays whole milliseconds.
constexpr Wave_row level_21_waves[] = {
     {4, "mine",  22, "delta", 1000, "mission19", "", "story_planet",     false, false}, // 1
     {4, "mine",  24, "delta", 2000, "",          "", "set_particle_low", false, false}, // 2
     {5, "mine",  26, "delta", 3000, "",          "", "set_absturz",      false, false}, // 3
     {4, "mine",  27, "delta", 1000, "",          "", "",                 false, false}, // 4
     {4, "mine",  29, "delta", 2000, "",          "", "",                 false, false}, // 5
     {4, "mine",  30, "delta", 3000, "",          "", "",                 false, false}, // 6
     {4, "mine",  32, "delta", 2000, "",          "", "",                 false, false}, // 7
     {4, "mine",  33, "delta", 1000, "",          "", "",                 false, false}, // 8
     {4, "mine",  34, "delta", 2000, "",          "", "",                 false, false}, // 9
     {4, "mine",  36, "delta", 3000, "",          "", "",                 false, false}, // 10
     {4, "mine",  37, "delta", 2000, "",          "", "",                 false, false}, // 11
     {4, "mine",  38, "delta", 1000, "",          "", "",                 false, false}, // 12
     {4, "mine",  40, "delta", 2000, "",          "", "",                 false, false}, // 13
     {4, "mine",  41, "delta", 3000, "",          "", "",                 false, false}, // 14
     {4, "mine",  42, "delta", 2000, "",          "", "",                 false, false}, // 15
     {4, "mine",  44, "delta", 1000, "",          "", "",                 false, false}, // 16
     {4, "mine",  45, "delta", 2000, "",          "", "",                 false, false}, // 17
     {4, "mine",  47, "delta", 3000, "",          "", "",                 false, false}, // 18
     {4, "mine",  48, "delta", 2000, "",          "", "",                 false, false}, // 19
     {4, "mine",  49, "delta", 1000, "",          "", "",                 false, false}, // 20
     {4, "mine",  51, "delta", 2000, "",          "", "",                 false, false}, // 21
     {4, "mine",  52, "delta", 3000, "",          "", "",                 false, false}, // 22
     {4, "mine",  54, "delta", 2000, "",          "", "",                 false, false}, // 23
     {4, "mine",  55, "delta", 1000, "",          "", "",                 false, false}, // 24
     {4, "mine",  56, "delta", 2000, "",          "", "",                 false, false}, // 25
     {4, "mine",  58, "delta", 3000, "",          "", "",                 false, false}, // 26
     {4, "mine",  59, "delta", 2000, "",          "", "",                 false, false}, // 27
     {4, "mine",  30, "delta", 1000, "",          "", "",                 false, false}, // 28
     {4, "mine",  62, "delta", 2000, "",          "", "",                 false, false}, // 29
     {4, "mine",  63, "delta", 3000, "",          "", "",                 false, false}, // 30
     {4, "mine",  64, "delta", 2000, "",          "", "",                 false, false}, // 31
     {4, "mine",  66, "delta", 1000, "",          "", "",                 false, false}, // 32
     {4, "mine",  67, "delta", 2000, "",          "", "",                 false, false}, // 33
     {4, "mine",  69, "delta", 3000, "",          "", "",                 false, false}, // 34
     {4, "mine",  70, "delta", 2000, "",          "", "",                 false, false}, // 35
     {4, "mine",  93, "delta", 1000, "",          "", "",                 false, false}, // 36
     {4, "mine",  98, "delta", 2000, "",          "", "",                 false, false}, // 37
     {4, "mine", 103, "delta", 3000, "",          "", "",                 false, false}, // 38
     {4, "mine", 108, "delta", 2000, "",          "", "",                 false, false}, // 39
     {4, "mine", 113, "delta", 1000, "",          "", "",                 false, false}, // 40
     {4, "mine", 118, "delta", 2000, "",          "", "",                 false, false}, // 41
     {4, "mine", 123, "delta", 3000, "",          "", "",                 false, false}, // 42
     {4, "mine", 127, "delta", 2000, "",          "", "",                 false, false}, // 43
     {4, "mine", 132, "delta", 1000, "",          "", "",                 false, false}, // 44
     {4, "mine",  97, "delta", 2000, "",          "", "",                 false, false}, // 45
     {4, "mine", 142, "delta", 3000, "",          "", "",                 false, false}, // 46
     {4, "mine", 147, "delta", 2000, "",          "", "",                 false, false}, // 47
     {4, "mine", 152, "delta", 1000, "",          "", "",                 false, false}, // 48
     {4, "mine", 157, "delta", 2000, "",          "", "",                 false, false}, // 49
     {4, "mine", 162, "delta", 3000, "",          "", "",                 false, false}, // 50
    {20, "mine", 172, "chaos", 1000, "",          "", "",                 false, false}, // 51
    {20, "mine", 200, "chaos", 1000, "",          "", "",                 false, false}, // 52
};
// clang-format on

} // namespace

// clang-format off
extern const std::array<Level_row, 7> campaign_levels_15_21 = {{
    // name, song, background, enemy level, waves
    {"Crunch", "Didgeridoo", "step3", 27, level_15_waves},
    {"Leviathan", "UltimateForce", "step3", 39, level_16_waves},
    {"Hope, served ice-cold", "FinalMission", "step2", 37, level_17_waves},
    {"Home Stretch", "Hidden", "step1", 33, level_18_waves},
    {"The monster returneth", "Synergy", "ice", 40, level_19_waves},
    {"Blockade", "EpicTitle", "starfield1", 46, level_20_waves},
    {"Free at last?", "EpicTitle", "starfield1", 20, level_21_waves},
}};
// clang-format on

} // namespace game
