// The application shell: the fixed frame order, the start event, app events, memory warnings and
// frame steps of other services.
#include "platform/SdlBackend.hpp"
#include "support/HeadlessPlatform.hpp"

#include <SDL.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

using platform::AppEvent;
using platform::FramePhase;
using testing_support::HeadlessPlatform;
using Lines = std::vector<std::string>;

TEST(Platform, FrameRunsInputTimersTweensAnimationListenerInThatOrder) {
    HeadlessPlatform hp;
    auto& p = hp.get();
    Lines log;
    auto r = p.new_rect(100, 100);
    r->set_position(50, 50);
    r->on_touch([&](const platform::TouchEvent& e) {
        log.push_back("touch@" + std::to_string(int(e.time)));
        return true;
    });
    // Due at 10, so the one step to 20 finds it ripe.
    p.timer_after(10, [&] { log.push_back("timer"); });
    platform::TweenOptions o;
    o.to.x = 60;
    // Zero length lets the tween finish within that same frame, so its completion shows where the
    // tween phase runs.
    o.time = 0;
    o.on_complete = [&](auto&) { log.push_back("tween"); };
    p.tween_to(r, o);
    // Registered late phase first and animation second, against the expected log, so the order has
    // to come from the phase and not from registration.
    p.add_frame_step(FramePhase::late, [&](double) { log.push_back("late"); });
    p.add_frame_step(FramePhase::animation, [&](double) { log.push_back("animation"); });
    p.on_frame([&](double stamp) { log.push_back("frame@" + std::to_string(int(stamp))); });
    // The touch waits for the next step and is logged with that frame's stamp, 20.
    hp.touch(platform::TouchPhase::began, 50, 50);
    hp.step(20);
    EXPECT_EQ(log, (Lines{"touch@20", "timer", "tween", "animation", "frame@20", "late"}));
    EXPECT_EQ(p.now(), 20);
}

TEST(Platform, StartOnceThenAppEventsInOrderAndExitAsksToQuit) {
    HeadlessPlatform hp;
    auto& p = hp.get();
    std::vector<AppEvent> seen;
    int warnings = 0;
    p.on_app_event([&](AppEvent e) { seen.push_back(e); });
    p.on_memory_warning([&] { ++warnings; });
    p.start();
    // A second start must add nothing: the expected list holds a single start event.
    p.start();
    hp.app_event(AppEvent::suspend);
    hp.app_event(AppEvent::resume);
    // The warning reaches its own callback and leaves no entry among the app events.
    p.post_memory_warning();
    hp.step(16);
    // Checked between the two frames, so suspend and resume are shown not to ask for a quit before
    // exit does.
    EXPECT_FALSE(p.quit_requested());
    hp.app_event(AppEvent::exit);
    hp.step(32);
    EXPECT_EQ(seen,
              (std::vector<AppEvent>{AppEvent::start, AppEvent::suspend, AppEvent::resume, AppEvent::exit}));
    EXPECT_EQ(warnings, 1);
    EXPECT_TRUE(p.quit_requested());
}

TEST(Platform, FrameStepsCanBeRemovedEvenFromInsideAStep) {
    HeadlessPlatform hp;
    auto& p = hp.get();
    int a = 0, b = 0;
    // Captured by reference because the first step is added before this handle has a value; the
    // lambda reads it when the frame runs.
    platform::StepHandle hb;
    p.add_frame_step(FramePhase::animation, [&](double) {
        ++a;
        p.remove_frame_step(hb);
    });
    hb = p.add_frame_step(FramePhase::animation, [&](double) { ++b; });
    hp.step(16);
    hp.step(32);
    EXPECT_EQ(a, 2);
    // The first step removes the second before its turn in the very first frame, so b stays 0. The
    // next frame removes the same handle again, which must do no harm: a still reaches 2.
    EXPECT_EQ(b, 0);
}

