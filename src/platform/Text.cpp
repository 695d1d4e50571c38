// Texts: word wrapping and measuring with SDL_ttf (no renderer needed), rendering in white into the
// text atlas, tinted by the text colour when drawn.
#include "platform/Text.hpp"

#include "platform/Canvas.hpp"
#include "platform/Console.hpp"
#include "platform/TextAtlas.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
const char* const font_regular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char* const font_bold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
} // namespace

Fonts::Fonts() {
    // On failure ok_ stays false, font() returns null and layout() falls back to estimated widths.
    ok_ = TTF_Init() == 0;
    if (!ok_) console(std::string("Fonts unavailable: ") + TTF_GetError());
}

Fonts::~Fonts() {
    // Fonts have to be closed before TTF_Quit(). Entries may be null, see font().
    for (auto& f : fonts_)
        if (f.second) TTF_CloseFont(f.second);
    if (ok_) TTF_Quit();
}

TTF_Font* Fonts::font(int size, bool bold) {
    if (!ok_) return nullptr;
    size = std::clamp(size, 1, 1000);
    // The sign carries the weight: 16 is regular and -16 is bold. Sizes are at least 1, so the two
    // can't meet at 0.
    int key = bold ? -size : size;
    for (auto& f : fonts_)
        if (f.first == key) return f.second;
    TTF_Font* font = TTF_OpenFont(bold ? font_bold : font_regular, size);
    if (!font) console(std::string("The system font could not be opened: ") + TTF_GetError());
    // A null font is stored too, so a failed open is reported once per key and not tried again.
    fonts_.emplace_back(key, font);
    return font;
}

Text::Text(std::shared_ptr<Fonts> fonts, TextStyle style)
    : fonts_(std::move(fonts)), style_(std::move(style)) {}

Text::~Text() = default;

void Text::changed() {
    // Nothing is recomputed here. The next getter or draw runs layout(), and the image is made
    // again when it is needed, so several changes in a row cost one layout.
    laid_out_ = false;
    slot_.reset();
}

void Text::set_text(const std::string& text) {
    if (!alive() || text == style_.text) return;
    style_.text = text;
    changed();
}

void Text::set_size(double size) {
    if (!alive() || size == style_.size) return;
    style_.size = size;
    changed();
}

void Text::set_color(Color c) {
    // The image is rendered in white and tinted in draw(), so layout and slot stay valid.
    if (alive()) style_.color = c;
}

void Text::set_wrap_width(std::optional<double> w) {
    if (!alive() || w == style_.wrap_width) return;
    style_.wrap_width = w;
    changed();
}

void Text::set_align(TextAlign a) {
    if (!alive() || a == style_.align) return;
    style_.align = a;
    changed();
}

double Text::width() const {
    layout();
    return w_;
}

double Text::height() const {
    layout();
    return h_;
}

const std::vector<std::string>& Text::lines() const {
    layout();
    return lines_;
}

void Text::layout() const {
    if (laid_out_) return;
    // Set first, as the results below are kept until changed() clears the flag. The functions that
    // read lines_ or the sizes rely on layout() having run.
    laid_out_ = true;
    lines_.clear();
    line_widths_.clear();
    int size = std::max(1, int(std::lround(style_.size)));
    TTF_Font* font = fonts_ ? fonts_->font(size, style_.bold) : nullptr;
    // Without the font file, a fixed advance keeps layout deterministic.
    auto measure = [&](const std::string& s) {
        int w = 0, h = 0;
        if (font && TTF_SizeUTF8(font, s.c_str(), &w, &h) == 0) return w;
        // Counts bytes, not characters: 5 bytes at size 20 give 60.
        return int(std::lround(s.size() * size * 0.6));
    };
    line_skip_ = font ? TTF_FontLineSkip(font) : int(std::lround(size * 1.2));
    std::size_t pos = 0;
    const std::string& t = style_.text;
    while (true) {
        std::size_t nl = t.find('\n', pos);
        // One paragraph per newline. Empty text still yields one empty line, and a newline at the
        // end adds an empty line after it.
        std::string para = t.substr(pos, nl == std::string::npos ? std::string::npos : nl - pos);
        // Lets texts with CR LF line ends wrap and measure like those with plain LF.
        if (!para.empty() && para.back() == '\r') para.pop_back();
        if (!style_.wrap_width) {
            lines_.push_back(para);
        } else {
            double limit = *style_.wrap_width;
            std::string line;
            std::size_t i = 0;
            bool any = false;
            while (i <= para.size()) {
                std::size_t sp = para.find(' ', i);
                std::string word = para.substr(i, sp == std::string::npos ? std::string::npos : sp - i);
                // any tells the first word from a line that is empty so far. Leading or doubled
                // spaces produce empty words, and joining them with a space again preserves the
                // spacing within a line.
                std::string candidate = line.empty() && !any ? word : line + " " + word;
                // The first word is taken whatever its width, and a word is not split: one wider
                // than the limit gets a line of its own that sticks out. With limit 50, two words
                // of 30 already need more than 60 and are broken apart.
                if (any && measure(candidate) > limit) {
                    lines_.push_back(line);
                    line = word;
                } else {
                    line = candidate;
                }
                any = true;
                if (sp == std::string::npos) break;
                i = sp + 1;
            }
            lines_.push_back(line);
        }
        if (nl == std::string::npos) break;
        pos = nl + 1;
    }
    int widest = 0;
    for (auto& l : lines_) {
        line_widths_.push_back(measure(l));
        widest = std::max(widest, line_widths_.back());
    }
    // A wrapped text reports the wrap width, not its widest line, so that centre and right
    // alignment have the full width to work in.
    w_ = style_.wrap_width ? *style_.wrap_width : widest;
    h_ = double(line_skip_) * double(lines_.size());
}

