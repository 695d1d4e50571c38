// The one engine object: owns the backend, the stage root, the clock, timers, tweens, input, the
// texture cache, the fonts and the text atlas. The game's Game object owns one Platform.
//
// Frame order, fixed: frame(stamp) sets now() to the stamp, then
//   1. input: the backend's pending events and everything posted since the last frame, in arrival
//      order (touch phases, then the tap a short touch makes; app events; memory warnings),
//   2. timers due at or before the stamp,
//   3. tweens (and their completions),
//   4. frame steps of phase FramePhase::animation (sprite animation),
//   5. the frame listener (the game's per-frame callback),
//   6. frame steps of phase FramePhase::late,
//   7. render: the stage is drawn and presented when the backend draws frames.
// Everything runs on one thread, one after another. Another platform service hooks in with
// add_frame_step(phase, fn) and, for teardown while the platform still exists, on_shutdown(fn).
// Its display objects derive from DisplayObject and draw quads into the Canvas from draw().
#pragma once

#include "platform/Backend.hpp"
#include "platform/Canvas.hpp"
#include "platform/Device.hpp"
#include "platform/DisplayObject.hpp"
#include "platform/Events.hpp"
#include "platform/Image.hpp"
#include "platform/Input.hpp"
#include "platform/Shapes.hpp"
#include "platform/Text.hpp"
#include "platform/TextAtlas.hpp"
#include "platform/Texture.hpp"
#include "platform/Timers.hpp"
#include "platform/Tweens.hpp"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class FramePhase { animation, late };

struct StepHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

class Platform {
  public:
    Platform(std::unique_ptr<Backend> backend, PlatformConfig config);
    ~Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    // ---- application shell
    // Delivers the start event once; frame() calls it first when nobody did.
    void start();
    // One frame at this time stamp (ms since start), in the order above.
    void frame(double stamp);
    // Frames on the backend's clock until an exit event, or for this many frames.
    void run(std::optional<int> frames);
    double now() const { return now_; }
    bool quit_requested() const { return quit_; }
    void request_quit() { quit_ = true; }

    void on_app_event(std::function<void(AppEvent)> fn) { app_listener_ = std::move(fn); }
    void on_memory_warning(std::function<void()> fn) { memory_listener_ = std::move(fn); }
    void on_orientation(std::function<void()> fn) { orientation_listener_ = std::move(fn); }
    void on_frame(std::function<void(double stamp)> fn) { frame_listener_ = std::move(fn); }

    StepHandle add_frame_step(FramePhase phase, std::function<void(double stamp)> fn);
    void remove_frame_step(StepHandle h);
    // Runs when the platform is destroyed, before the renderer and textures go.
    void on_shutdown(std::function<void()> fn) { shutdown_.push_back(std::move(fn)); }

    // Events for the next frame's input step (backends and tests post them). Touch points are
    // content units; post_screen_touch converts window pixels.
    void post_touch(TouchPhase phase, double x, double y, std::int64_t id = 1);
    void post_screen_touch(TouchPhase phase, double px, double py, std::int64_t id = 1);
    void post_tap(double x, double y);
    void post_app_event(AppEvent e);
    void post_memory_warning();
    void post_orientation();
    // Every touch still down is cancelled (window focus lost).
    void post_cancel_touches();

    // ---- metrics and device
    const Metrics& metrics() const { return metrics_; }
    double viewable_width() const { return metrics_.viewable_width; }
    double viewable_height() const { return metrics_.viewable_height; }
    const DeviceInfo& device() const { return config_.device; }
    DeviceInfo& device() { return config_.device; }
    const PlatformConfig& config() const { return config_; }
    const std::string& documents_dir() const { return config_.documents_dir; }
    void set_idle_timer(bool on) { backend_->set_idle_timer(on); }
    bool headless() const { return backend_->headless(); }
    Backend& backend() { return *backend_; }
    // The backend's output changed size.
    void resize(int screen_width, int screen_height);

