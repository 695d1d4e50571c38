// Waves of campaign levels 1 to 7, one wave a line, in spawn order.
// Written by tools/campaign/design_campaign.py from its plans; edit the plans, not this file.
#include "campaign/Campaign_table.hpp"

namespace game {
namespace {

// clang-format off
// Level 1: Getting started. Levels are absolute wave levels, delays whole milliseconds.
constexpr Wave_row level_01_waves[] = {
    {3, "scout",              4, "delta",            0, "tutorial_welcome",    "",                      "set_tutorial_towers",           false, true},  // 1
    {0, "scout",              4, "delta",         3650, "",                    "",                      "",                              true,  true},  // 2
    {1, "scout",              4, "wall",          5000, "",                    "",                      "show_info_basic",               true,  true},  // 3
    {1, "scout",              4, "delta",         3500, "",                    "",                      "",                              true,  true},  // 4
    {3, "scout",              4, "delta",         9000, "",                    "",                      "show_info_scout",               true,  false}, // 5
    {2, "scout",              4, "wall",          8500, "",                    "",                      "move_life_money_inside_screen", true,  true},  // 6
    {2, "scout",              4, "delta",         6000, "",                    "",                      "",                              true,  true},  // 7
    {1, "scout",              4, "claw",          1000, "tutorial_build",      "kill_all",              "",                              true,  true},  // 8
    {0, "scout",              5, "chaos",          550, "",                    "",                      "show_info_towers_1",            true,  true},  // 9
    {0, "scout",              5, "chaos",          300, "",                    "",                      "show_info_towers_1a",           true,  true},  // 10
    {0, "scout",              5, "chaos",          300, "",                    "",                      "",                              true,  true},  // 11
    {0, "scout",              4, "wall",           550, "",                    "",                      "show_info_towers_2",            true,  true},  // 12
    {0, "scout",              5, "chaos",          300, "",                    "",                      "show_info_towers_2a",           true,  true},  // 13
    {0, "scout",              5, "chaos",          300, "",                    "",                      "",                              true,  true},  // 14
    {0, "scout",              5, "chaos",          500, "",                    "",                      "empty_slots_blink_on",          true,  true},  // 15
    {0, "scout",              4, "wall",           500, "",                    "build_tower",           "",                              true,  true},  // 16
    {3, "scout",              4, "delta",         2500, "",                    "",                      "",                              true,  true},  // 17
    {3, "scout",              5, "claw",          5000, "",                    "",                      "",                              true,  true},  // 18
    {2, "scout",              5, "slight_chaos", 15000, "tutorial_upgrade",    "",                      "one_tower_slot_blink_on",       false, false}, // 19
    {3, "evade_plane",        5, "claw",          3000, "",                    "upgrade_tower",         "",                              true,  true},  // 20
    {3, "scout",              5, "delta",         5000, "",                    "",                      "",                              true,  true},  // 21
    {2, "evade_plane",        6, "wall",         15000, "",                    "",                      "show_info_plane",               true,  true},  // 22
    {4, "scout",              6, "chaos",         6800, "",                    "",                      "",                              true,  true},  // 23
    {3, "evade_plane",        6, "delta",        32000, "",                    "kill_all",              "",                              true,  true},  // 24
    {5, "specialball_scout",  4, "chaos",        15000, "",                    "",                      "show_info_specialballs",        true,  true},  // 25
    {1, "mine",               4, "wall",         19000, "tutorial_mines",      "",                      "",                              false, true},  // 26
    {1, "mine",               4, "wall",          4500, "",                    "",                      "",                              false, true},  // 27
    {4, "tutorial_mine",     -2, "wall",          5000, "",                    "",                      "",                              false, true},  // 28
    {4, "tutorial_mine",     12, "wall",          5000, "",                    "",                      "",                              false, true},  // 29
    {4, "tutorial_mine",     28, "wall",          5500, "",                    "",                      "",                              false, true},  // 30
    {0, "tutorial_mine",     29, "wall",         15000, "",                    "",                      "spell_menu_move_inside_screen", false, true},  // 31
    {1, "scout",              7, "diagonal",      3000, "tutorial_life",       "",                      "",                              false, false}, // 32
    {0, "tutorial_mine",     29, "wall",          3000, "",                    "",                      "repair_blink_on",               false, true},  // 33
    {1, "scout",              7, "diagonal",      1000, "",                    "",                      "show_info_buy_repair",          false, false}, // 34
    {4, "scout",              7, "chaos",         1000, "",                    "activate_repair_spell", "",                              false, true},  // 35
    {4, "scout",              7, "slight_chaos",  3500, "",                    "",                      "",                              true,  true},  // 36
    {3, "scout",              7, "delta",         4500, "",                    "",                      "",                              false, false}, // 37
    {1, "mine",               5, "wall",          2000, "",                    "",                      "show_info_mine",                false, false}, // 38
    {1, "mine",               5, "diagonal",      3500, "",                    "",                      "",                              false, false}, // 39
    {3, "scout",              8, "diagonal",     15000, "tutorial_spelltower", "",                      "empty_slots_blink_on",          false, false}, // 40
    {0, "mine",               3, "wall",          1000, "",                    "",                      "show_info_tech_tower",          false, false}, // 41
    {0, "mine",               3, "wall",          1000, "",                    "build_spell_tower",     "",                              false, false}, // 42
    {0, "mine",               3, "wall",          1000, "",                    "",                      "spelltower_blink_on",           false, false}, // 43
    {5, "scout",              8, "chaos",        15000, "",                    "upgrade_spell_tower",   "",                              true,  true},  // 44
    {1, "evade_plane",        8, "chaos",         5000, "",                    "",                      "move_enemy_bar_inside_screen",  true,  true},  // 45
    {3, "evade_plane",        8, "chaos",        10000, "",                    "",                      "show_info_enemiesleft",         true,  true},  // 46
    {5, "scout",              8, "slight_chaos",  5500, "",                    "",                      "",                              false, false}, // 47
    {2, "mine",               8, "diagonal",     15000, "tutorial_end",        "",                      "",                              false, false}, // 48
    {3, "evade_plane",        8, "delta",         4500, "",                    "",                      "",                              false, true},  // 49
    {4, "mine",               8, "diagonal",      4500, "",                    "",                      "",                              false, false}, // 50
    {5, "scout",              8, "chaos",         5500, "",                    "",                      "",                              false, true},  // 51
};

// Level 2: Too many nice guys. Levels are absolute wave levels, delays whole milliseconds.
constexpr Wave_row level_02_waves[] = {
    {1, "robot_plane",  3, "line",             0, "mission1_damaged",      "",         "",                   false, false}, // 1
    {0, "scout",       11, "line",          5000, "mission1_robot",        "",         "robot_attackable",   false, false}, // 2
    {0, "scout",       11, "wall",          5000, "mission1_robot_killed", "kill_all", "",                   false, false}, // 3
    {7, "scout",        8, "delta",        16000, "",                      "",         "",                   false, true},  // 4
    {7, "scout",        8, "claw",          5000, "",                      "",         "",                   true,  true},  // 5
    {7, "scout",        9, "claw",          5000, "",                      "",         "",                   true,  true},  // 6
    {7, "scout",        9, "claw",          5000, "",                      "",         "",                   true,  true},  // 7
    {7, "scout",        9, "slight_chaos", 13000, "",                      "",         "",                   false, true},  // 8
    {5, "mine",        10, "slight_chaos",  6000, "",                      "",         "",                   true,  true},  // 9
    {7, "scout",       10, "delta",         5000, "",                      "",         "",                   true,  true},  // 10
    {3, "evade_plane", 11, "delta",        25000, "",                      "kill_all", "show_info_reminder", false, false}, // 11
    {7, "scout",       11, "claw",         25000, "",                      "kill_all", "",                   false, true},  // 12
    {7, "scout",       11, "delta",         5000, "",                      "",         "",                   true,  true},  // 13
    {3, "evade_plane", 12, "delta",        19500, "",                      "",         "",                   false, false}, // 14
    {7, "scout",       11, "wall",         25000, "",                      "kill_all", "",                   false, true},  // 15
    {7, "scout",       12, "claw",          5000, "",                      "",         "",                   true,  true},  // 16
    {7, "scout",       12, "claw",          5000, "",                      "",         "",                   true,  true},  // 17
    {6, "mine",        12, "slight_chaos", 16500, "",                      "",         "",                   false, true},  // 18
    {4, "evade_plane", 14, "slight_chaos", 19500, "",                      "",         "",                   false, false}, // 19
    {7, "scout",       13, "wall",         25000, "",                      "kill_all", "",                   false, true},  // 20
    {7, "scout",       14, "delta",         5000, "",                      "",         "",                   true,  true},  // 21
    {7, "scout",       14, "delta",         5000, "",                      "",         "",                   true,  true},  // 22
    {4, "evade_plane", 16, "slight_chaos", 19500, "",                      "",         "",                   false, false}, // 23
    {7, "scout",       13, "delta",        25000, "",                      "kill_all", "",                   false, true},  // 24
    {7, "scout",       15, "delta",         5000, "",                      "",         "",                   true,  true},  // 25
    {7, "scout",       16, "delta",         5000, "",                      "",         "",                   true,  true},  // 26
    {7, "scout",       16, "delta",         5000, "",                      "",         "",                   true,  true},  // 27
    {9, "evade_plane", 20, "slight_chaos", 19500, "",                      "",         "",                   false, false}, // 28
    {5, "mine",         8, "delta",         6000, "",                      "",         "",                   true,  true},  // 29
    {3, "mine",        11, "delta",            0, "",                      "",         "",                   true,  true},  // 30
    {2, "mine",        13, "delta",         5000, "",                      "",         "",                   true,  true},  // 31
    {1, "mine",        16, "delta",         5000, "",                      "",         "",                   true,  true},  // 32
    {7, "scout",       19, "claw",         25000, "",                      "kill_all", "",                   false, true},  // 33
    {7, "scout",       19, "slight_chaos",  5000, "",                      "",         "",                   true,  true},  // 34
    {7, "scout",       19, "slight_chaos",  5000, "",                      "",         "",                   true,  true},  // 35
    {7, "scout",       19, "slight_chaos",  5000, "",                      "",         "",                   true,  true},  // 36
};

// Level 3: It's a shortcut!. Levels are absolute wave levels, delays whole milliseconds.
constexpr Wave_row level_03_waves[] = {
     {5, "scout",          12, "slight_chaos",  6000, "",                       "",               "",                        false, true},  // 1
     {2, "mine",           10, "delta",         8000, "",                       "",               "",                        true,  false}, // 2
     {5, "scout",          13, "slight_chaos",  8000, "",                       "",               "",                        true,  false}, // 3
     {5, "scout",          13, "slight_chaos",  8000, "",                       "",               "",                        false, true},  // 4
     {5, "mine",           14, "slight_chaos",  8000, "",                       "",               "",                        false, false}, // 5
     {5, "scout",          14, "wall",          8000, "",                       "",               "",                        false, false}, // 6
     {5, "mine",           15, "delta",         8000, "",                       "",               "",                        false, true},  // 7
     {7, "scout",          15, "slight_chaos",  8000, "",                       "",               "",                        true,  true},  // 8
     {7, "scout",          15, "slight_chaos",  8000, "",                       "",               "",                        true,  true},  // 9
     {6, "mine",           16, "delta",         8000, "",                       "",               "",                        false, true},  // 10
     {7, "scout",          16, "slight_chaos",  8000, "",                       "",               "",                        false, true},  // 11
     {6, "mine",           17, "claw",          8000, "",                       "",               "",                        false, true},  // 12
     {1, "super_plane",    17, "line",         10300, "",                       "",               "",                        false, true},  // 13
     {5, "mine",           14, "slight_chaos", 25000, "",                       "kill_all",       "",                        false, true},  // 14
     {7, "scout",          18, "delta",         8000, "",                       "",               "",                        false, true},  // 15
     {6, "mine",           18, "slight_chaos",  8000, "",                       "",               "",                        true,  true},  // 16
     {7, "scout",          19, "claw",          8000, "",                       "",               "",                        true,  true},  // 17
     {7, "mine",           19, "slight_chaos",  8500, "",                       "",               "",                        false, true},  // 18
     {9, "scout",          20, "delta",         8500, "",                       "",               "",                        true,  true},  // 19
     {7, "mine",           20, "claw",          8500, "",                       "",               "",                        true,  true},  // 20
     {4, "mine",           13, "diagonal",     25000, "mission1_wise_decision", "",               "story_planet",            false, false}, // 21
     {2, "mine",           13, "diagonal",     15000, "mission1_crash",         "",               "set_tutorial_battleship", false, false}, // 22
     {3, "mine",           13, "claw",          1000, "",                       "buy_battleship", "set_absturz",             false, false}, // 23
     {7, "scout",          16, "slight_chaos", 10500, "",                       "",               "",                        false, true},  // 24
     {2, "evade_plane",    17, "slight_chaos",  8500, "",                       "",               "",                        true,  true},  // 25
     {7, "scout",          17, "chaos",         8500, "",                       "",               "",                        true,  true},  // 26
     {2, "stealth_plane",  18, "claw",          8500, "",                       "",               "",                        false, false}, // 27
     {7, "scout",          18, "slight_chaos",  8500, "",                       "",               "",                        true,  true},  // 28
     {3, "evade_plane",    19, "chaos",         8500, "",                       "",               "",                        true,  true},  // 29
     {8, "scout",          19, "slight_chaos",  8500, "",                       "",               "",                        true,  true},  // 30
     {8, "scout",          20, "claw",          8500, "",                       "",               "",                        true,  true},  // 31
     {5, "mine",           14, "claw",         10000, "",                       "",               "",                        false, false}, // 32
     {5, "mine",           16, "claw",          1800, "",                       "",               "",                        false, false}, // 33
     {5, "mine",           17, "claw",          1800, "",                       "",               "",                        false, false}, // 34
     {5, "mine",           19, "claw",          1800, "",                       "",               "",                        false, false}, // 35
     {5, "mine",           21, "claw",          1800, "",                       "",               "",                        false, false}, // 36
     {5, "mine",           22, "claw",          1800, "",                       "",               "",                        false, false}, // 37
     {5, "mine",           24, "claw",          1800, "",                       "",               "",                        false, false}, // 38
     {5, "mine",           25, "claw",          1800, "",                       "",               "",                        false, false}, // 39
     {5, "mine",           27, "claw",          1800, "",                       "",               "",                        false, false}, // 40
     {5, "mine",           29, "claw",          1800, "",                       "",               "",                        false, false}, // 41
     {5, "mine",           30, "claw",          1800, "",                       "",               "",                        false, false}, // 42
     {5, "mine",           32, "claw",          1800, "",                       "",               "",                        false, false}, // 43
     {5, "mine",           34, "claw",          3000, "",                       "",               "",                        false, false}, // 44
     {5, "mine",           35, "claw",          3000, "",                       "",               "",                        false, false}, // 45
     {5, "mine",           37, "claw",          3000, "",                       "",               "",                        false, false}, // 46
     {5, "mine",           39, "claw",          3000, "",                       "",               "",                        false, false}, // 47
     {5, "mine",           40, "claw",          3000, "",                       "",               "",                        false, false}, // 48
     {5, "mine",           42, "claw",          3000, "",                       "",               "",                        false, false}, // 49
     {5, "mine",           43, "claw",          3000, "",                       "",               "",                        false, false}, // 50
     {5, "mine",           45, "claw",          3000, "",                       "",               "",                        false, false}, // 51
     {5, "mine",           47, "claw",          3000, "",                       "",               "",                        false, false}, // 52
     {5, "mine",           48, "claw",          3000, "",                       "",               "",                        false, false}, // 53
     {5, "mine",           50, "claw",          3000, "",                       "",               "",                        false, false}, // 54
     {5, "mine",          153, "claw",          1800, "",                       "",               "",                        false, false}, // 55
     {5, "mine",          163, "claw",          1800, "",                       "",               "",                        false, false}, // 56
     {5, "mine",          173, "claw",          1800, "",                       "",               "",                        false, false}, // 57
    {25, "mine",          184, "chaos",         1800, "",                       "",               "",                        false, false}, // 58
};

// Level 4: Starhold. Levels are absolute wave levels, delays whole milliseconds.
constexpr Wave_row level_04_waves[] = {
    {1, "evade_plane",    4, "line",          0, "",         "", "story_remove_planet", false, false}, // 1
    {2, "scout",          4, "chaos",      4500, "mission2", "", "",                    false, false}, // 2
    {1, "scout",          4, "line",       8000, "",         "", "",                    false, false}, // 3
    {3, "evade_plane",    4, "line",      10000, "",         "", "",                    false, false}, // 4
    {2, "scout",          4, "chaos",     10000, "",         "", "",                    false, false}, // 5
    {3, "scout",          4, "line",      10000, "",         "", "",                    false, false}, // 6
    {3, "evade_plane",    4, "chaos",     10000, "",         "", "",                    false, false}, // 7
    {3, "scout",          5, "wall",      10000, "",         "", "",                    false, false}, // 8
    {2, "bomber",         5, "line",      12500, "",         "", "",                    false, false}, // 9
    {3, "scout",          6, "line",       5000, "",         "", "show_info_bomber",    false, false}, // 10
    {3, "scout",          5, "chaos",     10000, "",         "", "",                    false, false}, // 11
    {4, "stealth_plane",  5, "line",      12500, "",         "", "",                    false, false}, // 12
    {4, "evade_plane",    5, "chaos",     10000, "",         "", "",                    false, false}, // 13
    {6, "mine",           5, "diagonal2", 12500, "",         "", "",                    false, true},  // 14
    {6, "stealth_plane",  5, "diagonal2",  6000, "",         "", "",                    true,  true},  // 15
    {6, "mine",           6, "diagonal2",  6000, "",         "", "",                    true,  true},  // 16
    {4, "scout",          6, "line",      12500, "",         "", "",                    false, true},  // 17
    {4, "evade_plane",    6, "chaos",     10000, "",         "", "",                    false, true},  // 18
    {4, "scout",          6, "line",      10500, "",         "", "",                    false, true},  // 19
    {4, "stealth_plane",  6, "chaos",     12500, "",         "", "",                    false, true},  // 20
    {4, "mine",           6, "line",      10500, "",         "", "",                    false, true},  // 21
    {4, "scout",          6, "chaos",     10500, "",         "", "",                    false, true},  // 22
    {3, "scout",          6, "line",      10500, "",         "", "",                    false, true},  // 23
    {3, "scout",          7, "line",      10500, "",         "", "",                    false, true},  // 24
    {6, "scout",          7, "chaos",     10500, "",         "", "",                    false, true},  // 25
    {6, "stealth_plane",  7, "diagonal2", 12500, "",         "", "",                    false, true},  // 26
    {1, "large_scout",   33, "line",      15500, "",         "", "",                    false, true},  // 27
    {2, "bomber",         7, "delta",     12500, "",         "", "",                    false, true},  // 28
};

// Level 5: Global Warming. Levels are absolute wave levels, delays whole milliseconds.
constexpr Wave_row level_05_waves[] = {
    {7, "scout",         14, "diagonal",         0, "mission3",       "",         "", false, false}, // 1
    {5, "scout",         14, "delta",        15000, "mission3_robot", "",         "", false, false}, // 2
    {4, "scout",         13, "slight_chaos", 10000, "",               "",         "", false, false}, // 3
    {4, "evade_plane",   13, "delta",        10000, "",               "",         "", false, false}, // 4
    {3, "super_plane",   13, "line",         12500, "",               "",         "", false, false}, // 5
    {4, "stealth_plane", 13, "slight_chaos", 10000, "",               "",         "", false, false}, // 6
    {4, "scout",         14, "claw",         10000, "",               "",         "", false, false}, // 7
    {4, "evade_plane",   14, "line",         10000, "",               "",         "", false, false}, // 8
    {4, "scout",         14, "diagonal",     10000, "",               "",         "", false, false}, // 9
    {4, "stealth_plane", 14, "wall",         10000, "",               "",         "", false, false}, // 10
    {4, "evade_plane",   14, "chaos",        10000, "",               "",         "", false, false}, // 11
    {4, "scout",         14, "delta",        10000, "",               "",         "", false, false}, // 12
    {4, "stealth_plane", 14, "claw",         10500, "",               "",         "", false, false}, // 13
    {4, "scout",         15, "diagonal",     10500, "",               "",         "", false, false}, // 14
    {3, "bomber",        17, "wall",         25000, "",               "kill_all", "", false, false}, // 15
    {5, "evade_plane",   15, "s",            12500, "",               "",         "", false, false}, // 16
    {7, "scout",         15, "s2",           12500, "",               "",         "", false, false}, // 17
    {5, "stealth_plane", 15, "slight_chaos", 10500, "",               "",         "", false, false}, // 18
    {5, "evade_plane",   15, "s2",           12500, "",               "",         "", false, false}, // 19
    {4, "scout",         15, "slight_chaos", 10500, "",               "",         "", false, false}, // 20
    {4, "evade_plane",   15, "diagonal2",    10500, "",               "",         "", false, false}, // 21
    {5, "scout",         16, "chaos",        10500, "",               "",         "", false, false}, // 22
    {4, "stealth_plane", 16, "line",         10500, "",               "",         "", false, false}, // 23
    {5, "bomber",        13, "wall",          5000, "",               "kill_all", "", false, false}, // 24
    {5, "scout",         16, "claw",         10500, "",               "",         "", false, false}, // 25
    {4, "evade_plane",   16, "slight_chaos", 10500, "",               "",         "", false, false}, // 26
    {7, "scout",         16, "s2",           12500, "",               "",         "", false, false}, // 27
    {4, "scout",         16, "chaos",        10500, "",               "",         "", false, false}, // 28
    {5, "scout",         17, "diagonal",     10500, "",               "",         "", false, false}, // 29
    {5, "scout",         17, "slight_chaos", 10500, "",               "",         "", false, false}, // 30
    {3, "bomber",        16, "delta",        25000, "",               "kill_all", "", false, false}, // 31
    {3, "bomber",        17, "delta",        12500, "",               "",         "", false, false}, // 32
};

// Level 6: Diplomacy. Levels are absolute wave levels, delays whole milliseconds.
constexpr Wave_row level_06_waves[] = {
     {1, "scout",             18, "line",             0, "mission4", "", "",                 false, false}, // 1
     {1, "scout",             14, "line",          3000, "",         "", "",                 true,  false}, // 2
     {1, "scout",             14, "line",          3000, "",         "", "",                 true,  false}, // 3
     {1, "scout",             15, "line",          3000, "",         "", "",                 true,  false}, // 4
     {2, "scout",             15, "line",          3000, "",         "", "",                 true,  false}, // 5
     {2, "scout",             15, "line",          3000, "",         "", "",                 true,  false}, // 6
     {3, "scout",             16, "line",          3000, "",         "", "",                 true,  false}, // 7
     {4, "scout",             16, "line",          3000, "",         "", "",                 true,  false}, // 8
     {3, "scout",             17, "line",          3000, "",         "", "",                 true,  false}, // 9
     {4, "scout",             17, "line",          3000, "",         "", "",                 true,  false}, // 10
     {5, "scout",             17, "line",          3000, "",         "", "",                 true,  false}, // 11
     {4, "scout",             18, "line",          3000, "",         "", "",                 true,  false}, // 12
     {5, "scout",             18, "line",          3000, "",         "", "",                 true,  false}, // 13
     {7, "specialball_scout", 18, "delta",        15500, "",         "", "",                 false, true},  // 14
     {7, "specialball_scout", 18, "chaos",        10500, "",         "", "",                 true,  true},  // 15
     {4, "evade_plane",       19, "delta",        15500, "",         "", "",                 false, true},  // 16
     {5, "super_plane",       19, "chaos",        15500, "",         "", "",                 false, true},  // 17
     {5, "stealth_plane",     19, "delta",        15500, "",         "", "",                 false, true},  // 18
     {4, "evade_plane",       19, "chaos",        15500, "",         "", "",                 false, true},  // 19
     {5, "stealth_plane",     19, "delta",        15500, "",         "", "",                 true,  true},  // 20
    {10, "scout",             19, "chaos",        15500, "",         "", "",                 true,  true},  // 21
     {5, "evade_plane",       20, "delta",        15500, "",         "", "",                 true,  true},  // 22
     {6, "scout",             20, "delta",        15500, "",         "", "",                 false, true},  // 23
     {6, "scout",             20, "slight_chaos", 15500, "",         "", "",                 true,  true},  // 24
     {2, "scout",             20, "line",          3000, "",         "", "",                 true,  false}, // 25
     {3, "scout",             20, "line",          3000, "",         "", "",                 true,  false}, // 26
     {4, "scout",             21, "line",          3000, "",         "", "",                 true,  false}, // 27
     {3, "scout",             21, "line",          3000, "",         "", "",                 true,  false}, // 28
     {4, "scout",             22, "line",          3000, "",         "", "",                 true,  false}, // 29
     {5, "scout",             22, "line",          3000, "",         "", "",                 true,  false}, // 30
     {5, "scout",             23, "line",          3000, "",         "", "",                 true,  false}, // 31
     {4, "evade_plane",       23, "delta",        21000, "",         "", "",                 false, true},  // 32
     {2, "large_scout",       39, "line",         21000, "",         "", "",                 false, true},  // 33
     {5, "stealth_plane",     24, "delta",        15500, "",         "", "",                 false, true},  // 34
    {10, "scout",             25, "chaos",        15500, "",         "", "",                 true,  true},  // 35
     {5, "evade_plane",       25, "delta",        15500, "",         "", "",                 false, true},  // 36
     {6, "stealth_plane",     25, "claw",         15500, "",         "", "",                 false, true},  // 37
     {2, "bomber",            26, "delta",        15500, "",         "", "",                 true,  true},  // 38
     {1, "shield",            26, "wall",         15500, "",         "", "",                 true,  true},  // 39
     {3, "scout",             17, "delta",         5000, "",         "", "show_info_shield", true,  false}, // 40
     {7, "scout",             27, "slight_chaos", 15500, "",         "", "",                 false, true},  // 41
     {7, "scout",             28, "slight_chaos", 15500, "",         "", "",                 true,  true},  // 42
     {8, "scout",             28, "slight_chaos", 15500, "",         "", "",                 false, true},  // 43
     {5, "scout",             29, "slight_chaos", 16000, "",         "", "",                 true,  true},  // 44
     {5, "evade_plane",       29, "slight_chaos", 16000, "",         "", "",                 true,  true},  // 45
     {8, "scout",             30, "slight_chaos", 16000, "",         "", "",                 true,  true},  // 46
     {2, "shield",            30, "wall",         16000, "",         "", "",                 true,  true},  // 47
};

// Level 7: Spare Parts. Levels are absolute wave levels, delays whole milliseconds.
constexpr Wave_row level_07_waves[] = {
     {2, "scout",       11, "wall",             0, "mission5", "",         "",                    true,  true},  // 1
     {0, "scout",       15, "delta",            0, "",         "",         "",                    false, false}, // 2
     {5, "scout",        8, "delta",         5500, "",         "",         "",                    true,  true},  // 3
     {3, "tank",         5, "wall",         10500, "",         "",         "",                    false, true},  // 4
     {2, "tank",        10, "wall",          7000, "",         "",         "show_info_tank",      true,  true},  // 5
     {9, "bomber",      10, "diagonal",     12500, "",         "",         "",                    true,  true},  // 6
     {9, "bomber",      10, "diagonal2",     8500, "",         "",         "",                    true,  true},  // 7
     {3, "tank",        12, "wall",         25000, "",         "kill_all", "",                    true,  true},  // 8
     {4, "mine",        11, "slight_chaos", 10500, "",         "",         "",                    true,  true},  // 9
     {4, "tank",        11, "wall",         10500, "",         "",         "",                    true,  true},  // 10
     {4, "evade_plane", 12, "wall",         10500, "",         "",         "",                    true,  true},  // 11
     {6, "mine",        12, "slight_chaos", 10500, "",         "",         "",                    true,  true},  // 12
     {4, "tank",        12, "wall",         10500, "",         "",         "",                    true,  true},  // 13
     {1, "shield",      13, "wall",          8500, "",         "",         "",                    true,  false}, // 14
     {6, "scout",       13, "slight_chaos", 10500, "",         "",         "",                    true,  false}, // 15
     {4, "tank",        13, "wall",         10500, "",         "",         "",                    true,  false}, // 16
     {5, "mine",        14, "claw",         10500, "",         "",         "",                    false, false}, // 17
     {4, "evade_plane", 14, "delta",        10500, "",         "",         "",                    true,  false}, // 18
     {4, "tank",        14, "wall",         10500, "",         "",         "",                    true,  false}, // 19
     {7, "mine",        15, "slight_chaos", 10500, "",         "",         "",                    true,  false}, // 20
     {1, "shield",      15, "wall",          8500, "",         "",         "",                    true,  false}, // 21
     {4, "tank",        15, "wall",         10500, "",         "",         "",                    true,  false}, // 22
     {5, "evade_plane", 16, "chaos",        10500, "",         "",         "",                    true,  false}, // 23
     {7, "mine",        16, "slight_chaos", 12500, "",         "",         "",                    false, false}, // 24
     {6, "scout",       16, "wall",         10500, "",         "",         "",                    true,  true},  // 25
     {4, "tank",        17, "wall",         10500, "",         "",         "",                    true,  false}, // 26
     {1, "shield",      17, "wall",          8500, "",         "",         "",                    true,  true},  // 27
     {8, "mine",        17, "slight_chaos", 12500, "",         "",         "",                    true,  true},  // 28
     {4, "tank",        17, "wall",         10500, "",         "",         "",                    true,  true},  // 29
     {1, "artillery",   18, "line",         10500, "",         "",         "",                    true,  true},  // 30
     {2, "bomber",      12, "slight_chaos", 25000, "",         "",         "show_info_artillery", true,  true},  // 31
     {5, "evade_plane", 18, "chaos",        10500, "",         "",         "",                    true,  true},  // 32
     {2, "artillery",   19, "wall",         10500, "",         "",         "",                    true,  true},  // 33
     {4, "tank",        19, "wall",         10500, "",         "",         "",                    true,  true},  // 34
     {4, "bomber",      19, "wall",         12700, "",         "",         "",                    false, false}, // 35
     {1, "artillery",   20, "line",         10500, "",         "",         "",                    true,  true},  // 36
     {8, "mine",        20, "slight_chaos", 13000, "",         "",         "",                    true,  false}, // 37
     {1, "shield",      20, "wall",          8500, "",         "",         "",                    true,  false}, // 38
     {8, "mine",        21, "slight_chaos", 13000, "",         "",         "",                    true,  false}, // 39
     {5, "evade_plane", 21, "delta",        10500, "",         "",         "",                    true,  true},  // 40
     {6, "scout",       21, "wall",         10500, "",         "",         "",                    true,  false}, // 41
    {11, "mine",        22, "slight_chaos", 13000, "",         "",         "",                    false, false}, // 42
     {2, "shield",      22, "slight_chaos",  8500, "",         "",         "",                    true,  false}, // 43
     {2, "shield",      22, "wall",          8500, "",         "",         "",                    false, false}, // 44
     {2, "artillery",   23, "line",         10500, "",         "",         "",                    true,  true},  // 45
     {5, "evade_plane", 23, "wall",         10500, "",         "",         "",                    true,  false}, // 46
};
// clang-format on

} // namespace

// clang-format off
extern const std::array<Level_row, 7> campaign_levels_01_07 = {{
    // name, song, background, enemy level, waves
    {"Getting started", "Sphere", "starfield1", 3, level_01_waves},
    {"Too many nice guys", "Synergy", "starfield1", 11, level_02_waves},
    {"It's a shortcut!", "EpicTitle", "starfield1", 12, level_03_waves},
    {"Starhold", "FinalMission", "ice", 3, level_04_waves},
    {"Global Warming", "Hidden", "ice", 13, level_05_waves},
    {"Diplomacy", "AtomBomb", "step1", 14, level_06_waves},
    {"Spare Parts", "UltimateForce", "step2", 10, level_07_waves},
}};
// clang-format on

} // namespace game
