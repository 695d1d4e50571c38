// The sound effects: short and punchy one-shots, and the two beam hums that loop seamlessly.
#include "Synth.hpp"

#include <algorithm>
#include <cmath>

namespace assetgen {
namespace {

using namespace synth;

// Runs `f(t, i)` for every sample of a mono one-shot, then fades its ends and normalises.
template <class F> Audio one_shot(int n, double peak, F f) {
    Audio a;
    a.left.resize(n);
    // Samples run once each in rising order, so a generator may keep phases, filters and noise in
    // its captures from one call to the next.
    for (int i = 0; i < n; ++i) a.left[i] = static_cast<float>(f(i / sr, i));
    // The last length is at most a quarter of the clip: n = 4000 gives 1000, and from 8000 up it
    // stays 2000. Normalising follows, so `peak` applies to the faded samples.
    fade_ends(a.left, 32, std::min(n / 4, 2000));
    normalise(a.left, peak);
    return a;
}

// Linear rise from 0 to 1 over `attack` seconds, then a fall to about 37% in every `decay`
// seconds. A negative `t` gives a negative level, so delayed layers must test their start time
// before calling this.
double env(double t, double attack, double decay) {
    return t < attack ? t / attack : std::exp(-(t - attack) / decay);
}

Audio click(int n) {
    Noise nz(1);
    return one_shot(n, 0.6, [&](double t, int) {
        return (std::sin(two_pi * 1800 * t) * 0.7 + nz.next() * 0.3) * env(t, 0.001, 0.012);
    });
}

Audio build_tower(int n) {
    Noise nz(2);
    Svf f;
    double ph = 0;
    return one_shot(n, 0.85, [&](double t, int) {
        // The filter has to step before `f.band` is read, and once per sample, because it carries
        // its state along.
        f.run(nz.next(), 2500, 2);
        double clank = (f.band * 0.6 + std::sin(two_pi * 420 * t) + 0.6 * std::sin(two_pi * 1130 * t) +
                        0.4 * std::sin(two_pi * 1790 * t)) *
                       env(t, 0.001, 0.06);
        double hz = 300 + 700 * std::min(1.0, t / 0.5);
        // The phase is summed in cycles, since `hz` changes per sample; sin or square of `hz * t`
        // would sweep at a different rate than `hz` says.
        ph += hz / sr;
        // The rise is held at 0 until 0.08 s and peaks at 0.13 s, when the sweep has reached 300 +
        // 700 * 0.26 = 482 Hz. Its phase advances during the silence too.
        double rise = square_bl(ph, hz / sr) * 0.25 * (t > 0.08 ? env(t - 0.08, 0.05, 0.25) : 0);
        return clank * 0.7 + rise;
    });
}

Audio explosion(int n) {
    Noise nz(3);
    Svf f;
    double ph = 0;
    return one_shot(n, 0.95, [&](double t, int) {
        // The noise cutoff drops from 3200 Hz towards 200 Hz, passing about 1304 Hz at 0.15 s, so
        // the blast grows duller while the sine below it sinks from 100 Hz towards 40 Hz.
        double cut = 200 + 3000 * std::exp(-t / 0.15);
        f.run(nz.next(), cut, 0.9);
        double hz = 40 + 60 * std::exp(-t / 0.12);
        ph += hz / sr;
        return f.low * 1.4 * env(t, 0.002, 0.35) + std::sin(two_pi * ph) * env(t, 0.001, 0.18);
    });
}

// `tau` drives both the pitch glide and the loudness, whose decay is 1.6 times longer, so the tone
// is still audible as it nears `to`. With 2400, 300 and 0.06 the pitch is about 1073 Hz at 0.06 s.
// `tau` must be above 0.
Audio laser(int n, double from, double to, double tau, std::uint32_t seed) {
    double ph = 0, ph2 = 0;
    Noise nz(seed);
    return one_shot(n, 0.8, [&](double t, int) {
        double hz = to + (from - to) * std::exp(-t / tau);
        ph += hz / sr;
        ph2 += hz * 1.5 / sr;
        return (saw_bl(ph, hz / sr) * 0.5 + std::sin(two_pi * ph2) * 0.5 + nz.next() * 0.05) *
               env(t, 0.002, tau * 1.6);
    });
}

Audio alarm(int n) {
    double ph = 0;
    Svf f;
    return one_shot(n, 0.8, [&](double t, int) {
        // Two rising whoops.
        double cyc = std::fmod(t, 0.7);
        // The pitch restarts at 480 Hz every 0.7 s for as long as the clip runs, so `n` decides
        // how many sweeps are heard.
        double hz = 480 + 320 * (cyc / 0.7);
        ph += hz / sr;
        f.run(saw_bl(ph, hz / sr), 2500);
        // Opens over 20 ms, closes between 0.55 and 0.6 s, then stays shut for 0.1 s, which hides
        // the pitch's jump back to the start of the sweep.
        double gate = cyc < 0.6 ? std::min(1.0, cyc / 0.02) * std::min(1.0, (0.6 - cyc) / 0.05) : 0;
        return f.low * gate;
    });
}

Audio moep(int n) {
    double ph = 0;
    Svf f;
    return one_shot(n, 0.75, [&](double t, int) {
        double hz = t < 0.14 ? 155 : 110;
        ph += hz / sr;
        f.run(square_bl(ph, hz / sr, 0.4), 900);
        // The mute from 0.13 to 0.15 s straddles the pitch step at 0.14 s and splits the sound
        // into two notes. The one envelope spans both, so the second is quieter.
        double gate = (t < 0.13 || t > 0.15) ? 1.0 : 0.0;
        return f.low * gate * env(t, 0.005, 0.5);
    });
}

// `notes` are MIDI note numbers and `step` is the delay between their starts in seconds. Earlier
// notes ring on under later ones; with a step of 0.15 the fourth enters at 0.45 s.
Audio chime(int n, std::initializer_list<double> notes, double step, double tau) {
    std::vector<double> hz;
    for (double m : notes) hz.push_back(midi_hz(m));
    return one_shot(n, 0.7, [&](double t, int) {
        double v = 0;
        for (size_t k = 0; k < hz.size(); ++k) {
            double t0 = t - k * step;
            // Skipping notes that have not begun also keeps `env` from returning a negative level.
            if (t0 < 0) continue;
            double e = env(t0, 0.003, tau);
            // The overtones sit slightly off 2 and 4 times the pitch, which gives a bell-like
            // shimmer instead of a plain organ tone.
            v += e * (std::sin(two_pi * hz[k] * t0) + 0.3 * std::sin(two_pi * hz[k] * 2.01 * t0) +
                      0.15 * std::sin(two_pi * hz[k] * 3.98 * t0));
        }
        return v;
    });
}

Audio rocket(int n) {
    Noise nz(4);
    Svf f, g;
    return one_shot(n, 0.8, [&](double t, int) {
        // The cutoff climbs from 400 to 3000 Hz at 0.4 s and is back at 400 by 0.8 s. Without the
        // `min` the sine would turn negative after that and pull the cutoff below zero.
        double cut = 400 + 2600 * std::sin(M_PI * std::min(1.0, t / 0.8));
        f.run(nz.next(), cut, 1.5);
        g.run(nz.next(), 150);
        return (f.band * 1.2 + g.low * 1.5) * env(t, 0.03, 0.3);
    });
}

Audio coins(int n) {
    Rng rng(5);
    struct Ping {
        double t, hz;
    };
    std::vector<Ping> pings;
    // Starts are 60 ms apart plus up to 30 ms of jitter, so pings never swap order. All draws
    // happen before synthesis, and the fixed seed repeats the same pattern on each run.
    for (int k = 0; k < 7; ++k) pings.push_back({k * 0.06 + rng.range(0, 0.03), rng.range(2200, 4200)});
    return one_shot(n, 0.7, [&](double t, int) {
        double v = 0;
        for (const Ping& p : pings) {
            double t0 = t - p.t;
            if (t0 < 0) continue;
            v += (std::sin(two_pi * p.hz * t0) + 0.5 * std::sin(two_pi * p.hz * 1.47 * t0)) *
                 env(t0, 0.001, 0.07);
        }
        return v;
    });
}

Audio shields_up(int n) {
    double ph = 0, ph2 = 0;
    Svf f;
    double len = n / sr;
    return one_shot(n, 0.7, [&](double t, int) {
        double hz = 110 + 110 * (t / len);
        ph += hz / sr;
        // The second saw runs 0.5% sharp, so the pair beats slowly: 0.55 times a second at 110 Hz,
        // 1.1 times at 220 Hz.
        ph2 += hz * 1.005 / sr;
        f.run(saw_bl(ph, hz / sr) + saw_bl(ph2, hz / sr), 300 + 3000 * t / len, 1.5);
        double shimmer = std::sin(two_pi * hz * 4 * t) * 0.2 * (t / len);
        return (f.low * 0.5 + shimmer) * std::min(1.0, t / 0.2) * std::min(1.0, (len - t) / 0.25);
    });
}

Audio thup(int n) {
    Noise nz(6);
    Svf f;
    double ph = 0;
    return one_shot(n, 0.8, [&](double t, int) {
        double hz = 60 + 90 * std::exp(-t / 0.03);
        ph += hz / sr;
        f.run(nz.next(), 900);
        // The noise puff decays in 25 ms against 70 ms for the sine, so it colours only the onset
        // of the thud.
        return std::sin(two_pi * ph) * env(t, 0.001, 0.07) + f.low * 1.5 * env(t, 0.001, 0.025);
    });
}

Audio engine_swell(int n) {
    Noise nz(7);
    Svf f, g;
    double ph[3] = {0, 0, 0};
    double len = n / sr;
    return one_shot(n, 0.85, [&](double t, int) {
        double v = 0;
        const double det[3] = {1.0, 1.007, 0.994};
        double hz = 55 * (1 + 0.5 * t / len);
        for (int k = 0; k < 3; ++k) {
            ph[k] += hz * det[k] / sr;
            v += saw_bl(ph[k], hz / sr);
        }
        // The cutoff follows half a sine over the clip, from 200 up to 2000 Hz at the middle and
        // down again, in step with the loudness hump below.
        f.run(v, 200 + 1800 * std::sin(M_PI * t / len), 1.2);
        g.run(nz.next(), 600 + 1000 * t / len);
        return (f.low * 0.5 + g.low * 0.6) * std::sin(M_PI * std::min(1.0, t / len));
    });
}

Audio beam(int n, double hz, double wobble) {
    double ph = 0;
    Svf f;
    return one_shot(n, 0.7, [&](double t, int) {
        // `wobble` is a fraction of `hz`: 880 with 0.02 swings between 862.4 and 897.6 Hz, seven
        // times a second.
        double h = hz * (1 + wobble * std::sin(two_pi * 7 * t));
        ph += h / sr;
        f.run(saw_bl(ph, h / sr), 2500, 2);
        return f.low * env(t, 0.02, 0.35);
    });
}

Audio bubble_blip(int n) {
    double ph = 0;
    return one_shot(n, 0.7, [&](double t, int) {
        // The pitch climbs from 300 towards 1200 Hz under a 30 Hz warble of 80 Hz either way, so
        // it never falls below 220 Hz.
        double hz = 300 + 900 * (1 - std::exp(-t / 0.08)) + 80 * std::sin(two_pi * 30 * t);
        ph += hz / sr;
        return std::sin(two_pi * ph) * env(t, 0.005, 0.12);
    });
}

Audio emp(int n) {
    Noise nz(8);
    Svf f;
    double ph = 0;
    return one_shot(n, 0.95, [&](double t, int) {
        double hz = 60 + 1400 * std::exp(-t / 0.1);
        ph += hz / sr;
        f.run(nz.next(), 400 + 6000 * std::exp(-t / 0.3), 1.2);
        // Multiplying by a 53 Hz sine splits the falling tone into two, 53 Hz above and below it:
        // 1000 Hz becomes 947 and 1053 Hz.
        double ring = std::sin(two_pi * ph) * std::sin(two_pi * 53 * t);
        return (ring * 0.8 + f.low * 0.9) * env(t, 0.003, 0.5);
    });
}

Audio whoosh(int n, double up) {
    Noise nz(9);
    Svf f;
    double len = n / sr;
    return one_shot(n, 0.7, [&](double t, int) {
        double x = t / len;
        // `up` scales the sweep: 1.0 takes the centre from 500 towards 4000 Hz and 0 holds it
        // still. Values of -1/7 or less would drive it to zero or below by the end.
        f.run(nz.next(), 500 + up * 3500 * x, 2.5);
        return f.band * std::sin(M_PI * x);
    });
}

Audio launch(int n) {
    Noise nz(10);
    Svf f, g;
    double len = n / sr;
    return one_shot(n, 0.9, [&](double t, int) {
        f.run(nz.next(), 300 + 2500 * std::min(1.0, t / 0.6), 1.3);
        g.run(nz.next(), 120);
        // This is the third draw from `nz` per sample, after the two filters; changing the order
        // of the draws changes the waveform.
        double burst = nz.next() * env(t, 0.001, 0.04);
        return burst + f.band * 1.3 * std::min(1.0, t / 0.1) * std::min(1.0, (len - t) / 0.7) +
               g.low * 2.0 * env(t, 0.01, 0.4);
    });
}

Audio mine_laid(int n) {
    Noise nz(11);
    return one_shot(n, 0.7, [&](double t, int) {
        double clk = nz.next() * (env(t, 0.0005, 0.006) + (t > 0.07 ? env(t - 0.07, 0.0005, 0.006) : 0));
        // The sine enters mid-cycle at 0.16 s, and the 5 ms attack from 0 keeps that from
        // clicking.
        double beep = t > 0.16 ? std::sin(two_pi * 1320 * t) * env(t - 0.16, 0.005, 0.07) * 0.6 : 0;
        return clk + beep;
    });
}

Audio crackle(int n) {
    Noise nz(12);
    Rng rng(13);
    Svf f;
    double ph = 0;
    std::vector<double> gates;
    for (int k = 0; k < 30; ++k) gates.push_back(rng.range(0, n / sr * 0.8));
    return one_shot(n, 0.85, [&](double t, int) {
        double g = 0;
        // The start times are unsorted, so the loop tests them all. Overlapping sparks add up in
        // `g`, which is capped at 1.5 below.
        for (double s : gates)
            if (t >= s) g += env(t - s, 0.0005, 0.012);
        ph += 120 / sr;
        f.run(nz.next(), 5000, 0.8);
        return (f.high * 0.7 * std::min(1.5, g) + saw_bl(ph, 120 / sr) * 0.25) * env(t, 0.005, 0.3);
    });
}

// A looping hum: every partial makes a whole number of cycles over the loop, and the noise
// layer is folded so that its end leads into its start.
Audio loop_hum(int n, double base_cycles, double bright, std::uint32_t seed) {
    Audio a;
    a.left.assign(n, 0);
    // `base_cycles` is a pitch in Hz, moved to the nearest one that fits the loop: 82 over 1.51 s
    // is 123.82 cycles, rounded to 124, or about 82.12 Hz. A product below 0.5 rounds to 0 and
    // silences the partials.
    const double len = n / sr;
    // Whole cycles per loop for every partial and for the slow wobble.
    double f0 = std::round(base_cycles * len) / len;
    double wob = std::round(4 * len) / len;
    for (int i = 0; i < n; ++i) {
        double t = i / sr;
        double m = 1 + 0.25 * std::sin(two_pi * wob * t);
        double v = std::sin(two_pi * f0 * t) + 0.5 * std::sin(two_pi * f0 * 2 * t) * m +
                   bright * 0.35 * std::sin(two_pi * f0 * 3 * t) +
                   bright * 0.2 * std::sin(two_pi * f0 * 5 * t) * m;
        a.left[i] = static_cast<float>(v * 0.5);
    }
    // The extra 4096 samples are what the noise would play after the loop's end; the cross-fade
    // needs them.
    std::vector<float> hiss(n + 4096);
    Noise nz(seed);
    Svf f;
    for (float& x : hiss) {
        f.run(nz.next(), 1800, 1.5);
        x = static_cast<float>(f.band * 0.25 * bright);
    }
    // Cross-fade the noise's tail into its head so the seam is continuous.
    const int x = 4096;
    // At i = 0 the head is wholly `hiss[n]`, the natural successor of the loop's last sample
    // `hiss[n - 1]`, and it then eases into its own noise. `n` should be at least 4096 so the
    // blend ends within the loop.
    for (int i = 0; i < x; ++i) {
        double k = static_cast<double>(i) / x;
        hiss[i] = static_cast<float>(hiss[i] * k + hiss[n + i] * (1 - k));
    }
    for (int i = 0; i < n; ++i) a.left[i] += hiss[i];
    // No `fade_ends` here: faded ends would leave a dip at every repeat.
    normalise(a.left, 0.7);
    return a;
}

} // namespace

// Only stores functions under their output paths; synthesis runs when one is called with a sample
// count. The lambdas fix the parameters of the shared generators, and their seeds differ so the
// noise does too.
void add_effect_sounds(Sounds& s) {
    s["sounds/auswahl.mp3"] = click;
    s["sounds/build_tower.mp3"] = build_tower;
    s["sounds/explosion.mp3"] = explosion;
    s["sounds/laser1.mp3"] = [](int n) { return laser(n, 2400, 300, 0.06, 21); };
    s["sounds/laser5.mp3"] = [](int n) { return laser(n, 1600, 120, 0.09, 22); };
    s["sounds/life_alarm.mp3"] = alarm;
    s["sounds/moep.mp3"] = moep;
    s["sounds/reload_done.mp3"] = [](int n) { return chime(n, {84, 88}, 0.09, 0.18); };
    s["sounds/rocket.mp3"] = rocket;
    s["sounds/sell_tower.mp3"] = coins;
    s["sounds/shields_up.mp3"] = shields_up;
    s["sounds/silencer1.mp3"] = thup;
    s["sounds/specialball.mp3"] = [](int n) { return chime(n, {79, 84, 88, 91}, 0.06, 0.15); };
    s["sounds/spell_battleship.mp3"] = engine_swell;
    s["sounds/spell_battleship_laser.mp3"] = [](int n) { return beam(n, 880, 0.02); };
    s["sounds/spell_battleship_qualle.mp3"] = bubble_blip;
    s["sounds/spell_emp.mp3"] = emp;
    s["sounds/spell_fleet.mp3"] = [](int n) { return whoosh(n, 1.0); };
    s["sounds/spell_fleet_attack.mp3"] = [](int n) { return loop_hum(n, 330, 0.8, 31); };
    s["sounds/spell_icbm.mp3"] = launch;
    s["sounds/spell_ion.mp3"] = [](int n) { return loop_hum(n, 82, 1.0, 32); };
    s["sounds/spell_mine.mp3"] = mine_laid;
    s["sounds/spell_repair.mp3"] = [](int n) { return chime(n, {72, 76, 79, 84, 88}, 0.12, 0.35); };
    s["sounds/success.mp3"] = [](int n) { return chime(n, {72, 76, 79, 84}, 0.15, 0.4); };
    s["sounds/tesla.mp3"] = crackle;
}

} // namespace assetgen
