// The small synthesiser: oscillators, noise, filters, envelopes, and buffers whose events wrap
// round the end so that looping sounds have no seam.
#pragma once

#include "Paint.hpp"
#include "Painters.hpp"

#include <cmath>
#include <cstdint>
#include <vector>

namespace assetgen::synth {

inline constexpr double two_pi = 6.283185307179586;
inline constexpr double sr = sample_rate;

inline double midi_hz(double note) {
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

// White noise from a fixed seed.
class Noise {
  public:
    explicit Noise(std::uint32_t seed) : s_(seed * 2654435761u + 1) {}
    double next() {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 17;
        s_ ^= s_ << 5;
        return (s_ & 0xffffff) / 8388607.5 - 1.0;
    }

  private:
    std::uint32_t s_;
};

// Chamberlin state-variable filter: low, band and high pass from one state.
struct Svf {
    double low = 0, band = 0;
    double high = 0;
    void run(double in, double cutoff, double q = 0.7) {
        double f = 2 * std::sin(M_PI * std::min(cutoff, sr / 6) / sr);
        low += f * band;
        high = in - low - band / q;
        band += f * high;
    }
};

// Band-limited-enough oscillators on a phase in cycles.
inline double blep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}
inline double saw_bl(double ph, double dt) {
    double t = ph - std::floor(ph);
    return 2 * t - 1 - blep(t, dt);
}
inline double square_bl(double ph, double dt, double duty = 0.5) {
    double t = ph - std::floor(ph);
    double v = t < duty ? 1.0 : -1.0;
    v += blep(t, dt);
    double t2 = t + (1 - duty);
    t2 -= std::floor(t2);
    v -= blep(t2, dt);
    return v;
}
inline double tri(double ph) {
    double t = ph - std::floor(ph);
    return 4 * std::fabs(t - 0.5) - 1;
}

// Scales a buffer so that its loudest sample is `peak`.
void normalise(std::vector<float>& v, double peak);
void normalise(Audio& a, double peak);
// Folds everything past `n` samples back onto the start (events wrap round a loop), then
// trims to `n`.
void fold(std::vector<float>& v, int n);
// Short fades at both ends so a one-shot effect starts and stops without a click.
void fade_ends(std::vector<float>& v, int in_samples, int out_samples);

} // namespace assetgen::synth
