# Level plans for the campaign's free waves: what each stretch of each level throws at the player.
# Read by design_campaign.py, which turns them into exact waves.
#
# Each plan line: WAVES TYPES FORMATIONS COUNT LEVEL DELAY
#   WAVES       "4", "4-11" or "4,7,9": free wave numbers of the level
#   TYPES       "scout" or "scout/evade_plane": the first is preferred, the others let the
#               campaign-wide wave count of each type come out right
#   FORMATIONS  "delta/wall": likewise, first preferred
#   COUNT       "3" preferred group size, "3!" exactly, "2-4" a range, "*" any
#   LEVEL       absolute wave level, or "*" to interpolate between the level's ramp anchors
#   DELAY       nominal seconds before the wave (scaled to the level's sum of delays),
#               "=2" for exactly 2 s, "*" for the level's default
# "ramp" anchors are (wave, level) pairs; "delay" is the level's default nominal delay.


def _lines(text):
    return [line.strip() for line in text.strip().splitlines() if line.strip() and not line.strip().startswith("#")]


PLANS = {}

# Tutorial: tiny groups between the lessons, the tutorial mines at three strengths.
PLANS[1] = dict(delay=5, ramp=[(4, 4), (17, 4), (23, 6), (37, 7), (51, 8)], waves=_lines("""
    4       scout           wall/delta              2   *   4
    7       scout           delta/claw              3   *   7
    17      scout           delta/wall              3   *   3
    18      scout           claw/delta              3   5   6
    21      scout           delta/wall/claw         3   5   6
    23      scout           chaos/delta             4   *   8
    27      mine            wall                    1   4   5
    28      tutorial_mine   wall                    4   -2  6
    29      tutorial_mine   wall                    4   12  6
    30      tutorial_mine   wall                    4   28  6
    36      scout           chaos/slight_chaos      4   7   4
    37      scout           delta/claw/diagonal     3   7   5
    39      mine            wall/diagonal           1   5   4
    47      scout           slight_chaos/chaos      5   8   6
    49      evade_plane     delta/claw              3   8   5
    50      mine            diagonal/wall/line      4   8   5
    51      scout           chaos/delta             5   8   6
"""))

# Groups of seven scouts that open with a clear-the-field wave; evading planes growing 3 to 9;
# mines falling 5, 3, 2, 1 while they grow stronger.
PLANS[2] = dict(delay=3, ramp=[(4, 8), (36, 19)], waves=_lines("""
    4       scout           delta/wall              7!  *   10
    5-7     scout           claw/wall/delta         7!  *   3
    8       scout           wall/slight_chaos       7!  *   8
    9       mine            wall/slight_chaos       5   10  =6
    10      scout           delta/claw              7!  *   3
    13      scout           wall/delta              7!  *   3
    14      evade_plane     delta/claw              3   12  12
    16-17   scout           claw/delta/wall         7!  *   3
    18      mine            slight_chaos/wall       6   12  10
    19      evade_plane     slight_chaos/delta      4   14  12
    21-22   scout           wall/delta/claw         7!  *   3
    23      evade_plane     delta/slight_chaos      4   16  12
    25-27   scout           delta/claw/wall         7!  *   3
    28      evade_plane     slight_chaos/claw       9   20  12
    29      mine            delta/wall              5!  8   =6
    30      mine            delta/wall              3!  11  =0
    31      mine            delta/wall              2!  13  3
    32      mine            wall/delta              1!  16  3
    34-36   scout           slight_chaos/wall/delta 7!  19  3
"""))

# Scout groups among mine waves up to the story block, scouts and planes after it, then the mine run
# (23 claws of 5 climbing from 14 to 50, the first half 1.8 s apart) and the crash barrage.
PLANS[3] = dict(delay=8, ramp=[(1, 12), (20, 20), (24, 16), (31, 20), (32, 14), (54, 50)], waves=_lines("""
    1       scout           slight_chaos/delta      6   *   6
    2       mine            wall/delta              2!  10  8
    3-4     scout           delta/slight_chaos/wall 6   *   8
    5       mine            slight_chaos/wall       5!  *   8
    6       scout           wall                    6   *   8
    7       mine            delta/wall              5!  *   8
    8-9     scout           claw/slight_chaos/delta 7   *   8
    10      mine            wall/delta              6!  *   8
    11      scout           slight_chaos/wall       7   *   8
    12      mine            claw/delta              6!  *   8
    13      super_plane     wall/line               1!  17  10
    15      scout           delta/claw              7   *   8
    16      mine            wall/slight_chaos       6!  *   8
    17      scout           claw/wall/delta         7   *   8
    18      mine            slight_chaos/delta      7!  *   8
    19      scout           delta/wall              9!  *   8
    20      mine            claw/wall               7!  *   8
    24      scout           claw/slight_chaos       7   *   10
    25      evade_plane     slight_chaos/claw       2   *   8
    26      scout           chaos/claw              7   *   8
    27      stealth_plane   claw/chaos              2!  *   8
    28      scout           slight_chaos/chaos      7   *   8
    29      evade_plane     chaos/claw              3   *   8
    30-31   scout           claw/chaos/slight_chaos 8   *   8
    32      mine            claw                    5!  *   =10
    33-43   mine            claw                    5!  *   =1.8
    44-54   mine            claw                    5!  *   =3
"""))

