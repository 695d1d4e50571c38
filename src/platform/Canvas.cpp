// The batcher: consecutive quads and triangles with one texture and blend mode become one
// SDL_RenderGeometry call; small images come from the atlas pages, triangles from a page's white.
#include "platform/Canvas.hpp"

#include "platform/TextAtlas.hpp"
#include "platform/Texture.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
// Collects quads and triangles into one vertex and index list and submits the list when the
// texture or blend mode changes. Both kinds of shape pass through begin(), which flushes the old
// batch before adopting the new state, so drawing order is kept. Images with an atlas slot are
// redirected to their page so that neighbours can share a batch. The current texture is held as a
// bare pointer and must stay alive until flush(), which the caller must also call after the last
// shape.
SDL_Color to_sdl(Color c) {
    // Adding 0.5 rounds to nearest instead of cutting off: 0.5 becomes 128. Clamping first keeps
    // values outside 0..1 from wrapping in the byte.
    auto u8 = [](float v) { return Uint8(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return {u8(c.r), u8(c.g), u8(c.b), u8(c.a)};
}
} // namespace

Canvas::Canvas(std::shared_ptr<RendererLife> renderer, TextAtlas* atlas, bool submit, bool share_pages)
    : renderer_(std::move(renderer)), atlas_(atlas), submit_(submit), share_pages_(share_pages) {
    // Room for 1024 quads, at 4 vertices and 6 indices each, before the lists have to grow.
    vertices_.reserve(4096);
    indices_.reserve(6144);
}

namespace {
// Area of a simple polygon (shoelace).
double polygon_area(const Vec2* p, int n) {
    double twice = 0;
    for (int i = 0; i < n; ++i) {
        const Vec2& a = p[i];
        const Vec2& b = p[(i + 1) % n];
        twice += a.x * b.y - b.x * a.y;
    }
    // The sign of the sum depends on the winding, so a mirrored quad would come out negative
    // without abs. Corners (0,0), (10,0), (10,20), (0,20) sum to 400, giving 200.
    return std::abs(twice) / 2;
}
} // namespace

SDL_Renderer* Canvas::renderer() const {
    return renderer_ ? renderer_->renderer : nullptr;
}

void Canvas::begin(SDL_Texture* texture, BlendMode blend) {
    if (texture != texture_ || blend != blend_) {
        // flush() reads texture_ and blend_, so it must run before they change. Textures drawn in
        // the order A, A, B, A make three batches.
        flush();
        texture_ = texture;
        blend_ = blend;
    }
}

void Canvas::prepare(Texture& texture) {
    if (share_pages_ && atlas_) atlas_->prepare_image(texture);
}

void Canvas::quad(Texture& texture, const RectF& src, const Vec2 corners[4], Color color, BlendMode blend) {
    if (share_pages_ && atlas_) {
        if (const AtlasSlot* slot = atlas_->image_slot(texture)) {
            // Moves the source rectangle to the image's place on the page: a slot at (100, 40) and
            // src at (8, 0) give (108, 40). The size stays, and the page size replaces the image
            // size as the divisor for texture coordinates.
            const RectF on_page{slot->rect.x + src.x, slot->rect.y + src.y, src.w, src.h};
            quad(atlas_->texture(*slot), TextAtlas::page_size, TextAtlas::page_size, on_page, corners, color,
                 blend);
            return;
        }
    }
    // Without a slot the image draws from its own texture, and nothing is drawn if that cannot be
    // had.
    SDL_Texture* t = texture.sdl(renderer_);
    if (!t) return;
    quad(t, texture.width(), texture.height(), src, corners, color, blend);
}

void Canvas::quad(Texture& texture, const RectF& src, const RectF& local, const Affine& m, Color color,
                  BlendMode blend) {
    // Each corner is transformed separately, so rotation and skew carry over to the screen quad.
    Vec2 c[4] = {m.apply(local.x, local.y), m.apply(local.x + local.w, local.y),
                 m.apply(local.x + local.w, local.y + local.h), m.apply(local.x, local.y + local.h)};
    quad(texture, src, c, color, blend);
}

void Canvas::quad(SDL_Texture* texture, int tex_w, int tex_h, const RectF& src, const Vec2 corners[4],
                  Color color, BlendMode blend) {
    // Checked before begin(), so an invisible quad does not split the current batch.
    if (!texture || tex_w <= 0 || tex_h <= 0 || color.a <= 0) return;
    begin(texture, blend);
    float u0 = float(src.x / tex_w), v0 = float(src.y / tex_h);
    float u1 = float((src.x + src.w) / tex_w), v1 = float((src.y + src.h) / tex_h);
    SDL_Color col = to_sdl(color);
    // Taken after begin(), which may flush and empty the list; the indices count from the start of
    // the current batch.
    int base = int(vertices_.size());
    vertices_.push_back({
        {float(corners[0].x), float(corners[0].y)},
        col, {u0,                  v0                 }
    });
    vertices_.push_back({
        {float(corners[1].x), float(corners[1].y)},
        col, {u1,                  v0                 }
    });
    vertices_.push_back({
        {float(corners[2].x), float(corners[2].y)},
        col, {u1,                  v1                 }
    });
    vertices_.push_back({
        {float(corners[3].x), float(corners[3].y)},
        col, {u0,                  v1                 }
    });
    // Two triangles share the diagonal from corner 0 to corner 2: with base 8 the indices are 8,
    // 9, 10 and 8, 10, 11.
    indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    ++stats_.quads;
    stats_.blended_pixels += polygon_area(corners, 4);
}

void Canvas::triangles(const std::vector<Vec2>& points, const std::vector<int>& indices, const Affine& m,
                       Color color) {
    if (points.empty() || indices.empty() || color.a <= 0) return;
    // A texel of a page's white block times the colour is the colour: the triangles join the page's
    // batch, the one being drawn or else the first.
    SDL_Texture* page = nullptr;
    if (share_pages_ && atlas_) page = atlas_->is_page(texture_) ? texture_ : atlas_->first_page();
    // One coordinate serves as both u and v. With no page the triangles go out untextured and it
    // has no effect.
    const float white = page ? float(TextAtlas::white_point / TextAtlas::page_size) : 0.0f;
    // Shapes blend normally, so a batch gathered with add is flushed here even on the same page.
    begin(page, BlendMode::normal);
    SDL_Color col = to_sdl(color);
    int base = int(vertices_.size());
    for (const Vec2& p : points) {
        Vec2 s = m.apply(p);
        vertices_.push_back({
            {float(s.x), float(s.y)},
            col, {white,      white     }
        });
    }
    // The given indices count from the start of points, so they are shifted past the vertices
    // already in the batch. They must lie within points.
    for (int i : indices) indices_.push_back(base + i);
    stats_.triangles += int(indices.size() / 3);
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        Vec2 t[3];
        for (std::size_t k = 0; k < 3; ++k) {
            // Reads back the transformed vertices, so the area is in screen pixels and not local
            // units.
            const SDL_FPoint& v = vertices_[std::size_t(base + indices[i + k])].position;
            t[k] = {v.x, v.y};
        }
        stats_.blended_pixels += polygon_area(t, 3);
    }
}

void Canvas::flush() {
    // An empty batch costs no draw call, so the first begin() and a repeated flush() leave the
    // count alone.
    if (vertices_.empty()) return;
    // Without submission or a renderer the batch is still counted and cleared below, which keeps
    // the statistics comparable.
    if (submit_ && renderer()) {
        SDL_BlendMode mode = blend_ == BlendMode::add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
        // SDL_RenderGeometry takes the blend mode from the texture when there is one, otherwise
        // from the renderer's draw state.
        if (texture_)
            SDL_SetTextureBlendMode(texture_, mode);
        else
            SDL_SetRenderDrawBlendMode(renderer(), mode);
        SDL_RenderGeometry(renderer(), texture_, vertices_.data(), int(vertices_.size()), indices_.data(),
                           int(indices_.size()));
    }
    ++stats_.draw_calls;
    // Clearing keeps the allocated capacity for the next batch. texture_ and blend_ also stay, so
    // the next shape with the same state simply starts a new batch.
    vertices_.clear();
    indices_.clear();
}

} // namespace platform
