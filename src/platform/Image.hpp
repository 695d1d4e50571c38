// Images from PNG files: at their own size, at a given size, or a sub-rectangle of the file; with an
// optional mask image that clips the object and can be moved by an offset.
#pragma once

#include "platform/DisplayObject.hpp"

#include <cstdint>
#include <memory>
#include <vector>

struct SDL_Texture;

namespace platform {

class Texture;
struct AtlasSlot;
struct RendererLife;

class Image : public DisplayObject {
  public:
    // Shows src (texture pixels) of the texture at w x h units.
    Image(std::shared_ptr<Texture> texture, RectF src, double w, double h);
    ~Image() override;

    double width() const override { return w_; }
    double height() const override { return h_; }
    void set_width(double v) override;
    void set_height(double v) override;
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    const RectF& source_rect() const { return src_; }
    // The part of the texture shown, in texture pixels; the size in units stays.
    void set_source_rect(const RectF& src);
    // Shows another texture in place, at that texture's own size; position, listeners and tags stay.
    void set_texture(std::shared_ptr<Texture> texture);

    // A mask clips the image to where the mask image is opaque (its alpha scales the image's).
    // The mask is centred on the image's centre and moved by the offset, in image units.
    void set_mask(std::shared_ptr<Texture> mask);
    const std::shared_ptr<Texture>& mask() const { return mask_; }
    void set_mask_offset(double dx, double dy);
    Vec2 mask_offset() const { return mask_offset_; }

    std::optional<RectF> local_bounds() const override;
    bool hit_local(double x, double y) const override;
    void prepare(Canvas& canvas) override;
    void draw(Canvas& canvas, const Affine& to_screen, float alpha) override;

  private:
    void release_masked();
    void masked_changed();
    // The image's pixels clipped by the mask, ow x oh RGBA; false when there is nothing to show.
    bool masked_pixels(std::vector<std::uint32_t>& out, int& ow, int& oh) const;
    bool build_masked(Canvas& canvas);

    std::shared_ptr<Texture> texture_;
    RectF src_;
    double w_ = 0, h_ = 0;
    std::shared_ptr<Texture> mask_;
    Vec2 mask_offset_;
    SDL_Texture* masked_ = nullptr;
    std::weak_ptr<RendererLife> masked_owner_;
    bool masked_dirty_ = true;
    // The masked copy on an atlas page, rebuilt in place while its size stays.
    std::shared_ptr<AtlasSlot> masked_slot_;
    bool masked_slot_dirty_ = true;
};

} // namespace platform
