// The backend of tests and benches: no window, no sound device, a clock the caller steps, events
// posted by the caller. A frame is drawn only when asked (snapshot), offscreen: SDL's "offscreen"
// video driver with its OpenGL renderer where it starts, else the software renderer on a surface.
#pragma once

#include "platform/Backend.hpp"

#include <memory>
#include <string>

struct SDL_Window;
struct SDL_Surface;

namespace platform {

enum class OffscreenRenderer { automatic, opengl, software };

class HeadlessBackend : public Backend {
  public:
    HeadlessBackend(int width = 1024, int height = 768,
                    OffscreenRenderer choice = OffscreenRenderer::automatic);
    ~HeadlessBackend() override;

    void poll(Platform&) override {}
    double ticks() const override { return ticks_; }
    void set_ticks(double ms) { ticks_ = ms; }
    std::shared_ptr<RendererLife> frame_renderer() override {
        return draw_every_frame_ ? offscreen_renderer() : nullptr;
    }
    std::shared_ptr<RendererLife> offscreen_renderer() override;
    int width() const override { return width_; }
    int height() const override { return height_; }
    void set_idle_timer(bool on) override { idle_timer_ = on; }
    bool headless() const override { return true; }

    // Draw every frame (benches) instead of only on request.
    void set_draw_every_frame(bool on) { draw_every_frame_ = on; }
    bool idle_timer() const { return idle_timer_; }
    // "opengl" or "software" once a renderer exists; empty before.
    std::string renderer_name() const;
    // The pixels of the offscreen target as a new RGBA surface (the caller frees it), or nullptr.
    SDL_Surface* read_pixels();

  private:
    int width_, height_;
    OffscreenRenderer choice_;
    double ticks_ = 0;
    bool idle_timer_ = true;
    bool draw_every_frame_ = false;
    bool video_ = false;
    bool tried_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    std::shared_ptr<RendererLife> renderer_;
};

} // namespace platform
