// The generated resource folder against the resource table, the shared resource list and the
// enemy sheet table: every file present with its geometry, frames drawn, twins and grey copies.
#include "Assetgen_support.hpp"

#include "../../tools/assetgen/Enemy_sheets.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>

using namespace assetgen_test;
using game::Kind;
using game::Resource;

namespace {

// Holds the generated resource folder against three descriptions of it: the resource table, the
// enemy sheet table and a shared list in TSV form. Most tests walk a table, put the current path
// in a SCOPED_TRACE and load the PNG to compare its size or pixels. In the table the width and
// height of a sheet are those of one frame, so whole-image sizes come from image_width and
// image_height. An ASSERT inside a loop ends the whole test, so later entries go unchecked once
// one fails that way.
bool is_picture(const Resource& r) {
    return r.kind == Kind::image || r.kind == Kind::sheet || r.kind == Kind::particle;
}

TEST(ResourceFiles, ManifestListsEveryTableRowWithItsGeometry) {
    std::string header;
    auto rows = read_manifest(header);
    EXPECT_EQ(header, "path\tkind\twidth\theight\tframe_width\tframe_height\tframes\tduration_ms");
    // The loop below finds table rows missing from the manifest; this count finds surplus manifest
    // rows.
    EXPECT_EQ(rows.size(), game::resources.size());
    for (const Resource& r : game::resources) {
        SCOPED_TRACE(std::string(r.path));
        auto it = rows.find(std::string(r.path));
        ASSERT_NE(it, rows.end());
        const ManifestRow& m = it->second;
        ASSERT_TRUE(std::filesystem::exists(res_file(r.path)));
        // Audio has no pixel size: the manifest holds a dash there and the duration is compared
        // instead.
        if (!is_picture(r)) {
            EXPECT_EQ(m.width, "-");
            EXPECT_EQ(m.duration_ms, std::to_string(r.duration_ms));
            continue;
        }
        Surface s = load_rgba(res_file(r.path));
        ASSERT_TRUE(s);
        EXPECT_EQ(m.width, std::to_string(s->w));
        EXPECT_EQ(m.height, std::to_string(s->h));
        // For a sheet this is the full grid of frames, not the r.width of a single frame.
        EXPECT_EQ(s->w, game::image_width(r));
        EXPECT_EQ(s->h, game::image_height(r));
        if (r.kind == Kind::sheet) {
            EXPECT_EQ(m.kind, "sheet");
            EXPECT_EQ(m.frame_width, std::to_string(r.width));
            EXPECT_EQ(m.frame_height, std::to_string(r.height));
            EXPECT_EQ(m.frames, std::to_string(r.frames));
            EXPECT_LE(s->w, game::max_sheet_width);
        }
    }
}

// A frame with no visible pixel is a hole in an animation.
TEST(ResourceFiles, NoPictureOrSheetFrameIsBlank) {
    for (const Resource& r : game::resources) {
        if (!is_picture(r)) continue;
        SCOPED_TRACE(std::string(r.path));
        Surface s = load_rgba(res_file(r.path));
        ASSERT_TRUE(s);
        int frames = r.kind == Kind::sheet ? r.frames : 1;
        int cols = game::sheet_columns(r);
        // Frames fill the grid row by row. With 4 columns, f = 5 lands in column 1 of row 1, so
        // its corner is at (width, height).
        for (int f = 0; f < frames; ++f) {
            int x0 = r.kind == Kind::sheet ? (f % cols) * r.width : 0;
            int y0 = r.kind == Kind::sheet ? (f / cols) * r.height : 0;
            int visible = 0;
            // The search stops after the first pixel row that has something visible. An alpha of 8
            // or less counts as blank.
            for (int y = y0; y < y0 + r.height && !visible; ++y)
                for (int x = x0; x < x0 + r.width; ++x)
                    if (pixel(s.get(), x, y).a > 8) ++visible;
            EXPECT_GT(visible, 0) << "frame " << f + 1;
        }
    }
}

TEST(ResourceFiles, StillTwinsShowFrameOneOfTheirSheet) {
    for (const Resource& r : game::resources) {
        // A sheet that names a source is the still twin of that source.
        if (r.kind != Kind::sheet || r.source.empty()) continue;
        SCOPED_TRACE(std::string(r.path));
        const Resource* base = game::find_resource(r.source);
        ASSERT_NE(base, nullptr);
        EXPECT_EQ(r.width, base->width);
        EXPECT_EQ(r.height, base->height);
        EXPECT_EQ(r.frames, 1);
        Surface still = load_rgba(res_file(r.path)), sheet = load_rgba(res_file(base->path));
        ASSERT_TRUE(still && sheet);
        // Samples every third pixel both ways to keep the test quick. The same x and y serve both
        // images because frame one sits in the sheet's top left corner.
        for (int y = 0; y < r.height; y += 3)
            for (int x = 0; x < r.width; x += 3) {
                Pixel a = pixel(still.get(), x, y), b = pixel(sheet.get(), x, y);
                ASSERT_TRUE(a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a) << x << "," << y;
            }
    }
}

TEST(ResourceFiles, GreyIconsAreDesaturatedCopiesOfTheLiveOnes) {
    // Counts the pairs compared, so the test can't pass by finding none.
    int checked = 0;
    for (const Resource& r : game::resources) {
        if (r.kind != Kind::image || r.source.empty()) continue;
        SCOPED_TRACE(std::string(r.path));
        Surface grey = load_rgba(res_file(r.path)), live = load_rgba(res_file(r.source));
        ASSERT_TRUE(grey && live);
        // Equal sizes are required first, because the loop reads both surfaces at the same
        // coordinates.
        ASSERT_EQ(grey->w, live->w);
        ASSERT_EQ(grey->h, live->h);
        // The technology bar's overlays are dimmed too, so they compare by proportion.
        double dim = r.path.starts_with("images/spell_") ? 0.7 : 1.0;
        for (int y = 0; y < grey->h; ++y)
            for (int x = 0; x < grey->w; ++x) {
                Pixel g = pixel(grey.get(), x, y), l = pixel(live.get(), x, y);
                ASSERT_EQ(g.a, l.a);
                // Colour is too coarse to compare at such low alpha; the alpha itself has already
                // been matched.
                if (g.a < 16) continue;
                ASSERT_TRUE(std::abs(g.r - g.g) <= 1 && std::abs(g.g - g.b) <= 1) << x << "," << y;
                // The weights add up to 1, so a white live pixel is expected at 255, or 178.5
                // where dim is 0.7. The tolerance that follows is 5 at alpha 255 and about 50 at
                // alpha 16.
                double luma = (0.299 * l.r + 0.587 * l.g + 0.114 * l.b) * dim;
                // Stored premultiplied, so faint pixels round coarser.
                ASSERT_NEAR(g.r, luma, 2.0 + 3.0 * 255 / g.a) << x << "," << y;
            }
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

TEST(ResourceFiles, TechnologyBarImagesShareOneSize) {
    // The mask is the yardstick for the other images with the same prefix, and is itself among
    // those counted.
    const Resource* mask = game::find_resource("images/spell_mask.png");
    ASSERT_NE(mask, nullptr);
    int n = 0;
    for (const Resource& r : game::resources) {
        std::string_view p = r.path;
        if (!p.starts_with("images/spell_")) continue;
        EXPECT_EQ(r.width, mask->width) << p;
        EXPECT_EQ(r.height, mask->height) << p;
        ++n;
    }
    // An added or removed bar image must be reflected in this number.
    EXPECT_EQ(n, 22);
    // Button centre 40 above the bottom, and a 72-wide price box on it.
    EXPECT_LE(mask->height, 80);
    EXPECT_GE(mask->width, 72);
}

// The enemies-left bar (300 x 15) is drawn beneath its frame, centred in it: the frame must leave
// the bar's straight middle clear and draw its bezel around it.
TEST(ResourceFiles, EnemyCounterFrameShowsTheBarThrough) {
    const Resource* frame = game::find_resource("images/enemycounter.png");
    ASSERT_NE(frame, nullptr);
    Surface s = load_rgba(res_file(frame->path));
    ASSERT_TRUE(s);
    const int bar_w = 300, bar_h = 15;
    const int x0 = (frame->width - bar_w) / 2, y0 = (frame->height - bar_h) / 2;
    int covered = 0;
    // Leaves out the outermost pixel rows and 15 pixels at either end, where the frame may overlap
    // the bar. That leaves 270 by 13 pixels which must be nearly transparent.
    for (int y = y0 + 1; y < y0 + bar_h - 1; ++y)
        for (int x = x0 + bar_h; x < x0 + bar_w - bar_h; ++x)
            if (pixel(s.get(), x, y).a > 16) ++covered;
    EXPECT_EQ(covered, 0) << "pixels over the bar";
    // The bezel: above, below and beside the bar.
    for (auto [x, y] : {
             // One probe near the middle of each edge, two or three pixels in from the border.
             std::pair{frame->width / 2, 2                },
             std::pair{frame->width / 2, frame->height - 3},
             std::pair{3,                frame->height / 2},
             std::pair{frame->width - 4, frame->height / 2}
    })
        EXPECT_GT(pixel(s.get(), x, y).a, 128) << x << "," << y;
}

// Every sheet the enemy templates load is drawn at the size and length the templates use.
TEST(ResourceFiles, EnemySheetTableMatchesTheResourceTable) {
    for (const game::EnemySheet& e : game::enemy_sheets) {
        SCOPED_TRACE(std::string(e.type));
        const Resource* sheet = game::find_resource(e.sheet);
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(sheet->kind, Kind::sheet);
        EXPECT_EQ(sheet->width, e.frame_w);
        EXPECT_EQ(sheet->height, e.frame_h);
        EXPECT_EQ(sheet->frames, e.frames);
        // The end value counts from the start frame: a start of 5 with an end of 10 needs at least
        // 14 frames.
        EXPECT_GE(e.frames, e.deploy_startframe + e.deploy_endframe - 1);
        EXPECT_GE(e.frames, e.evade_startframe + e.evade_endframe - 1);
        // An empty name means the enemy has no such sheet. A shadow must have as many frames as
        // the body.
        if (!e.shadow.empty()) {
            const Resource* shadow = game::find_resource(e.shadow);
            ASSERT_NE(shadow, nullptr);
            EXPECT_EQ(shadow->width, e.shadow_w);
            EXPECT_EQ(shadow->height, e.shadow_h);
            EXPECT_EQ(shadow->frames, e.frames);
        }
        for (std::string_view still : {e.still, e.shadow_still}) {
            if (still.empty()) continue;
            const Resource* twin = game::find_resource(still);
            ASSERT_NE(twin, nullptr) << still;
            EXPECT_EQ(twin->frames, 1);
        }
        // The low variant must match in frame size; its frame count is not compared.
        if (!e.low.empty()) {
            const Resource* low = game::find_resource(e.low);
            ASSERT_NE(low, nullptr);
            EXPECT_EQ(low->width, e.frame_w);
            EXPECT_EQ(low->height, e.frame_h);
        }
    }
}

// The campaign's screen fitting bounds some template heights.
TEST(ResourceFiles, EnemyHeightsFitTheCampaignWaves) {
    // Both limits are inclusive, and a lo of 1 merely demands a positive height.
    struct Bound {
        const char* type;
        int lo, hi;
    };
    const Bound bounds[] = {
        {"mine",              28, 31},
        {"tutorial_mine",     28, 31},
        {"evade_plane",       1,  52},
        {"scout",             1,  68},
        {"specialball_scout", 1,  68},
        {"bomber",            1,  76}
    };
    for (const Bound& b : bounds) {
        const game::EnemySheet* e = game::find_enemy_sheet(b.type);
        ASSERT_NE(e, nullptr) << b.type;
        EXPECT_GE(e->height, b.lo) << b.type;
        EXPECT_LE(e->height, b.hi) << b.type;
    }
    const char* pairs[][2] = {
        {"scout",     "large_scout"    },
        {"bomber",    "large_bomber"   },
        {"tank",      "large_tank"     },
        {"artillery", "large_artillery"}
    };
    for (auto& p : pairs) {
        const game::EnemySheet *small = game::find_enemy_sheet(p[0]), *large = game::find_enemy_sheet(p[1]);
        ASSERT_TRUE(small && large);
        // The large variant must cover more than 1.25 times the area. Multiplying before dividing
        // keeps the integer arithmetic exact enough: an area of 1600 gives 2000.
        EXPECT_GT(large->frame_w * large->frame_h, small->frame_w * small->frame_h * 5 / 4) << p[1];
    }
}

// Reads the first run of digits wherever it stands, so ">=64" gives 64. Text without a digit gives
// -1, which callers take as no stated number.
int leading_number(const std::string& s) {
    size_t i = s.find_first_of("0123456789");
    return i == std::string::npos ? -1 : std::stoi(s.substr(i));
}

// Each size the shared list gives (exact, at least, at most) holds, and every sheet is at least
// as long as its uses need.
TEST(ResourceFiles, SharedResourceListIsCovered) {
    std::ifstream in(std::string(MOTHERSHIP_SOURCE_DIR) + "/../shared/resources.tsv");
    // The list lies outside the source tree, so its absence skips the test and does not fail it.
    if (!in) GTEST_SKIP() << "no ../shared/resources.tsv beside the source tree";
    std::string line;
    std::getline(in, line);
    int rows = 0;
    while (std::getline(in, line)) {
        auto c = split_tabs(line);
        // Short lines and rows of kind "other" are not counted in rows either.
        if (c.size() < 8 || c[1] == "other") continue;
        ++rows;
        SCOPED_TRACE(c[0]);
        const Resource* r = game::find_resource(c[0]);
        ASSERT_NE(r, nullptr);
        const std::string& kind = c[1];
        if (kind == "sound" || kind == "song") {
            EXPECT_TRUE(r->kind == Kind::sound || r->kind == Kind::song);
            EXPECT_EQ(r->kind == Kind::song, kind == "song");
            EXPECT_EQ(r->loops, c[6].starts_with("endless"));
            continue;
        }
        // The prefix of the bound picks the comparison, and a bare number must match exactly. For
        // "~95" the allowed deviation is 95 / 10 = 9 in integers, so 86 to 104 passes.
        auto check = [](const std::string& bound, int v) {
            int n = leading_number(bound);
            if (n < 0) return;
            if (bound.starts_with(">="))
                EXPECT_GE(v, n) << bound;
            else if (bound.starts_with("<="))
                EXPECT_LE(v, n) << bound;
            else if (bound.starts_with("~"))
                EXPECT_NEAR(v, n, n / 10) << bound;
            else
                EXPECT_EQ(v, n) << bound;
        };
        check(c[2], r->width);
        check(c[3], r->height);
        if (kind == "sheet") {
            EXPECT_EQ(r->kind, Kind::sheet);
            // With no number in the list, leading_number gives -1 and max raises the demand to one
            // frame.
            EXPECT_GE(r->frames, std::max(1, leading_number(c[4])));
            if (c[7] == "yes") {
                // Cuts the four characters of ".png" before adding the suffix: "a.png" becomes
                // "a-noanim.png".
                std::string twin = c[0].substr(0, c[0].size() - 4) + "-noanim.png";
                const Resource* t = game::find_resource(twin);
                ASSERT_NE(t, nullptr) << twin;
                EXPECT_EQ(t->width, r->width);
                EXPECT_EQ(t->height, r->height);
            }
            EXPECT_EQ(r->layout == game::Layout::rows, c[8].find("STRIP") != std::string::npos);
        } else {
            EXPECT_NE(r->kind, Kind::sheet);
        }
    }
    // Fails if the list was readable but no row qualified for checking.
    EXPECT_GT(rows, 0);
}

} // namespace