std::optional<RectF> Text::local_bounds() const {
    layout();
    return anchored_box(w_, h_);
}

const GlyphStrip* Text::number_strip(Canvas& canvas) const {
    // Needs a finished layout() and a canvas with an atlas; prepare() and draw() see to both
    // before calling.
    if (lines_.size() != 1 || !GlyphStrip::covers(lines_[0])) return nullptr;
    int size = std::max(1, int(std::lround(style_.size)));
    TTF_Font* font = fonts_ ? fonts_->font(size, style_.bold) : nullptr;
    // The same signed key as in Fonts::font(), so regular and bold strips of one size stay apart.
    return canvas.atlas()->glyph_strip(font, style_.bold ? -size : size);
}

bool Text::ensure_slot(Canvas& canvas) {
    // The slot is checked on each use because the atlas may have stopped holding it; the text is
    // then rendered again.
    if (slot_ && canvas.atlas()->holds(*slot_)) return true;
    int size = std::max(1, int(std::lround(style_.size)));
    TTF_Font* font = fonts_ ? fonts_->font(size, style_.bold) : nullptr;
    if (!font) return false;
    int sw = int(std::ceil(w_)), sh = int(std::ceil(h_));
    SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormat(0, sw, sh, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surf) return false;
    SDL_FillRect(surf, nullptr, 0);
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (lines_[i].empty()) continue;
        SDL_Surface* line = TTF_RenderUTF8_Blended(font, lines_[i].c_str(), SDL_Color{255, 255, 255, 255});
        // A line that fails to render is left out, while the others keep their places because y
        // comes from the index.
        if (!line) continue;
        // Copy, not blend: blending white onto transparent black would darken the edges.
        SDL_SetSurfaceBlendMode(line, SDL_BLENDMODE_NONE);
        int x = 0;
        // In a surface 100 wide, a line of 40 starts at 30 when centred and at 60 when set right.
        // Lines wider than the surface get a negative x and are cut by the blit.
        if (style_.align == TextAlign::center) x = (sw - line_widths_[i]) / 2;
        if (style_.align == TextAlign::right) x = sw - line_widths_[i];
        SDL_Rect dst{x, int(i) * line_skip_, line->w, line->h};
        SDL_BlitSurface(line, nullptr, surf, &dst);
        SDL_FreeSurface(line);
    }
    slot_ = canvas.atlas()->add(surf);
    SDL_FreeSurface(surf);
    return slot_ != nullptr;
}

void Text::prepare(Canvas& canvas) {
    layout();
    if (!canvas.atlas() || w_ <= 0 || h_ <= 0) return;
    // The same choice as in draw(): a text served by the strip needs no image of its own.
    if (number_strip(canvas)) return;
    ensure_slot(canvas);
}

void Text::draw(Canvas& canvas, const Affine& m, float alpha) {
    layout();
    if (!canvas.atlas() || w_ <= 0 || h_ <= 0) return;
    RectF box = anchored_box(w_, h_);
    Color col = style_.color;
    col.a *= alpha;
    if (const GlyphStrip* strip = number_strip(canvas)) {
        // A number: one quad per character from the strip, placed as the whole line would be.
        slot_.reset();
        SDL_Texture* page = canvas.atlas()->texture(*strip->slot);
        // Rounded up as in ensure_slot(), so a text doesn't shift sideways when it changes between
        // strip and image.
        const int sw = int(std::ceil(w_));
        double pen = 0;
        if (style_.align == TextAlign::center) pen = (sw - line_widths_[0]) / 2;
        if (style_.align == TextAlign::right) pen = sw - line_widths_[0];
        for (char c : lines_[0]) {
            // Through unsigned char, because a negative char would turn into a huge index.
            const auto i = static_cast<std::size_t>(static_cast<unsigned char>(c));
            const RectF& cell = strip->cells[i];
            RectF local{box.x + pen, box.y, cell.w, cell.h};
            Vec2 q[4] = {m.apply(local.x, local.y), m.apply(local.x + local.w, local.y),
                         m.apply(local.x + local.w, local.y + local.h), m.apply(local.x, local.y + local.h)};
            canvas.quad(page, TextAtlas::page_size, TextAtlas::page_size, cell, q, col);
            // The pen moves by the character's advance, which need not equal the width of its
            // cell.
            pen += strip->advance[i];
        }
        return;
    }
    if (!ensure_slot(canvas)) return;
    // Uses the slot's size, since w_ can be fractional with a wrap width: 99.5 is rendered 100
    // pixels wide, and squeezing that into 99.5 would blur it.
    RectF local{box.x, box.y, slot_->rect.w, slot_->rect.h};
    Vec2 c[4] = {m.apply(local.x, local.y), m.apply(local.x + local.w, local.y),
                 m.apply(local.x + local.w, local.y + local.h), m.apply(local.x, local.y + local.h)};
    canvas.quad(canvas.atlas()->texture(*slot_), TextAtlas::page_size, TextAtlas::page_size, slot_->rect, c,
                col);
}

} // namespace platform
