// The sprite-sheet cache: one factory for sprites cut from shared sheets, reference counts per
// requested sheet, and the still variants shown while animations are switched off.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

namespace platform {
class Group;
class Sprite;
class SpriteSheet;
class Sprites;
} // namespace platform

namespace game {

struct Game;

// Sheets under "images/Sheets/" that have a still variant "<name>-noanim.png" of the same frame size.
inline constexpr std::array<std::string_view, 13> noanim_files = {
    "plane",
    "ion",
    "leuchtkugel",
    "mothership-animation",
    "spelltower",
    "angrymob",
    "angrymob-shadow",
    "artillery",
    "artillery-shadow",
    "shield",
    "shield-shadow",
    "stealth",
    "stealth-shadow",
};

struct SpriteSheetKey {
    std::string path; // as requested, e.g. "images/Sheets/plane.png"
    double w = 0;
    double h = 0;
    auto operator<=>(const SpriteSheetKey&) const = default;
};

// One requested sheet and frame size. The animated file and the still file are held apart, so a
// sprite of one kind is never cut from the other's sheet, whichever kind made the entry. Sprites
// own their sheet and the entry only finds it: dropping the entry never takes a live sprite's
// frames, and each kind's sheet goes with its last sprite although the other kind keeps the count.
struct SpriteSheetEntry {
    std::weak_ptr<platform::SpriteSheet> sheet;       // the animated file, while a sprite uses it
    std::weak_ptr<platform::SpriteSheet> still_sheet; // the "-noanim" file, while a sprite uses it
    double w = 0;
    double h = 0;
    int counter = 0; // sprites handed out for this key and not yet given back
};

using ActiveSpritesheets = std::map<SpriteSheetKey, SpriteSheetEntry>;

struct SpriteOptions {
    std::optional<int> startframe;  // sheet frame the animation begins at, 1-based (default 1)
    std::optional<int> repetitions; // passes to play (default 1); 0 plays endlessly
};

// The sprite-sheet cache's state (the Game's `sprites`).
struct SpriteCache {
    std::unique_ptr<platform::Sprites> sprite_service; // cuts and animates sprites
    ActiveSpritesheets active_spritesheets;
    bool animation_enabled = true; // read only when a sprite is made
};

// The cache's load step: the platform's sprite service that cuts and animates sprites.
void spritemanager_load(Game& g);

// Whether a sheet path has a still variant, and that variant's path.
bool has_still_variant(std::string_view path);
std::string still_variant_path(std::string_view path);

// A sprite prepared on its one animation, not playing, scale 1; put into parent at (x, y) when a
// parent is given. None (with the line "gar nix") when the sheet file is missing.
std::shared_ptr<platform::Sprite> create_spritesheet(Game& g, std::string_view path, double w, double h,
                                                     int frames, double time, double x, double y,
                                                     const std::shared_ptr<platform::Group>& parent,
                                                     SpriteOptions options = {});

// Gives back one sprite of that sheet and frame size: true when it was the last one and the
// entry was dropped; false while others remain or for a sheet the cache does not hold.
bool check_out_spritesheet(Game& g, std::string_view path, double w, double h);

} // namespace game
