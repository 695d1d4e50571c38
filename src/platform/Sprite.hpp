// Sprite sheets (a PNG of equal frames in a row-major grid) and sprites that play one sequence of
// its frames on real time: play, pause, show one frame, is-playing, an end-of-sequence event.
// A sprite holds its sheet, so a sheet lives exactly as long as some sprite cut from it does.
#pragma once

#include "platform/DisplayObject.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Platform;
class Texture;

class SpriteSheet {
  public:
    SpriteSheet(std::shared_ptr<Texture> texture, std::string path, int frame_width, int frame_height);

    // Frames are numbered from 1, left to right and then top to bottom; frame N is found from the
    // frame size alone. An out-of-range frame is clamped with a console line.
    RectF frame_rect(int frame) const;
    int frame_count() const { return columns_ * rows_; }
    int columns() const { return columns_; }
    int rows() const { return rows_; }
    int frame_width() const { return frame_w_; }
    int frame_height() const { return frame_h_; }
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    const std::string& path() const { return path_; }

  private:
    std::shared_ptr<Texture> texture_;
    std::string path_;
    int frame_w_, frame_h_;
    int columns_ = 0, rows_ = 0;
};

// One pass shows `count` frames from sheet frame `start`, each for time / count ms. loop_count is
// the number of passes, 0 for endless.
struct Sequence {
    std::string name;
    int start = 1;
    int count = 1;
    double time = 0;
    int loop_count = 1;
};

class Sprite;
using SpriteEndListener = std::function<void(const std::shared_ptr<Sprite>&)>;

struct SpriteClock;

class Sprite : public DisplayObject {
  public:
    // Use Sprites::new_sprite, which sets the clock that animates it.
    Sprite(std::shared_ptr<SpriteSheet> sheet, Sequence sequence, std::weak_ptr<SpriteClock> clock);

    // Starts or goes on from the frame shown; after the sequence ended, starts it again.
    void play();
    void pause();
    // Shows frame i of the sequence (1-based, clamped with a console line) and stops there.
    void set_frame(int i);
    bool is_playing() const { return playing_; }
    // 1-based within the sequence.
    int current_frame() const { return frame_; }
    // The same frame numbered in the sheet.
    int sheet_frame() const { return sequence_.start + frame_ - 1; }
    const std::string& sequence_name() const { return sequence_.name; }
    const Sequence& sequence() const { return sequence_; }
    // Called once when the last pass of a sequence with a loop count ends.
    void on_sequence_end(SpriteEndListener fn) { on_end_ = std::move(fn); }
    // Null once the sprite was removed: a removed sprite lets go of its sheet.
    const std::shared_ptr<SpriteSheet>& sheet() const { return sheet_; }

    double width() const override { return frame_w_; }
    double height() const override { return frame_h_; }
    void prepare(Canvas& canvas) override;
    void draw(Canvas& canvas, const Affine& to_screen, float alpha) override;

    // The animation step: moves the sequence on to this time stamp; false once it stopped.
    bool advance(double stamp);

  protected:
    void on_removed() override;

  private:
    void show_elapsed();

    std::shared_ptr<SpriteSheet> sheet_;
    Sequence sequence_;
    std::weak_ptr<SpriteClock> clock_;
    double frame_w_, frame_h_;
    bool playing_ = false;
    bool ended_ = false;
    bool registered_ = false;
    double elapsed_ = 0;
    double last_ = 0;
    int frame_ = 1;
    SpriteEndListener on_end_;
};

// Makes sheets and sprites and animates the playing sprites in the platform's sprite-animation
// frame step. Destroy it before the platform.
class Sprites {
  public:
    explicit Sprites(Platform& platform);
    ~Sprites();
    Sprites(const Sprites&) = delete;
    Sprites& operator=(const Sprites&) = delete;

    // The sheet of a PNG in the resource folder cut into frame_width x frame_height frames;
    // nullptr (with a console line) when the file is missing or smaller than one frame.
    std::shared_ptr<SpriteSheet> load_sheet(std::string_view path, int frame_width, int frame_height);
    // A sprite prepared on its sequence, showing its first frame, not playing, scale 1; put on top
    // of parent, or of the stage when there is none. The sequence is clamped to the sheet.
    std::shared_ptr<Sprite> new_sprite(const std::shared_ptr<SpriteSheet>& sheet, Sequence sequence,
                                       const std::shared_ptr<Group>& parent = nullptr);
    // Sprites the step still looks at.
    std::size_t animated() const;

  private:
    void step(double stamp);

    Platform& platform_;
    std::shared_ptr<SpriteClock> clock_;
    std::uint64_t step_id_ = 0;
};

} // namespace platform
