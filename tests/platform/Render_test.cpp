// Textures by resource path, text layout, batching, masks and offscreen snapshots.
#include "support/HeadlessPlatform.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using testing_support::HeadlessOptions;
using testing_support::HeadlessPlatform;
using testing_support::TempDir;
using testing_support::write_png;

// Image files on disk for the tests below, which rely on their exact sizes and colours (written as
// red, green, blue, alpha). Declare it before the platform that reads from it: locals are
// destroyed in reverse order, so the directory then outlives the platform.
struct Resources {
    TempDir dir;
    Resources() {
        write_png(dir.file("images/red.png"), 32, 16, 0xff0000ffu);
        write_png(dir.file("images/green.png"), 8, 8, 0x00ff00ffu);
        write_png(dir.file("images/mask.png"), 10, 10, 0xffffffffu);
    }
    // Returned by value, so a test can change the screen size or other fields before it builds its
    // platform.
    HeadlessOptions options(platform::OffscreenRenderer r = platform::OffscreenRenderer::automatic) const {
        HeadlessOptions o;
        o.resource_dir = dir.path();
        o.renderer = r;
        return o;
    }
};

TEST(Textures, SizeKnownWithoutRendererSharedByPathAndDroppedWhenUnused) {
    Resources res;
    HeadlessPlatform hp(res.options());
    auto& p = hp.get();
    auto a = p.new_image("images/red.png");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->width(), 32);
    EXPECT_EQ(a->height(), 16);
    auto b = p.new_image_rect("images/red.png", 64, 64);
    EXPECT_EQ(a->texture(), b->texture());
    EXPECT_EQ(b->width(), 64);
    auto part = p.new_image_part("images/red.png", {24, 0, 50, 50});
    EXPECT_EQ(part->width(), 8); // clipped to the file
    EXPECT_EQ(part->height(), 16);
    EXPECT_FALSE(p.new_image("images/missing.png"));
    EXPECT_TRUE(p.resource_exists("images/red.png"));
    EXPECT_FALSE(p.resource_exists("images/Red.png")); // case-sensitive
    EXPECT_FALSE(p.resource_exists("../" + res.dir.path() + "/images/red.png"));
    EXPECT_FALSE(p.resource_exists("/etc/passwd"));
    // A picture outside the folder is never read; the one line says why.
    const std::string climbing =
        "images/../../" + res.dir.path().substr(res.dir.path().rfind('/') + 1) + "/images/red.png";
    for (const std::string& name : {climbing, res.dir.path() + "/images/red.png"}) {
        testing::internal::CaptureStderr();
        EXPECT_FALSE(p.new_image(name)) << name;
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(said, "Refused to load the image \"" + name + "\": not a plain relative name\n");
    }
    EXPECT_EQ(p.textures().size(), 1u);
    a->remove();
    b->remove();
    part->remove();
    a.reset();
    b.reset();
    part.reset();
    p.stage()->remove();
    p.collect_garbage();
    EXPECT_EQ(p.textures().size(), 0u);
}

TEST(Textures, InUseTexturesSurviveGarbageCollection) {
    Resources res;
    HeadlessPlatform hp(res.options());
    auto img = hp->new_image("images/green.png");
    hp->collect_garbage();
    EXPECT_EQ(hp->textures().size(), 1u);
    // The same texture object must come back, not a second copy loaded after the collection.
    EXPECT_EQ(hp->texture("images/green.png"), img->texture());
}

TEST(Text, WrapsAtTheWidthHonouringLineBreaksAndMeasures) {
    HeadlessPlatform hp;
    auto& p = hp.get();
    platform::TextStyle one;
    one.text = "Aa";
    one.size = 30;
    auto line = p.new_text(one);
    EXPECT_GT(line->width(), 20);
    EXPECT_GT(line->height(), 30);
    platform::TextStyle box = one;
    box.text = "the quick brown fox jumps over the lazy dog\nsecond paragraph";
    box.wrap_width = 300;
    auto t = p.new_text(box);
    EXPECT_EQ(t->width(), 300);
    // Where the lines break depends on the font, so just a lower bound is checked. It is an ASSERT
    // because back() on an empty list is undefined.
    ASSERT_GE(t->lines().size(), 3u);
    EXPECT_EQ(t->lines().back(), "second paragraph");
    // Height is the line count times the height of a single line of the same size, with no extra
    // gap between paragraphs.
    EXPECT_DOUBLE_EQ(t->height(), line->height() * double(t->lines().size()));
    platform::TextStyle wide = box;
    wide.wrap_width.reset();
    auto w = p.new_text(wide);
    // Without a wrap width just the line break in the text splits it.
    EXPECT_EQ(w->lines().size(), 2u);
    double before = w->width();
    // Changing the text must measure it again, or the old width would remain.
    w->set_text("x");
    EXPECT_LT(w->width(), before);
}

