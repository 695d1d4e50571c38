// The help overlay's labels against the game they explain: each leader ends on the object its
// label names in the live tablet game, leaders keep clear of the labels and of each other, and the
// drawn picture puts its leaders where the shared table says.
#include "menus/Menus.hpp"

#include "../../tools/assetgen/Help_notes.hpp"
#include "Menu_fixture.hpp"
#include "core/Enemy.hpp"
#include "core/Tower.hpp"
#include "technologies/Spell_record.hpp"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>

namespace {

using assetgen::help_labels;
using assetgen::help_leaders;
using assetgen::HelpLabel;
using assetgen::HelpLeader;
using assetgen::HelpPoint;
using assetgen::HelpTarget;
using menu_testing::content_box;
using menu_testing::MenuGame;

const HelpLabel& label_of(const HelpLeader& l) {
    return help_labels[l.label];
}

std::string what(const HelpLeader& l) {
    return std::string(label_of(l).line1) + " -> (" + std::to_string(l.x) + ", " + std::to_string(l.y) + ")";
}

bool inside(const platform::RectF& r, double x, double y) {
    return x >= r.x && x <= r.x + r.w && y >= r.y && y <= r.y + r.h;
}

// Whether the segment from a to b passes through the open box (Liang-Barsky clipping).
bool segment_enters(HelpPoint a, HelpPoint b, const HelpLabel& box) {
    double t0 = 0, t1 = 1;
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {a.x - box.x, box.x + box.w - a.x, a.y - box.y, box.y + box.h - a.y};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] <= 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
    }
    return t1 - t0 > 1e-9;
}

double cross(HelpPoint o, HelpPoint a, HelpPoint b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

bool segments_cross(HelpPoint a, HelpPoint b, HelpPoint c, HelpPoint d) {
    return cross(a, b, c) * cross(a, b, d) < 0 && cross(c, d, a) * cross(c, d, b) < 0;
}

HelpPoint end_of(const HelpLeader& l) {
    return {l.x, l.y};
}

// Every control the overlay explains has a leader to it: both buttons of "Pause and sound", a ring
// to build on and one with a tower, the bar, the ground enemies walk and the edge they come in at.
TEST(HelpOverlay, EveryExplainedControlHasALeader) {
    std::set<HelpTarget> named;
    for (const HelpLeader& l : help_leaders) named.insert(l.target);
    for (HelpTarget t :
         {HelpTarget::empty_slot, HelpTarget::tower_slot, HelpTarget::pause_button, HelpTarget::sound_button,
          HelpTarget::technology, HelpTarget::battlefield, HelpTarget::enemy_entry})
        EXPECT_TRUE(named.count(t)) << static_cast<int>(t);
}

TEST(HelpOverlay, LeadersKeepClearOfTheLabelsAndOfEachOther) {
    for (const HelpLeader& l : help_leaders) {
        const HelpPoint from = assetgen::leader_start(l);
        for (const HelpLabel& b : help_labels) {
            EXPECT_FALSE(segment_enters(from, end_of(l), b)) << what(l) << " runs through " << b.line1;
        }
        for (const HelpLeader& other : help_leaders) {
            if (other.label == l.label) continue;
            EXPECT_FALSE(segments_cross(from, end_of(l), assetgen::leader_start(other), end_of(other)))
                << what(l) << " crosses " << what(other);
        }
    }
    for (const HelpLabel& b : help_labels) {
        EXPECT_GE(b.x, 0) << b.line1;
        EXPECT_LE(b.x + b.w, 1024) << b.line1;
        for (const HelpLabel& c : help_labels) {
            if (&c == &b) continue;
            EXPECT_FALSE(b.x < c.x + c.w && c.x < b.x + b.w && b.y < c.y + c.h && c.y < b.y + b.h)
                << b.line1 << " overlaps " << c.line1;
        }
    }
}

// On the tablet the overlay is drawn for: a level with the technology bar in place, a tower where
// the upgrade label points, the overlay shown. Each end must lie on its object's drawn box, and
// once the overlay is tapped away, a finger there reaches that very object.
TEST(HelpOverlay, EachLeaderEndsOnWhatItsLabelNames) {
    MenuGame m(2, testing_support::quiet_level(2)); // no wave comes in under the checks
    game::Game& g = m.game();
    ASSERT_TRUE(g.screen.iPad);
    ASSERT_DOUBLE_EQ(g.screen.disp_width, 1024);
    ASSERT_DOUBLE_EQ(g.screen.disp_height, 768);
    g.ship.money = 1000;
    for (const HelpLeader& l : help_leaders) {
        if (l.target != HelpTarget::tower_slot) continue;
        ASSERT_TRUE(game::set_tower(g, l.which, game::TowerType::tesla));
    }
    for (int i = 0; i < 40; ++i) m.frame(); // the towers fade in
    m.press_at(g.screen.disp_width - 113, 25);
    ASSERT_TRUE(g.gamemenu.info_screen);
    const auto cover = content_box(*g.gamemenu.info_screen);
    ASSERT_TRUE(cover);
    EXPECT_TRUE(inside(*cover, 0, 0) && inside(*cover, g.screen.disp_width, g.screen.disp_height));
    EXPECT_TRUE(m.snapshot("help_overlay_tablet"));

    const auto hull = content_box(*g.ship.image);
    ASSERT_TRUE(hull);
    for (const HelpLeader& e : help_leaders) {
        const std::string what = ::what(e);
        std::shared_ptr<platform::DisplayObject> named;
        switch (e.target) {
        case HelpTarget::empty_slot:
            EXPECT_FALSE(g.towers.count(e.which)) << what;
            named = g.ship.slot_markers[static_cast<std::size_t>(e.which - 1)];
            break;
        case HelpTarget::tower_slot:
            ASSERT_TRUE(g.towers.count(e.which)) << what;
            named = g.towers[e.which].image;
            break;
        case HelpTarget::pause_button:
            named = g.gamemenu.pause_button;
            break;
        case HelpTarget::sound_button:
            named = g.gamemenu.sound_button;
            break;
        case HelpTarget::technology:
            named = g.spellmenu.image[game::spell_order[static_cast<std::size_t>(e.which - 1)]];
            break;
        case HelpTarget::battlefield:
        case HelpTarget::enemy_entry:
            // Open ground right of the ship, and for the way in, at the right edge.
            EXPECT_GT(e.x, hull->x + hull->w) << what;
            if (e.target == HelpTarget::enemy_entry) {
                EXPECT_GE(e.x, g.screen.disp_width - 60) << what;
            }
            break;
        }
        if (named) {
            const auto box = content_box(*named);
            ASSERT_TRUE(box) << what;
            EXPECT_TRUE(inside(*box, e.x, e.y)) << what << " misses its object";
        }
    }

    m.press_at(20, 20);
    ASSERT_FALSE(g.gamemenu.info_screen);
    for (const HelpLeader& e : help_leaders) {
        const std::string what = ::what(e);
        const auto touched = menu_testing::touch_target(g, e.x, e.y);
        ASSERT_TRUE(touched) << what;
        switch (e.target) {
        case HelpTarget::empty_slot:
        case HelpTarget::tower_slot:
            EXPECT_EQ(touched->tag_number("slot_id"), e.which) << what;
            break;
        case HelpTarget::pause_button:
            EXPECT_EQ(touched, g.gamemenu.pause_button) << what;
            break;
        case HelpTarget::sound_button:
            EXPECT_EQ(touched, g.gamemenu.sound_button) << what;
            break;
        case HelpTarget::technology:
            EXPECT_EQ(touched->tag_text("spell_id"),
                      game::spell_name(game::spell_order[static_cast<std::size_t>(e.which - 1)]))
                << what;
            break;
        case HelpTarget::battlefield:
        case HelpTarget::enemy_entry: {
            // An enemy standing there takes the finger: nothing of the ship or the menus lies over it.
            game::add_enemy(g, e.x, e.y, "scout");
            ASSERT_FALSE(g.enemies.empty());
            const auto enemy = g.enemies.back().image;
            EXPECT_TRUE(menu_testing::touch_target(g, e.x, e.y) == enemy) << what << ": touched elsewhere";
            const auto taps =
                platform::Input::candidates(*g.pf.stage(), e.x, e.y, platform::Input::Kind::tap);
            ASSERT_FALSE(taps.empty()) << what;
            EXPECT_TRUE(taps.front() == enemy)
                << what << ": tapped " << menu_testing::image_file(taps.front());
            g.pf.remove(enemy);
            g.enemies.pop_back();
            break;
        }
        }
    }
}

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};

