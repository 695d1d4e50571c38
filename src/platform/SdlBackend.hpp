// The desktop backend: an SDL window with the accelerated renderer (the software renderer as the
// last resort), vsync, mouse as touch 1 and SDL finger events as touches.
#pragma once

#include "platform/Backend.hpp"

#include <memory>
#include <string>

struct SDL_Window;

namespace platform {

class SdlBackend : public Backend {
  public:
    // Call start() to open the window; false (with error()) when there is no display.
    SdlBackend(int width, int height, std::string title);
    ~SdlBackend() override;
    bool start();
    const std::string& error() const { return error_; }

    void poll(Platform& platform) override;
    double ticks() const override;
    std::shared_ptr<RendererLife> frame_renderer() override { return renderer_; }
    std::shared_ptr<RendererLife> offscreen_renderer() override { return renderer_; }
    int width() const override { return width_; }
    int height() const override { return height_; }
    void present() override;
    void set_idle_timer(bool on) override;
    bool headless() const override { return false; }
    // The SDL renderer's name ("opengl", "software", ...).
    std::string renderer_name() const;

  private:
    int width_, height_;
    std::string title_;
    std::string error_;
    bool video_ = false;
    SDL_Window* window_ = nullptr;
    std::shared_ptr<RendererLife> renderer_;
    bool mouse_down_ = false;
    // Restoring a window that was only maximised is no return from the background.
    bool minimized_ = false;
};

} // namespace platform