// Colour at (x, y) as 0xRRGGBB, with alpha dropped. The surface must have 4 bytes per pixel, and
// the caller keeps x and y inside it. The row step comes from pitch, which counts bytes and may
// include padding, hence the division by 4.
Uint32 pixel(SDL_Surface* s, int x, int y) {
    Uint8 r, g, b, a;
    SDL_GetRGBA(static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x], s->format, &r, &g, &b, &a);
    return (Uint32(r) << 16) | (Uint32(g) << 8) | b;
}

class Snapshot : public ::testing::TestWithParam<platform::OffscreenRenderer> {};

TEST_P(Snapshot, DrawsTheStageScaledToTheScreenAndWritesAPng) {
    Resources res;
    HeadlessOptions o = res.options(GetParam());
    // Content is 1024 wide, so content (x, y) lands on pixel (x / 2, y / 2); the pixel checks
    // below rely on this.
    o.width = 512; // half scale
    o.height = 384;
    HeadlessPlatform hp(o);
    auto& p = hp.get();
    auto group = p.new_group();
    // Nearly opaque, yet the red below must read back exactly: 0.999 * 255 = 254.7 has to round to
    // 255, as cutting it to 254 would fail the comparison.
    group->set_alpha(0.999);
    auto img = p.new_image("images/red.png", group);
    img->set_anchor(0, 0);
    img->set_position(100, 100); // covers content 100..132 x 100..116
    auto rect = p.new_rect(100, 50);
    rect->set_anchor(0, 0);
    rect->set_position(400, 400);
    rect->set_fill_color({0, 0, 1, 1});
    // Covers the whole stage in white and comes after the image and the rectangle, so drawing it
    // by mistake would spoil their pixels as well as the empty corner.
    auto hidden = p.new_rect(1024, 768);
    hidden->set_fill_color({1, 1, 1, 1});
    hidden->set_visible(false);
    auto ring = p.new_circle(40); // small: drawn from the atlas
    ring->set_position(200, 600);
    ring->set_fill_color({0, 1, 0, 1});
    ring->set_stroke_color({1, 1, 1, 1});
    ring->set_stroke_width(8);
    auto big = p.new_circle(300); // large: drawn as triangles, stroke only
    big->set_position(700, 500);
    // Zero alpha leaves the middle of the ring black, which the check at its centre relies on.
    big->set_fill_color({0, 0, 0, 0});
    big->set_stroke_color({1, 1, 0, 1});
    big->set_stroke_width(16);
    platform::TextStyle ts;
    ts.text = "Score 2000";
    ts.size = 40;
    auto text = p.new_text(ts);
    text->set_position(700, 100);
    // A name for each renderer keeps the second run from overwriting the first one's picture.
    std::string name =
        GetParam() == platform::OffscreenRenderer::software ? "platform_software" : "platform_opengl";
    ASSERT_TRUE(hp.snapshot(name));
    auto file = std::string(MOTHERSHIP_SNAPSHOT_DIR) + "/" + name + ".png";
    SDL_Surface* loaded = IMG_Load(file.c_str());
    ASSERT_TRUE(loaded);
    // pixel() needs 4 bytes per pixel, which a loaded PNG need not have.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    EXPECT_EQ(s->w, 512);
    // Content (116, 108), within the 32 x 16 image placed at (100, 100).
    EXPECT_EQ(pixel(s, 58, 54), 0xff0000u);   // inside the image
    EXPECT_EQ(pixel(s, 225, 212), 0x0000ffu); // inside the rectangle
    EXPECT_EQ(pixel(s, 10, 10), 0x000000u);   // the hidden cover is not drawn
    EXPECT_EQ(pixel(s, 100, 300), 0x00ff00u); // the small circle's fill
    // Content (200, 640), exactly one radius of 40 below the centre. A stroke of 8 covers radii 36
    // to 44, so this pixel is in the middle of it.
    EXPECT_EQ(pixel(s, 100, 320), 0xffffffu); // its stroke, centred on the edge
    EXPECT_EQ(pixel(s, 350, 250), 0x000000u); // inside the big ring
    // The centre's y of 500 less the radius of 300 gives 200, the topmost point of the ring.
    EXPECT_EQ(pixel(s, 350, 100), 0xffff00u); // on the big ring, content (700, 200)

    // Glyph shapes depend on the font, so no single pixel can be named. A window around (350, 50),
    // where content (700, 100) lands, is searched for anything that isn't black.
    bool text_drawn = false;
    for (int x = 330; x < 370 && !text_drawn; ++x)
        for (int y = 40; y < 60; ++y)
            if (pixel(s, x, y) != 0) text_drawn = true;
    EXPECT_TRUE(text_drawn);
    SDL_FreeSurface(s);
}

