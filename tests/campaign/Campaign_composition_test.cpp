// Checks the committed campaign against what its design says of each level's waves beyond the totals:
// enemy types, group sizes, formations, wave levels and spacing, stretch by stretch, one row a claim
// (the same rows tools/campaign/campaign_composition.py holds for the design tool).
#include "campaign/Campaign_table.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numeric>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {
namespace {

// What a row holds of its waves; figures are read as the design tool reads them:
//   counts, levels, delays: "5 to 9" both ends reached, "within 1 to 9" nothing outside, "5, 3, 2, 1"
//     exactly in wave order, "3 or 4" each one of them, "mostly 2" more than half, "7" every one
//     (levels absolute, delays in seconds);
//   types, formations: "a/b" exactly these, each at least once; "a, b" exactly in wave order;
//   has_types, has_formations: "a/b" each at least once; type_cycle, formation_cycle: "a, b" in turn;
//   formation_waves: "wall: 6" the waves in that formation; waves: the chosen waves; first: the first
//     chosen waves; empty: the level's count-0 waves are the row's; enemies: in all; rising: every
//     level above the one before; growing: no type's group smaller than its group before; level_step:
//     each level that much above the one before; dip: each level below the wave just before it;
//   centred, synchronised: "all", "none" or "nearly all" (four in five or more).
enum class Check {
    counts,
    levels,
    delays,
    types,
    has_types,
    formations,
    has_formations,
    type_cycle,
    formation_cycle,
    formation_waves,
    waves,
    first,
    empty,
    enemies,
    rising,
    growing,
    level_step,
    dip,
    centred,
    synchronised
};

struct Claim {
    int level;
    std::string_view waves; // "1-20", "4, 7, 14" or "*"
    std::string_view types; // "scout", "tank/artillery" or "*"
    Check check;
    std::string_view figure;
    std::string_view says; // the design's words the row holds
};

// clang-format off
const std::vector<Claim> CLAIMS = {
    // Level 1
    {1, "*", "scout", Check::levels, "4 to 8", "scouts of levels 4 to 8"},
    {1, "*", "scout", Check::counts, "1 to 5", "in small groups (1 to 5)"},
    {1, "*", "scout", Check::has_formations, "delta/wall/claw/chaos", "in delta, wall, claw and chaos"},
    {1, "1-25", "*", Check::centred, "nearly all", "nearly all centred and synchronised up to wave 25"},
    {1, "1-25", "*", Check::synchronised, "nearly all", "nearly all centred and synchronised up to wave 25"},
    {1, "2, 9-16, 31, 33, 41-43", "*", Check::empty, "", "fourteen waves of count 0 (2, 9 to 16, 31, 33, 41 to 43)"},
    {1, "*", "evade_plane", Check::levels, "5 to 8", "evading planes of levels 5 to 8"},
    {1, "*", "evade_plane", Check::first, "20", "evading planes ... from wave 20"},
    {1, "*", "specialball_scout", Check::waves, "25", "five special-ball scouts (25)"},
    {1, "*", "specialball_scout", Check::enemies, "5", "five special-ball scouts (25)"},
    {1, "*", "mine/tutorial_mine", Check::first, "26", "mines and tutorial mines from wave 26"},
    {1, "28-30", "*", Check::types, "tutorial_mine", "tutorial mines ... in 28 to 30"},
    {1, "28-30", "*", Check::levels, "-2, 12, 28", "tutorial mines at levels -2, 12 and 28"},
    {1, "47-51", "*", Check::types, "scout/mine/evade_plane", "it ends with scouts, mines and evading planes (47 to 51)"},
    // Level 2
    {2, "1", "*", Check::types, "robot_plane", "one robot plane at level 3 on a line"},
    {2, "4-36", "scout", Check::counts, "7", "waves of 7 scouts"},
    {2, "4-36", "scout", Check::levels, "8 to 19", "waves of 7 scouts (levels 8 to 19)"},
    {2, "4-36", "scout", Check::formations, "delta/claw/wall/slight_chaos", "in delta, claw, wall and slight_chaos"},
    {2, "5-7, 9-10, 13, 16-17, 21-22, 25-27, 29-32, 34-36", "*", Check::delays, "0 to 6", "synchronised waves 0 to 6 s apart"},
    {2, "*", "evade_plane", Check::waves, "11, 14, 19, 23, 28", "evading planes ... at 11, 14, 19, 23, 28"},
    {2, "*", "evade_plane", Check::counts, "3 to 9", "evading planes of 3 to 9"},
    {2, "*", "evade_plane", Check::levels, "11 to 20", "evading planes (levels 11 to 20)"},
    {2, "*", "mine", Check::waves, "9, 18, 29-32", "mines at 9, 18 and ... (29 to 32)"},
    {2, "29-32", "mine", Check::counts, "5, 3, 2, 1", "a falling group of 5, 3, 2 and 1"},
    {2, "29-32", "mine", Check::levels, "8 to 16", "with rising levels 8 to 16"},
    {2, "29-32", "mine", Check::rising, "", "with rising levels 8 to 16"},
    // Level 3
    {3, "1-20", "scout", Check::counts, "5 to 9", "groups of 5 to 9 scouts"},
    {3, "1-20", "scout", Check::levels, "12 to 20", "scouts (levels 12 to 20)"},
    {3, "1-20", "scout", Check::formations, "slight_chaos/delta/wall/claw", "in slight_chaos, delta, wall and claw"},
    {3, "1-20", "mine", Check::counts, "2 to 7", "mixed with mine waves of 2 to 7"},
    {3, "*", "super_plane", Check::waves, "13", "one super plane (13, level 17)"},
    {3, "*", "super_plane", Check::enemies, "1", "one super plane (13, level 17)"},
    {3, "*", "super_plane", Check::levels, "17", "one super plane (13, level 17)"},
    {3, "24-31", "*", Check::types, "scout/evade_plane/stealth_plane", "scouts, evading planes and two stealth planes"},
    {3, "24-31", "stealth_plane", Check::enemies, "2", "two stealth planes"},
    {3, "24-31", "*", Check::formations, "claw/slight_chaos/chaos", "in claw, slight_chaos and chaos (24 to 31)"},
    {3, "32-54", "*", Check::types, "mine", "23 waves of 5 mines in claw"},
    {3, "32-54", "*", Check::counts, "5", "23 waves of 5 mines in claw"},
    {3, "32-54", "*", Check::formations, "claw", "23 waves of 5 mines in claw"},
    {3, "32", "*", Check::delays, "10", "10 s after the previous wave"},
    {3, "33-54", "*", Check::delays, "1.8 or 3", "and then 1.8 or 3 s apart"},
    {3, "32-54", "*", Check::levels, "14 to 50", "whose levels climb from 14 to 50 (32 to 54)"},
    {3, "32-54", "*", Check::rising, "", "whose levels climb from 14 to 50 (32 to 54)"},
    {3, "55-58", "*", Check::levels, "153, 163, 173, 184", "the crash barrage (55 to 58, levels 153 to 184)"},
    // Level 4
    {4, "2-13, 17-25", "*", Check::has_types, "scout/evade_plane/stealth_plane", "small groups ... of scouts, evading planes and stealth planes"},
    {4, "2-13, 17-25", "scout/evade_plane/stealth_plane", Check::counts, "1 to 6", "small groups (1 to 6)"},
    {4, "2-13, 17-25", "scout/evade_plane/stealth_plane", Check::formations, "line/wall/chaos", "on lines, walls and chaos"},
    {4, "1-26, 28", "*", Check::levels, "4 to 7", "all at levels 4 to 7"},
    {4, "*", "bomber", Check::waves, "9, 28", "the first bombers (9, 28)"},
    {4, "14-16, 26", "*", Check::formations, "diagonal2", "diagonal2 barrages of 6 (14 to 16, 26)"},
    {4, "14-16, 26", "*", Check::counts, "6", "diagonal2 barrages of 6 (14 to 16, 26)"},
    {4, "*", "large_scout", Check::waves, "27", "one large scout at level 33 (27)"},
    {4, "27", "*", Check::counts, "1", "one large scout at level 33 (27)"},
    {4, "27", "*", Check::levels, "33", "one large scout at level 33 (27)"},
    {4, "14-28", "*", Check::centred, "all", "centred from wave 14 on"},
    {4, "1-13", "*", Check::centred, "none", "centred from wave 14 on"},
    // Level 5
    {5, "*", "scout/evade_plane/stealth_plane", Check::levels, "13 to 17", "scouts, evading planes and stealth planes of levels 13 to 17"},
    {5, "*", "scout/evade_plane/stealth_plane", Check::formations, "wall/delta/slight_chaos/chaos/claw/line/diagonal/diagonal2/s/s2", "in every formation"},
    {5, "*", "*", Check::formation_waves, "s: 16", "among them s (16)"},
    {5, "*", "*", Check::formation_waves, "s2: 17, 19, 27", "and s2 (17, 19, 27)"},
    {5, "*", "super_plane", Check::waves, "5", "three super planes (5)"},
    {5, "*", "super_plane", Check::enemies, "3", "three super planes (5)"},
    {5, "*", "bomber", Check::waves, "15, 24, 31, 32", "bombers in walls and delta (15, 24, 31, 32)"},
    {5, "*", "bomber", Check::formations, "wall/delta", "bombers in walls and delta"},
    {5, "*", "*", Check::centred, "none", "no centred or synchronised wave"},
    {5, "*", "*", Check::synchronised, "none", "no centred or synchronised wave"},
    // Level 6
    {6, "1-13", "*", Check::types, "scout", "thirteen waves of 1 to 5 scouts on lines"},
    {6, "1-13", "*", Check::counts, "1 to 5", "thirteen waves of 1 to 5 scouts on lines"},
    {6, "1-13", "*", Check::formations, "line", "thirteen waves of 1 to 5 scouts on lines"},
    {6, "2-13", "*", Check::delays, "3", "3 s apart"},
    {6, "2-13", "*", Check::synchronised, "all", "synchronised from 2"},
    {6, "25-31", "*", Check::types, "scout", "repeated at 25 to 31"},
    {6, "25-31", "*", Check::counts, "within 1 to 5", "repeated at 25 to 31"},
    {6, "25-31", "*", Check::formations, "line", "repeated at 25 to 31"},
    {6, "25-31", "*", Check::delays, "3", "repeated at 25 to 31"},
    {6, "*", "specialball_scout", Check::waves, "14, 15", "special-ball scouts (14, 15)"},
    {6, "16-22", "evade_plane/super_plane/stealth_plane", Check::types, "evade_plane/super_plane/stealth_plane", "evading planes, super planes and stealth planes"},
    {6, "16-22", "evade_plane/super_plane/stealth_plane", Check::formations, "delta/chaos", "in delta and chaos (16 to 22)"},
    {6, "21, 35", "*", Check::types, "scout", "two chaos waves of 10 scouts (21, 35)"},
    {6, "21, 35", "*", Check::counts, "10", "two chaos waves of 10 scouts (21, 35)"},
    {6, "21, 35", "*", Check::formations, "chaos", "two chaos waves of 10 scouts (21, 35)"},
    {6, "*", "large_scout", Check::waves, "33", "two large scouts at level 39 (33)"},
    {6, "33", "*", Check::counts, "2", "two large scouts at level 39 (33)"},
    {6, "33", "*", Check::levels, "39", "two large scouts at level 39 (33)"},
    {6, "*", "shield", Check::waves, "39, 47", "shields (39: 1, 47: 2)"},
    {6, "*", "shield", Check::counts, "1, 2", "shields (39: 1, 47: 2)"},
    {6, "43-47", "*", Check::formations, "slight_chaos/wall", "it ends with slight_chaos and wall groups (43 to 47)"},
    // Level 7
    {7, "*", "tank", Check::formations, "wall", "tanks in walls"},
    {7, "*", "tank", Check::counts, "2 to 4", "tanks in walls of 2 to 4"},
    {7, "*", "tank", Check::first, "4, 5", "first at 4 and 5"},
    {7, "6, 7", "*", Check::types, "bomber", "bombers in diagonal and diagonal2 of 9 (6, 7)"},
    {7, "6, 7", "*", Check::formations, "diagonal, diagonal2", "bombers in diagonal and diagonal2 of 9 (6, 7)"},
    {7, "6, 7", "*", Check::counts, "9", "bombers in diagonal and diagonal2 of 9 (6, 7)"},
    {7, "1-16, 18-46", "mine", Check::formations, "slight_chaos", "mines in slight_chaos groups"},
    {7, "1-16, 18-46", "mine", Check::counts, "4 to 11", "mines in slight_chaos groups of 4 to 11"},
    {7, "17", "*", Check::types, "mine", "one claw of 5 (17)"},
    {7, "17", "*", Check::formations, "claw", "one claw of 5 (17)"},
    {7, "17", "*", Check::counts, "5", "one claw of 5 (17)"},
    {7, "*", "shield", Check::counts, "1 or 2", "shields of 1 or 2"},
    {7, "*", "artillery", Check::waves, "30, 33, 36, 45", "artilleries on lines (30, 36: 1; 45: 2) and in a wall (33)"},
    {7, "30, 36, 45", "*", Check::formations, "line", "artilleries on lines (30, 36: 1; 45: 2)"},
    {7, "30, 36, 45", "*", Check::counts, "1, 1, 2", "artilleries on lines (30, 36: 1; 45: 2)"},
    {7, "33", "*", Check::formations, "wall", "and in a wall (33)"},
    {7, "*", "*", Check::has_types, "evade_plane", "evading planes"},
    {7, "*", "*", Check::synchronised, "nearly all", "almost every wave synchronised"},
    {7, "*", "*", Check::levels, "5 to 23", "levels 5 to 23"},
    // Level 8
    {8, "*", "*", Check::centred, "all", "every wave centred"},
    {8, "*", "large_tank", Check::waves, "2, 32", "three large tanks at level 23 (2) and one at 48 (32)"},
    {8, "*", "large_tank", Check::counts, "3, 1", "three large tanks at level 23 (2) and one at 48 (32)"},
    {8, "*", "large_tank", Check::levels, "23, 48", "three large tanks at level 23 (2) and one at 48 (32)"},
    {8, "*", "tank/artillery", Check::formations, "wall", "tanks and artilleries in walls"},
    {8, "*", "tank/artillery", Check::counts, "1 to 4", "tanks and artilleries in walls of 1 to 4"},
    {8, "7", "*", Check::types, "evade_plane", "a line of 13 evading planes (7)"},
    {8, "7", "*", Check::formations, "line", "a line of 13 evading planes (7)"},
    {8, "7", "*", Check::counts, "13", "a line of 13 evading planes (7)"},
    {8, "*", "stealth_plane", Check::waves, "16, 18", "stealth planes in delta of 7 (16, 18)"},
    {8, "*", "stealth_plane", Check::formations, "delta", "stealth planes in delta of 7 (16, 18)"},
    {8, "*", "stealth_plane", Check::counts, "7", "stealth planes in delta of 7 (16, 18)"},
    {8, "*", "large_bomber", Check::waves, "20", "one large bomber at level 42 (20)"},
    {8, "20", "*", Check::counts, "1", "one large bomber at level 42 (20)"},
    {8, "20", "*", Check::levels, "42", "one large bomber at level 42 (20)"},
    {8, "*", "scout", Check::formations, "delta/wall", "scouts in delta and wall of 7"},
    {8, "*", "scout", Check::counts, "7", "scouts in delta and wall of 7"},
    // Level 9
    {9, "*", "large_tank", Check::waves, "3, 5, 7", "large tanks at levels 42, 37, 30 (3, 5, 7)"},
    {9, "*", "large_tank", Check::levels, "42, 37, 30", "large tanks at levels 42, 37, 30 (3, 5, 7)"},
    {9, "1-8", "artillery", Check::formations, "chaos/wall", "with artilleries in chaos and a wall"},
    {9, "1-8", "artillery", Check::formation_waves, "wall: 6", "with artilleries in chaos and a wall"},
    {9, "9-14", "*", Check::types, "mine", "a mine barrage of six waves of 6"},
    {9, "9-14", "*", Check::counts, "6", "a mine barrage of six waves of 6"},
    {9, "9-14", "*", Check::formation_cycle, "diagonal, diagonal2", "alternating diagonal and diagonal2"},
    {9, "10-14", "*", Check::delays, "4", "about 4 s apart (9 to 14)"},
    {9, "15-19", "*", Check::types, "mine", "then mines in slight_chaos, delta and claw (15 to 19)"},
    {9, "15-19", "*", Check::formations, "slight_chaos/delta/claw", "then mines in slight_chaos, delta and claw (15 to 19)"},
    {9, "20-22", "*", Check::types, "evade_plane/stealth_plane", "s formations of 9 evading and stealth planes (20 to 22)"},
    {9, "20-22", "*", Check::formations, "s", "s formations of 9 evading and stealth planes (20 to 22)"},
    {9, "20-22", "*", Check::counts, "9", "s formations of 9 evading and stealth planes (20 to 22)"},
    {9, "26-35", "*", Check::has_types, "shield/large_artillery/bomber", "shields, a large-artillery wave (27) and bombers"},
    {9, "*", "large_artillery", Check::waves, "27", "a large-artillery wave (27)"},
    {9, "26-35", "bomber", Check::formations, "diagonal", "bombers in diagonal (26 to 35)"},
    {9, "37-41", "*", Check::types, "scout", "five waves of 2 scouts in chaos (37 to 41)"},
    {9, "37-41", "*", Check::counts, "2", "five waves of 2 scouts in chaos (37 to 41)"},
    {9, "37-41", "*", Check::formations, "chaos", "five waves of 2 scouts in chaos (37 to 41)"},
    {9, "47-52", "*", Check::types, "tank/artillery/stealth_plane/super_plane", "tanks and artilleries in s, stealth planes and super planes (47 to 52)"},
    {9, "47-52", "tank/artillery", Check::formations, "s", "tanks and artilleries in s"},
    // Level 10
    {10, "*", "*", Check::centred, "all", "every wave centred"},
    {10, "*", "tank", Check::formations, "delta/wall", "tanks in delta and walls"},
    {10, "*", "tank", Check::counts, "1 to 7", "tanks in delta and walls of 1 to 7"},
    {10, "*", "tank", Check::levels, "22 to 27", "tanks ... (levels 22 to 27)"},
    {10, "*", "artillery", Check::counts, "2", "with pairs of artillery"},
    {10, "*", "bomber", Check::counts, "4", "bombers of 4"},
    {10, "*", "shield", Check::counts, "1 or 2", "shields of 1 or 2"},
    {10, "*", "large_tank", Check::waves, "21", "three large tanks at level 32 (21)"},
    {10, "21", "*", Check::counts, "3", "three large tanks at level 32 (21)"},
    {10, "21", "*", Check::levels, "32", "three large tanks at level 32 (21)"},
    {10, "22", "*", Check::types, "scout", "one scout at level 37 (22)"},
    {10, "22", "*", Check::counts, "1", "one scout at level 37 (22)"},
    {10, "22", "*", Check::levels, "37", "one scout at level 37 (22)"},
    {10, "*", "large_scout", Check::waves, "27", "it ends with two large scouts at level 62 (27)"},
    {10, "27", "*", Check::counts, "2", "it ends with two large scouts at level 62 (27)"},
    {10, "27", "*", Check::levels, "62", "it ends with two large scouts at level 62 (27)"},
    // Level 11
    {11, "*", "bomber", Check::formations, "wall/delta/claw/s/s2", "bombers in wall, delta, claw, s and s2"},
    {11, "*", "bomber", Check::counts, "within 1 to 9", "up to 9 a wave"},
    {11, "*", "bomber", Check::levels, "27 to 52", "levels 27 to 52"},
    {11, "*", "mine", Check::waves, "6", "one mine at level 47 (6)"},
    {11, "6", "*", Check::counts, "1", "one mine at level 47 (6)"},
    {11, "6", "*", Check::levels, "47", "one mine at level 47 (6)"},
    {11, "*", "large_bomber", Check::waves, "7, 11, 28, 29", "large bombers (7, 11, 28, 29)"},
    {11, "17-26", "*", Check::type_cycle, "evade_plane, bomber", "evading planes alternating with bomber pairs (17 to 26)"},
    {11, "17-26", "bomber", Check::counts, "2", "bomber pairs"},
    {11, "18-26", "*", Check::delays, "5", "5 s apart (17 to 26)"},
    {11, "1-27", "*", Check::centred, "all", "centred up to wave 27"},
    {11, "28-29", "*", Check::centred, "none", "centred up to wave 27"},
    // Level 12
    {12, "*", "tank", Check::formations, "delta/wall/claw", "tanks in delta, wall and claw"},
    {12, "*", "tank", Check::counts, "3 to 7", "tanks ... of 3 to 7"},
    {12, "*", "stealth_gen", Check::waves, "8, 12, 15, 18, 22, 24, 32", "stealth generators ... before most tank groups (8, 12, 15, 18, 22, 24, 32)"},
    {12, "*", "stealth_gen", Check::counts, "1 to 3", "stealth generators of 1 to 3"},
    {12, "*", "angrymob", Check::waves, "21, 31", "angry mobs in claw (21: 1, 31: 5)"},
    {12, "27-30, 34-37", "*", Check::types, "scout", "groups of 3 scouts in chaos (27 to 30, 34 to 37)"},
    {12, "27-30, 34-37", "*", Check::counts, "3", "groups of 3 scouts in chaos (27 to 30, 34 to 37)"},
    {12, "27-30, 34-37", "*", Check::formations, "chaos", "groups of 3 scouts in chaos (27 to 30, 34 to 37)"},
    {12, "38-42", "*", Check::levels, "28 to 33", "a last assault at levels 28 to 33 (38 to 42)"},
    {12, "43", "*", Check::counts, "3", "before its own 3 scouts appear (43)"},
    // Level 13
    {13, "*", "tank", Check::formations, "delta/wall", "tanks in delta and wall"},
    {13, "*", "tank", Check::counts, "3 to 7", "tanks in delta and wall of 3 to 7"},
    {13, "*", "*", Check::has_types, "bomber/shield/artillery/stealth_gen", "with bombers, shields, artilleries and stealth generators"},
    {13, "*", "*", Check::formation_waves, "claw: 18, 19, 36-39", "planes in claw (18, 19, 36 to 39)"},
    {13, "18, 19, 36-39", "*", Check::types, "evade_plane/stealth_plane/super_plane", "planes in claw (18, 19, 36 to 39)"},
    {13, "40-45", "*", Check::types, "scout", "six waves of 5 scouts in chaos at level 34 (40 to 45)"},
    {13, "40-45", "*", Check::counts, "5", "six waves of 5 scouts in chaos at level 34 (40 to 45)"},
    {13, "40-45", "*", Check::formations, "chaos", "six waves of 5 scouts in chaos at level 34 (40 to 45)"},
    {13, "40-45", "*", Check::levels, "34", "six waves of 5 scouts in chaos at level 34 (40 to 45)"},
    {13, "*", "angrymob", Check::waves, "46, 50", "angry mobs in walls of 4 (46, 50)"},
    {13, "*", "angrymob", Check::formations, "wall", "angry mobs in walls of 4 (46, 50)"},
    {13, "*", "angrymob", Check::counts, "4", "angry mobs in walls of 4 (46, 50)"},
    // Level 14
    {14, "1-120, 123-148", "*", Check::formations, "wall", "146 walls"},
    {14, "2-12, 14-36, 38-60, 62-84, 86-108, 110-120, 124-134, 136-148", "*", Check::delays, "mostly 2", "mostly 2 s apart"},
    {14, "13, 37, 61, 85, 109, 135", "*", Check::delays, "20 or 30", "a 20 or 30 s gap in the middle of each block (13, 37, 61, 85, 109, 135)"},
    {14, "1-24", "*", Check::type_cycle, "evade_plane, shield, tank", "in repeating triples: evading planes 3, shield 1, tanks 2"},
    {14, "1-24", "evade_plane", Check::counts, "3", "evading planes 3, shield 1, tanks 2"},
    {14, "1-24", "shield", Check::counts, "1", "evading planes 3, shield 1, tanks 2"},
    {14, "1-24", "tank", Check::counts, "2", "evading planes 3, shield 1, tanks 2"},
    {14, "25-48", "*", Check::type_cycle, "scout, stealth_gen, tank", "in repeating triples: scouts 3, stealth generator 1, tanks 2"},
    {14, "25-48", "scout", Check::counts, "3", "scouts 3, stealth generator 1, tanks 2"},
    {14, "25-48", "stealth_gen", Check::counts, "1", "scouts 3, stealth generator 1, tanks 2"},
    {14, "25-48", "tank", Check::counts, "2", "scouts 3, stealth generator 1, tanks 2"},
    {14, "49-72", "*", Check::type_cycle, "super_plane, stealth_gen, bomber", "in repeating triples: super planes 3, stealth generator 1, bombers 2 to 4"},
    {14, "49-72", "super_plane", Check::counts, "3", "super planes 3, stealth generator 1, bombers 2 to 4"},
    {14, "49-72", "stealth_gen", Check::counts, "1", "super planes 3, stealth generator 1, bombers 2 to 4"},
    {14, "49-72", "bomber", Check::counts, "2 to 4", "super planes 3, stealth generator 1, bombers 2 to 4"},
    {14, "73-96", "*", Check::type_cycle, "super_plane, stealth_gen, tank", "in repeating triples: super planes 4, stealth generators 2, tanks 3"},
    {14, "73-96", "super_plane", Check::counts, "4", "super planes 4, stealth generators 2, tanks 3"},
    {14, "73-96", "stealth_gen", Check::counts, "2", "super planes 4, stealth generators 2, tanks 3"},
    {14, "73-96", "tank", Check::counts, "3", "super planes 4, stealth generators 2, tanks 3"},
    {14, "97-120", "*", Check::type_cycle, "super_plane, shield, bomber", "in repeating triples: super planes 5, shields 2 to 3, bombers 4"},
    {14, "97-120", "super_plane", Check::counts, "5", "super planes 5, shields 2 to 3, bombers 4"},
    {14, "97-120", "shield", Check::counts, "2 to 3", "super planes 5, shields 2 to 3, bombers 4"},
    {14, "97-120", "bomber", Check::counts, "4", "super planes 5, shields 2 to 3, bombers 4"},
    {14, "123-146", "*", Check::type_cycle, "tank, shield, artillery", "in repeating triples: tanks 3, shield 1, artilleries 2"},
    {14, "123-146", "tank", Check::counts, "3", "tanks 3, shield 1, artilleries 2"},
    {14, "123-146", "shield", Check::counts, "1", "tanks 3, shield 1, artilleries 2"},
    {14, "123-146", "artillery", Check::counts, "2", "tanks 3, shield 1, artilleries 2"},
    {14, "147, 148", "*", Check::types, "tank, artillery", "one tank and one artillery at level 49 (147, 148)"},
    {14, "147, 148", "*", Check::counts, "1", "one tank and one artillery at level 49 (147, 148)"},
    {14, "147, 148", "*", Check::levels, "49", "one tank and one artillery at level 49 (147, 148)"},
    // Level 15
    {15, "1-18", "*", Check::types, "tank/shield/artillery", "walls of tanks, shields and artilleries"},
    {15, "1-18", "*", Check::formations, "wall", "walls of tanks, shields and artilleries"},
    {15, "1-18", "*", Check::counts, "3 to 7", "growing from 3 to 7 (1 to 18)"},
    {15, "1-18", "*", Check::growing, "", "growing from 3 to 7 (1 to 18)"},
    {15, "19-29", "*", Check::types, "mine", "a mine barrage like level 9's"},
    {15, "19-29", "*", Check::levels, "27 to 36", "at levels 27 to 36 (19 to 29)"},
    {15, "19-24", "*", Check::formations, "diagonal/diagonal2", "(diagonal and diagonal2,"},
    {15, "19-24", "*", Check::counts, "6", "like level 9's"},
    {15, "20-24", "*", Check::delays, "4", "like level 9's"},
    {15, "25-29", "*", Check::formations, "wall/delta/claw", "then walls, delta and claw)"},
    {15, "30-47", "*", Check::types, "evade_plane/shield/bomber", "walls of evading planes, shields and bombers"},
    {15, "30-47", "*", Check::formations, "wall", "walls of evading planes, shields and bombers"},
    {15, "30-47", "*", Check::counts, "3 to 7", "growing from 3 to 7 (30 to 47)"},
    {15, "30-47", "*", Check::growing, "", "growing from 3 to 7 (30 to 47)"},
    {15, "48-53", "*", Check::types, "evade_plane/shield/bomber", "and two more"},
    {15, "48-53", "*", Check::formations, "wall", "and two more"},
    {15, "48-53", "*", Check::levels, "57", "and two more at level 57 (48 to 53)"},
    {15, "*", "large_tank", Check::waves, "54", "one large tank at level 77 (54)"},
    {15, "55-58", "*", Check::types, "angrymob", "four waves of 3 or 4 angry mobs in chaos (55 to 58)"},
    {15, "55-58", "*", Check::counts, "3 or 4", "four waves of 3 or 4 angry mobs in chaos (55 to 58)"},
    {15, "55-58", "*", Check::formations, "chaos", "four waves of 3 or 4 angry mobs in chaos (55 to 58)"},
    // Level 16
    {16, "1-14", "*", Check::types, "stealth_gen/evade_plane/scout/bomber/tank/large_tank/mine/specialball_scout", "a mixed opening of stealth generator, evading planes, scouts, bombers, tanks, large tanks, mines and special-ball scouts (1 to 14)"},
    {16, "15", "*", Check::counts, "9", "9 evading planes at level 67 (15)"},
    {16, "20, 21", "*", Check::types, "evade_plane", "two single evading planes (20, 21)"},
    {16, "20, 21", "*", Check::counts, "1", "two single evading planes (20, 21)"},
    {16, "24-37", "*", Check::levels, "29 to 49", "mixed waves at levels 29 to 49 (24 to 37)"},
    {16, "40-48", "*", Check::types, "shield/bomber", "shields in walls and bombers in diagonal (40 to 48)"},
    {16, "40-48", "shield", Check::formations, "wall", "shields in walls (40 to 48)"},
    {16, "40-48", "bomber", Check::formations, "diagonal", "bombers in diagonal (40 to 48)"},
    {16, "49-55", "*", Check::types, "specialball_scout/scout/stealth_gen/tank", "special-ball scouts, scouts and a last stealth-generator and tank wave (49 to 55)"},
    {16, "54-55", "*", Check::types, "stealth_gen, tank", "a last stealth-generator and tank wave"},
    // Level 17
    {17, "*", "*", Check::counts, "1 to 8", "groups of 1 to 8"},
    {17, "*", "*", Check::formations, "slight_chaos/delta/claw", "in slight_chaos, delta and claw"},
    {17, "*", "*", Check::levels, "34 to 62", "at level 37 mostly (34 to 62)"},
    {17, "*", "*", Check::levels, "mostly 37", "at level 37 mostly (34 to 62)"},
    {17, "*", "*", Check::has_types, "scout/mine/stealth_plane/shield/bomber/specialball_scout/angrymob", "scouts, mines, stealth planes, shields, bombers, special-ball scouts, angry mobs"},
    {17, "*", "angrymob", Check::waves, "33, 36", "angry mobs (33, 36)"},
    {17, "*", "large_bomber", Check::counts, "1", "single large bombers"},
    {17, "*", "large_tank", Check::counts, "2", "single large ... tanks"},
    {17, "*", "large_artillery", Check::counts, "1 to 2", "single large ... artilleries"},
    {17, "56-76", "*", Check::type_cycle, "scout, mine", "from wave 56 groups of 3 to 5 scouts ... between mine waves"},
    {17, "56-76", "scout", Check::counts, "3 to 5", "groups of 3 to 5 scouts in delta"},
    {17, "56-76", "scout", Check::formations, "delta", "groups of 3 to 5 scouts in delta"},
    {17, "56-76", "*", Check::delays, "2", "2 s apart"},
    {17, "77-80", "*", Check::types, "specialball_scout", "four waves of 5 special-ball scouts 15 s apart (77 to 80)"},
    {17, "77-80", "*", Check::counts, "5", "four waves of 5 special-ball scouts 15 s apart (77 to 80)"},
    {17, "77-80", "*", Check::delays, "15", "four waves of 5 special-ball scouts 15 s apart (77 to 80)"},
    // Level 18
    {18, "1-3", "*", Check::types, "tank", "tanks in slight_chaos (1 to 3)"},
    {18, "1-3", "*", Check::formations, "slight_chaos", "tanks in slight_chaos (1 to 3)"},
    {18, "4-22", "*", Check::has_types, "specialball_scout/large_bomber/tank/scout/artillery", "special-ball scouts in chaos, large bombers, tanks, scouts and artilleries"},
    {18, "4-22", "specialball_scout", Check::formations, "chaos", "special-ball scouts in chaos"},
    {18, "23-33", "*", Check::types, "mine", "the mine barrage again (23 to 33)"},
    {18, "23-33", "*", Check::levels, "33 to 37", "the mine barrage again at levels 33 to 37 (23 to 33)"},
    {18, "23-28", "*", Check::formation_cycle, "diagonal, diagonal2", "the mine barrage again"},
    {18, "23-28", "*", Check::counts, "6", "the mine barrage again"},
    {18, "24-28", "*", Check::delays, "4", "the mine barrage again"},
    {18, "29-33", "*", Check::formations, "wall/delta/claw", "the mine barrage again"},
    {18, "34-36", "*", Check::types, "evade_plane/stealth_plane", "s formations of 7 evading and stealth planes (34 to 36)"},
    {18, "34-36", "*", Check::formations, "s", "s formations of 7 evading and stealth planes (34 to 36)"},
    {18, "34-36", "*", Check::counts, "7", "s formations of 7 evading and stealth planes (34 to 36)"},
    {18, "40-55", "*", Check::has_types, "stealth_gen/shield/large_scout/large_artillery/large_tank", "stealth generators, shields and large units at the end (40 to 55)"},
    // Level 19
    {19, "*", "angrymob", Check::formations, "chaos", "angry mobs in chaos"},
    {19, "4, 7, 14", "*", Check::types, "bomber", "bombers in claw of 6 (4, 7, 14)"},
    {19, "4, 7, 14", "*", Check::formations, "claw", "bombers in claw of 6 (4, 7, 14)"},
    {19, "4, 7, 14", "*", Check::counts, "6", "bombers in claw of 6 (4, 7, 14)"},
    {19, "15, 17, 19, 21, 23, 25, 27, 29, 31, 33, 35, 37, 39", "*", Check::types, "specialball_scout", "waves of 7 special-ball scouts alternating with heavier waves"},
    {19, "16, 18, 20, 22, 24, 26, 28, 30, 32, 34, 36, 38", "*", Check::types, "super_plane/tank/shield/large_scout/stealth_gen/large_artillery/large_bomber/large_tank", "heavier waves (super planes, tanks, shields, large scouts, stealth generators, large artilleries, large bombers, large tanks)"},
    {19, "15-39", "specialball_scout", Check::counts, "7 or 9", "waves of 7 special-ball scouts"},
    {19, "15-39", "*", Check::delays, "10 to 30", "10 to 30 s apart"},
    // Level 20
    {20, "4-11", "*", Check::types, "scout", "scouts in delta of 3 or 4 (4 to 11)"},
    {20, "4-11", "*", Check::formations, "delta", "scouts in delta of 3 or 4 (4 to 11)"},
    {20, "4-11", "*", Check::counts, "3 or 4", "scouts in delta of 3 or 4 (4 to 11)"},
    {20, "4-11", "*", Check::levels, "56 to 70", "levels rising 2 per wave from 56 to 70 (4 to 11)"},
    {20, "4-11", "*", Check::level_step, "2", "levels rising 2 per wave from 56 to 70 (4 to 11)"},
    {20, "*", "mine/specialball_scout/large_scout/large_bomber", Check::formations, "slight_chaos/delta/claw/chaos", "mines, special-ball scouts, large scouts and large bombers in slight_chaos, delta, claw and chaos"},
    {20, "*", "*", Check::centred, "nearly all", "nearly every wave centred"},
    // Level 21
    {21, "*", "*", Check::types, "mine", "only mines"},
    {21, "1-50", "*", Check::counts, "4 or 5", "4 or 5 a wave in delta 1 to 3 s apart"},
    {21, "1-50", "*", Check::formations, "delta", "4 or 5 a wave in delta 1 to 3 s apart"},
    {21, "1-50", "*", Check::delays, "1 to 3", "4 or 5 a wave in delta 1 to 3 s apart"},
    {21, "1-27, 29-44, 46-50", "*", Check::levels, "22 to 162", "levels climb from 22 to 162 (1 to 50)"},
    {21, "1-27, 29-44, 46-50", "*", Check::rising, "", "levels climb from 22 to 162 (1 to 50)"},
    {21, "28, 45", "*", Check::dip, "", "with two dips (28, 45)"},
    {21, "51, 52", "*", Check::counts, "20", "two chaos waves of 20 mines at levels 172 and 200 end it (51, 52)"},
    {21, "51, 52", "*", Check::levels, "172, 200", "two chaos waves of 20 mines at levels 172 and 200 end it (51, 52)"},
};
// clang-format on

std::vector<std::string> split(std::string_view text, std::string_view sep) {
    std::vector<std::string> out;
    std::size_t pos = 0;
    while (true) {
        const std::size_t end = text.find(sep, pos);
        out.emplace_back(
            text.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos));
        if (end == std::string_view::npos) return out;
        pos = end + sep.size();
    }
}

