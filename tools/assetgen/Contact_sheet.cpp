// The contact sheet: first frame of every sheet and every image, scaled into labelled cells on
// a neutral checker so that both dark and light art shows.
#include "Contact_sheet.hpp"

#include "Paint.hpp"
#include "Render.hpp"
#include "Resource_table.hpp"

#include <algorithm>
#include <string>
#include <vector>

namespace assetgen {

// Picks the drawable entries from the resource table, lays them out in table order in a grid of 16
// columns, and writes the result as contact-sheet.png into the same directory the art is read
// from. Each cell gets its checker first, then the scaled art, then the file name beneath. Art
// that cannot be loaded leaves an empty labelled cell, and the return value tells only whether the
// sheet itself was written.
bool write_contact_sheet(const std::filesystem::path& res) {
    constexpr int cell = 128, label = 22, cols = 16;
    std::vector<const game::Resource*> rows;
    for (const game::Resource& r : game::resources) {
        if (r.kind == game::Kind::image || r.kind == game::Kind::sheet || r.kind == game::Kind::particle)
            rows.push_back(&r);
    }
    // Rounds up so that a part-filled last row still gets space: 33 entries give (33 + 15) / 16 =
    // 3 rows.
    int n_rows = (static_cast<int>(rows.size()) + cols - 1) / cols;
    cairo_surface_t* sheet =
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, cols * cell, n_rows * (cell + label));
    cairo_t* cr = cairo_create(sheet);
    set(cr, hex(0x202428));
    cairo_paint(cr);
    for (size_t i = 0; i < rows.size(); ++i) {
        const game::Resource& r = *rows[i];
        double x = static_cast<double>(i % cols) * cell, y = static_cast<double>(i / cols) * (cell + label);
        for (int cy = 0; cy < cell; cy += 16) {
            for (int cx = 0; cx < cell; cx += 16) {
                set(cr, ((cx + cy) / 16) % 2 ? hex(0x3a4048) : hex(0x4a5058));
                cairo_rectangle(cr, x + cx, y + cy, 16, 16);
                cairo_fill(cr);
            }
        }
        std::string file = (res / std::string(r.path)).string();
        cairo_surface_t* img = cairo_image_surface_create_from_png(file.c_str());
        if (cairo_surface_status(img) == CAIRO_STATUS_SUCCESS) {
            double w = r.width, h = r.height;
            // Art is shrunk to leave a 2 pixel margin but never enlarged: 496 by 248 gives a scale
            // of 0.25, drawn as 124 by 62 at offset (2, 33).
            double s = std::min({1.0, (cell - 4) / w, (cell - 4) / h});
            cairo_save(cr);
            cairo_rectangle(cr, x, y, cell, cell);
            cairo_clip(cr);
            cairo_translate(cr, x + (cell - w * s) / 2, y + (cell - h * s) / 2);
            cairo_scale(cr, s, s);
            // This clip is in the art's own pixels and cuts a sheet down to its top left frame.
            // Clips only ever shrink, so the restore below is what frees the next cell from both.
            cairo_rectangle(cr, 0, 0, w, h);
            cairo_clip(cr);
            cairo_set_source_surface(cr, img, 0, 0);
            cairo_paint(cr);
            cairo_restore(cr);
        }
        // Needed after a failed load too, as cairo then returns an error surface, not null.
        cairo_surface_destroy(img);
        std::string name(r.path.substr(r.path.rfind('/') + 1));
        // Drops a four-character extension, so "laser.png" is labelled "laser".
        name = name.substr(0, name.size() - 4);
        set(cr, hex(0xdde6ee));
        double size = 10;
        while (size > 6 && text_width(cr, name, size, false) > cell - 4) size -= 0.5;
        // A name still too wide at size 6 is drawn anyway and may run past its cell.
        text_centred(cr, name, x + cell / 2.0, y + cell + label / 2.0, size, false);
    }
    // The surface holds its own reference, so it outlives the context and can still be written.
    cairo_destroy(cr);
    bool ok = write_png(sheet, (res / "contact-sheet.png").string());
    cairo_surface_destroy(sheet);
    return ok;
}

} // namespace assetgen