# Small groups at levels 4 to 7 on lines, walls and chaos, the first bombers, diagonal barrages.
PLANS[4] = dict(delay=10, ramp=[(3, 4), (28, 7)], waves=_lines("""
    3       scout           line/wall               1!  *   8
    4       evade_plane     wall/line               3   *   10
    5       scout           chaos/wall              3   *   10
    6       scout           line/chaos              3   *   10
    7       evade_plane     chaos/wall/line         3   *   10
    8       scout           wall                    3   *   10
    9       bomber          wall/line               2!  *   12
    11      scout           chaos/line              3   *   10
    12      stealth_plane   line/wall               4   *   12
    13      evade_plane     wall/chaos              4   *   10
    14      mine            diagonal2               6!  *   12
    15      stealth_plane   diagonal2               6!  *   6
    16      mine            diagonal2               6!  *   6
    17      scout           wall/line/chaos         4   *   12
    18      evade_plane     chaos/wall              4   *   10
    19      scout           line/wall               4   *   10
    20      stealth_plane   chaos/line              4   *   12
    21      mine            wall/line               4   *   10
    22      scout           chaos/wall              4   *   10
    23      scout           wall/line/chaos         3   *   10
    24      scout           line/chaos              3   *   10
    25      scout           chaos/wall/line         6!  *   10
    26      stealth_plane   diagonal2               6!  *   12
    27      large_scout     line/wall               1!  33  15
    28      bomber          wall/delta              2!  *   12
"""))

# Every formation once or more; three super planes, s and s2 curves, bombers after clear fields.
PLANS[5] = dict(delay=11, ramp=[(3, 13), (32, 17)], waves=_lines("""
    3       scout           slight_chaos/delta      5   *   10
    4       evade_plane     delta/claw              4   *   10
    5       super_plane     line/wall               3!  *   12
    6       stealth_plane   chaos/slight_chaos      4   *   10
    7       scout           claw/delta              5   *   10
    8       evade_plane     wall/line               4   *   10
    9       scout           diagonal/wall           5   *   10
    10      stealth_plane   wall/diagonal2/line     4   *   10
    11      evade_plane     chaos/slight_chaos      4   *   10
    12      scout           delta/line              5   *   10
    13      stealth_plane   claw/delta              4   *   10
    14      scout           wall/diagonal           5   *   10
    16      evade_plane     s                       5   *   12
    17      scout           s2                      7!  *   12
    18      stealth_plane   delta/slight_chaos      5   *   10
    19      evade_plane     s2                      5!  *   12
    20      scout           slight_chaos/line       6   *   10
    21      evade_plane     diagonal2               4   *   10
    22      scout           chaos/claw              6   *   10
    23      stealth_plane   line/wall/diagonal      4   *   10
    25      scout           claw/delta              6   *   10
    26      evade_plane     wall/slight_chaos       4   *   10
    27      scout           s2                      7!  *   12
    28      scout           chaos/delta             5   *   10
    29      scout           delta/diagonal/line     6   *   10
    30      scout           slight_chaos/wall       6   *   10
    32      bomber          delta/wall              3!  *   12
"""))

# Scouts on lines three seconds apart, twice; chaos waves of ten; large scouts and shields.
PLANS[6] = dict(delay=16, ramp=[(2, 14), (13, 18), (25, 20), (47, 30)], waves=_lines("""
    2       scout           line                    1   *   =3
    3       scout           line                    2   *   =3
    4       scout           line                    2   *   =3
    5       scout           line                    3   *   =3
    6       scout           line                    2   *   =3
    7       scout           line                    3   *   =3
    8       scout           line                    4   *   =3
    9       scout           line                    3   *   =3
    10      scout           line                    4   *   =3
    11      scout           line                    5   *   =3
    12      scout           line                    4   *   =3
    13      scout           line                    5   *   =3
    14      specialball_scout delta/chaos             7!  *   15
    15      specialball_scout chaos/delta             7!  *   10
    16      evade_plane     delta/chaos             4   *   15
    17      super_plane     chaos/delta             5!  *   15
    18      stealth_plane   delta/chaos             4   *   15
    19      evade_plane     chaos/delta             4   *   15
    20      stealth_plane   delta/chaos             4   *   15
    21      scout           chaos                   10! *   15
    22      evade_plane     delta/chaos             5   *   15
    23      scout           delta/wall/claw         6   *   15
    24      scout           wall/delta/slight_chaos 6   *   15
    25      scout           line                    2   *   =3
    26      scout           line                    3   *   =3
    27      scout           line                    4   *   =3
    28      scout           line                    3   *   =3
    29      scout           line                    4   *   =3
    30      scout           line                    5   *   =3
    31      scout           line                    5   *   =3
    32      evade_plane     delta/claw              4   *   20
    33      large_scout     line/wall               2!  39  20
    34      stealth_plane   delta/chaos             4   *   15
    35      scout           chaos                   10! *   15
    36      evade_plane     delta/claw/chaos        5   *   15
    37      stealth_plane   claw/delta              5   *   15
    38      bomber          wall/delta              2!  *   15
    39      shield          wall                    1!  *   15
    41      scout           slight_chaos/delta/wall 7   *   15
    42      scout           wall/slight_chaos       7   *   15
    43      scout           slight_chaos/wall       8   *   15
    44      scout/evade_plane slight_chaos/wall       5   *   15
    45      evade_plane     slight_chaos/wall       5   *   15
    46      scout           wall/slight_chaos       8   *   15
    47      shield          wall                    2!  *   15
"""))

