// Shared set-up of the technology tests: the combat fixture (a started game whose frames run only
// the engine) with frames that move real and game time together and run one technology's update,
// and the plays of a sound.
#pragma once

#include "../core/Combat_fixture.hpp"
#include "platform/AudioSimulated.hpp"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace tech_testing {

struct Tech : combat_testing::Combat {
    // Frames every frame_ms up to stamp at TIME_FACTOR 1: the engine steps (timers, tweens), then
    // the clocks are set and update runs, as on a running frame.
    template <class F> void run_to(double stamp, F update, double frame_ms = 30) {
        double t = g().clock.game_time;
        while (t < stamp) {
            const double next = std::min(stamp, t + frame_ms);
            fixture.step(next);
            g().clock.current_time = next;
            g().clock.time_delta = next - t;
            g().clock.game_time = next;
            g().clock.TIME_FACTOR = 1;
            update(g());
            t = next;
        }
    }
    // Real time only (timers and tweens), the game standing still as while paused.
    void real_to(double stamp) { fixture.step(stamp); }

    std::vector<platform::SimulatedAudioBackend::Played> plays(std::string_view name) {
        std::vector<platform::SimulatedAudioBackend::Played> out;
        auto* sim = dynamic_cast<platform::SimulatedAudioBackend*>(&g().sound.audio->backend());
        if (!sim) return out;
        for (const auto& p : sim->played())
            if (p.path.ends_with("/" + std::string(name) + ".mp3")) out.push_back(p);
        return out;
    }
    bool sounding(int channel, std::string_view name) {
        auto* sim = dynamic_cast<platform::SimulatedAudioBackend*>(&g().sound.audio->backend());
        return sim && sim->playing_path(channel).ends_with("/" + std::string(name) + ".mp3");
    }
};

} // namespace tech_testing
