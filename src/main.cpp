// The executable: reads the command line, opens the window on the SDL backend and runs the frame
// loop until the player quits (or for --frames N frames).
#include "core/Game.hpp"
#include "platform/Console.hpp"
#include "platform/Device.hpp"
#include "platform/Platform.hpp"
#include "platform/SdlBackend.hpp"

#include <cstdio>
#include <memory>
#include <string>

int main(int argc, char** argv) {
    platform::Options options = platform::parse_options(argc, argv);
    if (!options.error.empty()) {
        std::fprintf(stderr, "%s\n", options.error.c_str());
        return 2;
    }
    // Without art the game would only list missing images and play blind.
    if (std::string why = platform::art_problem(options.config.resource_dir); !why.empty()) {
        std::fprintf(stderr, "%s\n", why.c_str());
        return 2;
    }
    // Without a documents folder the game still plays; it says so now rather than at the first save.
    if (std::string why = platform::documents_problem(options.config.documents_dir); !why.empty()) {
        platform::console(why);
        // This run's own id, without a write that would only fail again.
        options.config.device.unique_id = platform::install_id({});
    }
    auto backend = std::make_unique<platform::SdlBackend>(options.config.window_width,
                                                          options.config.window_height, "mothership");
    if (!backend->start()) {
        std::fprintf(stderr, "%s\n", backend->error().c_str());
        return 1;
    }
    platform::console("Renderer: " + backend->renderer_name());
    platform::Platform platform(std::move(backend), options.config);

    // The game attaches itself here: it registers its application-event and frame listeners
    // before the start event goes out.
    game::Game game(platform);

    platform.start();
    platform.run(options.frames);
    return 0;
}
