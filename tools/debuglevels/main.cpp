// Writes the prepared level files that the load menu's "Unlock all Levels" copies: for every level of
// the campaign, "debug/slot1LevelN.txt" in the resource folder, written by the game's own level
// writer from a game set up as a player would stand at that level's start.
//
//   debuglevels RES_DIR
//
// The holdings follow the campaign: levels 1 to 3 begin with what a new game gives (levels 2 and
// 3 with the two towers the tutorial builds in level 1), levels 4 to 21 with what the crash of
// level 3 leaves (no towers, the crash money, the repair owned; level 4 at the crash's 60 % life).
#include "campaign/Campaign_table.hpp"
#include "campaign/Crash.hpp"
#include "campaign/Levels.hpp"
#include "campaign/Tutorial.hpp"
#include "core/Game.hpp"
#include "platform/HeadlessBackend.hpp"
#include "platform/Platform.hpp"
#include "saves/Savegame.hpp"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace fs = std::filesystem;

namespace {

constexpr int tutorial_level = 1;
constexpr int crash_level = 3;

void holdings_for(game::Game& g, int level) {
    if (level == tutorial_level + 1) game::set_tutorial_towers(g);
    if (level == crash_level + 1) {
        game::crash_holdings(g);
        g.ship.life = game::crash_life_share * g.ship.maxlife;
    } else if (level > crash_level + 1) {
        g.ship.life = g.ship.maxlife;
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: debuglevels RES_DIR\n");
        return 2;
    }
    const fs::path res = argv[1];
    const fs::path out = res / "debug";
    std::error_code ec;
    fs::create_directories(out, ec);
    // The game writes into a folder of its own; only the level files are taken from it.
    const fs::path documents = res / "debug-documents.tmp";
    fs::remove_all(documents, ec);
    fs::create_directories(documents, ec);

    int written = 0;
    {
        platform::PlatformConfig config;
        config.resource_dir = res.string();
        config.documents_dir = documents.string();
        config.device.unique_id = "debuglevels";
        platform::Platform pf(std::make_unique<platform::HeadlessBackend>(), config);
        game::Game g(pf);
        pf.start(); // the start-up, ending in the load menu: the game as before level 1
        for (int level = 1; level <= game::CAMPAIGN_LEVEL_COUNT; ++level) {
            holdings_for(g, level);
            g.campaign.current_level = level;
            if (!game::save_level(g, level)) continue;
            const std::string name = game::level_file_name(g, level);
            fs::copy_file(documents / name, out / name, fs::copy_options::overwrite_existing, ec);
            if (ec) {
                std::fprintf(stderr, "debuglevels: could not write %s: %s\n", (out / name).c_str(),
                             ec.message().c_str());
                return 1;
            }
            ++written;
        }
    }
    fs::remove_all(documents, ec);
    std::printf("debuglevels: %d prepared level files in %s\n", written, out.c_str());
    return written > 0 ? 0 : 1;
}
