// The sprite-sheet cache: sprites from shared sheets, counted per requested sheet and frame size.
#include "core/Spritemanager.hpp"

#include "core/Game.hpp"
#include "platform/Console.hpp"
#include "platform/Sprite.hpp"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

constexpr std::string_view sheets_folder = "images/Sheets/";
constexpr std::string_view png = ".png";

// The x of "images/Sheets/x.png", or empty for any other path.
std::string_view sheet_name(std::string_view path) {
    if (!path.starts_with(sheets_folder) || !path.ends_with(png)) return {};
    path.remove_prefix(sheets_folder.size());
    path.remove_suffix(png.size());
    return path;
}

} // namespace

void spritemanager_load(Game& g) {
    g.sprites.sprite_service = std::make_unique<platform::Sprites>(g.pf);
}

bool has_still_variant(std::string_view path) {
    const std::string_view x = sheet_name(path);
    return !x.empty() && std::find(noanim_files.begin(), noanim_files.end(), x) != noanim_files.end();
}

std::string still_variant_path(std::string_view path) {
    return std::string(sheets_folder) + std::string(sheet_name(path)) + "-noanim" + std::string(png);
}

std::shared_ptr<platform::Sprite> create_spritesheet(Game& g, std::string_view path, double w, double h,
                                                     int frames, double time, double x, double y,
                                                     const std::shared_ptr<platform::Group>& parent,
                                                     SpriteOptions options) {
    int start = options.startframe.value_or(1);
    int repetitions = options.repetitions.value_or(1);
    if (!g.pf.resource_exists(path)) {
        platform::console("gar nix");
        return nullptr;
    }
    // Read once, when the sprite is made: sprites on screen keep their form when it changes.
    const bool still = !g.sprites.animation_enabled && has_still_variant(path);
    std::string file(path);
    if (still) {
        file = still_variant_path(path);
        start = frames = repetitions = 1;
        time = 1;
    }

    // The animated and the still sheet of one request are cached apart, so neither kind of sprite
    // is ever cut from the other's sheet, whichever kind made the entry.
    const SpriteSheetKey key{std::string(path), w, h};
    auto found = g.sprites.active_spritesheets.find(key);
    std::shared_ptr<platform::SpriteSheet> sheet;
    if (found != g.sprites.active_spritesheets.end())
        sheet = (still ? found->second.still_sheet : found->second.sheet).lock();
    if (!sheet) {
        sheet = g.sprites.sprite_service->load_sheet(file, static_cast<int>(std::lround(w)),
                                                     static_cast<int>(std::lround(h)));
        if (!sheet) {
            platform::console("gar nix");
            return nullptr;
        }
    }

    platform::Sequence sequence;
    sequence.name = "animation" + std::to_string(start);
    sequence.start = start;
    sequence.count = frames;
    sequence.time = time;
    sequence.loop_count = repetitions;
    auto sprite = g.sprites.sprite_service->new_sprite(sheet, sequence, parent);
    if (!sprite) return nullptr;
    if (parent) sprite->set_position(x, y);

    SpriteSheetEntry& entry = g.sprites.active_spritesheets[key];
    entry.w = w;
    entry.h = h;
    (still ? entry.still_sheet : entry.sheet) = sheet;
    entry.counter += 1;
    return sprite;
}

bool check_out_spritesheet(Game& g, std::string_view path, double w, double h) {
    auto found = g.sprites.active_spritesheets.find(SpriteSheetKey{std::string(path), w, h});
    if (found == g.sprites.active_spritesheets.end()) return false;
    found->second.counter -= 1;
    if (found->second.counter > 0) return false;
    // A sprite still shown keeps its own sheet until it goes, so a check-out that does not match
    // its owner's sprite never takes another owner's frames.
    g.sprites.active_spritesheets.erase(found);
    return true;
}

} // namespace game
