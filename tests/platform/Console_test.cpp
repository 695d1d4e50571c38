// Number-to-text for shown and saved numbers, and the game's random generator.
#include "platform/Console.hpp"
#include "platform/Rng.hpp"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <set>

namespace {

// Checks how numbers become text, first against a fixed table and then under a locale with a
// decimal comma, and checks the random generator by drawing from several in step. The tests share
// nothing but the process-wide locale, which the second one puts back.
TEST(NumberText, FourteenSignificantDigitsWithoutTrailingZeros) {
    // 0.1 + 0.2 is stored as slightly more than 0.3, and 14 digits round that away.
    // 123456789012345 has 15 digits, so it is rounded and takes the exponent form, while
    // 99999999999999 has 14 and stays plain. Small values switch between 0.0001 and 0.00001.
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {2000,                                    "2000"               },
        {0.75,                                    "0.75"               },
        {1e19,                                    "1e+19"              },
        {0,                                       "0"                  },
        {-3,                                      "-3"                 },
        {1.5e-7,                                  "1.5e-07"            },
        {0.1 + 0.2,                               "0.3"                },
        {1.0 / 3.0,                               "0.33333333333333"   },
        {123456789012345.0,                       "1.2345678901234e+14"},
        {99999999999999.0,                        "99999999999999"     },
        {250.5,                                   "250.5"              },
        {0.0001,                                  "0.0001"             },
        {0.00001,                                 "1e-05"              },
        {std::numeric_limits<double>::infinity(), "inf"                },
    };
    for (const auto& c : cases) EXPECT_EQ(platform::number_text(c.value), c.text) << c.value;
}

TEST(NumberText, IgnoresTheLocale) {
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    std::string saved = old ? old : "C";
#ifdef MOTHERSHIP_TEST_LOCALE_DIR
    // The build made this locale in its own folder, which the C library searches while LOCPATH
    // names it: not finding it is a failure, not a skip.
    ::setenv("LOCPATH", MOTHERSHIP_TEST_LOCALE_DIR, 1);
    const bool found = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    ::unsetenv("LOCPATH");
    ASSERT_TRUE(found) << "the build's German locale is missing from " << MOTHERSHIP_TEST_LOCALE_DIR;
#else
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) GTEST_SKIP() << "no German locale installed";
#endif
    // The locale is in force: the C library now writes a decimal comma.
    char c_text[16];
    std::snprintf(c_text, sizeof c_text, "%g", 0.75);
    EXPECT_STREQ(c_text, "0,75");
    EXPECT_EQ(platform::number_text(0.75), "0.75");
    EXPECT_EQ(platform::number_text(-1234.5), "-1234.5");
    std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(Rng, SameSeedSameDrawsAndRangesHold) {
    // a and b must agree on every draw; c has another seed and needs to differ only once.
    platform::Rng a(42), b(42), c(43);
    bool differs = false;
    // The range -99 to 100 holds 200 values, so 2000 draws give each about ten chances to turn up.
    std::set<std::int64_t> seen;
    for (int i = 0; i < 2000; ++i) {
        auto x = a.between(-99, 100);
        EXPECT_EQ(x, b.between(-99, 100));
        if (x != c.between(-99, 100)) differs = true;
        EXPECT_GE(x, -99);
        EXPECT_LE(x, 100);
        seen.insert(x);
        auto u = a.upto(6);
        // The result is unused, but b must make the same draws as a, or the two would fall out of
        // step in the next round.
        b.upto(6);
        EXPECT_GE(u, 1);
        EXPECT_LE(u, 6);
        double f = a.unit();
        b.unit();
        EXPECT_GE(f, 0.0);
        EXPECT_LT(f, 1.0);
    }
    EXPECT_TRUE(differs);
    // Both ends of an inclusive range come up.
    EXPECT_TRUE(seen.count(-99));
    EXPECT_TRUE(seen.count(100));
    // A range of one value gives that value, and an upper bound of 0 still gives 1.
    EXPECT_EQ(a.between(7, 7), 7);
    EXPECT_EQ(a.upto(0), 1);
}

} // namespace
