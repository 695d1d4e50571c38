// What a Platform needs from the system it runs on: events, a clock, a renderer and presentation.
#pragma once

#include <memory>

namespace platform {

class Platform;
struct RendererLife;

class Backend {
  public:
    virtual ~Backend() = default;

    // Hands the system's pending events to the platform (post_touch, post_app_event, ...).
    virtual void poll(Platform& platform) = 0;
    // ms since the application started.
    virtual double ticks() const = 0;
    // The renderer that draws every frame, or nullptr when frames are not drawn (headless).
    virtual std::shared_ptr<RendererLife> frame_renderer() = 0;
    // A renderer for drawing one frame offscreen (snapshots); may be the frame renderer.
    virtual std::shared_ptr<RendererLife> offscreen_renderer() = 0;
    // Output size in pixels.
    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual void present() {}
    virtual void set_idle_timer(bool on) = 0;
    virtual bool headless() const = 0;
};

} // namespace platform
