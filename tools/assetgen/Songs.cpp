// The songs: each a loop of whole bars built from a chord progression, a pad, a bass line, a
// generated lead melody and drums, in its own mood. Notes that ring past the end wrap round to
// the start, so the loop has no seam.
#include "Synth.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace assetgen {
namespace {

using namespace synth;

// One row per song, from which song() works out everything else. The four pattern strings need 16
// characters each, as song() reads positions 0 to 15 without a length check. The tempo heard
// follows from the sample count divided by bars.
struct Style {
    const char* file;
    int bpm;
    int bars;
    int root;                  // MIDI note of the key
    std::array<int, 7> scale;  // semitones of the mode
    // Indexed by bar modulo 8, so the progression restarts with each eight-bar section.
    std::array<int, 8> chords; // scale degree (0-based) of each bar's chord, repeating
    const char* kick;          // 16 steps per bar; 'x' hit
    const char* snare;
    const char* hat;
    const char* bass;    // 'x' root, 'o' octave, '5' fifth
    double pad_bright;   // cutoff factor of the pad
    double lead_density; // chance of a note on an eighth
    int lead_wave;       // 0 sine-ish, 1 square, 2 saw
    double drums;        // drum level
    std::uint32_t seed;
};

constexpr std::array<int, 7> minor = {0, 2, 3, 5, 7, 8, 10};
constexpr std::array<int, 7> dorian = {0, 2, 3, 5, 7, 9, 10};
constexpr std::array<int, 7> phrygian = {0, 1, 3, 5, 7, 8, 10};
constexpr std::array<int, 7> major = {0, 2, 4, 5, 7, 9, 11};
constexpr std::array<int, 7> harmonic = {0, 2, 3, 5, 7, 8, 11};

// clang-format off
constexpr Style styles[] = {
    // file                    bpm  bars root scale     chords                    kick                snare               hat                 bass                bright lead  wave drums seed
    {"sounds/ZediVavazud.mp3",  80, 32, 45, dorian,   {0, 5, 3, 4, 0, 5, 6, 4}, "x.......x.......", "................", "..x...x...x...x.", "x.......x.......", 0.5, 0.35, 0, 0.35, 11},
    {"sounds/Sphere.mp3",       96, 40, 48, major,    {0, 5, 3, 4, 0, 5, 1, 4}, "x.......x.......", "....x.......x...", "x.x.x.x.x.x.x.x.", "x...x...x...x.5.", 0.7, 0.45, 0, 0.5, 12},
    {"sounds/Synergy.mp3",     120, 48, 50, dorian,   {0, 6, 5, 6, 0, 6, 3, 4}, "x...x...x...x...", "....x.......x...", "..x...x...x...x.", "x.x.o.x.x.x.o.x.", 0.9, 0.55, 1, 0.8, 13},
    {"sounds/EpicTitle.mp3",   100, 40, 43, minor,    {0, 5, 2, 6, 0, 5, 3, 4}, "x.....x.x.......", "....x.......x...", "x.x.x.x.x.x.x.x.", "x.....x.x...5...", 0.8, 0.5, 2, 0.8, 14},
    {"sounds/FinalMission.mp3",128, 48, 45, minor,    {0, 0, 5, 5, 3, 3, 4, 4}, "x...x...x...x...", "....x.......x..x", "xxxxxxxxxxxxxxxx", "xoxoxoxoxoxoxoxo", 1.0, 0.55, 2, 0.9, 15},
    {"sounds/Hidden.mp3",       90, 36, 47, phrygian, {0, 1, 0, 6, 0, 1, 5, 4}, "x.........x.....", ".......x........", "..x..x..x..x..x.", "x.....x...x.....", 0.45, 0.3, 0, 0.55, 16},
    {"sounds/AtomBomb.mp3",    140, 56, 40, minor,    {0, 0, 6, 6, 5, 5, 4, 4}, "x..x..x.x..x..x.", "....x.......x...", "x.x.x.x.x.x.x.x.", "x..x..x.x..x..x.", 0.85, 0.45, 2, 1.0, 17},
    {"sounds/UltimateForce.mp3",132,44, 52, minor,    {0, 5, 6, 4, 0, 5, 6, 4}, "x...x...x...x...", "....x.......x...", "x.xxx.xxx.xxx.xx", "x.ox.ox.x.ox.ox.", 1.0, 0.6, 1, 0.9, 18},
    {"sounds/Armageddon.mp3",  150, 50, 38, harmonic, {0, 0, 5, 4, 0, 0, 1, 4}, "x.x.x.x.x.x.x.x.", "....x.......x...", "x.x.x.x.x.x.x.x.", "xxxxxxxxxxxxxxxx", 0.9, 0.5, 2, 1.0, 19},
    {"sounds/Didgeridoo.mp3",  110, 44, 38, dorian,   {0, 0, 6, 0, 0, 0, 3, 6}, "x..x...x..x.x...", "........x.......", ".xx..xx..xx..xx.", "x..x..x.x..x..x.", 0.55, 0.4, 0, 0.85, 20},
    {"sounds/FinalEnemy.mp3",   84, 28, 36, harmonic, {0, 1, 0, 6, 0, 1, 5, 4}, "x.......x..x....", "........x.......", "x...x...x...x...", "x.......x..x....", 0.6, 0.35, 2, 1.0, 21},
};
// clang-format on

struct Mix {
    std::vector<float> l, r;
    int n;
    // Pan 0 puts the full value on both sides; 0.3 gives 0.7 left and 1.3 right. Only negative
    // positions are dropped, so l and r must be long enough for whatever rings out after the last
    // bar.
    void add(int i, double v, double pan) {
        if (i < 0) return;
        l[i] += static_cast<float>(v * (1 - pan));
        r[i] += static_cast<float>(v * (1 + pan));
    }
};

// Accepts degrees outside 0 to 6 by carrying them into octaves. With root 45 in minor, degree 9
// becomes d = 2, o = 1, giving 45 + 3 + 12 = 60; degree -2 becomes d = 5, o = -1, giving 45 + 8 -
// 12 = 41.
int note_of(const Style& s, int degree, int octave) {
    // The added 7 keeps d non-negative, since % keeps the sign in C++. Subtracting d first makes
    // the division exact for negative degrees too.
    int d = ((degree % 7) + 7) % 7, o = (degree - d) / 7;
    return s.root + s.scale[d] + 12 * (o + octave);
}

// Each note has its own filter and two saws detuned 0.3% up and down, which beat against each
// other. It writes len plus 0.4 s of release, so one bar's chord fades under the next.
void pad(Mix& m, int start, int len, const std::vector<int>& notes, double bright, double vol) {
    int rel = static_cast<int>(0.4 * sr);
    for (size_t k = 0; k < notes.size(); ++k) {
        double hz = midi_hz(notes[k]);
        double ph1 = 0, ph2 = 0.3;
        Svf f;
        // Spreads the notes evenly from -0.3 to 0.3: three land at -0.3, 0 and 0.3. The max avoids
        // dividing by zero for a single note.
        double pan = (static_cast<double>(k) / std::max<size_t>(1, notes.size() - 1) - 0.5) * 0.6;
        for (int i = 0; i < len + rel; ++i) {
            double t = i / sr;
            double e = std::min(1.0, t / 0.25) * (i < len ? 1.0 : std::exp(-(i - len) / (0.12 * sr)));
            ph1 += hz * 1.003 / sr;
            ph2 += hz * 0.997 / sr;
            f.run(saw_bl(ph1, hz / sr) + saw_bl(ph2, hz / sr), 300 + 1500 * bright, 0.8);
            m.add(start + i, f.low * e * vol, pan);
        }
    }
}

void bass(Mix& m, int start, int len, int note, double vol) {
    double hz = midi_hz(note), ph = 0;
    Svf f;
    for (int i = 0; i < len; ++i) {
        double t = i / sr;
        // The last factor ramps down over the final 10 ms. Unlike the pad and lead, the bass stops
        // at len with no release, so without the ramp it would end in a click.
        double e = std::min(1.0, t / 0.004) * std::exp(-t / 0.35) * std::min(1.0, (len - i) / (0.01 * sr));
        ph += hz / sr;
        // The cutoff falls from 1080 towards 180 within a fraction of a second, giving each note a
        // bright pluck and a dark body.
        f.run(saw_bl(ph, hz / sr) * 0.6 + std::sin(two_pi * ph) * 0.8, 180 + 900 * std::exp(-t / 0.08), 1.1);
        m.add(start + i, f.low * e * vol, 0);
    }
}

void lead(Mix& m, int start, int len, int note, int wave, double vol) {
    double hz = midi_hz(note), ph = 0;
    Svf f;
    int rel = static_cast<int>(0.15 * sr);
    for (int i = 0; i < len + rel; ++i) {
        double t = i / sr;
        // Vibrato of 0.4% at 5.5 Hz, faded in over 0.3 s so that short notes stay almost steady.
        double vib = 1 + 0.004 * std::sin(two_pi * 5.5 * t) * std::min(1.0, t / 0.3);
        ph += hz * vib / sr;
        double dt = hz / sr;
        double v = wave == 0   ? std::sin(two_pi * ph) + 0.25 * std::sin(two_pi * 2 * ph)
                   : wave == 1 ? square_bl(ph, dt, 0.3) * 0.5
                               : saw_bl(ph, dt) * 0.5;
        f.run(v, 2600, 0.9);
        double e = std::min(1.0, t / 0.01) *
                   (i < len ? 0.8 + 0.2 * std::exp(-t / 0.1) : std::exp(-(i - len) / (0.05 * sr)));
        m.add(start + i, f.low * e * vol, 0.15);
    }
}

void kick(Mix& m, int start, double vol) {
    double ph = 0;
    for (int i = 0; i < static_cast<int>(0.3 * sr); ++i) {
        double t = i / sr;
        double hz = 45 + 110 * std::exp(-t / 0.03);
        // The pitch drops from 155 Hz towards 45 Hz, so the phase has to be summed sample by
        // sample; multiplying the current hz by t would bend the pitch wrongly.
        ph += hz / sr;
        m.add(start + i, std::sin(two_pi * ph) * std::exp(-t / 0.12) * vol, 0);
    }
}

// Filtered noise over a short 190 Hz tone. The noise source is passed by reference and shared with
// hat(), so it runs on from hit to hit instead of restarting.
void snare(Mix& m, int start, double vol, Noise& nz) {
    Svf f;
    for (int i = 0; i < static_cast<int>(0.22 * sr); ++i) {
        double t = i / sr;
        f.run(nz.next(), 3500, 0.8);
        double v = (f.band + f.high * 0.4) * std::exp(-t / 0.06) +
                   std::sin(two_pi * 190 * t) * std::exp(-t / 0.04) * 0.6;
        m.add(start + i, v * vol, -0.1);
    }
}

void hat(Mix& m, int start, double vol, Noise& nz) {
    Svf f;
    for (int i = 0; i < static_cast<int>(0.05 * sr); ++i) {
        double t = i / sr;
        f.run(nz.next(), 9000, 0.7);
        m.add(start + i, f.high * std::exp(-t / 0.015) * vol, 0.3);
    }
}

// A two-bar motif as scale steps above the chord root, on eighth notes (-100 = rest).
std::array<int, 16> motif(Rng& rng, double density) {
    std::array<int, 16> m{};
    int step = 0;
    for (int k = 0; k < 16; ++k) {
        bool strong = k % 4 == 0;
        // Strong slots, every fourth eighth, get 0.35 more chance: density 0.35 becomes 0.7 there.
        // A rest leaves step alone, so the walk resumes from the last sounded note.
        if (rng.uniform() > (strong ? std::min(1.0, density + 0.35) : density)) {
            m[k] = -100;
            continue;
        }
        // Strong beats land on chord tones; the rest move by step.
        if (strong)
            step = std::array<int, 4>{0, 2, 4, 7}[rng.below(4)];
        else
            step += rng.below(3) - 1;
        // Keeps a long walk within range, and also keeps real steps from ever reaching the rest
        // marker -100.
        step = std::clamp(step, -2, 9);
        m[k] = step;
    }
    return m;
}

// Renders exactly n samples per side, with n spread evenly over the bars. The same style and n
// repeat the same melody and noise, since both generators start from the style's seed.
Audio song(const Style& s, int n) {
    Mix m;
    // Room for notes that ring beyond n, which fold() later brings back to the start.
    const int tail = static_cast<int>(2 * sr);
    m.l.assign(n + tail, 0);
    m.r.assign(n + tail, 0);
    m.n = n;
    // Kept fractional so rounding does not build up: with n = 1000 and 32 bars a bar is 31.25
    // samples and bar 4 starts at 125, not 124.
    const double bar = static_cast<double>(n) / s.bars;
    const double step16 = bar / 16;
    Rng rng(s.seed);
    Noise nz(s.seed);
    std::array<std::array<int, 16>, 2> motifs = {motif(rng, s.lead_density), motif(rng, s.lead_density)};
    for (int b = 0; b < s.bars; ++b) {
        // Sections of eight bars: intro (pad and bass), full, breakdown (no kick), full with
        // the second motif.
        int section = (b / 8) % 4;
        // The kick test below also lets section 0 through, so the intro has pad, bass and kick.
        // Section 2 drops bass, kick and snare, leaving pad, hat and lead.
        bool full_drums = section != 0 && section != 2;
        int degree = s.chords[b % 8];
        int start = static_cast<int>(b * bar);
        // Stacks every other scale degree, so the chord's quality follows from the mode. Degree 4
        // uses 4, 6 and 8, the last being degree 1 an octave up.
        std::vector<int> chord = {note_of(s, degree, 0), note_of(s, degree + 2, 0),
                                  note_of(s, degree + 4, 0)};
        // The breakdown and the section after it add the seventh for a fuller chord.
        if (section >= 2) chord.push_back(note_of(s, degree + 6, 0));
        pad(m, start, static_cast<int>(bar), chord, s.pad_bright, 0.11);
        for (int k = 0; k < 16; ++k) {
            int at = static_cast<int>(start + k * step16);
            char c = s.bass[k];
            if (c != '.' && section != 2) {
                // The fifth is a fixed 7 semitones, not a scale degree, so it stays perfect on
                // every chord.
                int note = note_of(s, degree, -2) + (c == 'o' ? 12 : c == '5' ? 7 : 0);
                bass(m, at, static_cast<int>(step16 * 1.8), note, 0.32);
            }
            double dv = s.drums;
            if (s.kick[k] == 'x' && (full_drums || section == 0)) kick(m, at, 0.55 * dv);
            if (s.snare[k] == 'x' && full_drums) snare(m, at, 0.28 * dv, nz);
            // Hits halfway between beats are louder, which gives the off-beat lift.
            if (s.hat[k] == 'x' && section != 0) hat(m, at, (k % 4 == 2 ? 0.16 : 0.1) * dv, nz);
        }
        if (section != 0) {
            const std::array<int, 16>& mo = motifs[section == 3 ? 1 : 0];
            // Even bars play the motif's first eight slots and odd bars its last eight.
            int half = b % 2;
            for (int k = 0; k < 8; ++k) {
                int st = mo[half * 8 + k];
                if (st == -100) continue;
                // Rests after a note lengthen it, up to three eighths and never past the bar: a
                // note followed by two rests gets len 3.
                int len = 1;
                while (k + len < 8 && mo[half * 8 + k + len] == -100 && len < 3) ++len;
                int at = static_cast<int>(start + k * 2 * step16);
                // Adding st to the chord's degree moves the motif along the scale with the
                // harmony. The factor 0.9 leaves a small gap before the next note.
                lead(m, at, static_cast<int>(len * 2 * step16 * 0.9), note_of(s, degree + st, 1), s.lead_wave,
                     0.16);
            }
        }
    }
    // A dotted-eighth echo in stereo, run twice round the loop so its feedback wraps too.
    fold(m.l, n);
    // Folding has to come before the echo, which reads only the first n samples and would
    // otherwise miss the tail.
    fold(m.r, n);
    int d = static_cast<int>(step16 * 3);
    std::vector<float> el(n, 0), er(n, 0);
    // The first pass starts from silence; the second finds the end of the loop already filled in.
    // Each repeat keeps 0.35 of the last, so what the first pass lacked has died away long before
    // the loop comes round.
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < n; ++i) {
            int j = (i - d + n) % n;
            // Each side feeds the other, so repeats bounce: a sound on the right returns left at
            // 0.22, then right at 0.077.
            el[i] = static_cast<float>(0.22 * m.r[j] + 0.35 * er[j]);
            er[i] = static_cast<float>(0.22 * m.l[j] + 0.35 * el[j]);
        }
    }
    Audio a;
    a.left.resize(n);
    a.right.resize(n);
    for (int i = 0; i < n; ++i) {
        a.left[i] = m.l[i] + el[i];
        a.right[i] = m.r[i] + er[i];
    }
    // Songs sit well under the effects.
    normalise(a, 0.5);
    return a;
}

// Fixes the row at compile time, so each song becomes a plain function that needs only the length.
template <int I> Audio make(int n) {
    return song(styles[I], n);
}

} // namespace

// Registers a maker under each file name; no audio is rendered here.
void add_songs(Sounds& s) {
    static constexpr SoundMaker makers[] = {make<0>, make<1>, make<2>, make<3>, make<4>, make<5>,
                                            make<6>, make<7>, make<8>, make<9>, make<10>};
    // A new song needs both a row and a make<> entry. This checks only the counts; pairing is by
    // position, so the indices must stay in order.
    static_assert(std::size(makers) == std::size(styles));
    for (size_t i = 0; i < std::size(styles); ++i) s[styles[i].file] = makers[i];
}

} // namespace assetgen
