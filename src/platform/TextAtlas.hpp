// Rendered texts, shapes and small images packed into shared atlas pages, so that many of them draw
// in one batch. A page is reused once none of its slots is alive; when all pages are full the
// emptiest is cleared. Every page has a white block, so untextured triangles join its batches.
#pragma once

#include "platform/Geometry.hpp"

#include <array>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

struct SDL_Surface;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace platform {

struct RendererLife;
class Texture;
struct AtlasPage;

// One text's place on a page; releasing the last slot of a page frees the page for reuse.
struct AtlasSlot {
    std::shared_ptr<AtlasPage> page; // null once its page was cleared
    RectF rect;                      // pixels on the page
    ~AtlasSlot();
};

// The characters numbers are written with, rendered once per font size and weight into one slot,
// white like every text (tinted when drawn): a changing number is laid out from it as a row of
// quads and uploads nothing.
struct GlyphStrip {
    static constexpr std::string_view characters = "0123456789 +-.,:/%$x";
    std::shared_ptr<AtlasSlot> slot;
    std::array<RectF, 128> cells{}; // pixels on the page, by character
    std::array<int, 128> advance{}; // pen advance in pixels, by character
    // Whether every character of s has a glyph in a strip.
    static bool covers(std::string_view s);
};

class TextAtlas {
  public:
    static constexpr int page_size = 2048;
    // Beyond this many pages the emptiest page is cleared and its texts render again when drawn.
    static constexpr int max_pages = 4;

    // Taller images keep a texture of their own: a page holds only a few of them.
    static constexpr int image_height_limit = 256;

    explicit TextAtlas(std::shared_ptr<RendererLife> renderer);
    ~TextAtlas();

    // Copies the surface (any format) onto a page; nullptr when there is no renderer.
    std::shared_ptr<AtlasSlot> add(SDL_Surface* surface);
    SDL_Texture* texture(const AtlasSlot& slot) const;
    // Whether the slot lies on one of this atlas's pages (texts drawn for another renderer do not).
    bool holds(const AtlasSlot& slot) const;
    // Puts a small image on a page once (and again after its page was cleared), its edge texels
    // repeated around it so that filtering at its border reads what its own texture would; false
    // for an image too large to share a page or one that cannot be decoded.
    bool prepare_image(Texture& texture);
    // Whether an image of that size may share a page.
    static bool fits_image(int w, int h);
    // Pixels made in memory (32-bit RGBA) on a page, framed as images are; null when they may not
    // share a page or there is no renderer.
    std::shared_ptr<AtlasSlot> add_image(SDL_Surface* rgba);
    // New pixels of the slot's own size in its place: nothing else moves and no space is used up.
    bool replace_image(const AtlasSlot& slot, SDL_Surface* rgba);
    // The image's slot on this atlas's pages, or null when it draws from its own texture.
    const AtlasSlot* image_slot(const Texture& texture) const;
    // Whether the texture is one of the pages.
    bool is_page(const SDL_Texture* texture) const;
    // The first page, on which untextured triangles draw when no page is being drawn; null when
    // there is none yet.
    SDL_Texture* first_page() const;
    // A point on every page's white block, in page pixels: a texel read there is exactly white.
    static constexpr double white_point = 2;
    int pages() const { return int(pages_.size()); }
    // The strip of that font (key: its size, negative when bold), rendered on first use and again
    // when its page was cleared; nullptr without a renderer or font.
    const GlyphStrip* glyph_strip(TTF_Font* font, int key);
    // Texture uploads so far (slots and page clears).
    long uploads() const { return uploads_; }

  private:
    std::shared_ptr<RendererLife> renderer_;
    std::vector<std::shared_ptr<AtlasPage>> pages_;
    std::map<int, GlyphStrip> strips_;
    long uploads_ = 0;
};

} // namespace platform
