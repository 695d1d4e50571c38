// The batcher every display object draws into: textured quads and coloured triangles are gathered
// and handed to SDL_RenderGeometry once per run of equal texture and blend mode. Small images are
// drawn from the shared atlas pages, and triangles from a page's white block, so runs of different
// images, texts and shapes stay one batch while the drawing order stays exactly as given.
#pragma once

#include "platform/Geometry.hpp"

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

class Texture;
class TextAtlas;
struct RendererLife;

enum class BlendMode { normal, add };

struct RenderStats {
    int draw_calls = 0;
    int quads = 0;
    int triangles = 0;
    int objects = 0;
    // Texture uploads made while the frame was drawn or prepared (texts into the atlas).
    int uploads = 0;
    // Of those, the ones made after the drawing had begun: each makes the driver finish the
    // drawing so far.
    int late_uploads = 0;
    // Screen pixels covered by blended quads and triangles, overlaps counted each time: the
    // rasteriser's load, whatever the machine.
    double blended_pixels = 0;
};

class Canvas {
  public:
    // With submit false, batches are built and counted but never sent to SDL (to time the layer's
    // own work apart from the rasteriser). With share_pages false every image draws from its own
    // texture and triangles untextured, as before the atlas took images (to compare pictures).
    Canvas(std::shared_ptr<RendererLife> renderer, TextAtlas* atlas, bool submit = true,
           bool share_pages = true);

    // Before the frame's first draw call: puts a small image on an atlas page.
    void prepare(Texture& texture);

    // Textured quad: src is in texture pixels, corners are screen points in the order top-left,
    // top-right, bottom-right, bottom-left of the source rectangle.
    void quad(Texture& texture, const RectF& src, const Vec2 corners[4], Color color,
              BlendMode blend = BlendMode::normal);
    // The same with the corners given as a rectangle in local units and the local-to-screen
    // transform.
    void quad(Texture& texture, const RectF& src, const RectF& local, const Affine& to_screen, Color color,
              BlendMode blend = BlendMode::normal);
    // The same for an SDL texture the caller owns (text atlas pages, masked images).
    void quad(SDL_Texture* texture, int tex_w, int tex_h, const RectF& src, const Vec2 corners[4],
              Color color, BlendMode blend = BlendMode::normal);

    // Untextured triangles: points in local units, three indices per triangle.
    void triangles(const std::vector<Vec2>& points, const std::vector<int>& indices, const Affine& to_screen,
                   Color color);

    // Sends what is gathered to SDL.
    void flush();

    SDL_Renderer* renderer() const;
    const std::shared_ptr<RendererLife>& renderer_life() const { return renderer_; }
    TextAtlas* atlas() const { return atlas_; }
    // The atlas when images and shapes may draw from its pages, else null.
    TextAtlas* shared_pages() const { return share_pages_ ? atlas_ : nullptr; }
    RenderStats& stats() { return stats_; }

  private:
    void begin(SDL_Texture* texture, BlendMode blend);

    std::shared_ptr<RendererLife> renderer_;
    TextAtlas* atlas_ = nullptr;
    bool submit_ = true;
    bool share_pages_ = true;
    SDL_Texture* texture_ = nullptr;
    BlendMode blend_ = BlendMode::normal;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    RenderStats stats_;
};

} // namespace platform
