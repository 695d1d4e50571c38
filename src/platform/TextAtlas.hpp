// Rendered texts and shapes packed into shared atlas pages, so that many of them draw in one batch.
// A page is reused once none of its slots is alive; when all pages are full the emptiest is cleared.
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

    explicit TextAtlas(std::shared_ptr<RendererLife> renderer);
    ~TextAtlas();

    // Copies the surface (any format) onto a page; nullptr when there is no renderer.
    std::shared_ptr<AtlasSlot> add(SDL_Surface* surface);
    SDL_Texture* texture(const AtlasSlot& slot) const;
    // Whether the slot lies on one of this atlas's pages (texts drawn for another renderer do not).
    bool holds(const AtlasSlot& slot) const;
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
