// The headless backend: a stepped clock and, only when a frame must be seen, an offscreen renderer
// (OpenGL through SDL's offscreen driver where it starts, else software on a surface).
#include "platform/HeadlessBackend.hpp"

#include "platform/Console.hpp"
#include "platform/Texture.hpp"

#include <SDL.h>

namespace platform {

HeadlessBackend::HeadlessBackend(int width, int height, OffscreenRenderer choice)
    : width_(width), height_(height), choice_(choice) {}

HeadlessBackend::~HeadlessBackend() {
    if (renderer_) {
        SDL_Renderer* r = renderer_->renderer;
        renderer_->renderer = nullptr;
        SDL_DestroyRenderer(r);
    }
    if (window_) SDL_DestroyWindow(window_);
    if (surface_) SDL_FreeSurface(surface_);
    // The offscreen video subsystem stays up for the rest of the process: shutting it down unloads
    // the GL driver, and every later backend in a test run would pay for loading it again.
}

std::shared_ptr<RendererLife> HeadlessBackend::offscreen_renderer() {
    if (renderer_ || tried_) return renderer_;
    tried_ = true;
    SDL_Renderer* r = nullptr;
    if (choice_ != OffscreenRenderer::software) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
            // Loading the GL library once more keeps it loaded when the last window goes, so
            // later backends do not reload the driver (and leak checkers can still name it).
            if (!video_) SDL_GL_LoadLibrary(nullptr);
            video_ = true;
            SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
            window_ =
                SDL_CreateWindow("offscreen", 0, 0, width_, height_, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
            if (window_) {
                SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "opengl", SDL_HINT_OVERRIDE);
                r = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
                SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
            }
        }
        if (!r) {
            console(std::string("Offscreen OpenGL renderer unavailable (") + SDL_GetError() + ")");
            if (window_) SDL_DestroyWindow(window_);
            window_ = nullptr;
            if (choice_ == OffscreenRenderer::opengl) return nullptr;
        }
    }
    if (!r) {
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
        if (surface_) r = SDL_CreateSoftwareRenderer(surface_);
        if (!r) {
            console(std::string("No offscreen renderer: ") + SDL_GetError());
            return nullptr;
        }
    }
    renderer_ = std::make_shared<RendererLife>();
    renderer_->renderer = r;
    return renderer_;
}

std::string HeadlessBackend::renderer_name() const {
    SDL_RendererInfo info{};
    if (!renderer_ || SDL_GetRendererInfo(renderer_->renderer, &info) != 0) return {};
    return info.name;
}

SDL_Surface* HeadlessBackend::read_pixels() {
    if (!renderer_) return nullptr;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    if (SDL_RenderReadPixels(renderer_->renderer, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) !=
        0) {
        SDL_FreeSurface(s);
        return nullptr;
    }
    return s;
}

} // namespace platform
