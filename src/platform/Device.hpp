// Content metrics (a 1024 x 768 landscape content area scaled uniformly to fill the screen, overflow
// cropped, aligned top-left) and the device information the game asks for.
#pragma once

#include <optional>
#include <string>

namespace platform {

struct Metrics {
    static constexpr double content_width = 1024;
    static constexpr double content_height = 768;

    int screen_width = 1024; // pixels
    int screen_height = 768;
    double scale = 1; // pixels per content unit
    double viewable_width = 1024;
    double viewable_height = 768;

    static Metrics for_screen(int screen_width, int screen_height);
};

struct DeviceInfo {
    std::string model = "iPad";
    std::string platform_name = "other";
    std::string architecture;
    std::string unique_id;
};

// What a Platform starts from; main.cpp fills it from the command line.
struct PlatformConfig {
    std::string resource_dir;
    std::string documents_dir;
    int window_width = 1024;
    int window_height = 768;
    DeviceInfo device;
};

// The command line: --device phone|tablet, --model NAME, --platform NAME, --window WxH,
// --resources DIR, --documents DIR, --frames N. On a bad option, error holds one line to show.
struct Options {
    PlatformConfig config;
    std::optional<int> frames;
    std::string error;
};
Options parse_options(int argc, const char* const* argv);

// The documents folder when none is given: $XDG_DATA_HOME/mothership, else
// ~/.local/share/mothership.
std::string default_documents_dir();

// An id made once per documents folder and kept there, standing in for a device identifier.
std::string install_id(const std::string& documents_dir);

// Checks at start, each answering the one line that says what is wrong, or empty when nothing is.
// The resource folder holds art: a plain file in its "images/" folder.
std::string art_problem(const std::string& resource_dir);
// The documents folder is there, made now when missing, and can be written to.
std::string documents_problem(const std::string& documents_dir);

// The machine's architecture name (uname).
std::string machine_architecture();

} // namespace platform
