// Test fixture for the game: a fresh Game on the headless backend with the generated resources and
// a temporary documents folder; frames at chosen stamps, touches and taps, PNG snapshots.
#pragma once

#include "core/Game.hpp"
#include "support/HeadlessPlatform.hpp"

#include <array>
#include <memory>
#include <string>

namespace testing_support {

// A resource folder made by the test: small PNGs and sound files with the manifest that times the
// sounds for the simulated audio device.
class TestResources {
  public:
    TestResources();
    ~TestResources();
    const std::string& path() const { return dir_.path(); }
    void add_png(const std::string& relative, int w, int h, unsigned rgba = 0xffffffffu);
    void add_sound(const std::string& relative, double duration_ms, bool song = false);

  private:
    void write_manifest();
    TempDir dir_;
    std::string rows_;
};

struct GameOptions {
    int width = 1024;
    int height = 768;
    std::string model = "iPad";
    std::string platform_name = "other";
    std::string architecture;
    // Empty: the generated resources of the build.
    std::string resource_dir;
    // Where start() leaves the game before its first frame. 0: as the executable starts, so the
    // first running frame starts level 1 with its title card. Any other: on that campaign level
    // with its waves unspawned, so the level-end step refuses and no card pauses the game.
    int level = 0;
    // With a level: its first wave is put off by an hour, so no enemy comes (every later wave
    // waits for it) and the field is the test's own.
    bool quiet = false;
    // The start event opens the load menu, as the executable does. False: start() closes it again
    // and sets the game running, so the first running frame starts level 1 (or plays on the
    // options' level) as tests of the battlefield want.
    bool load_menu = false;
};

// The phone's layout: a 1024 x 640 screen reporting a phone's model (the tablet's is the default).
inline GameOptions phone_layout(GameOptions o = {}) {
    o.width = 1024;
    o.height = 640;
    o.model = "iPhone";
    return o;
}

// A campaign level standing ready without its waves and without sound: the usual start of a test
// that plays a stretch of one level, on either layout.
inline GameOptions quiet_level(int level, bool phone = false) {
    GameOptions o = phone ? phone_layout() : GameOptions{};
    o.level = level;
    o.quiet = true;
    return o;
}

// As the executable starts, with the load menu open.
inline GameOptions from_the_load_menu() {
    GameOptions o;
    o.load_menu = true;
    return o;
}

class GameFixture {
  public:
    explicit GameFixture(GameOptions options = {});
    ~GameFixture();

    game::Game& g() { return *game_; }
    // The game goes before the platform, which a test may step on.
    void end_game() { game_.reset(); }
    // The player quits (the exit event, one more frame) and starts the game again: a new platform
    // and a new Game over the same documents folder, so only what the game wrote there carries
    // over. The next step (or start) delivers the start event, as a fresh launch does.
    void restart();
    game::Game* operator->() { return game_.get(); }
    platform::Platform& pf() { return platform_->get(); }
    HeadlessPlatform& headless() { return *platform_; }
    const std::string& documents_dir() const { return documents_.path(); }

    // Delivers the application-start event now (as the executable does on its first frame), then
    // (unless the options keep the load menu) leaves the load menu and puts the game on the
    // options' level.
    void start();
    // One frame at this stamp (ms). A first frame before any start event starts the game as
    // start() does.
    void step(double stamp) {
        start_if_not_started();
        platform_->step(stamp);
    }
    // Frames every frame_ms from the last stamp up to and including stamp.
    void step_to(double stamp, double frame_ms = 16) {
        start_if_not_started();
        platform_->step_to(stamp, frame_ms);
    }
    double last_stamp() const { return platform_->last_stamp(); }

    // Posted now, delivered in the next frame.
    void touch(platform::TouchPhase phase, double x, double y, std::int64_t id = 1) {
        platform_->touch(phase, x, y, id);
    }
    void tap(double x, double y) { platform_->tap(x, y); }
    void press(double x, double y) { platform_->press(x, y); }

    // Writes MOTHERSHIP_SNAPSHOT_DIR/name.png; false when nothing could be drawn.
    bool snapshot(const std::string& name) { return platform_->snapshot(name); }

  private:
    void start_if_not_started();
    GameOptions options_;
    TempDir documents_;
    std::unique_ptr<HeadlessPlatform> platform_; // remade by restart()
    std::unique_ptr<game::Game> game_;
};

// Copies each path's values at its step into the tower, as the upgrades to those steps would, without
// paying or animating: a raised tower for a battle to start from.
void raise_tower(game::Tower& t, std::array<int, 3> steps);

} // namespace testing_support
