// Cutting texts at a separator, as the save readers use it.
#include "platform/Strings.hpp"

#include <gtest/gtest.h>

namespace {

using platform::split;
using Pieces = std::vector<std::string>;

// Runs split over a table of texts and separators and compares the pieces, in order, with the
// expected list. Empty pieces are dropped wherever they arise, so a text of separators alone gives
// an empty list.
TEST(Split, KeepsNonEmptyPiecesInOrder) {
    struct Case {
        const char* text;
        const char* sep;
        Pieces want;
    };
    // A longer separator is matched whole, from left to right: "aaa" at "aa" loses its first two
    // letters and leaves "a". An empty separator cuts nothing and returns the text as one piece.
    const Case cases[] = {
        {"settings|main#|sound#s+a=z+0.7,", "|",  {"settings", "main#", "sound#s+a=z+0.7,"}},
        {"main#",                           "#",  {"main"}                                 },
        {"a,,b,",                           ",",  {"a", "b"}                               },
        {",,,",                             ",",  {}                                       },
        {"",                                ",",  {}                                       },
        {"no separator",                    ",",  {"no separator"}                         },
        {"1e+19",                           "+",  {"1e", "19"}                             },
        {"x<>y<><>z",                       "<>", {"x", "y", "z"}                          },
        {"aaa",                             "aa", {"a"}                                    },
        {"whole",                           "",   {"whole"}                                },
    };
    for (const Case& c : cases) EXPECT_EQ(split(c.text, c.sep), c.want) << c.text << " at " << c.sep;
}

} // namespace