INSTANTIATE_TEST_SUITE_P(Renderers, Snapshot,
                         ::testing::Values(platform::OffscreenRenderer::automatic,
                                           platform::OffscreenRenderer::software));

TEST(Batching, SmallImagesTextsAndShapesShareAtlasPagesAndDrawInOneCall) {
    Resources res;
    write_png(res.dir.file("images/tall.png"), 16, 300, 0x0000ffffu);
    HeadlessPlatform hp(res.options(platform::OffscreenRenderer::software));
    auto& p = hp.get();
    // The returned pointers are dropped at once; the stage keeps the nodes alive for the
    // snapshots.
    for (int i = 0; i < 50; ++i) p.new_image("images/red.png")->set_position(i * 10, 100);
    for (int i = 0; i < 50; ++i) p.new_image("images/green.png")->set_position(i * 10, 200);
    for (int i = 0; i < 30; ++i) p.new_circle(5)->set_position(i * 10, 300);
    p.new_rect(900, 20)->set_position(500, 350); // too large for a page: triangles on its white
    for (int i = 0; i < 20; ++i) {
        platform::TextStyle ts;
        ts.text = "label " + std::to_string(i);
        p.new_text(ts)->set_position(i * 40, 400);
    }
    ASSERT_TRUE(hp.snapshot("platform_batching"));
    EXPECT_EQ(p.last_render_stats().draw_calls, 1);
    // 50 red images, 50 green ones, 30 circles and 20 labels make 150. The wide rectangle is
    // counted under triangles instead.
    EXPECT_EQ(p.last_render_stats().quads, 150);
    EXPECT_GT(p.last_render_stats().triangles, 0);
    // Interleaving them costs nothing; an image too tall for a page draws from its own texture
    // and breaks the run.
    p.stage()->children()[0]->to_front();
    ASSERT_TRUE(hp.snapshot("platform_batching"));
    EXPECT_EQ(p.last_render_stats().draw_calls, 1);
    p.new_image("images/tall.png", nullptr)->set_position(700, 300);
    // Puts a red image in front of the tall one. The order is then page, tall texture, page, which
    // makes three calls; with the tall image last there would be two.
    p.stage()->children()[1]->to_front();
    ASSERT_TRUE(hp.snapshot("platform_batching"));
    EXPECT_EQ(p.last_render_stats().draw_calls, 3);
    // Drawn without the pages, the picture is the same.
    SDL_Surface* shared = hp.backend().read_pixels();
    auto r = hp.backend().offscreen_renderer();
    // The shared picture was read before this render, which replaces what the renderer holds. More
    // than three calls shows that the pages really were left out.
    EXPECT_GT(p.render(r, true, false).draw_calls, 3);
    SDL_Surface* own = hp.backend().read_pixels();
    ASSERT_TRUE(shared && own);
    int worst = 0;
    for (int y = 0; y < own->h; ++y)
        for (int x = 0; x < own->w; ++x) {
            const Uint32 a = pixel(own, x, y), b = pixel(shared, x, y);
            // Shifts of 0, 8 and 16 pick blue, green and red. The casts to int matter: an unsigned
            // 10 - 12 would wrap around instead of giving a difference of 2.
            for (int c = 0; c < 24; c += 8)
                worst = std::max(worst, std::abs(int((a >> c) & 255) - int((b >> c) & 255)));
        }
    // Sampling from a page and from a separate texture may round differently, so each channel may
    // be off by 2 out of 255.
    EXPECT_LE(worst, 2);
    SDL_FreeSurface(shared);
    SDL_FreeSurface(own);
}

