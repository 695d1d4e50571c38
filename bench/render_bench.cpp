// Drawing cost of a busy frame (2000 rotated, scaled, blended 32 px sprites from 8 textures, 100
// texts, 200 shapes at 1024 x 768) on SDL's OpenGL renderer offscreen and on the software renderer,
// the layer's own share of it, and touch dispatch over a tree of 5000 objects.
#include "Brief.hpp"
#include "Temp_folder.hpp"
#include "platform/HeadlessBackend.hpp"
#include "platform/Platform.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

// A resource folder with eight 32 px sprites, made once per run.
const std::string& sprite_dir() {
    // Declared before dir because dir's initialiser writes into this folder. Both are static, so
    // the path handed out stays usable by each benchmark until the program ends.
    static bench_support::TempFolder folder("mothership-render-bench");
    static std::string dir = [] {
        const std::filesystem::path d = folder.path();
        std::filesystem::create_directories(d / "images");
        // The casts to Uint8 below hold for these bounds: at i = 7 red is 215 and green 45, and at
        // x = 31 blue is 248. At i = 9 red would be 265 and green -15, and both would wrap.
        for (int i = 0; i < 8; ++i) {
            SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_RGBA32);
            for (int y = 0; y < 32; ++y)
                for (int x = 0; x < 32; ++x) {
                    // The strict comparison makes x = 2 on the middle row opaque (196 < 225) and x
                    // = 1 transparent (225 < 225 fails), so each sprite has a see-through rim to
                    // blend.
                    bool inside = (x - 16) * (x - 16) + (y - 16) * (y - 16) < 15 * 15;
                    // The pitch counts bytes and may include padding, so it is divided by the 4
                    // bytes of a pixel to step rows in Uint32 units.
                    Uint32* p = static_cast<Uint32*>(s->pixels) + y * (s->pitch / 4) + x;
                    *p = SDL_MapRGBA(s->format, Uint8(40 + i * 25), Uint8(255 - i * 30), Uint8(x * 8),
                                     inside ? 220 : 0);
                }
            IMG_SavePNG(s, (d / "images" / ("s" + std::to_string(i) + ".png")).c_str());
            SDL_FreeSurface(s);
        }
        return d.string();
    }();
    return dir;
}

struct Scene {
    std::unique_ptr<platform::Platform> p;
    // Borrowed: ownership goes to the Platform in p, so this must not be deleted here or used once
    // p is gone.
    platform::HeadlessBackend* backend = nullptr;
    // Kept so that animate() can reach them. Shapes and texts stay as first placed and need no
    // list.
    std::vector<std::shared_ptr<platform::DisplayObject>> sprites;

    explicit Scene(platform::OffscreenRenderer choice) {
        auto b = std::make_unique<platform::HeadlessBackend>(1024, 768, choice);
        // Taken before the move below, which leaves b null.
        backend = b.get();
        platform::PlatformConfig c;
        c.resource_dir = sprite_dir();
        c.device.unique_id = "bench";
        p = std::make_unique<platform::Platform>(std::move(b), c);
        // One fixed seed gives the OpenGL, software and layer benchmarks the same scene. All
        // placements draw from this one sequence, so an extra draw shifts everything placed after
        // it.
        std::mt19937 rng(7);
        std::uniform_real_distribution<double> x(0, 1024), y(0, 768), turn(0, 360), sc(0.6, 1.6), al(0.3, 1);
        // Sprites of one kind share a layer, as enemies, shots and effects do in the game.
        for (int t = 0; t < 8; ++t) {
            auto layer = p->new_group();
            for (int i = 0; i < 250; ++i) {
                auto s = p->new_image("images/s" + std::to_string(t) + ".png", layer);
                s->set_position(x(rng), y(rng));
                s->set_rotation(turn(rng));
                s->set_scale(sc(rng));
                s->set_alpha(al(rng));
                sprites.push_back(s);
            }
        }
        auto shapes = p->new_group();
        // Odd steps make circles with radii from 11 to 39, even steps make equal rounded
        // rectangles, 100 of each.
        for (int i = 0; i < 200; ++i) {
            std::shared_ptr<platform::Shape> s;
            if (i % 2)
                s = p->new_circle(10 + i % 30, shapes);
            else
                s = p->new_rounded_rect(60, 30, 6, shapes);
            s->set_position(x(rng), y(rng));
            s->set_fill_color({0.2f, 0.4f, 0.9f, 0.6f});
            s->set_stroke_color({1, 1, 1, 0.8f});
            s->set_stroke_width(2);
        }
        auto texts = p->new_group();
        // The labels run from "Money 0" to "Money 24750" in sizes 14 to 33. No two strings are
        // equal, so one rendered text cannot serve for another.
        for (int i = 0; i < 100; ++i) {
            platform::TextStyle ts;
            ts.text = "Money " + std::to_string(i * 250);
            ts.size = 14 + i % 20;
            p->new_text(ts, texts)->set_position(x(rng), y(rng));
        }
    }