# Tank walls, bomber diagonals, growing mine groups, shields, artilleries on lines.
PLANS[7] = dict(delay=10, ramp=[(3, 8), (4, 5), (6, 10), (46, 23)], waves=_lines("""
    3       scout           wall/delta              5   *   5
    4       tank            wall                    2-4 *   10
    6       bomber          diagonal                9!  *   12
    7       bomber          diagonal2               9!  *   8
    9       mine            slight_chaos            4!  *   10
    10      tank            wall                    2-4 *   10
    11      evade_plane     wall/delta              4   *   10
    12      mine            slight_chaos            7   *   10
    13      tank            wall                    2-4 *   10
    14      shield          wall                    1   *   8
    15      scout           wall/delta/slight_chaos 6   *   10
    16      tank            wall                    2-4 *   10
    17      mine            claw                    5!  *   10
    18      evade_plane     delta/wall/claw         4   *   10
    19      tank            wall                    2-4 *   10
    20      mine            slight_chaos            8   *   10
    21      shield          wall                    2   *   8
    22      tank            wall                    2-4 *   10
    23      evade_plane     chaos/wall/delta        5   *   10
    24      mine            slight_chaos            8   *   12
    25      scout           wall/delta              6   *   10
    26      tank            wall                    2-4 *   10
    27      shield          wall                    1   *   8
    28      mine            slight_chaos            9   *   12
    29      tank            wall                    2-4 *   10
    30      artillery       line                    1!  *   10
    32      evade_plane     wall/delta/chaos        5   *   10
    33      artillery       wall                    2!  *   10
    34      tank            wall                    2-4 *   10
    35      bomber          wall/delta              4!  *   12
    36      artillery       line                    1!  *   10
    37      mine            slight_chaos            10  *   12
    38      shield          wall                    2   *   8
    39      mine            slight_chaos            9   *   12
    40      evade_plane     delta/wall/claw         5   *   10
    41      scout           wall/delta              6   *   10
    42      mine            slight_chaos            11! *   12
    43      shield          wall/slight_chaos       2   *   8
    44      shield          wall                    2   *   8
    45      artillery       line                    2!  *   10
    46      evade_plane     wall/delta              5   *   10
"""))

# Everything centred: large tanks, tank and artillery walls, a line of thirteen evading planes.
PLANS[8] = dict(delay=13, ramp=[(3, 20), (4, 12), (5, 14), (31, 30)], waves=_lines("""
    2       large_tank      wall/line               3!  23  10
    3       scout           delta/wall              7!  *   12
    4       tank            wall                    3   *   12
    5       artillery       wall                    2   *   10
    6       tank            wall                    3   *   12
    7       evade_plane     line                    13! *   15
    8       scout           wall/delta              7!  *   12
    9       artillery       wall                    3   *   10
    11      tank            wall                    2   *   12
    12      bomber          wall/delta              3   *   12
    13      scout           delta/wall              7!  *   12
    14      tank            wall                    3   *   12
    15      artillery       wall                    3   *   10
    17      tank            wall                    3   *   12
    18      stealth_plane   delta                   7!  *   15
    19      scout           wall/delta              7!  *   12
    20      large_bomber    wall/line               1!  42  15
    21      artillery       wall                    3   *   10
    22      tank            wall                    3   *   12
    23      shield          wall                    1!  *   10
    24      tank            wall                    3   *   12
    25      scout           delta/wall              7!  *   12
    26      artillery       wall                    3   *   10
    27      bomber          wall/delta              3   *   12
    28      scout           wall/delta              7!  *   12
    29      tank            wall                    4   *   12
    30      artillery       wall                    3   *   10
    31      tank            wall                    4   *   12
    32      large_tank      wall/line               1!  48  15
"""))

# Large tanks with artillery, a mine barrage, s curves, the long pause, mobs, the late assault.
PLANS[9] = dict(delay=8, ramp=[(4, 12), (35, 18), (48, 22), (52, 24)], waves=_lines("""
    3       large_tank      wall/line               1!  42  8
    4       artillery       chaos                   3   *   8
    5       large_tank      wall/line               1!  37  8
    6       artillery       wall                    3   *   8
    7       large_tank      wall/line               1!  30  8
    8       artillery       chaos                   3   *   8
    10      mine            diagonal2               6!  12  =4
    11      mine            diagonal                6!  12  =4
    12      mine            diagonal2               6!  12  =4
    13      mine            diagonal                6!  12  =4
    14      mine            diagonal2               6!  12  =4
    15      mine            slight_chaos            7   13  8
    16      mine            delta                   7   13  8
    17      mine            claw                    8   14  8
    18      mine            slight_chaos/delta      8   14  8
    19      mine            claw/delta              8   15  8
    21      stealth_plane   s                       9!  17  10
    22      stealth_plane   s                       9!  18  10
    23      scout           wall/delta              4   *   8
    24      shield          wall                    3   *   8
    25      shield          wall/slight_chaos       3   *   8
    26      bomber          diagonal                4!  *   10
    27      large_artillery wall/line               3!  *   10
    28      shield          wall                    3   *   8
    29      scout           wall/delta              5   *   8
    30      bomber          diagonal                4!  *   10
    31      shield          wall                    3   *   8
    32      stealth_plane   wall/delta              6   *   8
    33      shield          wall                    3   *   8
    34      evade_plane     wall/delta              9!  *   10
    35      shield          wall                    3   *   8
    37-41   scout           chaos                   2!  *   5
    48      artillery       s                       3!  *   10
    49      stealth_plane   delta/slight_chaos      6   *   10
    50      super_plane     claw/delta              6   *   10
    51      stealth_plane   slight_chaos/delta      6   *   10
    52      super_plane     delta/claw              6   *   10
"""))

