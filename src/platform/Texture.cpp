// Textures read from PNG files (size from the header, pixels on first draw) and the cache that
// shares them by resource path.
#include "platform/Texture.hpp"

#include "platform/Console.hpp"
#include "platform/Files.hpp"
#include "platform/TextAtlas.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstring>
#include <filesystem>

namespace platform {

Texture::Texture(std::string file, int width, int height)
    : file_(std::move(file)), width_(width), height_(height) {}

// The converted surface belongs to this object and is freed in the destructor. With a null surface
// or a failed conversion the size stays 0 x 0 and, as there is no file name either, sdl() returns
// nullptr.
Texture::Texture(SDL_Surface* surface) {
    if (!surface) return;
    surface_ = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (surface_) {
        width_ = surface_->w;
        height_ = surface_->h;
    }
}

Texture::~Texture() {
    release();
    if (surface_) SDL_FreeSurface(surface_);
}

void Texture::release() {
    if (sdl_) {
        // A renderer that is gone has freed its textures already.
        if (auto owner = owner_.lock(); owner && owner->renderer) SDL_DestroyTexture(sdl_);
        sdl_ = nullptr;
    }
    owner_.reset();
}

SDL_Texture* Texture::sdl(const std::shared_ptr<RendererLife>& renderer) {
    if (!renderer || !renderer->renderer) return nullptr;
    // The GPU texture serves one renderer at a time. An expired owner locks to null, which never
    // equals the live renderer, so a new renderer leads to a release and a fresh upload.
    if (sdl_ && owner_.lock() == renderer) return sdl_;
    release();
    // Pixels already in memory win over the file, so nothing is decoded twice once pixels() has
    // been called.
    if (surface_) {
        sdl_ = SDL_CreateTextureFromSurface(renderer->renderer, surface_);
    } else if (!file_.empty()) {
        sdl_ = IMG_LoadTexture(renderer->renderer, file_.c_str());
        if (!sdl_) console("Image " + file_ + " could not be decoded: " + IMG_GetError());
    }
    if (!sdl_) return nullptr;
    SDL_SetTextureBlendMode(sdl_, SDL_BLENDMODE_BLEND);
    owner_ = renderer;
    return sdl_;
}

SDL_Surface* Texture::pixels() {
    if (!surface_) surface_ = load_pixels();
    return surface_;
}

SDL_Surface* Texture::load_pixels() const {
    if (file_.empty()) return nullptr;
    SDL_Surface* loaded = IMG_Load(file_.c_str());
    if (!loaded) return nullptr;
    // Converting gives callers one pixel layout whatever the file's own format; the decoded
    // original is freed even if the conversion fails and null is returned.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    return rgba;
}

bool png_size(const std::string& file, int& width, int& height) {
    std::FILE* f = std::fopen(file.c_str(), "rb");
    if (!f) return false;
    // 24 bytes reach just far enough: 8 of signature, 4 of chunk length, 4 of chunk type, then
    // width at 16 and height at 20.
    unsigned char h[24];
    std::size_t n = std::fread(h, 1, sizeof h, f);
    std::fclose(f);
    static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a};
    if (n < sizeof h || std::memcmp(h, sig, 8) != 0 || std::memcmp(h + 12, "IHDR", 4) != 0) return false;
    // PNG stores numbers high byte first: 00 00 01 2C gives 256 + 44 = 300.
    auto be = [](const unsigned char* p) {
        return (long(p[0]) << 24) | (long(p[1]) << 16) | (long(p[2]) << 8) | p[3];
    };
    long w = be(h + 16), hh = be(h + 20);
    // Width and height are written only after this check, so a caller's values are untouched on
    // failure.
    if (w <= 0 || hh <= 0 || w > 65535 || hh > 65535) return false;
    width = int(w);
    height = int(hh);
    return true;
}

TextureCache::TextureCache(std::string resource_dir) : dir_(std::move(resource_dir)) {}

std::string TextureCache::resource_path(std::string_view path) const {
    // Resource paths are relative and stay inside the resource folder.
    if (!safe_relative_name(path)) return {};
    return dir_ + "/" + std::string(path);
}

bool TextureCache::resource_exists(std::string_view path) const {
    std::string full = resource_path(path);
    std::error_code ec;
    return !full.empty() && std::filesystem::is_regular_file(full, ec);
}

std::shared_ptr<Texture> TextureCache::get(std::string_view path) {
    auto it = textures_.find(path);
    if (it != textures_.end()) return it->second;
    std::string full = resource_path(path);
    if (full.empty()) {
        console("Refused to load the image \"" + std::string(path) + "\": not a plain relative name");
        return nullptr;
    }
    int w = 0, h = 0;
    if (!png_size(full, w, h)) {
        console("Image " + std::string(path) + " could not be loaded");
        return nullptr;
    }
    auto t = std::make_shared<Texture>(full, w, h);
    textures_.emplace(std::string(path), t);
    return t;
}

void TextureCache::collect_garbage() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        // A count of 1 means the map holds the last reference, so erasing destroys the texture.
        if (it->second.use_count() == 1)
            it = textures_.erase(it);
        else
            ++it;
    }
}

} // namespace platform
