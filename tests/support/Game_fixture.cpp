// The game fixture: a fresh Game per test on a headless Platform.
#include "support/Game_fixture.hpp"

#include "core/Tower.hpp"
#include "core/Tower_Data.hpp"

#include <fstream>
#include <utility>

namespace testing_support {

namespace {

// Builds a game on a headless platform and takes it through launch, relaunch and the jump to a
// chosen level. The game is made over a reference to the platform, so the platform is created
// first and dropped last. Both share one temporary documents folder that outlives a restart.
// TestResources stands apart and writes small resource files with a manifest to match.
HeadlessOptions headless_options(const GameOptions& o, const std::string& documents) {
    HeadlessOptions h;
    h.width = o.width;
    h.height = o.height;
    h.resource_dir = o.resource_dir;
    h.documents_dir = documents;
    h.model = o.model;
    h.platform_name = o.platform_name;
    return h;
}

} // namespace

TestResources::TestResources() {
    write_manifest();
}
TestResources::~TestResources() = default;

void TestResources::add_png(const std::string& relative, int w, int h, unsigned rgba) {
    write_png(dir_.file(relative), w, h, rgba);
    // The columns follow the header in write_manifest: an 8 x 4 image fills width and height and
    // leaves the last four as dashes.
    rows_ += relative + "\timage\t" + std::to_string(w) + "\t" + std::to_string(h) + "\t-\t-\t-\t-\n";
    write_manifest();
}

void TestResources::add_sound(const std::string& relative, double duration_ms, bool song) {
    std::ofstream(dir_.file(relative), std::ios::binary) << "sound";
    // A sound fills only the last column, in whole milliseconds: 1500.9 is written as 1500.
    rows_ += relative + (song ? "\tsong" : "\tsound") + "\t-\t-\t-\t-\t-\t" +
             std::to_string(static_cast<long>(duration_ms)) + "\n";
    write_manifest();
}

// Rewrites the whole file from rows_, so it matches the rows after each addition. The
// constructor's call gives even an empty folder its header.
void TestResources::write_manifest() {
    std::ofstream(dir_.file("manifest.txt"), std::ios::binary)
        << "path\tkind\twidth\theight\tframe_width\tframe_height\tframes\tduration_ms\n"
        << rows_;
}

GameFixture::GameFixture(GameOptions options)
    : options_(std::move(options)),
      platform_(std::make_unique<HeadlessPlatform>(headless_options(options_, documents_.path()))) {
    (*platform_)->device().architecture = options_.architecture;
    game_ = std::make_unique<game::Game>(platform_->get());
}

GameFixture::~GameFixture() {
    game_.reset();
}

void GameFixture::restart() {
    if (game_ && game_->layers.mainframe->num_children() != 0) {
        // The event is only posted here; the extra frame delivers it. A game that was never
        // started is dropped without one.
        platform_->app_event(platform::AppEvent::exit);
        platform_->step(platform_->last_stamp() + 16);
    }
    // The old platform goes before the new one comes: one audio device and window at a time.
    game_.reset();
    platform_.reset();
    // The new platform's last stamp is 0 again, so a test's stamps start over after a restart.
    platform_ = std::make_unique<HeadlessPlatform>(headless_options(options_, documents_.path()));
    (*platform_)->device().architecture = options_.architecture;
    game_ = std::make_unique<game::Game>(platform_->get());
}

void GameFixture::start() {
    (*platform_)->start();
    game::Game& g = *game_;
    // With the load menu kept, the level and quiet options have no effect.
    if (options_.load_menu) return;
    game::close_load_menu(g);
    game::resume_game(g);
    if (options_.level <= 0) return;
    g.campaign.current_level = options_.level;
    game::reset_level(g, options_.level);
    game::Level* level = game::level_record(g, options_.level);
    // Done after the reset, on the level's own record; a level without waves is left as it is.
    if (options_.quiet && level && !level->waves.empty()) level->waves.front().delay = 3600 * 1000;
}

void GameFixture::start_if_not_started() {
    // initialize fills mainframe with the layers: without them no start event has come yet.
    if (game_ && game_->layers.mainframe->num_children() == 0) start();
}

void raise_tower(game::Tower& t, std::array<int, 3> steps) {
    // Paths count from 1, the array from 0: steps {2, 0, 1} set ability1 to 2, ability2 to 0 and
    // ability3 to 1. Only the values listed for that very step are copied, and a later path wins
    // where two write one field.
    for (int path = 1; path <= 3; ++path) {
        const int step = steps[static_cast<std::size_t>(path - 1)];
        game::set_tower_field(t, "ability" + std::to_string(path), static_cast<double>(step));
        for (const game::UpgradeStat& s : game::get_upgrade_values(t.ttype, path, step))
            game::set_tower_field(t, s.tower_field, s.value);
    }
}

} // namespace testing_support
