// Texts in the system font (DejaVu Sans): size, colour, optional wrap width with explicit line
// breaks honoured, measured size. Measuring needs no renderer; the pixels are rendered once into
// the text atlas and kept until the text, size, width or weight change.
#pragma once

#include "platform/DisplayObject.hpp"

#include <memory>
#include <string>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace platform {

class TextAtlas;
struct AtlasSlot;

// The system font at the sizes asked for, opened once each.
class Fonts {
  public:
    Fonts();
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;
    // nullptr (with one console line) when the font file cannot be opened.
    TTF_Font* font(int size, bool bold);
    bool ok() const { return ok_; }

  private:
    bool ok_ = false;
    std::vector<std::pair<int, TTF_Font*>> fonts_;
};

enum class TextAlign { left, center, right };

struct TextStyle {
    std::string text;
    double size = 20;
    Color color{1, 1, 1, 1};
    // Wrap at this width (content units); none: one line per explicit line break.
    std::optional<double> wrap_width;
    bool bold = false;
    TextAlign align = TextAlign::left;
};

struct GlyphStrip;

class Text : public DisplayObject {
  public:
    Text(std::shared_ptr<Fonts> fonts, TextStyle style);
    ~Text() override;

    const std::string& text() const { return style_.text; }
    void set_text(const std::string& text);
    double size() const { return style_.size; }
    void set_size(double size);
    Color color() const { return style_.color; }
    void set_color(Color c);
    std::optional<double> wrap_width() const { return style_.wrap_width; }
    void set_wrap_width(std::optional<double> w);
    void set_align(TextAlign a);
    const TextStyle& style() const { return style_; }

    // The measured box: the widest line (or the wrap width when given) by the lines' height.
    double width() const override;
    double height() const override;
    // The lines after wrapping.
    const std::vector<std::string>& lines() const;

    std::optional<RectF> local_bounds() const override;
    void draw(Canvas& canvas, const Affine& to_screen, float alpha) override;
    void prepare(Canvas& canvas) override;

  private:
    void layout() const;
    // The glyph strip a one-line number is drawn from, or nullptr for any other text.
    const GlyphStrip* number_strip(Canvas& canvas) const;
    // Renders the text into the atlas when it has no slot there; false when it cannot.
    bool ensure_slot(Canvas& canvas);
    void changed();

    std::shared_ptr<Fonts> fonts_;
    TextStyle style_;
    mutable bool laid_out_ = false;
    mutable std::vector<std::string> lines_;
    mutable std::vector<int> line_widths_;
    mutable double w_ = 0, h_ = 0;
    mutable int line_skip_ = 0;
    std::shared_ptr<AtlasSlot> slot_;
};

} // namespace platform
