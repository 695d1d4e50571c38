// The asset generator: draws every image and synthesises every sound of the resource table into
// the directory given first, writes its manifest and a contact sheet, skipping files that this
// very build of the generator already wrote.
#include "Contact_sheet.hpp"
#include "Paint.hpp"
#include "Painters.hpp"
#include "Render.hpp"
#include "Resource_table.hpp"

#include <dlfcn.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using game::Kind;
using game::Resource;

namespace {

// Turns the resource table into files in stages: it checks that each row has a painter or a sound,
// picks the rows whose files must be made, renders them on up to eight threads, then writes the
// manifest, contact sheet and stamp from the main thread. The stamp links one run to the next: its
// first line is a hash of the running executable, so a rebuilt generator accepts none of the old
// entries. Workers claim rows through an atomic counter, and their results are read after the
// threads have joined. The seams mode prints figures and writes no files.
std::string kind_name(Kind k) {
    switch (k) {
    case Kind::image:
        return "image";
    case Kind::sheet:
        return "sheet";
    case Kind::particle:
        return "particle";
    case Kind::sound:
        return "sound";
    case Kind::song:
        return "song";
    }
    // Reached only by a value outside the cases above; the function must still return something.
    return "image";
}

bool is_audio(const Resource& r) {
    return r.kind == Kind::sound || r.kind == Kind::song;
}

// Identifies this build of the generator: its own executable's bytes.
std::string self_hash() {
    // Linux exposes the running program's file here, so the hash follows the binary itself,
    // wherever it was started from.
    std::ifstream in("/proc/self/exe", std::ios::binary);
    std::uint64_t h = 1469598103934665603ull;
    char buf[1 << 16];
    while (in) {
        in.read(buf, sizeof buf);
        // gcount() limits the loop to the bytes really read, which matters for the last, short
        // block. The cast keeps bytes above 127 from being sign-extended before the xor.
        for (std::streamsize i = 0; i < in.gcount(); ++i)
            h = (h ^ static_cast<unsigned char>(buf[i])) * 1099511628211ull;
    }
    // Sixteen zero-padded hex digits and the terminator.
    char out[17];
    std::snprintf(out, sizeof out, "%016llx", static_cast<unsigned long long>(h));
    return out;
}

// The stamp lists what an earlier run of the same generator wrote, by path and byte size.
std::map<std::string, std::uintmax_t> read_stamp(const fs::path& file, const std::string& version) {
    std::map<std::string, std::uintmax_t> done;
    std::ifstream in(file);
    std::string line;
    // A missing stamp and one from another build both give an empty map, which makes the caller
    // remake everything.
    if (!std::getline(in, line) || line != version) return done;
    while (std::getline(in, line)) {
        auto tab = line.find('\t');
        if (tab == std::string::npos) continue;
        done[line.substr(0, tab)] = std::stoull(line.substr(tab + 1));
    }
    return done;
}

// One table row to be made. `row` points into game::resources, and `ok` turns true only when both
// the rendering and the writing succeeded.
struct Job {
    const Resource* row;
    bool ok = false;
};

// Frees Cairo's font caches and fontconfig's configuration (loaded under Cairo, which does not
// release it), so leak checkers in sanitizer builds see only what is ours.
void release_font_caches() {
    // Cairo drops its font data first, because that may still refer to the fontconfig
    // configuration freed next. No Cairo object may be in use by now. FcFini is looked up at run
    // time, so the call is skipped when fontconfig is not loaded.
    cairo_debug_reset_static_data();
    if (auto fc_fini = reinterpret_cast<void (*)()>(dlsym(RTLD_DEFAULT, "FcFini"))) fc_fini();
}

void usage() {
    std::fprintf(stderr, "usage: assetgen OUT_DIR [--only PATH]... [--force]\n"
                         "       assetgen --seams   (seam jump and typical step of every looping sound)\n");
}

// The jump across the loop point against the sound's ordinary sample-to-sample step, for every
// looping sound, synthesised in parallel as in a normal run.
int print_seams(const assetgen::Sounds& sounds) {
    std::vector<const Resource*> loops;
    for (const Resource& r : game::resources)
        if (is_audio(r) && r.loops) loops.push_back(&r);
    // One slot per sound, indexed like `loops`: no two threads write the same string, and the
    // output keeps the table's order whichever thread finishes first.
    std::vector<std::string> lines(loops.size());
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i; (i = next++) < loops.size();) {
            const Resource& r = *loops[i];
            assetgen::Audio a = assetgen::render_audio(r, sounds);
            for (const std::vector<float>* ch : {&a.left, &a.right}) {
                // A single sample has no step, and the mean below would divide by zero.
                if (ch->size() < 2) continue;
                const std::vector<float>& v = *ch;
                double sum = 0;
                // For samples 0, 0.2, 0.4, 0.1 the steps add up to 0.7, a mean of 0.233 over three
                // steps, while the jump from last to first is 0.1. A jump far above the mean
                // points to an audible seam.
                for (size_t k = 1; k < v.size(); ++k) sum += std::fabs(v[k] - v[k - 1]);
                char buf[512];
                std::snprintf(buf, sizeof buf, "%.*s\t%s\t%.6f\t%.6f\n", static_cast<int>(r.path.size()),
                              r.path.data(), ch == &a.left ? "left" : "right",
                              std::fabs(v.front() - v.back()), sum / (v.size() - 1));
                lines[i] += buf;
            }
        }
    };
    std::vector<std::thread> threads;
    // hardware_concurrency() returns 0 when the count is unknown; the clamp still gives one
    // worker.
    for (unsigned t = 0; t < std::clamp(std::thread::hardware_concurrency(), 1u, 8u); ++t)
        threads.emplace_back(work);
    for (std::thread& t : threads) t.join();
    for (const std::string& l : lines) std::fputs(l.c_str(), stdout);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    assetgen::Painters painters;
    assetgen::add_background_painters(painters);
    assetgen::add_ship_painters(painters);
    assetgen::add_tower_painters(painters);
    assetgen::add_weapon_painters(painters);
    assetgen::add_enemy_painters(painters);
    assetgen::add_enemy_extra_painters(painters);
    assetgen::add_ui_painters(painters);
    assetgen::add_menu_painters(painters);
    assetgen::add_icon_painters(painters);
    assetgen::add_portrait_painters(painters);
    assetgen::add_particle_painters(painters);
    assetgen::Sounds sounds;
    assetgen::add_effect_sounds(sounds);
    assetgen::add_songs(sounds);

    // Must come before the next test, which refuses any first argument starting with a dash.
    if (argc >= 2 && std::string(argv[1]) == "--seams") return print_seams(sounds);
    if (argc < 2 || argv[1][0] == '-') {
        usage();
        return 2;
    }
    fs::path out = argv[1];
    std::vector<std::string> only;
    bool force = false;
    for (int i = 2; i < argc; ++i) {
        std::string a = argv[i];
        // May be repeated to select several paths. As the last argument, with no path after it, it
        // ends in the usage message.
        if (a == "--only" && i + 1 < argc)
            only.emplace_back(argv[++i]);
        else if (a == "--force")
            force = true;
        else {
            usage();
            return 2;
        }
    }

    // A row nobody draws would leave the game without a file: refuse before writing anything.
    int missing = 0;
    for (const Resource& r : game::resources) {
        // A picture is looked up by `source` when its row has one, so several rows can share one
        // painter.
        bool known =
            is_audio(r) ? sounds.count(r.path) > 0 : painters.count(r.source.empty() ? r.path : r.source) > 0;
        if (!known) {
            std::fprintf(stderr, "assetgen: nothing makes %.*s\n", static_cast<int>(r.path.size()),
                         r.path.data());
            ++missing;
        }
    }
    if (missing) return 1;

    auto start = std::chrono::steady_clock::now();
    const std::string version = self_hash();
    const fs::path stamp_file = out / ".assetgen-stamp";
    // Both options start from an empty record, so the rows they select are made even when their
    // files are up to date.
    std::map<std::string, std::uintmax_t> done =
        (force || !only.empty()) ? decltype(done){} : read_stamp(stamp_file, version);

    std::vector<Job> jobs;
    for (const Resource& r : game::resources) {
        if (!only.empty() && std::find(only.begin(), only.end(), r.path) == only.end()) continue;
        std::error_code ec;
        fs::path file = out / std::string(r.path);
        auto it = done.find(std::string(r.path));
        // A file is skipped only if the stamp lists it and its size on disk still matches. A
        // deleted file sets `ec` and is made again.
        if (it != done.end() && fs::file_size(file, ec) == it->second && !ec) continue;
        jobs.push_back({&r});
    }
    // Songs take longest: start them first so they do not finish last on one thread.
    std::stable_sort(jobs.begin(), jobs.end(), [](const Job& a, const Job& b) {
        // true compares greater than false, so songs come first; the stable sort leaves the rest
        // in table order.
        return (a.row->kind == Kind::song) > (b.row->kind == Kind::song);
    });

    // Font faces are made once here, before the threads race to make them.
    {
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 4, 4);
        cairo_t* cr = cairo_create(s);
        assetgen::text_width(cr, "0", 10, true);
        assetgen::text_width(cr, "0", 10, false);
        cairo_destroy(cr);
        cairo_surface_destroy(s);
    }
    std::atomic<size_t> next{0};
    auto work = [&] {
        // Each index is claimed once, so a worker writes only to its own jobs[i] and needs no
        // lock. `jobs` must not grow or be reordered while the threads run.
        for (size_t i; (i = next++) < jobs.size();) {
            const Resource& r = *jobs[i].row;
            std::string file = (out / std::string(r.path)).string();
            if (is_audio(r)) {
                assetgen::Audio a = assetgen::render_audio(r, sounds);
                jobs[i].ok = !a.left.empty() && assetgen::write_mp3(a, r.kind == Kind::song, file);
            } else {
                cairo_surface_t* s = assetgen::render_picture(r, painters);
                jobs[i].ok = s && assetgen::write_png(s, file);
                if (s) cairo_surface_destroy(s);
            }
        }
    };
    unsigned n_threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < n_threads; ++t) threads.emplace_back(work);
    for (std::thread& t : threads) t.join();

    int failed = 0;
    for (const Job& j : jobs) {
        if (!j.ok) {
            std::fprintf(stderr, "assetgen: could not write %.*s\n", static_cast<int>(j.row->path.size()),
                         j.row->path.data());
            ++failed;
        }
    }
    // A partial run ends here: the manifest, contact sheet and stamp describe the whole table and
    // stay as they were.
    if (!only.empty()) {
        release_font_caches();
        return failed ? 1 : 0;
    }

    std::ostringstream manifest;
    manifest << "path\tkind\twidth\theight\tframe_width\tframe_height\tframes\tduration_ms\n";
    std::ostringstream stamp;
    stamp << version << '\n';
    for (const Resource& r : game::resources) {
        manifest << r.path << '\t' << kind_name(r.kind) << '\t';
        if (is_audio(r)) {
            // The length comes from the row, not from the written file: as many samples as half of
            // sample_rate give 500 ms.
            long long ms = std::llround(assetgen::audio_samples(r) * 1000.0 / assetgen::sample_rate);
            manifest << "-\t-\t-\t-\t-\t" << ms << '\n';
        } else if (r.kind == Kind::sheet) {
            // A sheet lists the size of the whole image first, then that of one frame.
            manifest << game::image_width(r) << '\t' << game::image_height(r) << '\t' << r.width << '\t'
                     << r.height << '\t' << r.frames << "\t-\n";
        } else {
            manifest << r.width << '\t' << r.height << "\t-\t-\t-\t-\n";
        }
        std::error_code ec;
        auto size = fs::file_size(out / std::string(r.path), ec);
        // Files skipped in this run are listed too, so the new stamp covers the whole table. A
        // file that is absent gets no line and is made next time.
        if (!ec) stamp << r.path << '\t' << size << '\n';
    }
    {
        std::ofstream m(out / "manifest.txt", std::ios::binary);
        m << manifest.str();
        if (!m) {
            std::fprintf(stderr, "assetgen: could not write the manifest\n");
            return 1;
        }
    }
    // An unchanged set of files keeps its contact sheet, unless the sheet itself is gone.
    if (!jobs.empty() || !fs::exists(out / "contact-sheet.png")) assetgen::write_contact_sheet(out);
    // If a job failed, the previous stamp is left in place instead of being replaced.
    if (!failed) std::ofstream(stamp_file, std::ios::binary) << stamp.str();

    double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    release_font_caches();
    std::printf("assetgen: %zu of %zu files made in %.1f s on %u threads\n", jobs.size(),
                game::resources.size(), secs, n_threads);
    return failed ? 1 : 0;
}