    // Every sprite turns a little each frame, as a busy battlefield does.
    void animate() {
        // The angle is not wrapped at 360; it keeps growing by one per frame.
        for (auto& s : sprites) s->set_rotation(s->rotation() + 1);
    }
};

// Reading a pixel back makes the renderer carry out its queued commands first. Without it the
// OpenGL timing could cover little more than handing the commands over.
void finish_frame(SDL_Renderer* r) {
    Uint32 px = 0;
    SDL_Rect one{0, 0, 1, 1};
    // The last argument is the pitch in bytes: one pixel of four bytes.
    SDL_RenderReadPixels(r, &one, SDL_PIXELFORMAT_RGBA8888, &px, 4);
    benchmark::DoNotOptimize(px);
}

void render_frame(benchmark::State& state, platform::OffscreenRenderer choice) {
    // Built before the timed loop, so creating objects and files is not measured.
    Scene scene(choice);
    auto r = scene.backend->offscreen_renderer();
    if (!r) {
        // SkipWithError only marks the run as failed; the return is what keeps the null renderer
        // from being used.
        state.SkipWithError("no offscreen renderer");
        return;
    }
    platform::RenderStats stats;
    for (auto _ : state) {
        scene.animate();
        stats = scene.p->render(r);
        finish_frame(r->renderer);
    }
    // The counters show the last frame's figures, not a sum over all frames.
    state.counters["draw_calls"] = stats.draw_calls;
    state.counters["quads"] = stats.quads;
    state.SetLabel(scene.backend->renderer_name());
}

void BM_FrameOpenGL(benchmark::State& state) {
    render_frame(state, platform::OffscreenRenderer::opengl);
}
void BM_FrameSoftware(benchmark::State& state) {
    render_frame(state, platform::OffscreenRenderer::software);
}

// Walking the tree and building the batches, with nothing sent to the rasteriser.
void BM_LayerWork(benchmark::State& state) {
    Scene scene(platform::OffscreenRenderer::opengl);
    auto r = scene.backend->offscreen_renderer();
    if (!r) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    scene.p->render(r); // uploads textures and text once
    platform::RenderStats stats;
    for (auto _ : state) {
        // Turning the 2000 sprites is part of the measured time here, as in render_frame(), so the
        // two results can be compared.
        scene.animate();
        stats = scene.p->render(r, false);
    }
    state.counters["draw_calls"] = stats.draw_calls;
}

// One touch phase over 5000 objects in 50 groups, every tenth listening and none consuming.
void BM_TouchDispatch5000(benchmark::State& state) {
    auto b = std::make_unique<platform::HeadlessBackend>(1024, 768);
    platform::PlatformConfig c;
    c.resource_dir = sprite_dir();
    c.device.unique_id = "bench";
    platform::Platform p(std::move(b), c);
    std::mt19937 rng(3);
    std::uniform_real_distribution<double> x(0, 1024), y(0, 768);
    int delivered = 0;
    for (int g = 0; g < 50; ++g) {
        auto group = p.new_group();
        for (int i = 0; i < 100; ++i) {
            auto r = p.new_rect(40, 40, group);
            r->set_position(x(rng), y(rng));
            r->set_rotation(g * 7);
            // Ten listeners in each of 50 groups make 500.
            if (i % 10 == 0)
                r->on_touch([&](const platform::TouchEvent&) {
                    ++delivered;
                    return false;
                });
        }
    }
    double t = 0;
    for (auto _ : state) {
        // A new random point each time spreads the hits over the tree, and t grows by 16 per call
        // so that event times keep rising.
        p.input().touch(*p.stage(), platform::TouchPhase::moved, x(rng), y(rng), 1, t += 16);
    }
    // Keeps the count observable, so the compiler cannot drop the callbacks' work.
    benchmark::DoNotOptimize(delivered);
    state.counters["objects"] = 5000;
}

BENCHMARK(BM_FrameOpenGL)->Unit(benchmark::kMillisecond)->MinTime(bench_support::min_time(2.0));
BENCHMARK(BM_FrameSoftware)->Unit(benchmark::kMillisecond)->MinTime(bench_support::min_time(2.0));
BENCHMARK(BM_LayerWork)->Unit(benchmark::kMillisecond)->Apply(bench_support::brief_min_time);
BENCHMARK(BM_TouchDispatch5000)->Unit(benchmark::kMicrosecond)->Apply(bench_support::brief_min_time);

} // namespace

BENCHMARK_MAIN();