# Centred tank deltas and walls with artillery pairs, bombers of four, shields, large units.
PLANS[10] = dict(delay=11, ramp=[(2, 22), (26, 27)], waves=_lines("""
    2       tank            wall/delta              1!  *   10
    3       tank            delta/wall              4   *   10
    4       artillery       wall                    2!  *   10
    6       tank            delta/wall              4   *   10
    7       shield          wall                    1   *   10
    8       tank            wall/delta              3   *   10
    9       bomber          wall/delta              4!  *   12
    10      tank            delta/wall              4   *   10
    11      artillery       wall                    2!  *   10
    12      tank            delta/wall              4   *   10
    13      shield          wall                    1   *   10
    14      shield          wall                    1   *   10
    15      tank            delta/wall              4   *   10
    16      bomber          delta/wall              4!  *   12
    18      tank            wall/delta              3   *   10
    20      tank            delta/wall              5   *   10
    21      large_tank      wall/line               3!  32  15
    22      scout           line/wall               1!  37  10
    23      artillery       wall                    2!  *   10
    24      tank            wall/delta              4   *   10
    25      shield          wall                    2   *   10
    26      tank            delta/wall              5   *   10
    27      large_scout     line/wall               2!  62  15
"""))

# Bombers in every kind of wedge and curve, large bombers, evading planes between bomber pairs 5 s
# apart. The lone bomber at level 52 comes second, while the field is still quiet; the early bomber
# waves, which carry most of the level's bombers, stay at six or fewer, and the large bombers come
# mostly last, three of them after the longest of the closing gaps.
PLANS[11] = dict(delay=8, ramp=[(2, 27), (29, 27)], waves=_lines("""
    2       bomber          wall/delta              1!  52  8
    3       bomber          delta/claw              5!  *   8
    4       bomber          claw/wall               5!  *   8
    5       bomber          wall/delta              6!  *   8
    6       mine            wall/line               1!  47  8
    7       large_bomber    wall/line               1!  *   10
    8       bomber          delta/claw              6!  *   8
    9       artillery       wall                    3!  *   8
    10      bomber          s2                      5!  *   10
    11      large_bomber    wall/delta              1!  *   10
    12      bomber          claw/delta              6!  *   8
    14      bomber          wall/claw               6!  *   16
    15      bomber          s2                      5!  *   12
    16      bomber          delta/claw              6!  *   12
    18      bomber          wall/delta              2!  *   =5
    19      evade_plane     delta/wall              4   *   =5
    20      bomber          wall/claw               2!  *   =5
    21      evade_plane     wall/delta              4   *   =5
    22      bomber          delta/wall              2!  *   =5
    23      evade_plane     claw/wall               4   *   =5
    24      bomber          wall/delta              2!  *   =5
    25      evade_plane     delta/claw              3   *   =5
    26      bomber          claw/wall               2!  *   =5
    27      bomber          wall/delta/claw         5!  *   =4
    28      large_bomber    wall/delta              2!  *   =5
    29      large_bomber    delta/wall              3!  *   =9
"""))

# Stealth generators ahead of tank groups, scout trios in chaos, the last assault and the nuke.
PLANS[12] = dict(delay=7, ramp=[(2, 28), (33, 35), (34, 37), (37, 37), (39, 35), (41, 37)], waves=_lines("""
    2       scout           delta/wall              7   *   6
    3       scout           wall/delta              8   *   6
    4       artillery       wall                    3   *   6
    6       shield          wall                    2   *   6
    8       stealth_gen     wall/delta              1!  *   6
    10      scout           delta/claw              8   *   2
    11      artillery       wall                    3   *   2
    12      stealth_gen     wall                    1!  *   2
    13      tank            delta/wall/claw         3!  *   2
    14      bomber          wall                    3   *   2
    15      stealth_gen     wall                    3!  *   2
    16      tank            wall/claw/delta         6   *   2
    18      stealth_gen     wall                    1!  *   6
    19      tank            claw/delta/wall         6   *   4
    20      shield          wall                    2   *   6
    22      stealth_gen     wall                    2!  *   3
    23      tank            delta/wall/claw         6   *   3
    24      stealth_gen     wall                    1!  *   3
    25      tank            wall/delta/claw         6   *   3
    26      shield          wall/slight_chaos       2   *   3
    27-30   scout           chaos                   3!  *   3
    32      stealth_gen     wall                    1!  *   2
    33      tank            claw/delta/wall         6   *   2
    34-37   scout           chaos                   3!  *   2
    39      artillery       wall                    4   28  6
    40      shield          wall                    2   30  6
    41      artillery       wall                    4   31  6
"""))

# Tanks with bombers, shields, artilleries and stealth generators; planes in claws; scout chaos.
PLANS[13] = dict(delay=9, ramp=[(2, 19), (3, 30), (19, 33), (24, 32), (38, 34), (49, 34)], waves=_lines("""
    2       tank            wall/delta              3!  *   8
    3       bomber          wall/delta              5   *   8
    4       tank            delta/wall              4   *   8
    5       shield          wall                    2   *   8
    7       stealth_gen     wall                    1   *   8
    8       tank            wall/delta              4   *   8
    9       artillery       wall                    4   *   8
    11      scout           delta/wall              6   *   8
    12      evade_plane     wall/delta              6   *   8
    13      stealth_gen     wall                    1   *   8
    14      tank            delta/wall              5   *   8
    15      bomber          delta/wall              5   *   8
    16      shield          wall                    3   *   8
    17      artillery       wall                    4   *   8
    18      evade_plane     claw                    7   *   10
    19      stealth_plane   claw                    7   *   10
    24      tank            wall/delta              5   *   3
    25      stealth_gen     wall                    2   *   3
    26      stealth_plane   delta/wall              6   *   3
    27      tank            delta/wall              5   *   3
    28      artillery       wall                    5   *   3
    29      evade_plane     delta/wall              7   *   3
    30      bomber          wall/delta              5   *   3
    31      scout           delta/wall              6   *   3
    33      scout           slight_chaos/delta      6   *   4
    34      shield          wall/slight_chaos       3   *   4
    35      shield          wall                    3   *   4
    36      evade_plane     claw                    7   *   4
    37      stealth_plane   claw                    7   *   4
    38      super_plane     claw                    6!  *   4
    40-45   scout           chaos                   5!  34  6
    47      tank            wall/delta              6   *   10
    48      scout           chaos/slight_chaos      5   *   10
    49      tank            delta/wall              6   *   10
    50      angrymob        wall                    4!  *   10
"""))