std::set<int> wave_numbers(std::string_view text, int count) {
    std::set<int> out;
    if (text == "*") {
        for (int w = 1; w <= count; ++w) out.insert(w);
        return out;
    }
    for (const std::string& part : split(text, ",")) {
        const std::size_t dash = part.find('-');
        const int first = std::stoi(part.substr(0, dash));
        const int last = dash == std::string::npos ? first : std::stoi(part.substr(dash + 1));
        for (int w = first; w <= last; ++w) out.insert(w);
    }
    return out;
}

std::vector<long> numbers(const std::string& text, double scale) {
    std::vector<long> out;
    for (const std::string& part : split(text, ", ")) out.push_back(std::lround(std::stod(part) * scale));
    return out;
}

bool starts_with(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

std::string replaced(std::string_view text, std::string_view from, std::string_view to) {
    std::string out;
    const std::vector<std::string> parts = split(text, from);
    for (std::size_t i = 0; i < parts.size(); ++i) out += (i ? std::string(to) : "") + parts[i];
    return out;
}

bool figure_holds(const std::vector<long>& values, std::string_view figure, double scale = 1) {
    if (values.empty()) return false;
    const auto [lowest, highest] = std::minmax_element(values.begin(), values.end());
    if (starts_with(figure, "within ")) {
        const std::vector<long> b = numbers(replaced(figure.substr(7), " to ", ", "), scale);
        return b[0] <= *lowest && *highest <= b[1];
    }
    if (starts_with(figure, "mostly ")) {
        const long x = numbers(std::string(figure.substr(7)), scale)[0];
        return 2 * std::count(values.begin(), values.end(), x) > static_cast<long>(values.size());
    }
    if (figure.find(" to ") != std::string_view::npos) {
        const std::vector<long> b = numbers(replaced(figure, " to ", ", "), scale);
        return *lowest == b[0] && *highest == b[1];
    }
    if (figure.find(" or ") != std::string_view::npos) {
        const std::vector<long> allowed = numbers(replaced(figure, " or ", ", "), scale);
        return std::all_of(values.begin(), values.end(), [&](long v) {
            return std::find(allowed.begin(), allowed.end(), v) != allowed.end();
        });
    }
    const std::vector<long> wanted = numbers(std::string(figure), scale);
    if (wanted.size() == 1)
        return std::all_of(values.begin(), values.end(), [&](long v) { return v == wanted[0]; });
    return values == wanted;
}

bool names_hold(const std::vector<std::string>& names, std::string_view figure) {
    if (figure.find(", ") != std::string_view::npos) return names == split(figure, ", ");
    const std::vector<std::string> wanted = split(figure, "/");
    return std::set<std::string>(names.begin(), names.end()) ==
           std::set<std::string>(wanted.begin(), wanted.end());
}

bool names_include(const std::vector<std::string>& names, std::string_view figure) {
    const std::set<std::string> seen(names.begin(), names.end());
    for (const std::string& name : split(figure, "/"))
        if (!seen.count(name)) return false;
    return true;
}

bool cycle_holds(const std::vector<std::string>& names, std::string_view figure) {
    const std::vector<std::string> cycle = split(figure, ", ");
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] != cycle[i % cycle.size()]) return false;
    return true;
}

