// The headless engine fixture: temporary folders, tiny PNGs, and a Platform on the HeadlessBackend
// stepped frame by frame.
#include "support/HeadlessPlatform.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <random>

#ifndef MOTHERSHIP_TEST_RES_DIR
// Wraps a Platform so that the test decides when time passes. Input and app events are posted to
// the platform and wait there until step() sets the backend's clock and runs one frame; step_to()
// repeats that up to a stamp. TempDir and write_png are independent helpers that give tests a
// folder and images to load.
#define MOTHERSHIP_TEST_RES_DIR "res"
#endif
#ifndef MOTHERSHIP_SNAPSHOT_DIR
// Relative like the resource fallback, so it depends on the directory the tests run in.
#define MOTHERSHIP_SNAPSHOT_DIR "snapshots"
#endif

// The GL driver behind the offscreen renderer keeps some allocations until the process ends;
// they are not ours, so the leak checker of the sanitizer build is told to ignore them.
extern "C" const char* __lsan_default_suppressions() {
    // The sanitizer runtime looks this function up by name, hence the C linkage; it expects one
    // pattern per line.
    return "leak:swrast_dri.so\nleak:libgallium\nleak:libEGL_mesa.so\nleak:libGLX_mesa.so\nleak:libglapi.so\n"
           "leak:libLLVM\nleak:libdrm\n";
}

namespace testing_support {

TempDir::TempDir() {
    std::random_device rd;
    auto base = std::filesystem::temp_directory_path();
    for (;;) {
        auto p = base / ("mothership-test-" + std::to_string(rd()) + std::to_string(rd()));
        std::error_code ec;
        // False when the name already exists, so two test processes never share a folder; another
        // name is drawn instead.
        if (std::filesystem::create_directory(p, ec)) {
            path_ = p.string();
            break;
        }
    }
}

TempDir::~TempDir() {
    // The error code keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

std::string TempDir::file(const std::string& relative) const {
    std::filesystem::path p = std::filesystem::path(path_) / relative;
    std::error_code ec;
    // Only the parent folders are made; the file itself is left to the caller.
    std::filesystem::create_directories(p.parent_path(), ec);
    return p.string();
}

bool write_png(const std::string& file, int w, int h, unsigned rgba) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    // Red is the highest byte: 0xff8000ff gives red 255, green 128, blue 0, alpha 255.
    SDL_FillRect(s, nullptr,
                 SDL_MapRGBA(s->format, Uint8(rgba >> 24), Uint8(rgba >> 16), Uint8(rgba >> 8), Uint8(rgba)));
    // The result is kept so that the surface is freed on failure too.
    bool ok = IMG_SavePNG(s, file.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

HeadlessPlatform::HeadlessPlatform(HeadlessOptions o) {
    auto backend = std::make_unique<platform::HeadlessBackend>(o.width, o.height, o.renderer);
    // Taken before ownership moves into the platform below; the pointer is valid only while
    // platform_ lives.
    backend_ = backend.get();
    platform::PlatformConfig config;
    config.resource_dir = o.resource_dir.empty() ? MOTHERSHIP_TEST_RES_DIR : o.resource_dir;
    config.documents_dir = o.documents_dir;
    config.window_width = o.width;
    config.window_height = o.height;
    config.device.model = o.model;
    config.device.platform_name = o.platform_name;
    config.device.unique_id = "headless";
    platform_ = std::make_unique<platform::Platform>(std::move(backend), std::move(config));
}

void HeadlessPlatform::step(double stamp) {
    last_ = stamp;
    // The clock is set before the frame, so code that asks the backend for the time during it gets
    // this stamp.
    backend_->set_ticks(stamp);
    platform_->frame(stamp);
}

// From 0 to 40 at 16 ms the frames fall at 16, 32 and 40, the last one shorter. A stamp already
// reached still gets one frame. frame_ms must be above 0, or the loop would not advance.
void HeadlessPlatform::step_to(double stamp, double frame_ms) {
    while (last_ + frame_ms < stamp) step(last_ + frame_ms);
    step(stamp);
}

void HeadlessPlatform::touch(platform::TouchPhase phase, double x, double y, std::int64_t id) {
    platform_->post_touch(phase, x, y, id);
}

void HeadlessPlatform::tap(double x, double y) {
    platform_->post_tap(x, y);
}

void HeadlessPlatform::press(double x, double y, std::int64_t id) {
    // Both phases carry the same id and are posted with no frame between them.
    platform_->post_touch(platform::TouchPhase::began, x, y, id);
    platform_->post_touch(platform::TouchPhase::ended, x, y, id);
}

void HeadlessPlatform::app_event(platform::AppEvent e) {
    platform_->post_app_event(e);
}

bool HeadlessPlatform::snapshot(const std::string& name) {
    return platform_->snapshot(std::string(MOTHERSHIP_SNAPSHOT_DIR) + "/" + name + ".png");
}

} // namespace testing_support
