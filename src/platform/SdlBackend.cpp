// The desktop backend over SDL: window, renderer with vsync, and the translation of SDL's events
// into the platform's touches and application events.
#include "platform/SdlBackend.hpp"

#include "platform/Console.hpp"
#include "platform/Platform.hpp"
#include "platform/Texture.hpp"

#include <SDL.h>

#include <cstdlib>

namespace platform {

// Opens nothing yet. The size is the requested window size until start() replaces it with the
// renderer's output size in pixels.
SdlBackend::SdlBackend(int width, int height, std::string title)
    : width_(width), height_(height), title_(std::move(title)) {}

// Tears down in reverse order of creation: renderer, window, then the SDL subsystems. Each step
// checks its own member, so this also cleans up after a start() that failed halfway.
SdlBackend::~SdlBackend() {
    if (renderer_) {
        SDL_Renderer* r = renderer_->renderer;
        // Textures still held anywhere see the renderer gone and do not free themselves.
        renderer_->renderer = nullptr;
        SDL_DestroyRenderer(r);
    }
    if (window_) SDL_DestroyWindow(window_);
    if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// Each failure sets error_ and returns false, leaving whatever was already created to the
// destructor. The hints come first because SDL reads some of them while it initialises or creates
// the window.
bool SdlBackend::start() {
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    // Touches arrive as finger events; the mouse copies SDL would make of them are not wanted.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Linear filtering; SDL applies this hint when a texture is created, so it has to be set
    // before the first one is.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    const std::string no_display = "no display: set DISPLAY or run under xvfb-run";
    // Without a display server SDL would fall back to its offscreen driver (after a noisy try at
    // Wayland); a player needs a window, so say so plainly instead.
    auto set = [](const char* name) {
        const char* v = std::getenv(name);
        return v && *v;
    };
    if (!set("DISPLAY") && !set("WAYLAND_DISPLAY") && !set("SDL_VIDEODRIVER")) {
        error_ = no_display;
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error_ = no_display;
        return false;
    }
    // Recorded as soon as initialisation succeeds, so the failures below still get the matching
    // SDL_QuitSubSystem from the destructor.
    video_ = true;
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    // Even with a display variable set, SDL may settle on a driver that shows nothing. That is
    // accepted only when SDL_VIDEODRIVER is set.
    if ((driver == "offscreen" || driver == "dummy") && !set("SDL_VIDEODRIVER")) {
        error_ = no_display;
        return false;
    }
    window_ = SDL_CreateWindow(title_.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width_,
                               height_, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        error_ = "no display: set DISPLAY or run under xvfb-run";
        return false;
    }
    SDL_Renderer* r = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!r) {
        console(std::string("No accelerated renderer (") + SDL_GetError() + "), drawing in software");
        r = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!r) {
        error_ = std::string("no renderer: ") + SDL_GetError();
        return false;
    }
    renderer_ = std::make_shared<RendererLife>();
    renderer_->renderer = r;
    // From here on width_ and height_ are output pixels, not window points: an 800 x 600 window on
    // a screen of density 2 becomes 1600 x 1200.
    SDL_GetRendererOutputSize(r, &width_, &height_);
    return true;
}

std::string SdlBackend::renderer_name() const {
    SDL_RendererInfo info{};
    // Empty before a successful start() or when SDL cannot describe the renderer.
    if (!renderer_ || SDL_GetRendererInfo(renderer_->renderer, &info) != 0) return {};
    return info.name;
}

double SdlBackend::ticks() const {
    // The performance counter, not whole milliseconds: frame pacing and the game's clocks need the
    // fraction.
    static const double per_ms = double(SDL_GetPerformanceFrequency()) / 1000;
    return double(SDL_GetPerformanceCounter()) / per_ms;
}

void SdlBackend::present() {
    if (renderer_) SDL_RenderPresent(renderer_->renderer);
}

void SdlBackend::set_idle_timer(bool on) {
    // The idle timer on means the system may blank the screen; off keeps it awake.
    if (on)
        SDL_EnableScreenSaver();
    else
        SDL_DisableScreenSaver();
}

// Drains SDL's whole queue but handles nothing itself: each event is only posted to the platform,
// whose next input step delivers them in arrival order.
void SdlBackend::poll(Platform& p) {
    int win_w = width_, win_h = height_;
    if (window_) SDL_GetWindowSize(window_, &win_w, &win_h);
    // Window points to output pixels (they differ on high-density screens).
    auto px = [&](double x) { return x * width_ / std::max(1, win_w); };
    auto py = [&](double y) { return y * height_ / std::max(1, win_h); };
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            p.post_app_event(AppEvent::exit);
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            p.post_app_event(AppEvent::suspend);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            p.post_app_event(AppEvent::resume);
            break;
        case SDL_APP_LOWMEMORY:
            p.post_memory_warning();
            break;
        case SDL_DISPLAYEVENT:
            if (e.display.event == SDL_DISPLAYEVENT_ORIENTATION) p.post_orientation();
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
            case SDL_WINDOWEVENT_MINIMIZED:
                // The flag pairs the two events: a repeated minimise sends no second suspend, and
                // a restore sends resume only after a minimise.
                if (minimized_) break;
                minimized_ = true;
                p.post_app_event(AppEvent::suspend);
                break;
            case SDL_WINDOWEVENT_RESTORED:
                if (!minimized_) break;
                minimized_ = false;
                p.post_app_event(AppEvent::resume);
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                // Touch 1 is cancelled along with the others, so clearing the flag makes later
                // motion and the eventual button release be ignored instead of continuing a
                // finished touch.
                mouse_down_ = false;
                p.post_cancel_touches();
                break;
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                // Asks the renderer for the size because the event carries window points, while
                // resize() and the touch conversion work in output pixels.
                if (renderer_) SDL_GetRendererOutputSize(renderer_->renderer, &width_, &height_);
                p.resize(width_, height_);
                break;
            default:
                break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            mouse_down_ = true;
            p.post_screen_touch(TouchPhase::began, px(e.button.x), py(e.button.y), 1);
            break;
        case SDL_MOUSEMOTION:
            // Movement without the left button held is hovering, which has no touch counterpart.
            if (e.motion.which == SDL_TOUCH_MOUSEID || !mouse_down_) break;
            p.post_screen_touch(TouchPhase::moved, px(e.motion.x), py(e.motion.y), 1);
            break;
        case SDL_MOUSEBUTTONUP:
            // A release counts only if its press was seen and not cancelled since, so every ended
            // phase for touch 1 follows a began.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouse_down_)
                break;
            mouse_down_ = false;
            p.post_screen_touch(TouchPhase::ended, px(e.button.x), py(e.button.y), 1);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            TouchPhase ph = e.type == SDL_FINGERDOWN ? TouchPhase::began
                            : e.type == SDL_FINGERUP ? TouchPhase::ended
                                                     : TouchPhase::moved;
            // Ids 2 and up, so no finger shares the mouse's touch 1.
            std::int64_t id = 2 + std::int64_t(e.tfinger.fingerId & 0x3fffffff);
            // SDL reports finger positions as fractions of the window, so they scale straight to
            // output pixels without px and py: 0.5 across 1600 pixels is 800.
            p.post_screen_touch(ph, e.tfinger.x * width_, e.tfinger.y * height_, id);
            break;
        }
        default:
            break;
        }
    }
}

} // namespace platform
