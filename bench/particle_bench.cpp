// Particle library cost: 1,500 live particles of mixed types and sizes (16 to 64 px) updated, and
// updated and drawn offscreen at 1024 x 768 on SDL's OpenGL renderer; and creating and deleting
// one emitter, which the game does for every beam link in every frame.
#include "Brief.hpp"
#include "Temp_folder.hpp"
#include "platform/HeadlessBackend.hpp"
#include "platform/Particles.hpp"
#include "platform/Platform.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// The index in this table becomes the type number, so 16 px is "t0" and 64 px is "t4". The emitter
// loop in Field picks types modulo 5, so a change in the number of sizes must be made there too.
const int sizes[] = {16, 24, 32, 48, 64};

// Soft round particle images of each size, made once per run.
const std::string& image_dir() {
    // Both statics are set up on the first call, so later Fields reuse the same PNGs, and the
    // folder lasts until the program exits.
    static bench_support::TempFolder folder("mothership-particle-bench");
    static std::string dir = [] {
        const std::filesystem::path d = folder.path();
        std::filesystem::create_directories(d / "Particle_Images");
        for (int n : sizes) {
            SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, n, n, 32, SDL_PIXELFORMAT_RGBA32);
            for (int y = 0; y < n; ++y)
                for (int x = 0; x < n; ++x) {
                    double dx = x - n / 2.0, dy = y - n / 2.0;
                    // Opacity falls with the squared distance from the centre, reaching zero at
                    // radius n / 2. For n = 16, pixel (12, 8) has dx = 4 and dy = 0, so f = 1 - 16
                    // / 64 = 0.75 and alpha is 191. Corner (0, 0) gives f = -1, which the colour
                    // line clamps to 0.
                    double f = 1 - (dx * dx + dy * dy) / (n * n / 4.0);
                    // The pitch is in bytes, hence the division by 4 to step in 32-bit pixels. The
                    // green value below, 120 + n * 2, fits a byte only up to n = 67.
                    Uint32* p = static_cast<Uint32*>(s->pixels) + y * (s->pitch / 4) + x;
                    *p = SDL_MapRGBA(s->format, 255, Uint8(120 + n * 2), 60, Uint8(f > 0 ? 255 * f : 0));
                }
            IMG_SavePNG(s, (d / "Particle_Images" / ("p" + std::to_string(n) + ".png")).c_str());
            SDL_FreeSurface(s);
        }
        return d.string();
    }();
    return dir;
}

struct Field {
    // Members are destroyed in reverse order, so the particle library goes before the platform it
    // was built on.
    std::unique_ptr<platform::Platform> p;
    std::unique_ptr<platform::Particles> lib;
    std::shared_ptr<platform::RendererLife> renderer;
    double stamp = 0;

