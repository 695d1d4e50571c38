// The engine object: the frame in its fixed order, posted events, factories for display objects,
// and drawing the stage.
#include "platform/Platform.hpp"

#include "platform/Console.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

namespace platform {

// The body reads config_ rather than the parameter, which has been moved from. Architecture and
// install id are filled in only when the caller left them empty, so given values win.
Platform::Platform(std::unique_ptr<Backend> backend, PlatformConfig config)
    : backend_(std::move(backend)), config_(std::move(config)),
      metrics_(Metrics::for_screen(backend_->width(), backend_->height())), stage_(std::make_shared<Group>()),
      textures_(config_.resource_dir), fonts_(std::make_shared<Fonts>()) {
    if (config_.device.architecture.empty()) config_.device.architecture = machine_architecture();
    if (config_.device.unique_id.empty()) config_.device.unique_id = install_id(config_.documents_dir);
}

Platform::~Platform() {
    // Shutdown callbacks run first, while the stage, timers, tweens and listeners still exist for
    // them to use.
    for (auto& fn : shutdown_) fn();
    // Callbacks may hold display objects; they go before the tree and the renderer.
    steps_.clear();
    timers_ = Timers{};
    tweens_ = Tweens{};
    frame_listener_ = nullptr;
    app_listener_ = nullptr;
    stage_->remove();
    atlas_.reset();
}

// ---- application shell

void Platform::start() {
    if (started_) return;
    started_ = true;
    deliver_app(AppEvent::start);
}

void Platform::deliver_app(AppEvent e) {
    // Touches are cancelled before the listener hears of the suspension, so handlers have already
    // seen their touches end when it runs.
    if (e == AppEvent::suspend) input_.cancel_all(*stage_, now_);
    if (app_listener_) {
        // Called through a copy, as the listener may replace or clear itself while running, which
        // would destroy the function being executed. The other listeners and the frame steps are
        // called the same way.
        auto fn = app_listener_;
        fn(e);
    }
    // Set after the listener has run. run() tests it before the next frame, so the current frame
    // still completes.
    if (e == AppEvent::exit) quit_ = true;
}

void Platform::frame(double stamp) {
    if (!started_) start();
    // The stamp is stored before anything else runs, so input, timers, tweens and steps of one
    // frame share the same time.
    now_ = stamp;
    // Polling comes before the dispatch, so events the backend posts here are delivered in this
    // same frame.
    backend_->poll(*this);
    dispatch_posted();
    timers_.run(now_);
    tweens_.step(now_);
    run_steps(FramePhase::animation);
    if (frame_listener_) {
        auto fn = frame_listener_;
        fn(now_);
    }
    run_steps(FramePhase::late);
    // Without a frame renderer the logic above still runs, but nothing is drawn and last_stats_
    // keeps its earlier values.
    if (auto r = backend_->frame_renderer()) {
        last_stats_ = render(r);
        backend_->present();
    }
}

void Platform::run(std::optional<int> frames) {
    int n = 0;
    // Each frame is due 1/60 s after the one before. Where the display's sync is honoured the
    // present already waits for it, the frame ends at or after its due time and nothing is added;
    // elsewhere (some virtual displays) the loop sleeps on the steady clock to the due time, to the
    // fraction of a millisecond. A late frame moves the schedule instead of hurrying the next ones.
    constexpr double period_ms = 1000.0 / 60;
    double due = backend_->ticks();
    // Without a frame count the loop runs until an exit event; a count of 0 runs no frame.
    while (!quit_ && (!frames || n < *frames)) {
        double begun = backend_->ticks();
        frame(begun);
        ++n;
        // Headless runs go as fast as they can, with no waiting between frames.
        if (backend_->headless()) continue;
        // With due at 1000 the next due time is 1016.67. Finishing at 1010 sleeps about 6.67 ms;
        // finishing at 1030 moves due to 1030, so the following frame is due at 1046.67.
        due += period_ms;
        const double now = backend_->ticks();
        if (now >= due) {
            due = now;
            continue;
        }
        std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(due - now));
    }
}

