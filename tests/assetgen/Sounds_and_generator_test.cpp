// The generated sounds (they decode, last as long as the manifest says, loop without a click)
// and the generator itself (the same file comes out byte for byte on every run).
#include "Assetgen_support.hpp"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>

using namespace assetgen_test;
using game::Kind;
using game::Resource;

namespace {

bool is_audio(const Resource& r) {
    return r.kind == Kind::sound || r.kind == Kind::song;
}

// Counts MPEG-1 Layer III frames from the first audio frame on; each holds 1152 samples.
int mp3_frames(const std::string& bytes, int& rate) {
    size_t i = 0;
    if (bytes.size() > 10 && bytes.compare(0, 3, "ID3") == 0) {
        i = 10 +
            ((bytes[6] & 0x7f) << 21 | (bytes[7] & 0x7f) << 14 | (bytes[8] & 0x7f) << 7 | (bytes[9] & 0x7f));
    }
    static const int kbps[] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
    static const int rates[] = {44100, 48000, 32000, 0};
    int frames = 0;
    rate = 0;
    while (i + 4 <= bytes.size()) {
        auto b = [&](size_t k) { return static_cast<unsigned char>(bytes[i + k]); };
        if (b(0) != 0xff || (b(1) & 0xfe) != 0xfa) return -1;
        int br = kbps[b(2) >> 4], sr = rates[(b(2) >> 2) & 3], pad = (b(2) >> 1) & 1;
        if (!br || !sr) return -1;
        rate = sr;
        i += 144 * br * 1000 / sr + pad;
        ++frames;
    }
    return frames;
}

TEST(Sounds, EveryMp3IsFramedAt44kAndAsLongAsTheManifestSays) {
    std::string header;
    auto manifest = read_manifest(header);
    for (const Resource& r : game::resources) {
        if (!is_audio(r)) continue;
        SCOPED_TRACE(std::string(r.path));
        int rate = 0;
        int frames = mp3_frames(read_bytes(res_file(r.path)), rate);
        ASSERT_GT(frames, 1);
        EXPECT_EQ(rate, 44100);
        // One leading frame carries the length tag; the encoder adds up to two frames of
        // delay and padding.
        double ms = (frames - 1) * 1152 * 1000.0 / 44100;
        EXPECT_GE(ms, r.duration_ms);
        EXPECT_LE(ms, r.duration_ms + 3 * 1152 * 1000.0 / 44100);
        EXPECT_EQ(manifest[std::string(r.path)].duration_ms, std::to_string(r.duration_ms));
    }
}

TEST(Sounds, EverySoundDecodesThroughTheMixer) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
    Mix_Init(MIX_INIT_MP3);
    ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
    for (const Resource& r : game::resources) {
        if (!is_audio(r)) continue;
        SCOPED_TRACE(std::string(r.path));
        Mix_Chunk* c = Mix_LoadWAV(res_file(r.path).c_str());
        ASSERT_NE(c, nullptr) << Mix_GetError();
        double ms = c->alen / 4.0 / 44.1;
        EXPECT_NEAR(ms, r.duration_ms, 80);
        // Something audible, not silence.
        const auto* s = reinterpret_cast<const Sint16*>(c->abuf);
        int peak = 0;
        for (Uint32 i = 0; i < c->alen / 2; ++i) peak = std::max(peak, std::abs(static_cast<int>(s[i])));
        EXPECT_GT(peak, 3000);
        Mix_FreeChunk(c);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_Quit();
}

std::string run(const std::string& cmd) {
    std::string out;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return out;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    pclose(p);
    return out;
}

// The synthesised buffers before encoding: the step from the last sample to the first is no
// bigger than the sound's ordinary steps, so the loop does not click.
TEST(Sounds, LoopingSoundsJoinWithoutAClick) {
    std::string out = run(generator() + " --seams");
    std::stringstream ss(out);
    std::string line;
    std::set<std::string> seen;
    while (std::getline(ss, line)) {
        auto c = split_tabs(line);
        ASSERT_EQ(c.size(), 4u) << line;
        double jump = std::stod(c[2]), step = std::stod(c[3]);
        EXPECT_LE(jump, 4 * step + 1e-4) << c[0] << " " << c[1];
        seen.insert(c[0]);
    }
    for (const Resource& r : game::resources) {
        if (!is_audio(r) || !r.loops) continue;
        EXPECT_TRUE(seen.count(std::string(r.path))) << r.path;
    }
}

TEST(Generator, SameFileComesOutByteForByte) {
    namespace fs = std::filesystem;
    const char* files[] = {"images/Sheets/angrymob.png", "images/step3.png", "sounds/explosion.mp3",
                           "sounds/spell_ion.mp3", "images/upgrade/tesla_leech_grey.png"};
    // Named by process: several checkouts may run this test at once on one machine.
    const std::string pid = std::to_string(::getpid());
    fs::path a = fs::temp_directory_path() / ("assetgen_det_a_" + pid),
             b = fs::temp_directory_path() / ("assetgen_det_b_" + pid);
    fs::remove_all(a);
    fs::remove_all(b);
    std::string only;
    for (const char* f : files) only += std::string(" --only ") + f;
    ASSERT_EQ(std::system((generator() + " " + a.string() + only).c_str()), 0);
    ASSERT_EQ(std::system((generator() + " " + b.string() + only).c_str()), 0);
    for (const char* f : files) {
        std::string x = read_bytes((a / f).string()), y = read_bytes((b / f).string());
        EXPECT_FALSE(x.empty()) << f;
        EXPECT_EQ(x, y) << f;
        // The build's own copy came from the same generator.
        EXPECT_EQ(x, read_bytes(res_file(f))) << f;
    }
    fs::remove_all(a);
    fs::remove_all(b);
}

} // namespace