TEST(Platform, HeadlessDeviceAndMetricsFollowTheConfiguredScreen) {
    testing_support::HeadlessOptions o;
    o.width = 960;
    o.height = 640;
    o.model = "iPhone";
    HeadlessPlatform hp(o);
    EXPECT_EQ(hp->device().model, "iPhone");
    EXPECT_EQ(hp->viewable_width(), 1024);
    // The content width stays 1024 and the height follows the screen's shape: 1024 * 640 / 960 =
    // 682.667.
    EXPECT_NEAR(hp->viewable_height(), 682.667, 1e-3);
    EXPECT_FALSE(hp->device().architecture.empty());
    hp->set_idle_timer(false);
    EXPECT_FALSE(hp.backend().idle_timer());
}

// The desktop backend's translation of SDL events, over SDL's offscreen driver.
TEST(SdlBackend, MinimiseAndRestoreSuspendAndResumeButUnmaximiseDoesNot) {
    // The offscreen driver stays up for the rest of the run, as the headless backend keeps it.
    HeadlessPlatform keep_video;
    keep_video.backend().offscreen_renderer();
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    auto backend = std::make_unique<platform::SdlBackend>(1024, 768, "test");
    bool started = backend->start();
    unsetenv("SDL_VIDEODRIVER");
    // Comes after the unsetenv, since skipping leaves the test at once and the variable would
    // otherwise stay set for later tests.
    if (!started) GTEST_SKIP() << backend->error();
    platform::PlatformConfig config;
    config.device.unique_id = "test";
    // The platform owns the backend from here on, so the test drives it through SDL's event queue.
    platform::Platform p(std::move(backend), config);
    std::vector<AppEvent> seen;
    Lines touches;
    p.on_app_event([&](AppEvent e) { seen.push_back(e); });
    auto r = p.new_rect(100, 100);
    r->set_position(50, 50);
    r->on_touch([&](const platform::TouchEvent& e) {
        touches.push_back("touch" + std::to_string(int(e.phase)));
        return true;
    });
    r->on_tap([&](const platform::TapEvent&) {
        touches.push_back("tap");
        return true;
    });
    auto window = [](Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        // SDL copies the event into its queue, so a local one is enough.
        SDL_PushEvent(&e);
    };
    auto mouse = [](Uint32 type) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = 40;
        e.button.y = 40;
        SDL_PushEvent(&e);
    };
    p.start();
    SDL_PumpEvents();
    // Drops what opening the window queued, so that the events pushed below are the ones
    // translated.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    // Maximise and restore give no app event. The two minimises give one suspend, and the restore
    // after them gives the resume.
    window(SDL_WINDOWEVENT_MAXIMIZED);
    window(SDL_WINDOWEVENT_RESTORED);
    window(SDL_WINDOWEVENT_MINIMIZED);
    window(SDL_WINDOWEVENT_MINIMIZED);
    window(SDL_WINDOWEVENT_RESTORED);
    mouse(SDL_MOUSEBUTTONDOWN);
    mouse(SDL_MOUSEBUTTONUP);
    p.frame(16);
    EXPECT_EQ(seen, (std::vector<AppEvent>{AppEvent::start, AppEvent::suspend, AppEvent::resume}));
    // Button down arrives as phase 0 and button up as phase 2; the tap follows the end of the
    // touch.
    EXPECT_EQ(touches, (Lines{"touch0", "touch2", "tap"}));
}

TEST(SdlBackend, WithoutADisplayStartSaysSoInOneLine) {
    std::vector<std::pair<const char*, std::string>> saved;
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        // The value is copied into a string because the pointer from getenv may not outlive the
        // unsetenv below.
        if (const char* v = std::getenv(name)) saved.push_back({name, v});
        unsetenv(name);
    }
    platform::SdlBackend backend(1024, 768, "test");
    // An EXPECT rather than an ASSERT, so a failure still reaches the loop that restores the
    // environment.
    EXPECT_FALSE(backend.start());
    EXPECT_EQ(backend.error(), "no display: set DISPLAY or run under xvfb-run");
    for (auto& [name, value] : saved) setenv(name, value.c_str(), 1);
}

} // namespace
