// The info panels: modal text boxes that explain one thing when it first matters. A panel pauses
// the game; a tap closes it and the game goes on.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace platform {
class Group;
} // namespace platform

namespace game {

struct Game;

inline constexpr double infopanel_width = 600;
inline constexpr double infopanel_layout_height = 400; // the box the panel is centred as
inline constexpr double infopanel_text_width = 560;
inline constexpr double infopanel_margin = 20;
inline constexpr double infopanel_radius = 3;
inline constexpr double infopanel_alpha = 0.7;
inline constexpr double infopanel_fade_ms = 200;
inline constexpr double infopanel_text_size_tablet = 24;
inline constexpr double infopanel_text_size_phone = 28;

struct InfoPanel {
    std::string_view name; // the wave callback that opens it
    std::string_view text;
    std::string_view phone_text; // empty: the same on phones
};
// Every panel with its texts.
const std::vector<InfoPanel>& info_panels();
// The text a panel shows on this device.
std::string_view info_panel_text(const Game& g, const InfoPanel& panel);

struct Infopanels {
    // The open panels, on the stage above every layer; at most one after an opening.
    std::vector<std::shared_ptr<platform::Group>> infotext_pointer;
};

// Replaces any open panel at once with one showing text, and pauses the game; nothing without text.
void show_infoscreen(Game& g, std::string_view text);
// Fades the open panels out and resumes the game 200 ms later; refused during the player's own
// pause and while a dialog is open. True: the tap is consumed.
bool fadeout_infotext(Game& g);
bool infotext_open(const Game& g);
void register_info_panels(Game& g);

} // namespace game