TEST(Masks, OnlyWhereTheMaskIsOpaqueAndItMovesWithItsOffset) {
    Resources res;
    HeadlessPlatform hp(res.options(platform::OffscreenRenderer::software));
    auto& p = hp.get();
    auto img = p.new_image_rect("images/red.png", 100, 100);
    img->set_anchor(0, 0);
    img->set_position(0, 0);
    // On a 100 x 100 image the centred mask covers 45 to 55 both ways, so (50, 50) shows and (10,
    // 10) does not.
    img->set_mask(p.texture("images/mask.png")); // 10 x 10, centred on the image
    // Draws afresh on each call, so a changed offset is seen. The check inside is an EXPECT
    // because an ASSERT cannot be used in a function that returns a value.
    auto read = [&](int x, int y) {
        EXPECT_TRUE(hp.snapshot("platform_mask"));
        SDL_Surface* s = hp.backend().read_pixels();
        Uint32 v = pixel(s, x, y);
        SDL_FreeSurface(s);
        return v;
    };
    EXPECT_EQ(read(50, 50), 0xff0000u);
    EXPECT_EQ(read(10, 10), 0x000000u);
    // Moves the opening to 5 to 15 both ways, which swaps the results for the two points.
    img->set_mask_offset(-40, -40);
    EXPECT_EQ(read(10, 10), 0xff0000u);
    EXPECT_EQ(read(50, 50), 0x000000u);
}

TEST(TextAtlas, AReusedPageShowsNothingOfItsOldTextsBesideANewSlot) {
    HeadlessOptions options;
    options.renderer = platform::OffscreenRenderer::software;
    HeadlessPlatform hp(options);
    auto r = hp.backend().offscreen_renderer();
    ASSERT_TRUE(r);
    platform::TextAtlas atlas(r);
    // Makes a filled square that the caller must free. SDL_MapRGBA takes bytes, so each shifted
    // value is cut to its lowest 8 bits.
    auto surface = [](int size, Uint32 rgba) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, rgba >> 24, rgba >> 16, rgba >> 8, rgba));
        return s;
    };
    SDL_Surface* old_text = surface(64, 0xffffffffu);
    // Fully transparent, so anything light in the final picture can come just from what the page
    // held before.
    SDL_Surface* new_text = surface(10, 0x00000000u);
    auto old_slot = atlas.add(old_text);
    ASSERT_TRUE(old_slot);
    old_slot.reset(); // the page empties and is filled from its corner again
    auto slot = atlas.add(new_text);
    // The slot is dereferenced for the drawing below, so an empty result has to stop the test
    // here.
    ASSERT_TRUE(slot);
    SDL_FreeSurface(old_text);
    SDL_FreeSurface(new_text);
    // The slot and the texel right of and below it, drawn 1:1 over black.
    SDL_SetRenderDrawColor(r->renderer, 0, 0, 0, 255);
    SDL_RenderClear(r->renderer);
    platform::Canvas canvas(r, &atlas);
    // One more than the slot's 10 x 10 on both axes, with a source rectangle of the same 11 x 11,
    // so texels map to pixels one to one and the neighbouring column and row are drawn too.
    const platform::Vec2 corners[4] = {
        {0,  0 },
        {11, 0 },
        {11, 11},
        {0,  11}
    };
    canvas.quad(atlas.texture(*slot), platform::TextAtlas::page_size, platform::TextAtlas::page_size,
                {slot->rect.x, slot->rect.y, 11, 11}, corners, platform::Color{});
    // The canvas gathers quads until it is flushed, so this has to come before the pixels are
    // read.
    canvas.flush();
    SDL_Surface* s = hp.backend().read_pixels();
    ASSERT_TRUE(s);
    EXPECT_EQ(pixel(s, 5, 5), 0x000000u);
    // The slot fills columns 0 to 9, so column 10 is its right neighbour, where white from the old
    // 64 x 64 text would show. The next check does the same for row 10.
    EXPECT_EQ(pixel(s, 10, 5), 0x000000u);
    EXPECT_EQ(pixel(s, 5, 10), 0x000000u);
    SDL_FreeSurface(s);
}

} // namespace