def _avalanche():
    # Six blocks of eight triples, walls two seconds apart (the odd one 1.5 s), a long breather
    # in the middle of each block. Each block opens with a fixed clear-the-field wave.
    blocks = [
        # first wave, (type, count) x3, levels from..to, gap wave and its seconds
        (1, [("evade_plane", "3!"), ("shield", "1!"), ("tank", "2!")], (24, 28), 13, 20),
        (25, [("scout", "3!"), ("stealth_gen", "1!"), ("tank", "2!")], (26, 30), 37, 20),
        (49, [("super_plane", "3!"), ("stealth_gen", "1!"), ("bomber", "2-4")], (28, 32), 61, 30),
        (73, [("super_plane", "4!"), ("stealth_gen", "2!"), ("tank", "3!")], (29, 33), 85, 20),
        (97, [("super_plane", "5!"), ("shield", "2-3"), ("bomber", "4!")], (29, 31), 109, 30),
        (123, [("tank", "3!"), ("shield", "1!"), ("artillery", "2!")], (31, 36), 135, 20),
    ]
    lines = []
    short = 0
    for first, triple, (lo, hi), gap, gap_s in blocks:
        for k in range(24):
            w = first + k
            if k == 0:
                continue
            etype, count = triple[k % 3]
            # The bombers of 2 to 4 reach both ends: the block's first pair and its last four.
            if count == "2-4":
                count = "2!" if k == 2 else "4!" if k == 23 else count
            # The shields of 2 to 3 come three at a time first, while the block's bombers are few.
            if count == "2-3":
                count = "3!" if k < 10 else "2!"
            level = lo + (hi - lo) * k // 23
            if w == gap:
                delay = f"={gap_s}"
            else:
                # Sixteen of the quick walls come 1.5 s apart: the last wave of every third triple.
                short += 1
                delay = "=1.5" if short % 8 == 0 else "=2"
            lines.append(f"{w} {etype} wall {count} {level} {delay}")
    lines.append("148 artillery wall 1! 49 =2")
    return lines


PLANS[14] = dict(delay=2, ramp=[(1, 29)], waves=_avalanche())

# Growing walls with long gaps, the mine barrage, growing walls of evading planes, shields and
# bombers and two more at level 57, mobs.
PLANS[15] = dict(delay=8, ramp=[(1, 37), (18, 37), (19, 27), (29, 36), (30, 37), (47, 37), (48, 57)], waves=_lines("""
    2       shield          wall                    3!  *   4
    3       artillery       wall                    3   *   4
    5       shield          wall                    3!  *   4
    6       artillery       wall                    4   *   4
    8       shield          wall                    3!  *   4
    9       artillery       wall                    4   *   4
    11      shield          wall                    3!  *   4
    12      artillery       wall                    5   *   4
    14      shield          wall                    3!  *   4
    15      artillery       wall                    5   *   4
    17      shield          wall                    3!  *   4
    18      artillery       wall                    6   *   4
    20      mine            diagonal2               6!  *   =4
    21      mine            diagonal                6!  *   =4
    22      mine            diagonal2               6!  *   =4
    23      mine            diagonal                6!  *   =4
    24      mine            diagonal                6!  *   =4
    25      mine            wall                    7   *   8
    26      mine            wall/delta              7   *   8
    27      mine            delta                   8   *   8
    28      mine            delta/claw              8   *   8
    29      mine            claw                    8   *   8
    31      shield          wall                    3!  *   8
    32      bomber          wall                    4!  *   8
    33      evade_plane     wall                    4   *   10
    34      shield          wall                    4!  *   8
    35      bomber          wall                    6!  *   8
    37      shield          wall                    4!  *   8
    38      bomber          wall                    6!  *   8
    39      evade_plane     wall                    6   *   10
    40      shield          wall                    4!  *   8
    41      bomber          wall                    7!  *   8
    43      shield          wall                    4!  *   8
    44      bomber          wall                    7!  *   8
    45      evade_plane     wall                    7   *   10
    46      shield          wall                    5!  *   8
    47      bomber          wall                    7!  *   8
    49      shield          wall                    1!  57  8
    50      bomber          wall                    1!  57  8
    52      shield          wall                    1!  57  8
    53      bomber          wall                    1!  57  8
    55      angrymob        chaos                   3-4 14  12
    56      angrymob        chaos                   3-4 15  12
    57      angrymob        chaos                   3-4 16  12
    58      angrymob        chaos                   3-4 17  12
"""))