// Whether one row holds for a level's waves (in spawn order, wave 1 first). Waves of count 0 place
// nothing, so only "empty" sees them.
bool claim_holds(std::span<const Wave_row> level, const Claim& claim) {
    const int count = static_cast<int>(level.size());
    const std::set<int> chosen = wave_numbers(claim.waves, count);
    if (claim.check == Check::empty) {
        std::set<int> empty;
        for (int w = 1; w <= count; ++w)
            if (level[static_cast<std::size_t>(w - 1)].no == 0) empty.insert(w);
        return empty == chosen;
    }
    std::set<std::string> types;
    if (claim.types != "*")
        for (const std::string& t : split(claim.types, "/")) types.insert(t);
    std::vector<int> sel; // wave numbers
    for (int w : chosen) {
        const Wave_row& row = level[static_cast<std::size_t>(w - 1)];
        if (row.no > 0 && (types.empty() || types.count(std::string(row.etype)))) sel.push_back(w);
    }
    if (sel.empty()) return false;
    const auto at = [&](int w) -> const Wave_row& { return level[static_cast<std::size_t>(w - 1)]; };
    std::vector<long> counts, levels, delays;
    std::vector<std::string> etypes, formations;
    for (int w : sel) {
        counts.push_back(at(w).no);
        levels.push_back(at(w).level);
        delays.push_back(at(w).delay);
        etypes.emplace_back(at(w).etype);
        formations.emplace_back(at(w).formation);
    }
    switch (claim.check) {
    case Check::counts:
        return figure_holds(counts, claim.figure);
    case Check::levels:
        return figure_holds(levels, claim.figure);
    case Check::delays:
        return figure_holds(delays, claim.figure, 1000);
    case Check::types:
        return names_hold(etypes, claim.figure);
    case Check::has_types:
        return names_include(etypes, claim.figure);
    case Check::formations:
        return names_hold(formations, claim.figure);
    case Check::has_formations:
        return names_include(formations, claim.figure);
    case Check::type_cycle:
        return cycle_holds(etypes, claim.figure);
    case Check::formation_cycle:
        return cycle_holds(formations, claim.figure);
    case Check::formation_waves: {
        const std::vector<std::string> parts = split(claim.figure, ": ");
        std::set<int> in_formation;
        for (int w : sel)
            if (at(w).formation == parts[0]) in_formation.insert(w);
        return in_formation == wave_numbers(parts[1], count);
    }
    case Check::waves:
        return std::set<int>(sel.begin(), sel.end()) == wave_numbers(claim.figure, count);
    case Check::first: {
        const std::set<int> first = wave_numbers(claim.figure, count);
        return sel.size() >= first.size() &&
               std::set<int>(sel.begin(), sel.begin() + static_cast<long>(first.size())) == first;
    }
    case Check::enemies:
        return std::accumulate(counts.begin(), counts.end(), 0L) == std::stol(std::string(claim.figure));
    case Check::rising:
        return std::adjacent_find(levels.begin(), levels.end(), std::greater_equal<>()) == levels.end();
    case Check::growing: {
        std::map<std::string, long> last;
        for (std::size_t i = 0; i < sel.size(); ++i) {
            if (counts[i] < last[etypes[i]]) return false;
            last[etypes[i]] = counts[i];
        }
        return true;
    }
    case Check::level_step: {
        const long step = std::stol(std::string(claim.figure));
        for (std::size_t i = 1; i < levels.size(); ++i)
            if (levels[i] - levels[i - 1] != step) return false;
        return true;
    }
    case Check::dip:
        return std::all_of(sel.begin(), sel.end(),
                           [&](int w) { return w > 1 && at(w).level < at(w - 1).level; });
    case Check::centred:
    case Check::synchronised: {
        long set = 0;
        for (int w : sel) set += claim.check == Check::centred ? at(w).center : at(w).sync_speed;
        const long all = static_cast<long>(sel.size());
        if (claim.figure == "all") return set == all;
        if (claim.figure == "none") return set == 0;
        return 5 * set >= 4 * all; // "nearly all"
    }
    case Check::empty:
        break;
    }
    return false;
}

