// Buffer helpers of the synthesiser: normalising, folding loops, fades.
#include "Synth.hpp"

#include <algorithm>

namespace assetgen::synth {

// Works on raw sample buffers in place: scales them to a peak, wraps a loop's tail onto its head
// and ramps the ends of one-shot sounds. A silent buffer is left as it is rather than divided by
// zero.
void normalise(std::vector<float>& v, double peak) {
    float m = 0;
    for (float x : v) m = std::max(m, std::fabs(x));
    if (m <= 0) return;
    float k = static_cast<float>(peak / m);
    for (float& x : v) x *= k;
}

void normalise(Audio& a, double peak) {
    float m = 0;
    for (float x : a.left) m = std::max(m, std::fabs(x));
    for (float x : a.right) m = std::max(m, std::fabs(x));
    if (m <= 0) return;
    // One gain for both channels, taken from the louder, keeps the stereo balance.
    float k = static_cast<float>(peak / m);
    for (float& x : a.left) x *= k;
    for (float& x : a.right) x *= k;
}

void fold(std::vector<float>& v, int n) {
    if (n <= 0) return;
    // With n = 4, sample 9 is added to sample 1.
    for (size_t i = n; i < v.size(); ++i) v[i % n] += v[i];
    v.resize(n);
}

void fade_ends(std::vector<float>& v, int in_samples, int out_samples) {
    int n = static_cast<int>(v.size());
    for (int i = 0; i < std::min(in_samples, n); ++i) v[i] *= static_cast<float>(i) / in_samples;
    for (int i = 0; i < std::min(out_samples, n); ++i) v[n - 1 - i] *= static_cast<float>(i) / out_samples;
}

} // namespace assetgen::synth