# A mixed opening under the final enemy's music, the final enemy, mixed waves, shields and
# bombers, special-ball scouts to finish.
PLANS[16] = dict(delay=11, ramp=[(2, 24), (19, 40), (24, 30), (37, 36), (40, 31), (55, 38)], waves=_lines("""
    2       evade_plane     wall/delta              3   *   8
    3       scout           delta/wall              4   *   8
    4       bomber          wall/delta              3   *   10
    5       tank            wall                    3   *   10
    6       large_tank      wall/line               2   *   12
    7       mine            chaos/slight_chaos      5   *   10
    8       specialball_scout chaos                 6   *   10
    9       evade_plane     wall/delta              4   *   10
    10      specialball_scout chaos/slight_chaos   6   *   10
    11      mine            slight_chaos/chaos      5   *   10
    13      specialball_scout chaos                 6   *   10
    14      large_tank      wall/line               2   *   10
    16      mine            chaos/slight_chaos      5   *   10
    17      stealth_gen     wall                    1   *   10
    18      tank            wall                    3   *   10
    19      evade_plane     wall/delta              4   *   10
    21      evade_plane     chaos                   1!  59  =25
    24      super_plane     claw/delta              4   29  12
    25      scout           delta/wall              4   *   10
    26      stealth_plane   delta/claw              5!  *   10
    27      tank            wall                    4   *   10
    28      stealth_gen     wall                    2   49  10
    29      mine            slight_chaos/chaos      5   *   10
    30      specialball_scout chaos                 7   *   10
    31      artillery       wall                    2!  *   10
    32      large_artillery wall/line               2!  *   12
    33      evade_plane     wall/delta              5   *   10
    34      super_plane     claw/delta              4   *   10
    35      tank            wall                    4   *   10
    36      shield          wall/slight_chaos       2   *   10
    37      mine            chaos/slight_chaos      5   *   10
    40      shield          wall                    3   *   10
    41      bomber          diagonal                4   *   10
    42      shield          wall                    3   *   10
    43      bomber          diagonal                4   *   10
    44      shield          wall                    4   *   10
    45      bomber          diagonal                5   *   10
    46      shield          wall                    4   *   10
    47      bomber          diagonal                5   *   10
    48      shield          wall                    4   *   10
    49      specialball_scout chaos                 7   *   12
    50      scout           delta/wall              4   *   10
    51      specialball_scout chaos                 7   *   12
    52      scout           delta/wall              4   *   10
    53      specialball_scout chaos                 7   *   12
    54      stealth_gen     wall                    2   *   10
    55      tank            wall                    3   *   12
"""))

# Groups of 1 to 8 at level 37 mostly, single large units, scouts between mines at the end,
# four waves of special-ball scouts to close.
PLANS[17] = dict(delay=6.5, ramp=[(2, 37), (43, 37), (44, 34), (55, 35), (56, 36), (74, 38), (76, 40)], waves=_lines("""
    2       scout           slight_chaos/delta      5   *   6
    3       mine            slight_chaos/delta      6   *   6
    4       stealth_plane   delta/claw              4   *   6
    5       scout           delta/claw              5   *   6
    6       mine            claw/slight_chaos       6   *   6
    7       shield          slight_chaos/delta      3   *   6
    8       scout           slight_chaos/claw       5   *   6
    9       bomber          delta/claw              4   *   6
    10      large_bomber    slight_chaos/delta      1!  *   8
    11      mine            delta/slight_chaos      6   *   6
    12      specialball_scout slight_chaos/claw     5   *   6
    13      scout           claw/delta              5   *   6
    14      tank            slight_chaos/delta      2   *   6
    15      mine            slight_chaos/claw       6   *   6
    16      shield          delta/slight_chaos      3   *   6
    17      scout           slight_chaos/delta      5   *   6
    18      evade_plane     claw/delta              3!  *   6
    20      mine            delta/claw              6   *   6
    21      stealth_plane   slight_chaos/delta      4   *   6
    22      large_artillery slight_chaos/delta      1!  *   8
    23      scout           delta/slight_chaos      5   *   6
    24      bomber          claw/slight_chaos       5   *   6
    25      mine            slight_chaos/delta      6   *   6
    26      specialball_scout delta/claw            5   *   6
    27      shield          slight_chaos/claw       3   *   6
    28      large_tank      delta/slight_chaos      2!  *   8
    29      scout           slight_chaos/delta      6   *   6
    30      tank            delta/claw              2   *   6
    31      mine            claw/slight_chaos       7   *   6
    32      artillery       slight_chaos/delta      1   *   6
    33      angrymob        slight_chaos/claw       2!  *   8
    34      scout           delta/slight_chaos      5   *   6
    36      angrymob        claw/slight_chaos       1!  *   8
    37      scout           delta/slight_chaos      6   *   6
    38      mine            slight_chaos/delta      7   *   6
    39      large_artillery delta/slight_chaos      1!  *   8
    40      specialball_scout slight_chaos/claw     5   *   6
    41      shield          claw/delta              4   *   6
    42      scout           slight_chaos/claw       6   *   6
    43      large_bomber    delta/slight_chaos      1!  *   8
    44      bomber          slight_chaos/delta      5   *   6
    45      mine            delta/slight_chaos      7   *   6
    46      shield          claw/slight_chaos       4   *   6
    47      stealth_gen     slight_chaos/delta      1!  *   6
    48      large_artillery claw/slight_chaos       2!  *   8
    49      specialball_scout delta/slight_chaos    4   *   6
    50      shield          slight_chaos/delta      4   *   6
    51      mine            claw/delta              7   *   6
    52      artillery       delta/slight_chaos      2   *   6
    54      mine            slight_chaos/delta      8!  *   8
    55      artillery       delta/slight_chaos      1   *   8
    56      scout           delta                   4   *   =2
    57      mine            slight_chaos/claw/delta 6   *   =2
    58      scout           delta                   4   *   =2
    59      mine            claw/slight_chaos/delta 6   *   =2
    60      scout           delta                   4   *   =2
    61      mine            slight_chaos/delta/claw 6   *   =2
    62      scout           delta                   4   *   =2
    63      mine            claw/delta/slight_chaos 6   *   =2
    64      scout           delta                   4   *   =2
    65      mine            slight_chaos/claw/delta 6   *   =2
    66      scout           delta                   4   *   =2
    67      mine            delta/claw/slight_chaos 6   *   =2
    68      scout           delta                   4   *   =2
    69      mine            claw/slight_chaos/delta 7   *   =2
    70      scout           delta                   4   *   =2
    71      mine            slight_chaos/delta/claw 7   *   =2
    72      scout           delta                   5   *   =2
    73      mine            delta/claw/slight_chaos 7   *   =2
    74      scout           delta                   5   *   =2
    75      mine            claw/slight_chaos/delta 2!  62  =2
    76      scout           delta                   5   *   =2
    77      specialball_scout slight_chaos/delta    5!  40  =15
    78      specialball_scout delta/slight_chaos    5!  42  =15
    79      specialball_scout claw/slight_chaos     5!  44  =15
    80      specialball_scout slight_chaos/claw     5!  46  =15
"""))