std::span<const Wave_row> waves_of(int level) {
    return campaign_table()[static_cast<std::size_t>(level - 1)].waves;
}

TEST(Campaign_composition, every_claim_of_the_design_holds_for_its_waves) {
    for (const Claim& claim : CLAIMS) {
        SCOPED_TRACE("level " + std::to_string(claim.level) + " waves " + std::string(claim.waves) + " " +
                     std::string(claim.types) + ": " + std::string(claim.figure));
        EXPECT_TRUE(claim_holds(waves_of(claim.level), claim)) << claim.says;
    }
}

const Claim& claim_saying(int level, std::string_view says, Check check) {
    for (const Claim& claim : CLAIMS)
        if (claim.level == level && claim.says == says && claim.check == check) return claim;
    ADD_FAILURE() << "no row says " << says;
    return CLAIMS.front();
}

// A wave moved out of its sentence fails the sentence's row: the evaluator reads the figures as the
// design means them, not only as bounds.
TEST(Campaign_composition, a_wave_moved_out_of_its_sentence_fails_its_row) {
    struct Move {
        int level, wave;
        Check check;
        void (*change)(Wave_row&);
        std::string_view says;
    };
    // clang-format off
    const Move moves[] = {
        {3,  54, Check::levels,      [](Wave_row& w) { w.level = 75; },                  "whose levels climb from 14 to 50 (32 to 54)"},
        {3,  40, Check::rising,      [](Wave_row& w) { w.level = 10; },                  "whose levels climb from 14 to 50 (32 to 54)"},
        {3,  19, Check::counts,      [](Wave_row& w) { w.no = 8; },                      "groups of 5 to 9 scouts"},
        {7,  42, Check::formations,  [](Wave_row& w) { w.formation = "wall"; },          "mines in slight_chaos groups"},
        {16, 48, Check::formations,  [](Wave_row& w) { w.formation = "slight_chaos"; },  "shields in walls (40 to 48)"},
        {19, 36, Check::types,       [](Wave_row& w) { w.etype = "bomber"; },            "heavier waves (super planes, tanks, shields, large scouts, stealth generators, large artilleries, large bombers, large tanks)"},
        {11, 20, Check::delays,      [](Wave_row& w) { w.delay = 4000; },                "5 s apart (17 to 26)"},
        {6,  44, Check::waves,       [](Wave_row& w) { w.etype = "specialball_scout"; }, "special-ball scouts (14, 15)"},
        {2,  30, Check::counts,      [](Wave_row& w) { w.no = 4; },                      "a falling group of 5, 3, 2 and 1"},
        {20, 7,  Check::level_step,  [](Wave_row& w) { w.level = 61; },                  "levels rising 2 per wave from 56 to 70 (4 to 11)"},
        {21, 45, Check::dip,         [](Wave_row& w) { w.level = 140; },                 "with two dips (28, 45)"},
        {15, 31, Check::growing,     [](Wave_row& w) { w.no = 7; },                      "growing from 3 to 7 (30 to 47)"},
    };
    // clang-format on
    for (const Move& move : moves) {
        SCOPED_TRACE("level " + std::to_string(move.level) + " wave " + std::to_string(move.wave));
        const Claim& claim = claim_saying(move.level, move.says, move.check);
        std::vector<Wave_row> level(waves_of(move.level).begin(), waves_of(move.level).end());
        ASSERT_TRUE(claim_holds(level, claim));
        move.change(level[static_cast<std::size_t>(move.wave - 1)]);
        EXPECT_FALSE(claim_holds(level, claim)) << move.says;
    }
}

} // namespace
} // namespace game
