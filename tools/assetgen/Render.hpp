// Turns one table row into its finished picture (sheet grid, still twin, grey copy) or its
// samples, and writes PNG and MP3 files.
#pragma once

#include "Painters.hpp"
#include "Resource_table.hpp"

#include <string>

namespace assetgen {

// The finished picture of an image, particle or sheet row; nullptr when no painter knows it.
cairo_surface_t* render_picture(const game::Resource& r, const Painters& painters);
// The samples of a sound or song row; empty when no maker knows it.
Audio render_audio(const game::Resource& r, const Sounds& sounds);
int audio_samples(const game::Resource& r);

bool write_png(cairo_surface_t* s, const std::string& file);
// MP3 at 44.1 kHz through LAME: songs in joint stereo, effects in mono.
bool write_mp3(const Audio& a, bool song, const std::string& file);

} // namespace assetgen