void Platform::dispatch_posted() {
    std::deque<Posted> batch;
    // Handlers may post further events. The swap sends those to the emptied queue for the next
    // dispatch, so the loop never walks a container that is growing and a handler that posts again
    // cannot keep it running.
    batch.swap(posted_);
    for (auto& ev : batch) {
        switch (ev.kind) {
        case Posted::Kind::touch:
            input_.touch(*stage_, ev.phase, ev.x, ev.y, ev.id, now_);
            break;
        case Posted::Kind::tap:
            input_.tap(*stage_, ev.x, ev.y, now_);
            break;
        case Posted::Kind::app:
            deliver_app(ev.app);
            break;
        case Posted::Kind::memory:
            if (memory_listener_) {
                auto fn = memory_listener_;
                fn();
            }
            break;
        case Posted::Kind::orientation:
            if (orientation_listener_) {
                auto fn = orientation_listener_;
                fn();
            }
            break;
        case Posted::Kind::cancel:
            input_.cancel_all(*stage_, now_);
            break;
        }
    }
}

StepHandle Platform::add_frame_step(FramePhase phase, std::function<void(double)> fn) {
    // The id, not the position in the vector, identifies a step, so a handle stays valid while
    // other steps come and go.
    StepHandle h{next_step_++};
    steps_.push_back({h.id, phase, std::move(fn)});
    return h;
}

void Platform::remove_frame_step(StepHandle h) {
    // A handle that is no longer registered matches nothing and is ignored.
    steps_.erase(std::remove_if(steps_.begin(), steps_.end(), [&](const Step& s) { return s.id == h.id; }),
                 steps_.end());
}

void Platform::run_steps(FramePhase phase) {
    // A step may add or remove steps; walk the ids present now.
    std::vector<std::uint64_t> ids;
    for (auto& s : steps_)
        if (s.phase == phase) ids.push_back(s.id);
    for (auto id : ids) {
        // Looked up again for each id because an earlier step may have removed this one, which is
        // then skipped. A step added for the phase now running waits until that phase runs again,
        // while one added for the late phase during animation still runs in this frame.
        auto it = std::find_if(steps_.begin(), steps_.end(), [&](const Step& s) { return s.id == id; });
        if (it == steps_.end()) continue;
        // Copied out because a step that adds another may reallocate steps_, and one that removes
        // itself would destroy its own function.
        auto fn = it->fn;
        fn(now_);
    }
}

void Platform::post_touch(TouchPhase phase, double x, double y, std::int64_t id) {
    // Only queued here; hit-testing waits for dispatch_posted(), so it uses the display tree as it
    // stands then.
    Posted p{Posted::Kind::touch};
    p.phase = phase;
    p.x = x;
    p.y = y;
    p.id = id;
    posted_.push_back(p);
}

void Platform::post_screen_touch(TouchPhase phase, double px, double py, std::int64_t id) {
    // Screen pixels become content units with the scale in force when the touch is posted: at
    // scale 2, pixel 300 becomes 150.
    post_touch(phase, px / metrics_.scale, py / metrics_.scale, id);
}

void Platform::post_tap(double x, double y) {
    Posted p{Posted::Kind::tap};
    p.x = x;
    p.y = y;
    posted_.push_back(p);
}

void Platform::post_app_event(AppEvent e) {
    Posted p{Posted::Kind::app};
    p.app = e;
    posted_.push_back(p);
}

void Platform::post_memory_warning() {
    posted_.push_back(Posted{Posted::Kind::memory});
}
void Platform::post_orientation() {
    posted_.push_back(Posted{Posted::Kind::orientation});
}
void Platform::post_cancel_touches() {
    posted_.push_back(Posted{Posted::Kind::cancel});
}

void Platform::resize(int w, int h) {
    // Only the metrics change; the next render() and the next posted screen touch use the new
    // scale, and the display objects are left as they are.
    metrics_ = Metrics::for_screen(w, h);
}

// ---- display tree

void Platform::place(const std::shared_ptr<DisplayObject>& obj, const std::shared_ptr<Group>& parent) {
    // A null object is ignored, and a null parent means the stage.
    if (!obj) return;
    (parent ? parent : stage_)->insert(obj);
}

std::shared_ptr<Group> Platform::new_group(const std::shared_ptr<Group>& parent) {
    auto g = std::make_shared<Group>();
    place(g, parent);
    return g;
}

