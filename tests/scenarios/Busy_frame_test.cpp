// A busy battle frame drawn two ways: every image from its own texture, and small images, texts and
// shapes from the shared atlas pages in long batches. The picture must be the same.
#include "core/Enemy.hpp"
#include "core/Game.hpp"
#include "core/Tower.hpp"
#include "core/Tower_upgrade.hpp"
#include "menus/Hud.hpp"
#include "support/Game_fixture.hpp"
#include "technologies/Spellmenu.hpp"

#include <SDL.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>

namespace {

struct Picture {
    platform::RenderStats stats;
    SDL_Surface* pixels = nullptr;
    ~Picture() {
        if (pixels) SDL_FreeSurface(pixels);
    }
};

void draw(testing_support::GameFixture& f, bool share_pages, Picture& out) {
    auto r = f.headless().backend().offscreen_renderer();
    ASSERT_TRUE(r);
    out.stats = f.pf().render(r, true, share_pages);
    out.pixels = f.headless().backend().read_pixels();
    ASSERT_TRUE(out.pixels);
}

TEST(BusyFrame, TheAtlasBatchesDrawTheSamePictureInAFractionOfTheCalls) {
    testing_support::GameOptions o;
    o.level = 14;
    o.quiet = true;
    testing_support::GameFixture f(o);
    game::Game& g = f.g();
    f.start();
    g.rng.seed(14);
    g.ship.money = 1e9;
    // A tower of every kind, fully upgraded; the level's enemies over the field; HUD, enemies-left
    // bar and technology menu in place.
    constexpr std::array<game::TowerType, 8> kinds = {game::TowerType::cannon,     game::TowerType::laser,
                                                      game::TowerType::missile,    game::TowerType::tesla,
                                                      game::TowerType::spelltower, game::TowerType::cannon,
                                                      game::TowerType::laser,      game::TowerType::missile};
    for (int slot = 1; slot <= game::max_towers; ++slot) {
        ASSERT_TRUE(game::set_tower(g, slot, kinds[static_cast<std::size_t>(slot - 1)]));
        for (int path = 1; path <= 3; ++path)
            for (int step = 0; step < 5; ++step) game::upgrade_tower(g, slot, path);
    }
    constexpr std::array<const char*, 4> enemies = {"tank", "shield", "evade_plane", "scout"};
    for (int i = 0; i < 32; ++i) {
        game::add_enemy(g, 380 + g.rng.unit() * 600, 40 + g.rng.unit() * (g.screen.max_playable_height - 80),
                        enemies[static_cast<std::size_t>(i) % enemies.size()]);
        g.enemies.back().life *= 1e6;
        g.enemies.back().current_life *= 1e6;
    }
    game::move_life_money_inside_screen(g);
    game::move_enemy_bar_inside_screen(g);
    game::spell_menu_move_inside_screen(g);
    for (double t = 16; t <= 2500; t += 16) {
        f.step(t);
        g.ship.life = g.ship.maxlife;
    }
    ASSERT_GT(g.projectiles.size(), 5u);

    Picture own, shared;
    draw(f, false, own);
    draw(f, true, shared);
    ASSERT_TRUE(f.snapshot("busy_frame_shared_pages"));

    // The same things drawn, in far fewer calls.
    EXPECT_EQ(shared.stats.quads, own.stats.quads);
    EXPECT_EQ(shared.stats.triangles, own.stats.triangles);
    EXPECT_GT(own.stats.draw_calls, 100);
    EXPECT_LT(shared.stats.draw_calls * 5, own.stats.draw_calls);

    // Pixel by pixel: a texel read at an offset on a page may round a filtered value the other way,
    // so a few channels may differ by a step or two, and no more.
    ASSERT_EQ(own.pixels->w, shared.pixels->w);
    ASSERT_EQ(own.pixels->h, shared.pixels->h);
    int worst = 0;
    long differing = 0;
    for (int y = 0; y < own.pixels->h; ++y) {
        const auto* a = static_cast<const Uint8*>(own.pixels->pixels) + y * own.pixels->pitch;
        const auto* b = static_cast<const Uint8*>(shared.pixels->pixels) + y * shared.pixels->pitch;
        for (int x = 0; x < own.pixels->w * 4; ++x) {
            const int d = std::abs(int(a[x]) - int(b[x]));
            worst = std::max(worst, d);
            if (d) ++differing;
        }
    }
    EXPECT_LE(worst, 2);
    EXPECT_LT(differing, own.pixels->w * own.pixels->h / 1000);
}

} // namespace
