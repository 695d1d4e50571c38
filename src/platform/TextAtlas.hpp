// Rendered texts and shapes packed into shared atlas pages, so that many of them draw in one batch.
// A page is reused once none of its slots is alive; when all pages are full the emptiest is cleared.
#pragma once

#include "platform/Geometry.hpp"

#include <memory>
#include <vector>

struct SDL_Surface;
struct SDL_Texture;

namespace platform {

struct RendererLife;
struct AtlasPage;

// One text's place on a page; releasing the last slot of a page frees the page for reuse.
struct AtlasSlot {
    std::shared_ptr<AtlasPage> page; // null once its page was cleared
    RectF rect;                      // pixels on the page
    ~AtlasSlot();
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

  private:
    std::shared_ptr<RendererLife> renderer_;
    std::vector<std::shared_ptr<AtlasPage>> pages_;
};

} // namespace platform
