// Shelf packing of rendered texts, shapes and small images into 2048 x 2048 pages, each with a white
// block in its corner. Slots are never moved; a page whose slots have all gone starts empty again.
#include "platform/TextAtlas.hpp"

#include "platform/Texture.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <vector>

namespace platform {

struct AtlasPage {
    SDL_Texture* texture = nullptr;
    std::weak_ptr<RendererLife> owner;
    int cursor_x = 0, shelf_y = 0, shelf_h = 0;
    int live = 0;
    std::vector<std::weak_ptr<AtlasSlot>> slots;

    ~AtlasPage() {
        if (auto o = owner.lock(); texture && o && o->renderer) SDL_DestroyTexture(texture);
    }
};

AtlasSlot::~AtlasSlot() {
    if (page) --page->live;
}

TextAtlas::TextAtlas(std::shared_ptr<RendererLife> renderer) : renderer_(std::move(renderer)) {}

TextAtlas::~TextAtlas() = default;

namespace {
constexpr int pad = 2;        // a texel of border each side keeps filtering off the neighbours
constexpr int white_size = 4; // the white block in a page's top-left corner, never overwritten

bool fits(AtlasPage& p, int w, int h, int size) {
    if (p.live == 0) {
        p.cursor_x = white_size;
        p.shelf_y = 0;
        p.shelf_h = white_size;
    }
    if (p.cursor_x + w > size) {
        p.shelf_y += p.shelf_h;
        p.cursor_x = 0;
        p.shelf_h = 0;
    }
    return p.cursor_x + w <= size && p.shelf_y + h <= size;
}
} // namespace

std::shared_ptr<AtlasSlot> TextAtlas::add(SDL_Surface* surface) {
    if (!renderer_ || !renderer_->renderer || !surface) return nullptr;
    int w = std::min(surface->w, page_size - pad), h = std::min(surface->h, page_size - pad);
    if (w <= 0 || h <= 0) return nullptr;
    int need_w = w + pad, need_h = h + pad;
    AtlasPage* page = nullptr;
    std::shared_ptr<AtlasPage> holder;
    for (auto& p : pages_) {
        // Only the page's current shelf and fresh shelves below it are tried, so a failed try on
        // a page must not disturb it.
        AtlasPage probe;
        probe.cursor_x = p->cursor_x;
        probe.shelf_y = p->shelf_y;
        probe.shelf_h = p->shelf_h;
        probe.live = p->live;
        if (fits(probe, need_w, need_h, page_size)) {
            fits(*p, need_w, need_h, page_size);
            page = p.get();
            holder = p;
            break;
        }
    }
    if (!page && int(pages_.size()) >= max_pages) {
        // Clear the page with the fewest live slots; their owners render again on their next draw.
        auto emptiest = std::min_element(pages_.begin(), pages_.end(),
                                         [](const auto& a, const auto& b) { return a->live < b->live; });
        for (auto& w : (*emptiest)->slots)
            if (auto sl = w.lock()) sl->page.reset();
        (*emptiest)->slots.clear();
        (*emptiest)->live = 0;
        holder = *emptiest;
        page = holder.get();
        if (!fits(*page, need_w, need_h, page_size)) return nullptr;
    }
    if (!page) {
        holder = std::make_shared<AtlasPage>();
        holder->texture = SDL_CreateTexture(renderer_->renderer, SDL_PIXELFORMAT_RGBA32,
                                            SDL_TEXTUREACCESS_STATIC, page_size, page_size);
        if (!holder->texture) return nullptr;
        holder->owner = renderer_;
        SDL_SetTextureBlendMode(holder->texture, SDL_BLENDMODE_BLEND);
        std::vector<Uint32> zero(std::size_t(page_size) * page_size, 0);
        for (int y = 0; y < white_size; ++y)
            for (int x = 0; x < white_size; ++x)
                zero[std::size_t(y) * page_size + std::size_t(x)] = 0xffffffffu;
        SDL_UpdateTexture(holder->texture, nullptr, zero.data(), page_size * 4);
        ++uploads_;
        pages_.push_back(holder);
        page = holder.get();
        if (!fits(*page, need_w, need_h, page_size)) return nullptr;
    }
    // The slot goes in with a cleared border one texel wide: a reused page still holds old texts
    // there, and filtering at the slot's edge reads that far.
    SDL_Surface* framed = SDL_CreateRGBSurfaceWithFormat(0, need_w, need_h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!framed) return nullptr;
    SDL_FillRect(framed, nullptr, 0);
    SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
    SDL_Rect from{0, 0, w, h}, inside{pad / 2, pad / 2, w, h};
    bool copied = SDL_BlitSurface(surface, &from, framed, &inside) == 0;
    SDL_Rect dst{page->cursor_x, page->shelf_y, need_w, need_h};
    if (copied) {
        SDL_UpdateTexture(page->texture, &dst, framed->pixels, framed->pitch);
        ++uploads_;
    }
    SDL_FreeSurface(framed);
    if (!copied) return nullptr;
    auto slot = std::make_shared<AtlasSlot>();
    slot->page = holder;
    slot->rect = {double(dst.x + pad / 2), double(dst.y + pad / 2), double(w), double(h)};
    ++page->live;
    std::erase_if(page->slots, [](const std::weak_ptr<AtlasSlot>& w) { return w.expired(); });
    page->slots.push_back(slot);
    page->cursor_x += need_w;
    page->shelf_h = std::max(page->shelf_h, need_h);
    return slot;
}

bool GlyphStrip::covers(std::string_view s) {
    for (char c : s)
        if (characters.find(c) == std::string_view::npos) return false;
    return !s.empty();
}

const GlyphStrip* TextAtlas::glyph_strip(TTF_Font* font, int key) {
    if (!font || !renderer_ || !renderer_->renderer) return nullptr;
    auto found = strips_.find(key);
    if (found != strips_.end() && found->second.slot && holds(*found->second.slot)) return &found->second;
    // One row of the characters, each in a cell as wide as its own rendering, a texel apart so
    // that filtering at a cell's edge never reads its neighbour.
    struct Piece {
        char c;
        SDL_Surface* surface;
    };
    std::vector<Piece> pieces;
    int width = 0, height = 0;
    for (char c : GlyphStrip::characters) {
        const char text[2] = {c, 0};
        SDL_Surface* g = TTF_RenderUTF8_Blended(font, text, SDL_Color{255, 255, 255, 255});
        if (!g) continue;
        pieces.push_back({c, g});
        width += g->w + 1;
        height = std::max(height, g->h);
    }
    GlyphStrip strip;
    SDL_Surface* row =
        width > 0 ? SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32) : nullptr;
    if (row) {
        SDL_FillRect(row, nullptr, 0);
        int x = 0;
        for (const Piece& p : pieces) {
            SDL_SetSurfaceBlendMode(p.surface, SDL_BLENDMODE_NONE);
            SDL_Rect dst{x, 0, p.surface->w, p.surface->h};
            SDL_BlitSurface(p.surface, nullptr, row, &dst);
            const auto i = static_cast<std::size_t>(static_cast<unsigned char>(p.c));
            strip.cells[i] = {double(x), 0, double(p.surface->w), double(p.surface->h)};
            int advance = p.surface->w, h = 0;
            const char text[2] = {p.c, 0};
            TTF_SizeUTF8(font, text, &advance, &h);
            strip.advance[i] = advance;
            x += p.surface->w + 1;
        }
        strip.slot = add(row);
        SDL_FreeSurface(row);
    }
    for (const Piece& p : pieces) SDL_FreeSurface(p.surface);
    if (!strip.slot) return nullptr;
    for (RectF& cell : strip.cells) {
        cell.x += strip.slot->rect.x;
        cell.y += strip.slot->rect.y;
    }
    return &(strips_[key] = std::move(strip));
}