// The drawn picture agrees with the table: a bright leader at each end (on its ring, or a dot) and
// half way along, and each label's panel in place.
TEST(HelpOverlay, PictureDrawsTheLeadersTheTableGives) {
    SDL_Surface* raw = IMG_Load((std::string(MOTHERSHIP_TEST_RES_DIR) + "/images/overlay.png").c_str());
    ASSERT_TRUE(raw);
    std::unique_ptr<SDL_Surface, SurfaceFree> s(SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0));
    SDL_FreeSurface(raw);
    ASSERT_TRUE(s);
    auto at = [&](double x, double y) {
        const int px = static_cast<int>(x), py = static_cast<int>(y);
        const auto* p = static_cast<const std::uint8_t*>(s->pixels) + py * s->pitch + px * 4;
        return std::array<int, 4>{p[0], p[1], p[2], p[3]};
    };
    // The leaders' cyan or their end dots' white, somewhere in the 3 x 3 pixels about the point.
    auto bright_near = [&](double x, double y) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const auto p = at(x + dx, y + dy);
                if (p[1] > 160 && p[2] > 180 && p[3] > 200) return true;
            }
        return false;
    };
    ASSERT_FALSE(bright_near(300, 700)); // the plain veil
    for (const HelpLeader& l : help_leaders) {
        if (l.ring > 0) {
            for (auto [ux, uy] : {
                     std::pair{1.0,  0.0 },
                     {-1.0, 0.0 },
                     {0.0,  1.0 },
                     {0.0,  -1.0}
            })
                EXPECT_TRUE(bright_near(l.x + ux * l.ring, l.y + uy * l.ring)) << what(l) << " ring";
        } else {
            EXPECT_TRUE(bright_near(l.x, l.y)) << what(l) << " end";
        }
        const HelpPoint from = assetgen::leader_start(l);
        const double len = std::hypot(l.x - from.x, l.y - from.y);
        const double half = (len - l.ring) / 2 / len;
        EXPECT_TRUE(bright_near(from.x + (l.x - from.x) * half, from.y + (l.y - from.y) * half))
            << what(l) << " leader";
    }
    for (const HelpLabel& b : help_labels) {
        const auto p = at(b.x + 5, b.y + b.h / 2);
        EXPECT_GT(p[3], 200) << b.line1 << " panel";
    }
}

} // namespace