std::shared_ptr<Image> Platform::new_image(std::string_view path, const std::shared_ptr<Group>& parent) {
    auto t = textures_.get(path);
    // Returns before anything is placed, so a missing texture leaves the tree unchanged.
    if (!t) return nullptr;
    auto img = std::make_shared<Image>(t, RectF{0, 0, double(t->width()), double(t->height())}, t->width(),
                                       t->height());
    place(img, parent);
    return img;
}

std::shared_ptr<Image> Platform::new_image_rect(std::string_view path, double w, double h,
                                                const std::shared_ptr<Group>& parent) {
    auto t = textures_.get(path);
    if (!t) return nullptr;
    // The whole texture is stretched to the given size; a negative width or height becomes 0.
    auto img = std::make_shared<Image>(t, RectF{0, 0, double(t->width()), double(t->height())},
                                       std::max(0.0, w), std::max(0.0, h));
    place(img, parent);
    return img;
}

std::shared_ptr<Image> Platform::new_image_part(std::string_view path, const RectF& src,
                                                const std::shared_ptr<Group>& parent) {
    auto t = textures_.get(path);
    if (!t) return nullptr;
    // Never read outside the file.
    double x0 = std::clamp(src.x, 0.0, double(t->width())), y0 = std::clamp(src.y, 0.0, double(t->height()));
    // The far edge is clamped from x0 upwards, so a negative width gives an empty part, not a
    // reversed one. In a 100 wide texture, x = 90 with width 20 leaves 90 to 100, and x = -10 with
    // width 30 leaves 0 to 20. The image takes the clamped size, so the part is cut, not
    // stretched.
    double x1 = std::clamp(src.x + src.w, x0, double(t->width()));
    double y1 = std::clamp(src.y + src.h, y0, double(t->height()));
    RectF r{x0, y0, x1 - x0, y1 - y0};
    auto img = std::make_shared<Image>(t, r, r.w, r.h);
    place(img, parent);
    return img;
}

std::shared_ptr<Text> Platform::new_text(TextStyle style, const std::shared_ptr<Group>& parent) {
    // Texts made here share one Fonts object through shared ownership, so a text can outlive the
    // platform without losing it.
    auto t = std::make_shared<Text>(fonts_, std::move(style));
    place(t, parent);
    return t;
}

std::shared_ptr<RectShape> Platform::new_rect(double w, double h, const std::shared_ptr<Group>& parent) {
    auto r = std::make_shared<RectShape>(w, h);
    place(r, parent);
    return r;
}

std::shared_ptr<RectShape> Platform::new_rounded_rect(double w, double h, double radius,
                                                      const std::shared_ptr<Group>& parent) {
    auto r = std::make_shared<RectShape>(w, h, radius);
    place(r, parent);
    return r;
}

std::shared_ptr<CircleShape> Platform::new_circle(double radius, const std::shared_ptr<Group>& parent) {
    auto c = std::make_shared<CircleShape>(radius);
    place(c, parent);
    return c;
}

std::shared_ptr<LineShape> Platform::new_line(Vec2 from, Vec2 to, const std::shared_ptr<Group>& parent) {
    auto l = std::make_shared<LineShape>(from, to);
    place(l, parent);
    return l;
}

void Platform::remove(const std::shared_ptr<DisplayObject>& obj) {
    if (obj) obj->remove();
}

TimerHandle Platform::timer_after(double ms, std::function<void()> fn) {
    // Delays count from the stamp of the current frame, not from the moment of the call, so timers
    // made anywhere in one frame have the same base. Repeating timers and tweens do likewise.
    return timers_.after(now_, ms, std::move(fn));
}

TimerHandle Platform::timer_every(double ms, std::optional<int> count,
                                  std::function<void(const TimerTick&)> fn) {
    return timers_.every(now_, ms, count, std::move(fn));
}

TweenHandle Platform::tween_to(const std::shared_ptr<DisplayObject>& obj, TweenOptions options) {
    return tweens_.to(now_, obj, std::move(options));
}

void Platform::collect_garbage() {
    textures_.collect_garbage();
    // Registered hooks run after the textures have been collected.
    for (auto& fn : garbage_) fn();
}

// ---- rendering

