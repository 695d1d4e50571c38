// Content metrics, the command line, and the device facts a desktop stands in for (documents
// folder, install id, architecture).
#include "platform/Device.hpp"

#include "platform/Console.hpp"
#include "platform/Files.hpp"

#include <SDL.h>

#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string_view>

#ifndef MOTHERSHIP_DEFAULT_RES_DIR
// Maps the content area onto a screen and turns the command line into the Options a platform
// starts from. parse_options sets defaults from SDL, uname and the build, reads the arguments in
// one pass, and settles model, window size and documents folder only afterwards, so --model may
// come before or after --device. A bad option ends parsing at once with error set and the other
// fields only partly filled. install_id works apart from this, on one small file in the folder it
// is given.
#define MOTHERSHIP_DEFAULT_RES_DIR "res"
#endif

namespace platform {

// Sizes below 1 are raised to 1, so scale is above zero and the divisions below are valid. For
// 1920 x 1080 the ratios are 1.875 and 1.40625; the larger wins, and 1024 x 576 content units stay
// in view.
Metrics Metrics::for_screen(int w, int h) {
    Metrics m;
    m.screen_width = std::max(1, w);
    m.screen_height = std::max(1, h);
    // Uniform scale that fills the screen; what overflows is cropped at the right or bottom.
    m.scale = std::max(m.screen_width / content_width, m.screen_height / content_height);
    m.viewable_width = m.screen_width / m.scale;
    m.viewable_height = m.screen_height / m.scale;
    return m;
}

std::string default_documents_dir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/mothership";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/mothership";
    // With neither variable set, or both empty, the folder is relative to the working directory.
    return "mothership-documents";
}

std::string machine_architecture() {
    utsname u{};
    if (uname(&u) == 0) return u.machine;
    return "unknown";
}

std::string install_id(const std::string& documents_dir) {
    std::random_device rd;
    std::string fresh;
    for (int i = 0; i < 4; ++i) {
        char buf[9];
        std::snprintf(buf, sizeof buf, "%08x", unsigned(rd()));
        fresh += buf;
    }
    if (documents_dir.empty()) return fresh;
    Files files(documents_dir, {});
    constexpr std::string_view name = "install_id.txt";
    constexpr std::size_t id_file_limit = 64; // the id and its line break; a longer file is not ours
    const Entry there = files.entry(name);
    if (there != Entry::none) {
        // Anything but a plain file is refused by the read with its line, and left as it is.
        std::optional<std::string> text = files.read(name, Folder::documents, id_file_limit);
        if (text) {
            std::string_view id = *text;
            if (!id.empty() && id.back() == '\n') id.remove_suffix(1);
            if (id.size() == 32 && std::all_of(id.begin(), id.end(), [](char c) {
                    return std::isxdigit(static_cast<unsigned char>(c));
                }))
                return std::string(id);
            console(
                std::string(name) +
                (text->size() > id_file_limit ? " is larger than an install id" : " holds no install id") +
                "; a new one is written in its place");
        }
    }
    // A failed write says so; this run keeps its fresh id either way.
    if (there != Entry::other) files.write(name, fresh + "\n");
    return fresh;
}

std::string art_problem(const std::string& resource_dir) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(resource_dir + "/images", ec))
        if (entry.is_regular_file(ec)) return {};
    return "No art in " + resource_dir + ": it has no images/ folder with images in it" +
           " (make builds the art into build/res; --resources DIR names another folder)";
}

std::string documents_problem(const std::string& documents_dir) {
    std::error_code ec;
    std::filesystem::create_directories(documents_dir, ec);
    std::string why;
    if (ec)
        why = ec.message();
    else if (!std::filesystem::is_directory(documents_dir, ec))
        why = "it is not a folder";
    else if (::access(documents_dir.c_str(), W_OK | X_OK) != 0)
        why = "it cannot be written to";
    if (why.empty()) return {};
    return "The documents folder " + documents_dir + " cannot be made or used (" + why +
           "): the game runs, but its saves will fail";
}

namespace {
// Accepts text such as 1024x768 with both sides from 64 to 16384. Comparing used with the length
// rejects trailing characters: in 1024x768px stoi stops after 3 of 5. On false, w and h may
// already have been overwritten.
bool parse_size(std::string_view s, int& w, int& h) {
    auto x = s.find('x');
    if (x == std::string_view::npos) return false;
    try {
        std::size_t used = 0;
        std::string a(s.substr(0, x)), b(s.substr(x + 1));
        w = std::stoi(a, &used);
        if (used != a.size()) return false;
        h = std::stoi(b, &used);
        if (used != b.size()) return false;
    } catch (...) {
        return false;
    }
    return w >= 64 && h >= 64 && w <= 16384 && h <= 16384;
}
} // namespace

Options parse_options(int argc, const char* const* argv) {
    Options o;
    o.config.resource_dir = MOTHERSHIP_DEFAULT_RES_DIR;
    o.config.device.platform_name = SDL_GetPlatform();
    o.config.device.architecture = machine_architecture();
    std::optional<std::string> device, model, window, documents;
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        // Takes the next argument whatever it looks like and moves i past it, so the loop does not
        // read it as an option.
        auto value = [&](std::optional<std::string>& into) {
            if (i + 1 >= argc) {
                o.error = std::string(a) + " needs a value";
                return false;
            }
            into = argv[++i];
            return true;
        };
        std::optional<std::string> v;
        if (a == "--device") {
            if (!value(device)) return o;
        } else if (a == "--model") {
            if (!value(model)) return o;
        } else if (a == "--window") {
            if (!value(window)) return o;
        } else if (a == "--documents") {
            if (!value(documents)) return o;
        } else if (a == "--platform") {
            if (!value(v)) return o;
            o.config.device.platform_name = *v;
        } else if (a == "--resources") {
            if (!value(v)) return o;
            o.config.resource_dir = *v;
        } else if (a == "--frames") {
            if (!value(v)) return o;
            try {
                std::size_t used = 0;
                int n = std::stoi(*v, &used);
                // The throw lands in the catch below, so zero, trailing characters and stoi's own
                // failures share one message.
                if (used != v->size() || n < 1) throw 0;
                o.frames = n;
            } catch (...) {
                o.error = "--frames needs a whole number above 0";
                return o;
            }
        } else {
            o.error =
                "unknown option " + std::string(a) +
                " (use --device phone|tablet, --model NAME, --platform NAME, --window WxH, --resources DIR, "
                "--documents DIR, --frames N)";
            return o;
        }
    }
    // A phone is a 3:2 screen with a phone model; a tablet a 4:3 one with the tablet model.
    bool phone = false;
    if (device) {
        if (*device == "phone")
            phone = true;
        else if (*device != "tablet") {
            o.error = "--device takes phone or tablet";
            return o;
        }
    }
    // An explicit model wins over the one implied by the device; with no --device the tablet
    // values apply.
    o.config.device.model = model ? *model : (phone ? "iPhone" : "iPad");
    o.config.window_width = phone ? 960 : 1024;
    o.config.window_height = phone ? 640 : 768;
    if (window && !parse_size(*window, o.config.window_width, o.config.window_height)) {
        o.error = "--window takes WIDTHxHEIGHT, e.g. 1024x768";
        return o;
    }
    o.config.documents_dir = documents ? *documents : default_documents_dir();
    return o;
}

} // namespace platform