namespace {

// Columns and rows of the first and last lit pixel (any channel above half) in a region.
struct Ink {
    // Starting values that the first lit pixel replaces through min and max. If nothing is lit
    // they stay, leaving left greater than right.
    int left = 1 << 30, right = -1, top = 1 << 30, bottom = -1;
};
// Results are relative to (x0, y0) and include the last lit pixel. The region must lie inside the
// surface, as nothing is clipped here.
Ink ink_of(SDL_Surface* s, int x0, int y0, int w, int h) {
    Ink ink;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x)
            if ((pixel(s, x, y) & 0x808080u) != 0) {
                ink.left = std::min(ink.left, x - x0);
                ink.right = std::max(ink.right, x - x0);
                ink.top = std::min(ink.top, y - y0);
                ink.bottom = std::max(ink.bottom, y - y0);
            }
    return ink;
}

} // namespace

// A number is drawn from the glyph strip, so a changing one uploads nothing; it must still look
// like the same number rendered whole. Any other new text uploads once, before the drawing.
TEST(Text, ChangingNumbersDrawFromTheGlyphStripAndUploadNothing) {
    HeadlessOptions o;
    o.renderer = platform::OffscreenRenderer::software;
    HeadlessPlatform hp(o);
    auto& p = hp.get();
    platform::TextStyle ts;
    ts.text = "2048";
    ts.size = 40;
    auto number = p.new_text(ts);
    number->set_anchor(0, 0);
    number->set_position(100, 100);
    ASSERT_TRUE(hp.snapshot("platform_number_text"));
    SDL_Surface* drawn = hp.backend().read_pixels();
    ASSERT_TRUE(drawn);
    // The region starts at the text's own top left corner, so its numbers compare directly with
    // those of the reference surface, which starts at 0.
    const Ink strip = ink_of(drawn, 100, 100, 200, 60);
    SDL_FreeSurface(drawn);
    // The same text rendered whole by the font library.
    SDL_Surface* whole =
        TTF_RenderUTF8_Blended(p.fonts()->font(40, false), "2048", SDL_Color{255, 255, 255, 255});
    ASSERT_TRUE(whole);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(whole, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(whole);
    Ink reference;
    for (int y = 0; y < rgba->h; ++y)
        for (int x = 0; x < rgba->w; ++x) {
            Uint8 r, g, b, a;
            SDL_GetRGBA(static_cast<Uint32*>(rgba->pixels)[y * (rgba->pitch / 4) + x], rgba->format, &r, &g,
                        &b, &a);
            // Blended text is plain white with its coverage in alpha, so alpha is tested here.
            // Drawn over black, the same coverage turns up in the colour channels that ink_of
            // reads.
            if (a > 128) {
                reference.left = std::min(reference.left, x);
                reference.right = std::max(reference.right, x);
                reference.top = std::min(reference.top, y);
                reference.bottom = std::max(reference.bottom, y);
            }
        }
    SDL_FreeSurface(rgba);
    // Separately placed glyphs may land a pixel away from where the font library puts them in a
    // whole string.
    EXPECT_NEAR(strip.left, reference.left, 1);
    EXPECT_NEAR(strip.right, reference.right, 1);
    EXPECT_NEAR(strip.top, reference.top, 1);
    EXPECT_NEAR(strip.bottom, reference.bottom, 1);

    // These need 1, 3, 5, 7, 9 and signs that "2048" did not use. No upload is allowed, so the
    // strip must already hold them.
    for (const char* n : {"2047", "-13", "99.5", "$1200"}) {
        number->set_text(n);
        ASSERT_TRUE(hp.snapshot("platform_number_text"));
        EXPECT_EQ(p.last_render_stats().uploads, 0) << n;
    }
    platform::TextStyle word = ts;
    // Letters keep it off the glyph strip, so this text needs an upload of its own.
    word.text = "Remaining";
    p.new_text(word)->set_position(300, 300);
    ASSERT_TRUE(hp.snapshot("platform_number_text"));
    EXPECT_EQ(p.last_render_stats().uploads, 1);
    // The one upload was made before drawing began, not in the middle of it.
    EXPECT_EQ(p.last_render_stats().late_uploads, 0);
    ASSERT_TRUE(hp.snapshot("platform_number_text"));
    // Nothing changed since the last snapshot, so the word's earlier upload is used again.
    EXPECT_EQ(p.last_render_stats().uploads, 0);
}