    explicit Field(bool draw) {
        auto b = std::make_unique<platform::HeadlessBackend>(1024, 768, platform::OffscreenRenderer::opengl);
        // Kept because b is empty once moved into the platform, while the renderer is requested
        // only after that.
        platform::HeadlessBackend* backend = b.get();
        platform::PlatformConfig c;
        c.resource_dir = image_dir();
        c.device.unique_id = "bench";
        p = std::make_unique<platform::Platform>(std::move(b), c);
        // Stays null for the benches that don't draw; the drawing bench tests it before its loop.
        if (draw) renderer = backend->offscreen_renderer();
        lib = std::make_unique<platform::Particles>(*p, 3);
        // Five looks that spin, drift and slow down but never die, so the count holds.
        int k = 0;
        for (int n : sizes) {
            platform::ParticleType t;
            t.image = "Particle_Images/p" + std::to_string(n) + ".png";
            t.width = t.height = n;
            t.life = 1e12;
            t.alpha = 0.5;
            t.alpha_rand = 0.5;
            t.scale = 0.8;
            t.scale_rand = 0.4;
            t.speed = 20;
            t.speed_rand = 20;
            t.speed_change = -0.5;
            t.spread = 360;
            t.rotation_rand = 360;
            // k is raised only at registration below, so odd types spin at 30, even ones at -20,
            // and just the last type faces its motion.
            t.spin = k % 2 ? 30 : -20;
            t.faces_motion = k == 4;
            t.emission = platform::Emission::disc;
            t.emission_radius = 120;
            lib->register_type("t" + std::to_string(k++), t);
        }
        // 30 emitters in three layers, 50 particles each, spread over the screen.
        std::vector<std::shared_ptr<platform::Group>> layers;
        for (int i = 0; i < 3; ++i) layers.push_back(p->new_group());
        for (int e = 0; e < 30; ++e) {
            std::string name = "emitter" + std::to_string(e + 1);
            // A grid of six columns and five rows: emitter 29 lands at x = 80 + 5 * 170 = 930, y =
            // 90 + 4 * 150 = 690, still on the 1024 x 768 screen.
            lib->create_emitter(name, 80 + (e % 6) * 170, 90 + (e / 6) * 150);
            layers[e % 3]->insert(lib->node(name));
            // Each emitter gets all five types, starting one further along than its predecessor: e
            // = 3 attaches t3, t4, t0, t1, t2. At 10 of each, 30 * 5 * 10 makes the 1,500.
            for (int t = 0; t < 5; ++t) lib->attach(name, "t" + std::to_string((e + t) % 5), 10, 10);
            lib->start(name, true);
        }
        lib->update(0);
        step();
    }
    void step() {
        // A fixed step, so the simulated time per iteration does not depend on the machine's
        // speed.
        stamp += 16;
        lib->update(stamp);
    }
};

void BM_ParticleUpdate1500(benchmark::State& state) {
    Field f(false);
    for (auto _ : state) f.step();
    state.counters["particles"] = double(f.lib->particle_count());
}
BENCHMARK(BM_ParticleUpdate1500)
    ->Unit(benchmark::kMillisecond)
    ->Apply(bench_support::brief_min_time)
    ->Repetitions(bench_support::repetitions(5))
    ->ReportAggregatesOnly(true);

void BM_ParticleUpdateAndDraw1500(benchmark::State& state) {
    Field f(true);
    if (!f.renderer) {
        state.SkipWithError("no OpenGL renderer offscreen");
        return;
    }
    platform::RenderStats stats;
    for (auto _ : state) {
        f.step();
        stats = f.p->render(f.renderer);
        // Reading one pixel back waits for the frame to be finished.
        Uint32 pixel = 0;
        SDL_Rect one{0, 0, 1, 1};
        SDL_RenderReadPixels(f.renderer->renderer, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
        benchmark::DoNotOptimize(pixel);
    }
    state.counters["particles"] = double(f.lib->particle_count());
    state.counters["draw_calls"] = stats.draw_calls;
}
BENCHMARK(BM_ParticleUpdateAndDraw1500)
    ->Unit(benchmark::kMillisecond)
    ->Apply(bench_support::brief_min_time)
    ->Repetitions(bench_support::repetitions(5))
    ->ReportAggregatesOnly(true);

void BM_EmitterCreateAndDelete(benchmark::State& state) {
    Field f(false);
    auto layer = f.p->new_group();
    std::vector<std::string> names;
    for (int i = 0; i < 4096; ++i) names.push_back("emitter" + std::to_string(100000 + i));
    std::size_t i = 0;
    for (auto _ : state) {
        const std::string& name = names[i++ & 4095];
        f.lib->create_emitter(name, 300, 300);
        layer->insert(f.lib->node(name));
        f.lib->delete_emitter(name);
    }
}
BENCHMARK(BM_EmitterCreateAndDelete)
    ->Unit(benchmark::kMicrosecond)
    ->Apply(bench_support::brief_min_time)
    ->Repetitions(bench_support::repetitions(5))
    ->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
