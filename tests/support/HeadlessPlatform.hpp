// Test fixture pieces for the engine layer: a Platform on the HeadlessBackend, frames stepped at
// chosen stamps, touches, taps and app events injected, PNG snapshots, and tiny PNGs made on the fly.
#pragma once

#include "platform/HeadlessBackend.hpp"
#include "platform/Platform.hpp"

#include <memory>
#include <string>

namespace testing_support {

// A fresh temporary folder, removed with the object.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }
    // path() + "/" + relative, with the folders on the way made.
    std::string file(const std::string& relative) const;

  private:
    std::string path_;
};

// Writes a w x h PNG filled with one colour (RGBA 0..255); false on failure.
bool write_png(const std::string& file, int w, int h, unsigned rgba = 0xffffffffu);

struct HeadlessOptions {
    int width = 1024;
    int height = 768;
    // Empty: the generated resources of the build (MOTHERSHIP_TEST_RES_DIR).
    std::string resource_dir;
    std::string documents_dir;
    std::string model = "iPad";
    std::string platform_name = "other";
    platform::OffscreenRenderer renderer = platform::OffscreenRenderer::automatic;
};

class HeadlessPlatform {
  public:
    explicit HeadlessPlatform(HeadlessOptions options = {});

    platform::Platform& operator*() { return *platform_; }
    platform::Platform* operator->() { return platform_.get(); }
    platform::Platform& get() { return *platform_; }
    platform::HeadlessBackend& backend() { return *backend_; }

    // One frame at this stamp (ms).
    void step(double stamp);
    // Frames every frame_ms from the last stamp up to and including stamp.
    void step_to(double stamp, double frame_ms = 16);
    double last_stamp() const { return last_; }

    // Posted now, delivered in the next frame's input step.
    void touch(platform::TouchPhase phase, double x, double y, std::int64_t id = 1);
    void tap(double x, double y);
    // began and ended at one point: a short touch, so a tap follows.
    void press(double x, double y, std::int64_t id = 1);
    void app_event(platform::AppEvent e);

    // Writes MOTHERSHIP_SNAPSHOT_DIR/name.png; false when nothing could be drawn.
    bool snapshot(const std::string& name);

  private:
    platform::HeadlessBackend* backend_ = nullptr;
    std::unique_ptr<platform::Platform> platform_;
    double last_ = 0;
};

} // namespace testing_support
