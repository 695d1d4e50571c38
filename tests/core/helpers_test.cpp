// Circle tests, rounding, the next multiple of four and the evasion predictor on tables of cases.
#include "core/helpers.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Both predicates use a strict less-than, so equality counts as a miss. Radii 5 and 5 reach 10:
// centres 10 apart do not hit, 9.99 apart do. Two circles of radius 0 on the same point miss as
// well, because 0 < 0 is false.
TEST(Helpers, CollisionAndRangeAreStrict) {
    struct Case {
        double x1, y1, r1, x2, y2, r2;
        bool hit;
    };
    const Case collisions[] = {
        {0,  0, 5, 10,   0, 5,   false}, // touching circles do not collide
        {0,  0, 5, 9.99, 0, 5,   true },
        {0,  0, 0, 0,    0, 0,   false},
        {-3, 4, 1, 0,    0, 4.5, true }, // distance 5 < 5.5
    };
    for (const auto& c : collisions)
        EXPECT_EQ(game::collision(c.x1, c.y1, c.r1, c.x2, c.y2, c.r2), c.hit) << c.x2 << "," << c.y2;

    // gap = 100 - 30 = 70
    EXPECT_FALSE(game::in_range(0, 0, 10, 100, 0, 20, 70));
    // The range is measured between the edges, not the centres: the gap of 70 lies strictly below
    // 70.001.
    EXPECT_TRUE(game::in_range(0, 0, 10, 100, 0, 20, 70.001));
    // Distance 20 minus the radii 10 and 20 gives a gap of -10, which is below even a range of 0.
    EXPECT_TRUE(game::in_range(0, 0, 10, 20, 0, 20, 0)); // overlapping: negative gap
    EXPECT_DOUBLE_EQ(game::get_distance(1, 2, 4, 6), 5);
}

// Halves go towards positive infinity, not away from zero: -2.5 becomes -2, where std::round would
// give -3. Just past the half, -2.51 becomes -3.
TEST(Helpers, RoundSendsHalvesUp) {
    const double cases[][2] = {
        {0.5,   1 },
        {-0.5,  0 },
        {1.49,  1 },
        {2.5,   3 },
        {-2.5,  -2},
        {-2.51, -3}
    };
    for (const auto& c : cases) EXPECT_EQ(game::round(c[0]), c[1]) << c[0];
}

// The step goes upwards on both sides of zero: 5.5 becomes 8 and -3 becomes 0, while exact
// multiples such as 16 and -4 stay as they are. EXPECT_EQ treats -0.0 and 0 as equal, so the sign
// of a zero result needs its own signbit check.
TEST(Helpers, N4IsTheNextMultipleOfFour) {
    const double cases[][2] = {
        {13,    16},
        {16,    16},
        {0,     0 },
        {5.5,   8 },
        {-3,    0 },
        {-4,    -4},
        {0.001, 4 }
    };
    for (const auto& c : cases) EXPECT_EQ(game::n4(c[0]), c[1]) << c[0];
    // No negative zero: a text box size must never print as "-0".
    EXPECT_FALSE(std::signbit(game::n4(-3)));
}

TEST(Helpers, WillProjectileHitKeepsItsOddMaths) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double px, py, pdir, pspeed, pr, ex, ey, edir, espeed, er;
        bool hit;
        const char* what;
    };
    // Up to the enemy at infinity, each row changes the first one in a single input, or in both
    // enemy coordinates for the same point, so a failure points at that input. The last row has a
    // geometry of its own. Degenerate input must come back as a plain false.
    const Case cases[] = {
        {300, 400, 10,  50, 3,  700, 470,    180, 100, 18, true,  "documented case"                  },
        {300, 400, 10,  50, 3,  700, 400,    180, 100, 18, true,  "same height: infinite tolerance"  },
        {300, 400, 10,  50, 3,  300, 470,    180, 100, 18, false, "same x: NaN"                      },
        {300, 400, 10,  50, 3,  700, 470,    10,  100, 18, false, "parallel paths: no crossing point"},
        {300, 400, 10,  50, 3,  300, 400,    180, 100, 18, false, "same point: 0/0"                  },
        {300, 400, nan, 50, 3,  700, 470,    180, 100, 18, false, "NaN direction"                    },
        {300, 400, 10,  50, 3,  inf, 470,    180, 100, 18, false, "enemy at infinity"                },
 // |dy/dx| = 89.356 reads as a = 88.96 degrees: a tolerance of 0.38 units, so a miss.
        {0,   0,   45,  50, 10, 1,   89.356, 180, 100, 11, false, "nearly vertical line of sight"    },
    };
    for (const auto& c : cases)
        EXPECT_EQ(
            game::will_projectile_hit(c.px, c.py, c.pdir, c.pspeed, c.pr, c.ex, c.ey, c.edir, c.espeed, c.er),
            c.hit)
            << c.what;
}

} // namespace
