// Images: a textured quad of a texture's sub-rectangle, optionally clipped by a mask image whose
// alpha is combined with the image's pixels on the CPU whenever the mask or its offset changes.
#include "platform/Image.hpp"

#include "platform/Canvas.hpp"
#include "platform/TextAtlas.hpp"
#include "platform/Texture.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace platform {

// Draws an unmasked image directly from its texture and a masked one from a clipped copy computed
// on the CPU. That copy can live in two places: prepare() puts it in a slot on the canvas's shared
// pages, and draw() falls back to a texture of the image's own when no current slot exists.
// Setters that affect the pixels mark both copies stale, and each is rebuilt only when its route
// is used. prepare() has to run before draw() for the slot to be used.
Image::Image(std::shared_ptr<Texture> texture, RectF src, double w, double h)
    : texture_(std::move(texture)), src_(src), w_(w), h_(h) {}

Image::~Image() {
    release_masked();
}

void Image::release_masked() {
    // SDL destroys a renderer's textures along with it, so the texture is destroyed here only
    // while its renderer still exists.
    if (auto o = masked_owner_.lock(); masked_ && o && o->renderer) SDL_DestroyTexture(masked_);
    masked_ = nullptr;
    masked_owner_.reset();
}

void Image::masked_changed() {
    // Two flags, because each copy is refreshed separately; clearing one must not hide that the
    // other is stale.
    masked_dirty_ = true;
    masked_slot_dirty_ = true;
}

void Image::set_width(double v) {
    if (!alive()) return;
    // Negative sizes become 0, and with the arguments in this order so does NaN.
    w_ = std::max(0.0, v);
    masked_changed();
}

void Image::set_height(double v) {
    if (!alive()) return;
    h_ = std::max(0.0, v);
    masked_changed();
}

void Image::set_source_rect(const RectF& src) {
    if (!alive()) return;
    src_ = src;
    masked_changed();
}

void Image::set_texture(std::shared_ptr<Texture> texture) {
    if (!alive() || !texture) return;
    texture_ = std::move(texture);
    src_ = {0, 0, double(texture_->width()), double(texture_->height())};
    w_ = texture_->width();
    h_ = texture_->height();
    masked_changed();
}

// A null mask removes the clipping, and drawing returns to the plain texture.
void Image::set_mask(std::shared_ptr<Texture> mask) {
    if (!alive()) return;
    mask_ = std::move(mask);
    masked_changed();
}

void Image::set_mask_offset(double dx, double dy) {
    if (!alive()) return;
    // Setting the same offset again costs no rebuild of the copy.
    if (mask_offset_.x == dx && mask_offset_.y == dy) return;
    mask_offset_ = {dx, dy};
    masked_changed();
}

std::optional<RectF> Image::local_bounds() const {
    return anchored_box(w_, h_);
}

bool Image::hit_local(double x, double y) const {
    // Tests the whole box, so parts hidden by the mask still take hits.
    return anchored_box(w_, h_).contains(x, y);
}

namespace {
// The masked copy has at least one texel per unit, so mask edges stay sharp on stretched images.
void masked_size(const RectF& src, double w, double h, int& ow, int& oh) {
    // A source 100 pixels wide shown at 250.5 units gives 251 texels; shown at 40 units it keeps
    // 100.
    ow = std::max(int(std::lround(src.w)), int(std::ceil(w)));
    oh = std::max(int(std::lround(src.h)), int(std::ceil(h)));
}
} // namespace

// Reads both surfaces as four bytes per pixel with alpha last. ow and oh are set even when the
// result is false.
bool Image::masked_pixels(std::vector<std::uint32_t>& out, int& ow, int& oh) const {
    SDL_Surface* img = texture_->pixels();
    SDL_Surface* msk = mask_->pixels();
    masked_size(src_, w_, h_, ow, oh);
    if (!img || !msk || ow <= 0 || oh <= 0 || w_ <= 0 || h_ <= 0 || src_.w <= 0 || src_.h <= 0) return false;
    out.assign(std::size_t(ow) * std::size_t(oh), 0);
    SDL_LockSurface(img);
    SDL_LockSurface(msk);
    // The mask sits at its own pixel size, centred on the image centre plus the offset, in image units.
    double units_x = w_ / ow, units_y = h_ / oh;
    // For an image 100 wide, an offset of 10 and a mask 40 wide, the left edge is 50 + 10 - 20 =
    // 40, so the mask covers units 40 to 80.
    double mask_left = w_ / 2 + mask_offset_.x - msk->w / 2.0;
    double mask_top = h_ / 2 + mask_offset_.y - msk->h / 2.0;
    for (int py = 0; py < oh; ++py) {
        // Samples at texel centres: 100 source rows on 200 output rows put row 199 at 99.75, which
        // is row 99. The clamp repeats edge pixels where the source rectangle leaves the image.
        int iy = std::clamp(int(src_.y + (py + 0.5) * src_.h / oh), 0, img->h - 1);
        const Uint8* irow = static_cast<const Uint8*>(img->pixels) + iy * img->pitch;
        // floor, not a plain cast: -0.5 must become -1, outside the mask, while a cast would give
        // 0 and stretch the mask's first row.
        int my = int(std::floor((py + 0.5) * units_y - mask_top));
        for (int px = 0; px < ow; ++px) {
            int ix = std::clamp(int(src_.x + (px + 0.5) * src_.w / ow), 0, img->w - 1);
            const Uint8* p = irow + ix * 4;
            int mx = int(std::floor((px + 0.5) * units_x - mask_left));
            // Stays 0 beyond the mask's edges, so the image is fully transparent there.
            unsigned ma = 0;
            if (mx >= 0 && my >= 0 && mx < msk->w && my < msk->h)
                ma = static_cast<const Uint8*>(msk->pixels)[my * msk->pitch + mx * 4 + 3];
            // Only alpha is scaled, as blending here expects colour not multiplied by alpha: 128
            // with mask alpha 128 gives 64.
            Uint8 q[4] = {p[0], p[1], p[2], Uint8(p[3] * ma / 255)};
            std::memcpy(&out[std::size_t(py) * ow + px], q, 4);
        }
    }
    SDL_UnlockSurface(msk);
    SDL_UnlockSurface(img);
    return true;
}

