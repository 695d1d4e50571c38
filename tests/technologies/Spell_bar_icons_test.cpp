// The unbought technologies' buttons as a player sees them: dimmed under their grey overlays and
// priced, yet each still told apart from the others by its icon, on both layouts.
#include "../menus/Menu_fixture.hpp"
#include "technologies/Spelleffects.hpp"
#include "technologies/Spellmenu.hpp"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using game::SpellId;

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

Surface load(const std::string& name) {
    SDL_Surface* raw = IMG_Load((std::string(MOTHERSHIP_SNAPSHOT_DIR) + "/" + name + ".png").c_str());
    if (!raw) return nullptr;
    Surface s(SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0));
    SDL_FreeSurface(raw);
    return s;
}

double luma(SDL_Surface* s, int x, int y) {
    const auto* p = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
    return 0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2];
}

constexpr SpellId priced[] = {SpellId::repair, SpellId::emp, SpellId::ioncannon, SpellId::icbm,
                              SpellId::minefield};

struct Button {
    platform::RectF box;                  // the part of the button no neighbour covers
    std::optional<platform::RectF> label; // the price label's box while unbought
};

// How much two buttons differ: the mean luminance difference over the button's box, leaving out
// what lies under either price label.
double difference(SDL_Surface* s, const Button& a, const Button& b) {
    double sum = 0;
    int n = 0;
    for (int dy = 0; dy < static_cast<int>(a.box.h); ++dy)
        for (int dx = 0; dx < static_cast<int>(a.box.w); ++dx) {
            const auto covered = [&](const Button& k) {
                if (!k.label) return false;
                const double x = k.box.x + dx + 0.5, y = k.box.y + dy + 0.5;
                return x >= k.label->x && x <= k.label->x + k.label->w && y >= k.label->y &&
                       y <= k.label->y + k.label->h;
            };
            if (covered(a) || covered(b)) continue;
            sum += std::abs(luma(s, static_cast<int>(a.box.x) + dx, static_cast<int>(a.box.y) + dy) -
                            luma(s, static_cast<int>(b.box.x) + dx, static_cast<int>(b.box.y) + dy));
            ++n;
        }
    return n ? sum / static_cast<double>(a.box.w * a.box.h) : 0;
}

std::vector<Button> buttons(game::Game& g, bool with_labels) {
    std::vector<Button> out;
    for (SpellId id : priced) {
        const auto box = menu_testing::content_box(*g.spellmenu.image[id]);
        Button b{
            {std::round(box->x) + 4, std::round(box->y) + 4, std::round(box->w) - 8, std::round(box->h) - 8},
            std::nullopt
        };
        if (with_labels && g.spellmenu.cost_text[id])
            b.label = menu_testing::content_box(*g.spellmenu.cost_text[id]->group->children().front());
        out.push_back(b);
    }
    return out;
}

// Unbought, every pair of buttons still differs by well over a third as much as the same two do
// once bought (a price over the icon's middle would leave about a fifth): the icon, not the price,
// tells a player which technology a button is. Each price lies on its own button.
TEST(SpellBarIcons, UnboughtButtonsDifferNearlyAsMuchAsTheirBoughtLooks) {
    for (bool phone : {false, true}) {
        const std::string device = phone ? "phone" : "tablet";
        menu_testing::MenuGame m(2, testing_support::quiet_level(2, phone));
        game::Game& g = m.game();
        m.frame();
        ASSERT_TRUE(m.snapshot("spellbar_unbought_" + device));
        const auto unbought = buttons(g, true);
        for (std::size_t i = 0; i < unbought.size(); ++i) {
            const auto& b = unbought[i];
            ASSERT_TRUE(b.label) << game::spell_name(priced[i]);
            EXPECT_TRUE(b.label->x >= b.box.x - 4 && b.label->x + b.label->w <= b.box.x + b.box.w + 4 &&
                        b.label->y >= b.box.y - 4 && b.label->y + b.label->h <= b.box.y + b.box.h + 4)
                << device << ": " << game::spell_name(priced[i]);
        }
        for (SpellId id : priced) {
            g.spells_bought[id].bought = true;
            game::remove_price_label(g, id);
        }
        m.frame(); // the overlays of the bought go
        ASSERT_TRUE(m.snapshot("spellbar_bought_" + device));
        const auto bought = buttons(g, false);
        Surface before = load("spellbar_unbought_" + device), after = load("spellbar_bought_" + device);
        ASSERT_TRUE(before && after);
        ASSERT_EQ(before->w, static_cast<int>(g.screen.disp_width));
        for (std::size_t i = 0; i < unbought.size(); ++i)
            for (std::size_t j = i + 1; j < unbought.size(); ++j) {
                const double dim = difference(before.get(), unbought[i], unbought[j]);
                const double full = difference(after.get(), bought[i], bought[j]);
                EXPECT_GE(dim, 0.4 * full) << device << ": " << game::spell_name(priced[i]) << " and "
                                           << game::spell_name(priced[j]) << " " << dim << " / " << full;
            }
    }
}

} // namespace