# Tanks in slight chaos, special-ball scouts in chaos among large bombers, the mine barrage,
# s curves of planes, stealth generators, shields and large units at the end.
PLANS[18] = dict(delay=8, ramp=[(2, 33), (22, 33), (24, 33), (33, 37), (35, 33), (55, 33)], waves=_lines("""
    2       tank            slight_chaos            2   *   8
    3       tank            slight_chaos            2   *   8
    4       specialball_scout chaos                 7   *   11
    5       large_bomber    wall/delta              2   *   11
    6       scout           delta/wall              6   *   16
    7       specialball_scout chaos                 7   *   11
    8       tank            slight_chaos            2   *   8
    9       artillery       wall/line               3   *   11
    10      specialball_scout chaos                 8   *   11
    11      evade_plane     delta/wall              5   *   11
    12      large_bomber    wall/delta              2   *   11
    13      scout           wall/delta              6   *   16
    14      specialball_scout chaos                 8   *   11
    15      stealth_plane   delta/wall              5   *   11
    16      artillery       wall/line               2   *   11
    17      specialball_scout chaos                 8   *   11
    18      specialball_scout chaos               7   *   11
    19      scout           delta/wall              5   *   11
    20      specialball_scout chaos                 8   *   11
    21      evade_plane     wall/delta              5   *   11
    22      specialball_scout chaos                 9   *   11
    24      mine            diagonal2               6!  *   =4
    25      mine            diagonal                6!  *   =4
    26      mine            diagonal2               6!  *   =4
    27      mine            diagonal                6!  *   =4
    28      mine            diagonal2               6!  *   =4
    29      mine            wall                    7   *   6
    30      mine            wall/delta              7   *   6
    31      mine            delta                   7   *   6
    32      mine            delta/claw              7   *   6
    33      mine            claw                    8   *   6
    35      stealth_plane   s                       7!  *   8
    36      evade_plane     s                       7!  *   8
    37      large_scout     wall/delta              5   *   8
    38      shield          wall/slight_chaos       2   *   8
    39      large_tank      wall                    2   *   8
    41      large_scout     wall/delta              5   *   8
    42      stealth_plane   delta/wall              5   *   8
    43      large_artillery wall                    3   *   8
    44      mine            wall/delta              2   *   8
    45      large_scout     delta/wall              5   *   8
    46      mine            claw/delta              8   *   8
    47      stealth_gen     wall                    2   *   8
    48      evade_plane     wall/delta              5   *   8
    49      mine            slight_chaos/claw       7   53  8
    51      stealth_plane   delta/wall              4   *   8
    52      large_tank      wall                    3   *   8
    53      large_scout     wall/delta              5   *   8
    54      shield          wall                    2   *   8
    55      large_artillery wall                    3   *   8
"""))

# Mobs with the story, bomber claws, the final enemy's return, then special-ball scouts alternating
# with heavy waves, all at the level's lowest wave level; the large bombers come last, with the
# longest gaps before and after them, and the scout waves around them are the smaller ones.
PLANS[19] = dict(delay=16, ramp=[(2, 32), (39, 32)], waves=_lines("""
    2       angrymob        chaos                   2   32  10
    4       bomber          claw                    6!  *   20
    5       angrymob        chaos                   3   32  15
    7       bomber          claw                    6!  *   20
    10      mine            claw/chaos              10! *   8
    11      bomber          claw                    5!  *   20
    14      bomber          claw                    6!  *   20
    15      specialball_scout chaos/slight_chaos      7!  *   =10
    16      super_plane     claw/delta              6!  32  18
    17      specialball_scout chaos/slight_chaos      7!  *   14
    18      shield          wall                    5   *   18
    19      specialball_scout chaos/slight_chaos      7!  *   14
    20      stealth_gen     wall                    3   *   18
    21      specialball_scout chaos/slight_chaos      9!  *   14
    22      tank            wall                    5!  *   18
    23      specialball_scout chaos/slight_chaos      9!  *   14
    24      large_scout     wall/delta              5!  *   18
    25      specialball_scout chaos/slight_chaos      9!  *   14
    26      stealth_gen     wall                    3   *   18
    27      specialball_scout chaos/slight_chaos      9!  *   14
    28      large_artillery wall                    2!  32  18
    29      specialball_scout chaos/slight_chaos      9!  *   14
    30      shield          wall                    5   *   18
    31      specialball_scout chaos/slight_chaos      9!  *   14
    32      large_tank      wall                    2!  32  18
    33      specialball_scout chaos/slight_chaos      9!  *   14
    34      stealth_gen     wall/slight_chaos       4   *   18
    35      specialball_scout chaos/slight_chaos      9!  *   14
    36      shield          wall                    3   *   18
    37      specialball_scout chaos/slight_chaos      7!  *   14
    38      large_bomber    wall/delta              2!  32  =30
    39      specialball_scout chaos/slight_chaos      7!  *   =30
"""))