SDL_Texture* TextAtlas::texture(const AtlasSlot& slot) const {
    return slot.page ? slot.page->texture : nullptr;
}

bool TextAtlas::holds(const AtlasSlot& slot) const {
    return slot.page && std::find(pages_.begin(), pages_.end(), slot.page) != pages_.end();
}

bool TextAtlas::is_page(const SDL_Texture* texture) const {
    return texture && std::any_of(pages_.begin(), pages_.end(),
                                  [texture](const auto& p) { return p->texture == texture; });
}

SDL_Texture* TextAtlas::first_page() const {
    return pages_.empty() ? nullptr : pages_.front()->texture;
}

const AtlasSlot* TextAtlas::image_slot(const Texture& texture) const {
    const auto& slot = texture.atlas_slot();
    return slot && holds(*slot) ? slot.get() : nullptr;
}

namespace {
// The pixels (RGBA32) with their edge texels repeated one texel out: the clamp a texture of their
// own would have. Null when it cannot be made.
SDL_Surface* extruded(SDL_Surface* src) {
    const int w = src->w, h = src->h, b = pad / 2;
    SDL_Surface* framed = SDL_CreateRGBSurfaceWithFormat(0, w + pad, h + pad, 32, SDL_PIXELFORMAT_RGBA32);
    if (!framed) return nullptr;
    SDL_LockSurface(src);
    for (int y = 0; y < h + pad; ++y) {
        const int sy = std::clamp(y - b, 0, h - 1);
        const auto* in =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src->pixels) + sy * src->pitch);
        auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(framed->pixels) + y * framed->pitch);
        for (int x = 0; x < w + pad; ++x) out[x] = in[std::clamp(x - b, 0, w - 1)];
    }
    SDL_UnlockSurface(src);
    return framed;
}
} // namespace