TextAtlas& Platform::atlas_for(const std::shared_ptr<RendererLife>& renderer) {
    // The atlas belongs to one renderer. A renderer that has gone locks to null and so differs
    // from the new one; the atlas is then rebuilt, as it is when a snapshot's renderer is not the
    // one used for frames.
    if (!atlas_ || atlas_renderer_.lock() != renderer) {
        atlas_ = std::make_unique<TextAtlas>(renderer);
        atlas_renderer_ = renderer;
    }
    return *atlas_;
}

namespace {
void prepare_tree(DisplayObject& o, float parent_alpha, Canvas& canvas) {
    // The tests match those in draw_tree(), so only objects about to be drawn are prepared. A
    // group is prepared before its children.
    if (!o.alive() || !o.visible()) return;
    float alpha = parent_alpha * float(o.alpha());
    if (alpha <= 0) return;
    o.prepare(canvas);
    if (auto* g = o.as_group())
        for (auto& c : g->children()) prepare_tree(*c, alpha, canvas);
}

void draw_tree(DisplayObject& o, const Affine& parent, float parent_alpha, Canvas& canvas) {
    if (!o.alive() || !o.visible()) return;
    float alpha = parent_alpha * float(o.alpha());
    // Alpha multiplies into children, so nothing below a transparent object shows.
    if (alpha <= 0) return;
    // The parent's transform stands on the left: a point goes through the object's own placement
    // first, then through those of its ancestors up to the screen scale.
    Affine m = parent * o.local_transform();
    // An object is drawn before its children, and children in list order, so later ones appear on
    // top.
    o.draw(canvas, m, alpha);
    ++canvas.stats().objects;
    if (auto* g = o.as_group())
        for (auto& c : g->children()) draw_tree(*c, m, alpha, canvas);
}
} // namespace

RenderStats Platform::render(const std::shared_ptr<RendererLife>& renderer, bool submit, bool share_pages) {
    // Covers both a missing holder and one whose SDL renderer is gone; the statistics are then all
    // at their defaults.
    if (!renderer || !renderer->renderer) return {};
    SDL_Renderer* r = renderer->renderer;
    if (submit) {
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
    }
    TextAtlas& atlas = atlas_for(renderer);
    // The atlas counts uploads over its whole life, so the frame's figures are differences. With
    // 40 before, 43 after preparing and 44 at the end, uploads is 4 and late_uploads is 1.
    const long uploads_before = atlas.uploads();
    Canvas canvas(renderer, &atlas, submit, share_pages);
    // Uploads first, then the drawing: an upload between draw calls makes the driver finish the
    // frame's drawing so far.
    prepare_tree(*stage_, 1.0f, canvas);
    const long prepared = atlas.uploads();
    Affine screen = Affine::scale(metrics_.scale, metrics_.scale);
    draw_tree(*stage_, screen, 1.0f, canvas);
    // Must come before the statistics are read, so that work still pending in the canvas is
    // included.
    canvas.flush();
    canvas.stats().uploads = int(atlas.uploads() - uploads_before);
    canvas.stats().late_uploads = int(atlas.uploads() - prepared);
    return canvas.stats();
}

bool Platform::snapshot(const std::string& png_path) {
    auto r = backend_->offscreen_renderer();
    if (!r || !r->renderer) return false;
    // Draws the stage as it stands, without running timers, tweens or steps, and replaces the
    // statistics of the last frame.
    last_stats_ = render(r);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(r->renderer, &w, &h);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    // The format asked for must match that of the surface, and the surface's own pitch is passed
    // since its rows may be wider than the pixels in them.
    bool ok = SDL_RenderReadPixels(r->renderer, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) == 0;
    if (ok) {
        std::error_code ec;
        auto dir = std::filesystem::path(png_path).parent_path();
        // An error in making the directory is not reported here; the write below then fails, and
        // that failure is logged and returned.
        if (!dir.empty()) std::filesystem::create_directories(dir, ec);
        ok = IMG_SavePNG(s, png_path.c_str()) == 0;
        if (!ok) console("Snapshot " + png_path + " could not be written: " + IMG_GetError());
    }
    // Reached whether reading and writing succeeded or not, so the surface is freed on each path
    // that created it.
    SDL_FreeSurface(s);
    return ok;
}

} // namespace platform