    // ---- display tree
    const std::shared_ptr<Group>& stage() const { return stage_; }
    // Puts obj into parent on top, or on top of the stage when parent is null.
    void place(const std::shared_ptr<DisplayObject>& obj, const std::shared_ptr<Group>& parent);
    std::shared_ptr<Group> new_group(const std::shared_ptr<Group>& parent = nullptr);
    // The image at its own pixel size (nullptr when the file is missing).
    std::shared_ptr<Image> new_image(std::string_view path, const std::shared_ptr<Group>& parent = nullptr);
    // The image stretched to w x h.
    std::shared_ptr<Image> new_image_rect(std::string_view path, double w, double h,
                                          const std::shared_ptr<Group>& parent = nullptr);
    // The sub-rectangle src (file pixels) of the image, at its own size.
    std::shared_ptr<Image> new_image_part(std::string_view path, const RectF& src,
                                          const std::shared_ptr<Group>& parent = nullptr);
    std::shared_ptr<Text> new_text(TextStyle style, const std::shared_ptr<Group>& parent = nullptr);
    std::shared_ptr<RectShape> new_rect(double w, double h, const std::shared_ptr<Group>& parent = nullptr);
    std::shared_ptr<RectShape> new_rounded_rect(double w, double h, double radius,
                                                const std::shared_ptr<Group>& parent = nullptr);
    std::shared_ptr<CircleShape> new_circle(double radius, const std::shared_ptr<Group>& parent = nullptr);
    std::shared_ptr<LineShape> new_line(Vec2 from, Vec2 to, const std::shared_ptr<Group>& parent = nullptr);
    // Removes obj (nothing for null or dead); removal also cancels the tweens on it and on its
    // descendants.
    void remove(const std::shared_ptr<DisplayObject>& obj);

    // ---- touch focus
    void set_focus(std::int64_t touch_id, const std::shared_ptr<DisplayObject>& obj) {
        input_.set_focus(touch_id, obj);
    }
    void release_focus(std::int64_t touch_id) { input_.release_focus(touch_id); }
    Input& input() { return input_; }

    // ---- timers and tweens, on now()
    TimerHandle timer_after(double ms, std::function<void()> fn);
    TimerHandle timer_every(double ms, std::optional<int> count, std::function<void(const TimerTick&)> fn);
    void timer_cancel(TimerHandle h) { timers_.cancel(h); }
    bool timer_active(TimerHandle h) const { return timers_.active(h); }
    TweenHandle tween_to(const std::shared_ptr<DisplayObject>& obj, TweenOptions options);
    void tween_cancel(TweenHandle h) { tweens_.cancel(h); }
    bool tween_active(TweenHandle h) const { return tweens_.active(h); }
    Timers& timers() { return timers_; }
    Tweens& tweens() { return tweens_; }

    // ---- resources
    TextureCache& textures() { return textures_; }
    std::shared_ptr<Texture> texture(std::string_view path) { return textures_.get(path); }
    bool resource_exists(std::string_view path) const { return textures_.resource_exists(path); }
    std::string resource_path(std::string_view path) const { return textures_.resource_path(path); }
    const std::shared_ptr<Fonts>& fonts() const { return fonts_; }
    // Drops caches nobody references (unused textures); never frees what is in use. Other
    // services add their own with on_collect_garbage.
    void collect_garbage();
    void on_collect_garbage(std::function<void()> fn) { garbage_.push_back(std::move(fn)); }

    // ---- rendering
    // Draws the stage to the renderer; with submit false only builds the batches. With share_pages
    // false images keep their own textures and shapes draw untextured (the same picture, in more
    // draw calls: for comparing).
    RenderStats render(const std::shared_ptr<RendererLife>& renderer, bool submit = true,
                       bool share_pages = true);
    // Draws the current stage offscreen and writes a PNG; false when no renderer could be made.
    bool snapshot(const std::string& png_path);
    const RenderStats& last_render_stats() const { return last_stats_; }

  private:
    struct Posted {
        enum class Kind { touch, tap, app, memory, orientation, cancel } kind;
        TouchPhase phase = TouchPhase::began;
        double x = 0, y = 0;
        std::int64_t id = 1;
        AppEvent app = AppEvent::start;
    };
    struct Step {
        std::uint64_t id;
        FramePhase phase;
        std::function<void(double)> fn;
    };
    void dispatch_posted();
    void run_steps(FramePhase phase);
    void deliver_app(AppEvent e);
    TextAtlas& atlas_for(const std::shared_ptr<RendererLife>& renderer);

    std::unique_ptr<Backend> backend_;
    PlatformConfig config_;
    Metrics metrics_;
    std::shared_ptr<Group> stage_;
    TextureCache textures_;
    std::shared_ptr<Fonts> fonts_;
    std::unique_ptr<TextAtlas> atlas_;
    std::weak_ptr<RendererLife> atlas_renderer_;
    Input input_;
    Timers timers_;
    Tweens tweens_;
    double now_ = 0;
    bool started_ = false;
    bool quit_ = false;
    std::deque<Posted> posted_;
    std::function<void(AppEvent)> app_listener_;
    std::function<void()> memory_listener_;
    std::function<void()> orientation_listener_;
    std::function<void(double)> frame_listener_;
    std::uint64_t next_step_ = 1;
    std::vector<Step> steps_;
    std::vector<std::function<void()>> shutdown_;
    std::vector<std::function<void()>> garbage_;
    RenderStats last_stats_;
};

} // namespace platform