bool TextAtlas::fits_image(int w, int h) {
    return w > 0 && h > 0 && w <= page_size - white_size - 2 * pad && h <= image_height_limit;
}

std::shared_ptr<AtlasSlot> TextAtlas::add_image(SDL_Surface* rgba) {
    if (!rgba || rgba->format->format != SDL_PIXELFORMAT_RGBA32 || !fits_image(rgba->w, rgba->h))
        return nullptr;
    SDL_Surface* framed = extruded(rgba);
    if (!framed) return nullptr;
    // add() frames what it is given once more; the slot's inside is then the image itself.
    std::shared_ptr<AtlasSlot> slot = add(framed);
    SDL_FreeSurface(framed);
    if (!slot || slot->rect.w != rgba->w + pad || slot->rect.h != rgba->h + pad) return nullptr;
    slot->rect = {slot->rect.x + pad / 2, slot->rect.y + pad / 2, double(rgba->w), double(rgba->h)};
    return slot;
}

bool TextAtlas::replace_image(const AtlasSlot& slot, SDL_Surface* rgba) {
    if (!rgba || rgba->format->format != SDL_PIXELFORMAT_RGBA32 || !holds(slot) || slot.rect.w != rgba->w ||
        slot.rect.h != rgba->h)
        return false;
    SDL_Surface* framed = extruded(rgba);
    if (!framed) return false;
    SDL_Rect dst{int(slot.rect.x) - pad / 2, int(slot.rect.y) - pad / 2, framed->w, framed->h};
    const bool ok = SDL_UpdateTexture(slot.page->texture, &dst, framed->pixels, framed->pitch) == 0;
    SDL_FreeSurface(framed);
    if (ok) ++uploads_;
    return ok;
}

bool TextAtlas::prepare_image(Texture& texture) {
    if (image_slot(texture)) return true;
    if (!renderer_ || !renderer_->renderer || texture.atlas_refused() ||
        !fits_image(texture.width(), texture.height()))
        return false;
    // The pixels are read for the upload and let go again, unless the texture keeps them anyway.
    SDL_Surface* kept = texture.kept_pixels();
    SDL_Surface* loaded = kept ? nullptr : texture.load_pixels();
    if (!kept && !loaded) {
        texture.refuse_atlas();
        return false;
    }
    texture.atlas_slot() = add_image(kept ? kept : loaded);
    if (loaded) SDL_FreeSurface(loaded);
    return texture.atlas_slot() != nullptr;
}

} // namespace platform
