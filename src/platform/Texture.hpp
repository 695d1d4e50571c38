// Textures by resource path: a PNG is read once and shared; its pixel size is known even with no
// renderer (read from the PNG header), and the pixels reach the GPU only when something draws it.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace platform {

struct AtlasSlot;

// Lives exactly as long as one SDL_Renderer; textures check it before freeing, because destroying
// the renderer already freed every texture made on it.
struct RendererLife {
    SDL_Renderer* renderer = nullptr;
};

class Texture {
  public:
    // A texture read from a file; width and height come from the file's header.
    Texture(std::string file, int width, int height);
    // A texture made from pixels in memory (the surface is copied).
    Texture(SDL_Surface* surface);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    const std::string& file() const { return file_; }

    // The GPU texture for this renderer, uploaded on first use; nullptr when the file cannot be
    // decoded. Alpha blending is set.
    SDL_Texture* sdl(const std::shared_ptr<RendererLife>& renderer);

    // The decoded pixels as a 32-bit RGBA surface owned by the texture (kept once asked for), or
    // nullptr. Image masks read them.
    SDL_Surface* pixels();
    // The pixels if the texture keeps them, else null (nothing is decoded).
    SDL_Surface* kept_pixels() const { return surface_; }
    // Freshly decoded 32-bit RGBA pixels the caller frees, or null.
    SDL_Surface* load_pixels() const;

    // Its place on a shared atlas page (TextAtlas::prepare_image), null when it has none.
    const std::shared_ptr<AtlasSlot>& atlas_slot() const { return atlas_slot_; }
    std::shared_ptr<AtlasSlot>& atlas_slot() { return atlas_slot_; }
    // Once its pixels could not be read, it is not offered to the atlas again.
    bool atlas_refused() const { return atlas_refused_; }
    void refuse_atlas() { atlas_refused_ = true; }

  private:
    void release();

    std::string file_;
    int width_ = 0;
    int height_ = 0;
    SDL_Surface* surface_ = nullptr;
    SDL_Texture* sdl_ = nullptr;
    std::weak_ptr<RendererLife> owner_;
    std::shared_ptr<AtlasSlot> atlas_slot_;
    bool atlas_refused_ = false;
};

// Reads width and height from a PNG file's header without decoding it; false when the file is
// missing or not a PNG.
bool png_size(const std::string& file, int& width, int& height);

class TextureCache {
  public:
    explicit TextureCache(std::string resource_dir);

    // The shared texture of "images/x.png" (relative to the resource folder, case-sensitive), or
    // nullptr with one console line when the file is missing or not a PNG.
    std::shared_ptr<Texture> get(std::string_view path);
    bool resource_exists(std::string_view path) const;
    std::string resource_path(std::string_view path) const;
    const std::string& resource_dir() const { return dir_; }

    // Drops the textures nobody else holds any more.
    void collect_garbage();
    std::size_t size() const { return textures_.size(); }

  private:
    std::string dir_;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures_;
};

} // namespace platform
