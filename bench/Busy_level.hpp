// The busy level-14 scene of the benches, built directly: the level started as after the previous
// one (its scene, song, title card, HUD and enemies-left bar), a tower of every buildable kind on the
// eight slots fully upgraded, the enemies of the level's first 24 waves over the field, three seconds
// of battle played. About a second to build; its first wave is put off, so the level never ends.
#pragma once

#include "Temp_folder.hpp"
#include "campaign/Levels.hpp"
#include "core/Enemy.hpp"
#include "core/Game.hpp"
#include "core/Tower.hpp"
#include "core/Tower_upgrade.hpp"
#include "menus/Menu_load.hpp"
#include "menus/Menus.hpp"
#include "platform/HeadlessBackend.hpp"
#include "platform/Platform.hpp"

#include <array>
#include <memory>
#include <string>

namespace bench_support {

inline constexpr double frame_ms = 16;
inline constexpr int level = 14;
// The level's waves up to its last stretch: their enemies, in their numbers, make the field.
inline constexpr std::size_t field_waves = 24;
// Battle played before the timed frames: shots in flight, beams, explosions and their particles.
inline constexpr double warm_up_ms = 3000;
inline constexpr std::array<game::TowerType, 8> defence = {
    game::TowerType::cannon,     game::TowerType::laser,  game::TowerType::missile, game::TowerType::tesla,
    game::TowerType::spelltower, game::TowerType::cannon, game::TowerType::laser,   game::TowerType::missile};

struct BusyLevel {
    bench_support::TempFolder documents_folder{"mothership-busy-level-bench"};
    std::unique_ptr<platform::Platform> pf;
    platform::HeadlessBackend* backend = nullptr;
    std::unique_ptr<game::Game> g;
    double stamp = 100;
    bool full_life = true;

    // toughening: the factor on the field's life (large: the timed frames still find it full).
    explicit BusyLevel(double toughening = 1e6) {
        platform::PlatformConfig config;
        config.resource_dir = MOTHERSHIP_TEST_RES_DIR;
        config.documents_dir = documents_folder.path();
        auto b = std::make_unique<platform::HeadlessBackend>(1024, 768, platform::OffscreenRenderer::opengl);
        backend = b.get();
        pf = std::make_unique<platform::Platform>(std::move(b), std::move(config));
        g = std::make_unique<game::Game>(*pf);
        game::Game& G = *g;
        pf->start();
        G.rng.seed(14);
        game::close_load_menu(G);
        game::resume_game(G);
        pf->frame(stamp);
        // The level begins as after the previous one: its scene, song, title card, HUD and bar. Its
        // first wave is put off by an hour, and every later one waits for it, so the field is the
        // one placed below and the level never ends.
        G.campaign.current_level = level - 1;
        for (game::Wave& w : game::level_record(G, level - 1)->waves) w.spawned = true;
        game::next_level(G);
        game::Level& l = *game::level_record(G, level);
        l.waves.front().delay = 3600 * 1000;
        // The card holds the game paused for a few seconds of frames that cost next to nothing.
        while (G.title_card.titlelayergroup) advance();
        G.ship.money = 1e9;
        for (int slot = 1; slot <= game::max_towers; ++slot) {
            game::set_tower(G, slot, defence[static_cast<std::size_t>(slot - 1)]);
            for (int path = 1; path <= 3; ++path)
                for (int step = 0; step < 5; ++step) game::upgrade_tower(G, slot, path);
        }
        for (std::size_t i = 0; i < field_waves && i < l.waves.size(); ++i) {
            for (int n = 0; n < l.waves[i].no; ++n) {
                const double x = 380 + G.rng.unit() * 600;
                const double y = 40 + G.rng.unit() * (G.screen.max_playable_height - 80);
                game::add_enemy(G, x, y, l.waves[i].etype);
                game::Enemy& e = G.enemies.back();
                e.life *= toughening;
                e.current_life *= toughening;
            }
        }
        const double battle_start = stamp;
        while (stamp < battle_start + warm_up_ms) advance();
    }

    ~BusyLevel() {
        g.reset();
        pf.reset();
    }

    // One whole game frame; the ship is kept alive so the level goes on: at full life, or (with
    // full_life false) repaired only when it falls below half, so its life changes as in play.
    void advance() {
        stamp += frame_ms;
        pf->frame(stamp);
        if (full_life || g->ship.life < g->ship.maxlife / 2) g->ship.life = g->ship.maxlife;
    }

    // One of the level's kinds at the field's right edge, as a wave brings them.
    void add_enemy_from_the_right(double toughening) {
        game::Game& G = *g;
        const game::Level& l = *game::level_record(G, level);
        const game::Wave& w = l.waves[static_cast<std::size_t>(G.rng.unit() * double(field_waves))];
        game::add_enemy(G, 960 + G.rng.unit() * 40, 40 + G.rng.unit() * (G.screen.max_playable_height - 80),
                        w.etype);
        G.enemies.back().life *= toughening;
        G.enemies.back().current_life *= toughening;
    }
};

} // namespace bench_support
