// Sheet layout, still twins, grey copies and the PNG and MP3 writers.
#include "Render.hpp"

#include "Paint.hpp"

#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>

namespace assetgen {

// std::less<> lets the map search with the string_view itself, without building a std::string. The
// pointer stays good while `painters` keeps that entry.
static const Painter* painter_for(std::string_view path, const Painters& painters) {
    auto it = painters.find(path);
    return it == painters.end() ? nullptr : &it->second;
}

// cairo fills a new ARGB32 image with zeros, which gives painters the clear surface they are
// promised. The caller owns the result.
static cairo_surface_t* blank(int w, int h) {
    return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
}

// Lays the frames out as the loader cuts them: row-major, columns fixed by the row's layout.
static cairo_surface_t* render_sheet(const game::Resource& r, FramePainter paint, int frames) {
    // `laid` carries the number of cells to draw, while r.frames remains the animation length told
    // to the painter. The two differ for still twins.
    game::Resource laid = r;
    laid.frames = frames;
    int cols = game::sheet_columns(laid);
    cairo_surface_t* s = blank(game::image_width(laid), game::image_height(laid));
    cairo_t* cr = cairo_create(s);
    for (int f = 0; f < frames; ++f) {
        cairo_save(cr);
        // With 10 columns of 202 x 170 cells, f = 11 lands at (202, 170). The clip set after the
        // move keeps a frame from spilling into its neighbours, and the restore undoes both before
        // the next cell.
        cairo_translate(cr, (f % cols) * r.width, (f / cols) * r.height);
        cairo_rectangle(cr, 0, 0, r.width, r.height);
        cairo_clip(cr);
        paint(cr, r.width, r.height, f, r.frames);
        cairo_restore(cr);
    }
    cairo_destroy(cr);
    return s;
}

cairo_surface_t* render_picture(const game::Resource& r, const Painters& painters) {
    if (r.kind == game::Kind::sheet) {
        // A still twin is frame 1 of the sheet it stills, so both show the same picture.
        const game::Resource* base = r.source.empty() ? &r : game::find_resource(r.source);
        if (!base) return nullptr;
        const Painter* p = painter_for(base->path, painters);
        if (!p || !p->frame) return nullptr;
        game::Resource shape = r;
        // The painter hears the full count, so frame 0 of plane-noanim.png is drawn as frame 0 of
        // 34, not of 1, although only one cell is made.
        shape.frames = base->frames;
        cairo_surface_t* s = render_sheet(shape, p->frame, r.frames);
        return s;
    }
    if (!r.source.empty()) {
        const game::Resource* live = game::find_resource(r.source);
        if (!live) return nullptr;
        // The live picture is drawn afresh, at the live row's size, so greying it cannot touch
        // another copy.
        cairo_surface_t* s = render_picture(*live, painters);
        // The bar's grey overlays sit over their buttons, so they are darker than the icons.
        if (s) desaturate(s, r.path.starts_with("images/spell_") ? 0.7 : 1.0);
        return s;
    }
    const Painter* p = painter_for(r.path, painters);
    if (!p || !p->image) return nullptr;
    cairo_surface_t* s = blank(r.width, r.height);
    cairo_t* cr = cairo_create(s);
    p->image(cr, r.width, r.height);
    cairo_destroy(cr);
    return s;
}

int audio_samples(const game::Resource& r) {
    // The product needs 64 bits: 100000 ms * 44100 is 4.41e9, beyond a 32-bit int, though the
    // result, 4410000, fits.
    return static_cast<int>(static_cast<long long>(r.duration_ms) * sample_rate / 1000);
}

Audio render_audio(const game::Resource& r, const Sounds& sounds) {
    auto it = sounds.find(r.path);
    if (it == sounds.end()) return {};
    return it->second(audio_samples(r));
}

static void make_parent(const std::string& file) {
    // The error is dropped here because a missing folder makes the later open or write fail, and
    // that is reported.
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ec);
}

bool write_png(cairo_surface_t* s, const std::string& file) {
    make_parent(file);
    // Writing beside the target and renaming at the end means the final name never holds a
    // half-written picture.
    std::string tmp = file + ".tmp";
    if (cairo_surface_write_to_png(s, tmp.c_str()) != CAIRO_STATUS_SUCCESS) return false;
    std::error_code ec;
    std::filesystem::rename(tmp, file, ec);
    return !ec;
}

bool write_mp3(const Audio& a, bool song, const std::string& file) {
    make_parent(file);
    bool stereo = !a.right.empty();
    lame_global_flags* gf = lame_init();
    if (!gf) return false;
    lame_set_in_samplerate(gf, sample_rate);
    lame_set_out_samplerate(gf, sample_rate);
    lame_set_num_channels(gf, stereo ? 2 : 1);
    lame_set_mode(gf, stereo ? JOINT_STEREO : MONO);
    lame_set_brate(gf, song ? 128 : 96);
    lame_set_quality(gf, 5);
    lame_set_bWriteVbrTag(gf, 1);
    if (lame_init_params(gf) < 0) {
        lame_close(gf);
        return false;
    }
    std::string tmp = file + ".tmp";
    // The mode includes reading because LAME goes back to the start of the file to place its info
    // frame.
    FILE* out = std::fopen(tmp.c_str(), "w+b");
    if (!out) {
        lame_close(gf);
        return false;
    }
    const int n = static_cast<int>(a.left.size());
    // This is LAME's worst case for one block of 8192 samples: 17440 bytes.
    std::vector<unsigned char> buf(static_cast<size_t>(1.25 * 8192 + 7200));
    bool ok = true;
    for (int i = 0; i < n && ok; i += 8192) {
        // The last block is shorter: 30870 samples make three full blocks and one of 6294.
        int m = std::min(8192, n - i);
        int bytes = lame_encode_buffer_ieee_float(gf, a.left.data() + i,
                                                  stereo ? a.right.data() + i : a.left.data() + i, m,
                                                  buf.data(), static_cast<int>(buf.size()));
        if (bytes < 0)
            ok = false;
        else if (bytes > 0)
            ok = std::fwrite(buf.data(), 1, bytes, out) == static_cast<size_t>(bytes);
    }
    // LAME holds samples back between calls; without the flush the end of the sound would be lost.
    int bytes = lame_encode_flush(gf, buf.data(), static_cast<int>(buf.size()));
    if (bytes > 0) ok = ok && std::fwrite(buf.data(), 1, bytes, out) == static_cast<size_t>(bytes);
    // The info frame at the start carries the exact length, so players trim the padding.
    if (ok) lame_mp3_tags_fid(gf, out);
    // fclose stands first so that it runs even after a failed write, and its own failure counts
    // too.
    ok = (std::fclose(out) == 0) && ok;
    lame_close(gf);
    if (!ok) return false;
    std::error_code ec;
    std::filesystem::rename(tmp, file, ec);
    return !ec;
}

} // namespace assetgen
