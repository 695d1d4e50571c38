// The registry that binds each resource path to the code that draws or synthesises it; each
// family of files adds its own entries.
#pragma once

#include <cairo.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace assetgen {

// Draws a whole image of w x h px onto a clear surface.
using ImagePainter = void (*)(cairo_t* cr, int w, int h);
// Draws frame `frame` (0-based, of `frames`) of a sheet into a clear w x h cell at the origin.
using FramePainter = void (*)(cairo_t* cr, int w, int h, int frame, int frames);

struct Painter {
    ImagePainter image = nullptr;
    FramePainter frame = nullptr;
};

using Painters = std::map<std::string, Painter, std::less<>>;

inline constexpr int sample_rate = 44100;

// Synthesised sound, 44.1 kHz; `right` is empty for mono.
struct Audio {
    std::vector<float> left;
    std::vector<float> right;
};

// Makes exactly `samples` samples; a looping sound's last sample must lead smoothly into its
// first.
using SoundMaker = Audio (*)(int samples);
using Sounds = std::map<std::string, SoundMaker, std::less<>>;

void add_background_painters(Painters& p);
void add_ship_painters(Painters& p);
void add_tower_painters(Painters& p);
void add_weapon_painters(Painters& p);
void add_enemy_painters(Painters& p);
void add_enemy_extra_painters(Painters& p);
void add_ui_painters(Painters& p);
void add_menu_painters(Painters& p);
void add_icon_painters(Painters& p);
void add_portrait_painters(Painters& p);
void add_particle_painters(Painters& p);
void add_effect_sounds(Sounds& s);
void add_songs(Sounds& s);

} // namespace assetgen
