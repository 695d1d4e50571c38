// Helpers of the asset tests: the generated resource folder, its manifest, and PNG pixels.
#pragma once

#include "../../tools/assetgen/Resource_table.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace assetgen_test {

// Gives the asset tests their file access: paths below the build-time resource folder, the parsed
// manifest, decoded pixels and raw bytes. read_manifest splits the lines with split_tabs and keys
// the rows by path, while load_rgba yields an owning Surface whose pointer pixel then reads.
inline std::string res_dir() {
    return MOTHERSHIP_TEST_RES_DIR;
}
inline std::string res_file(std::string_view path) {
    return res_dir() + "/" + std::string(path);
}
// The generator sits beside the resource folder it writes.
inline std::string generator() {
    return std::string(MOTHERSHIP_TEST_RES_DIR) + "/../assetgen";
}

struct ManifestRow {
    std::string kind, width, height, frame_width, frame_height, frames, duration_ms;
};

// Empty cells in the middle are kept, but an empty one after the last tab is dropped.
inline std::vector<std::string> split_tabs(const std::string& line) {
    std::vector<std::string> cells;
    std::stringstream ss(line);
    std::string cell;
    while (std::getline(ss, cell, '\t')) cells.push_back(cell);
    return cells;
}

// Rows by path; `header` receives the first line.
inline std::map<std::string, ManifestRow> read_manifest(std::string& header) {
    std::map<std::string, ManifestRow> rows;
    std::ifstream in(res_file("manifest.txt"));
    std::getline(in, header);
    std::string line;
    while (std::getline(in, line)) {
        auto c = split_tabs(line);
        // A malformed line is skipped without an error, so it shows up to callers as a missing
        // path.
        if (c.size() != 8) continue;
        rows[c[0]] = {c[1], c[2], c[3], c[4], c[5], c[6], c[7]};
    }
    return rows;
}

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

// A PNG as 32-bit RGBA, or null.
inline Surface load_rgba(const std::string& file) {
    SDL_Surface* raw = IMG_Load(file.c_str());
    if (!raw) return nullptr;
    // The conversion makes a new surface, so raw is freed separately. A failed conversion returns
    // null.
    Surface s(SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0));
    SDL_FreeSurface(raw);
    return s;
}

struct Pixel {
    std::uint8_t r, g, b, a;
};

inline Pixel pixel(SDL_Surface* s, int x, int y) {
    // Rows are pitch bytes apart, which may exceed w * 4. Coordinates are not range-checked.
    const auto* p = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

inline std::string read_bytes(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace assetgen_test