bool Image::build_masked(Canvas& canvas) {
    std::vector<std::uint32_t> out;
    int ow = 0, oh = 0;
    if (!masked_pixels(out, ow, oh)) return false;
    int tw = 0, th = 0;
    if (masked_) SDL_QueryTexture(masked_, nullptr, nullptr, &tw, &th);
    // The texture is reused only for the same renderer and size. If creating a new one fails,
    // masked_dirty_ stays set and the next draw tries again.
    if (!masked_ || masked_owner_.lock() != canvas.renderer_life() || tw != ow || th != oh) {
        release_masked();
        masked_ =
            SDL_CreateTexture(canvas.renderer(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, ow, oh);
        if (!masked_) return false;
        SDL_SetTextureBlendMode(masked_, SDL_BLENDMODE_BLEND);
        masked_owner_ = canvas.renderer_life();
    }
    SDL_UpdateTexture(masked_, nullptr, out.data(), ow * 4);
    masked_dirty_ = false;
    return true;
}

void Image::prepare(Canvas& canvas) {
    if (!texture_) return;
    if (!mask_) {
        canvas.prepare(*texture_);
        return;
    }
    // A moving mask (a cooling technology's overlay) changes the copy every frame: it is rebuilt in
    // its own place on the page, before any drawing, using up no space.
    TextAtlas* atlas = canvas.shared_pages();
    if (!atlas || w_ <= 0 || h_ <= 0) return;
    // A slot the atlas no longer holds must be rebuilt even when nothing about the image changed.
    const bool placed = masked_slot_ && atlas->holds(*masked_slot_);
    if (placed && !masked_slot_dirty_) return;
    std::vector<std::uint32_t> out;
    int ow = 0, oh = 0;
    // With nothing to show or a copy too big for a page, the slot is given up and draw() uses its
    // own route.
    if (!masked_pixels(out, ow, oh) || !TextAtlas::fits_image(ow, oh)) {
        masked_slot_.reset();
        return;
    }
    // The surface borrows the memory of out, which therefore has to outlive it.
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormatFrom(out.data(), ow, oh, 32, ow * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) return;
    if (!placed || !atlas->replace_image(*masked_slot_, s)) masked_slot_ = atlas->add_image(s);
    SDL_FreeSurface(s);
    // Stays stale if no slot was obtained, so the next prepare() tries again.
    masked_slot_dirty_ = !masked_slot_;
}

void Image::draw(Canvas& canvas, const Affine& m, float alpha) {
    if (!texture_ || w_ <= 0 || h_ <= 0) return;
    RectF box = anchored_box(w_, h_);
    Color col{1, 1, 1, alpha};
    if (!mask_) {
        canvas.quad(*texture_, src_, box, m, col);
        return;
    }
    // Corners run from top left through top right and bottom right to bottom left, already in
    // screen coordinates.
    Vec2 c[4] = {m.apply(box.x, box.y), m.apply(box.x + box.w, box.y), m.apply(box.x + box.w, box.y + box.h),
                 m.apply(box.x, box.y + box.h)};
    // The staleness check matters when a setter runs between prepare() and draw(): the slot would
    // still show the old pixels.
    if (TextAtlas* atlas = canvas.shared_pages();
        atlas && !masked_slot_dirty_ && masked_slot_ && atlas->holds(*masked_slot_)) {
        canvas.quad(atlas->texture(*masked_slot_), TextAtlas::page_size, TextAtlas::page_size,
                    masked_slot_->rect, c, col);
        return;
    }
    if (!canvas.renderer()) return;
    if ((masked_dirty_ || !masked_ || masked_owner_.lock() != canvas.renderer_life()) &&
        !build_masked(canvas))
        return;
    int ow = 0, oh = 0;
    // Same inputs as in build_masked(), so this is the size of masked_, which is drawn whole.
    masked_size(src_, w_, h_, ow, oh);
    canvas.quad(masked_, ow, oh, RectF{0, 0, double(ow), double(oh)}, c, col);
}

} // namespace platform