# Scouts in climbing deltas, then mines, special-ball scouts, large scouts and large bombers, four
# at a time in the first two of their waves and three in the last two; after the first and the last
# a longer pause, so a defence of short reach can bring them down.
PLANS[20] = dict(delay=8, ramp=[(3, 46), (12, 42), (37, 43), (43, 42), (84, 42)], waves=_lines("""
    3       mine            delta                   4   46  4
    4       scout           delta                   3!  56  6
    5       scout           delta                   3!  58  6
    6       scout           delta                   3!  60  6
    7       scout           delta                   3!  62  6
    8       scout           delta                   3!  64  6
    9       scout           delta                   3!  66  6
    10      scout           delta                   3!  68  6
    11      scout           delta                   3!  70  6
    12      specialball_scout chaos/slight_chaos    5   *   8
    13      mine            slight_chaos/delta      6   *   8
    14      evade_plane     delta/claw              4   *   8
    15      large_scout     delta/claw              3   *   8
    16      mine            chaos/slight_chaos      6   *   8
    17      bomber          slight_chaos/chaos      4   *   8
    18      specialball_scout chaos/slight_chaos    5   *   8
    19      stealth_plane   delta/claw              4   *   8
    20      mine            claw/delta              6   *   8
    22      evade_plane     delta/claw              4   *   6
    23      evade_plane     delta/claw              4   *   6
    24      mine            delta/slight_chaos      5   *   6
    25      mine            delta/claw              5   *   6
    26      specialball_scout chaos/slight_chaos    5   *   8
    27      specialball_scout chaos/slight_chaos    5   *   8
    28      super_plane     claw/delta              5   *   8
    29      mine            slight_chaos/chaos      6   *   8
    30      large_scout     claw/delta              3   *   8
    31      stealth_plane   delta/claw              4   *   8
    32      mine            chaos/slight_chaos      6   *   8
    33      bomber          slight_chaos/chaos      5   42   8
    34      specialball_scout chaos/slight_chaos    5   42   8
    35      large_bomber    delta/slight_chaos      4!  42  16
    36      super_plane     claw/delta              5   42  =20
    37      mine            claw/chaos              6   42   12
    39      scout/specialball_scout slight_chaos/chaos      4   *   8
    40      evade_plane     delta/claw              4   *   8
    41      large_scout     delta/claw              3   *   8
    43      evade_plane     delta/claw              4   *   6
    44      mine            delta/chaos             5   *   6
    45      mine            claw/delta              5   *   6
    46      specialball_scout chaos/slight_chaos    5   *   8
    47      specialball_scout chaos/slight_chaos    5   *   8
    48      super_plane     claw/delta              5   *   8
    49      mine            chaos/slight_chaos      6   *   8
    50      stealth_plane   delta/claw              4   *   8
    51      large_scout     claw/delta              3   *   8
    53      mine            slight_chaos/chaos      6   *   8
    54      evade_plane     delta/claw              4   *   8
    55      mine            slight_chaos/chaos      6   *   8
    57      specialball_scout chaos/slight_chaos    5   *   8
    58      mine            delta/claw              6   *   6
    59      super_plane     claw/delta              5   *   6
    60      scout           delta/claw              4   *   6
    61      large_scout     delta/claw              3   *   6
    62      mine            chaos/slight_chaos      6   *   6
    63      evade_plane     delta/claw              4   *   6
    64      large_bomber    slight_chaos/delta      4!  *   16
    66      mine            claw/chaos              6   *   6
    68      specialball_scout chaos/slight_chaos    5   *   8
    69      mine            delta/chaos             6   *   6
    70      large_scout     claw/delta              3   *   8
    71      super_plane     claw/delta              5   *   8
    72      scout           delta/slight_chaos      4   *   6
    73      mine            chaos/claw              6   *   6
    74      evade_plane     delta/claw              4   *   6
    75      large_bomber    delta/slight_chaos      3!  *   16
    76      stealth_plane   delta/claw              4   *   16
    77      mine            slight_chaos/chaos      6   *   12
    78      specialball_scout chaos/slight_chaos    5   *   8
    79      bomber          slight_chaos/chaos      5   *   8
    80      mine            chaos/slight_chaos      6   *   6
    81      mine            chaos/claw              6   71  6
    82      scout           delta/slight_chaos      4   *   6
    83      large_bomber    slight_chaos/delta      3!  *   24
    84      specialball_scout chaos/slight_chaos    5   *   8
"""))


def _free_at_last():
    # Four mines a wave in delta, one to three seconds apart, climbing towards the crash with two
    # breathers where the level drops back.
    lines = []
    delays = [1, 2, 3, 2]
    for w in range(4, 51):
        # Slowly up to wave 35 (to 70, so that a phone's defence holds too), so that the field stays
        # clearable long enough for the ship to meet the barrage still flying; then steeply past
        # what any defence can kill.
        if w <= 35:
            level = round(26 + (70 - 26) * (w - 3) / 32)
        else:
            level = round(88 + (162 - 88) * (w - 35) / 15)
        if w == 28:
            level -= 30
        if w == 45:
            level -= 40
        lines.append(f"{w} mine delta 4! {level} ={delays[w % 4]}")
    return lines


PLANS[21] = dict(delay=2, ramp=[(1, 22)], waves=_free_at_last())
