// Sheets, sprites and their animation step.
#include "platform/Sprite.hpp"

#include "platform/Canvas.hpp"
#include "platform/Console.hpp"
#include "platform/Platform.hpp"
#include "platform/Texture.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

// What a sprite needs from the service that animates it; it outlives neither.
struct SpriteClock {
    Platform* platform = nullptr;
    // Weak pointers, so being in the list doesn't keep a sprite alive; step() drops the expired
    // ones.
    std::vector<std::weak_ptr<Sprite>> playing;
};

SpriteSheet::SpriteSheet(std::shared_ptr<Texture> texture, std::string path, int frame_width,
                         int frame_height)
    : texture_(std::move(texture)), path_(std::move(path)), frame_w_(frame_width), frame_h_(frame_height) {
    if (texture_ && frame_w_ > 0 && frame_h_ > 0) {
        // Whole frames are counted and a remainder is ignored: a 100 pixel wide texture holds 3
        // columns of 32. Without a texture or a positive frame size both counts stay 0.
        columns_ = texture_->width() / frame_w_;
        rows_ = texture_->height() / frame_h_;
    }
}

RectF SpriteSheet::frame_rect(int frame) const {
    int count = frame_count();
    // Also guards the modulo and division by columns_ below.
    if (count == 0) return {};
    if (frame < 1 || frame > count) {
        console("Frame " + std::to_string(frame) + " is outside the " + std::to_string(count) +
                " frames of " + path_);
        frame = std::clamp(frame, 1, count);
    }
    int i = frame - 1;
    // With 4 columns, frame 6 has i = 5 and lies in column 1 of row 1, counted from 0.
    return RectF{double((i % columns_) * frame_w_), double((i / columns_) * frame_h_), double(frame_w_),
                 double(frame_h_)};
}

Sprite::Sprite(std::shared_ptr<SpriteSheet> sheet, Sequence sequence, std::weak_ptr<SpriteClock> clock)
    : sheet_(std::move(sheet)), sequence_(std::move(sequence)), clock_(std::move(clock)) {
    // Copied from the sheet so that width() and height() keep their values after on_removed() lets
    // go of it.
    frame_w_ = sheet_ ? sheet_->frame_width() : 0;
    frame_h_ = sheet_ ? sheet_->frame_height() : 0;
}

void Sprite::play() {
    if (!alive()) return;
    auto clock = clock_.lock();
    if (!clock) return;
    // A paused sprite skips this and keeps its elapsed time; one that ran to its end starts over.
    if (ended_) {
        ended_ = false;
        elapsed_ = 0;
        frame_ = 1;
    }
    if (playing_) return;
    playing_ = true;
    // Counting starts now, so the time spent paused doesn't move the sequence on.
    last_ = clock->platform->now();
    // After a pause and play between two steps the sprite is still in the list; a second entry
    // would advance it twice per step.
    if (!registered_) {
        registered_ = true;
        clock->playing.push_back(std::static_pointer_cast<Sprite>(shared_from_this()));
    }
}

void Sprite::pause() {
    // The list entry stays until the next advance() sees the flag and has it dropped.
    playing_ = false;
}

void Sprite::set_frame(int i) {
    if (!alive()) return;
    if (i < 1 || i > sequence_.count) {
        console("Frame " + std::to_string(i) + " is outside the sequence " + sequence_.name + " of " +
                std::to_string(sequence_.count) + " frames");
        i = std::clamp(i, 1, sequence_.count);
    }
    playing_ = false;
    ended_ = false;
    frame_ = i;
    // The time at which this frame begins, so that play() goes on from it: frame 3 of 4 in an 800
    // ms pass gives 400. Clearing ended_ above keeps play() from restarting at frame 1.
    elapsed_ = sequence_.time * (i - 1) / sequence_.count;
}

void Sprite::show_elapsed() {
    double pass = sequence_.time;
    if (pass <= 0) return;
    // Earlier passes are folded away: with 4 frames in 800 ms, 1000 ms elapsed leaves 200, which
    // is frame 2.
    double in_pass = std::fmod(elapsed_, pass);
    int f = int(in_pass * sequence_.count / pass) + 1;
    frame_ = std::clamp(f, 1, sequence_.count);
}

bool Sprite::advance(double stamp) {
    if (!alive() || !playing_) {
        // Returning false takes the sprite off the list, so the flag must be cleared for a later
        // play() to add it again.
        registered_ = false;
        return false;
    }
    // A stamp earlier than last_, as can follow a play() between steps, counts as no time instead
    // of running backward.
    elapsed_ += std::max(0.0, stamp - last_);
    last_ = stamp;
    int passes = sequence_.loop_count;
    if (passes > 0 && elapsed_ >= sequence_.time * passes) {
        elapsed_ = sequence_.time * passes;
        frame_ = sequence_.count;
        playing_ = false;
        ended_ = true;
        // The state is settled before the listener runs, so it may call play() at once: that adds
        // a new entry while this one is dropped by the false return.
        registered_ = false;
        if (on_end_) {
            // The listener may remove this sprite or set a new listener.
            SpriteEndListener fn = on_end_;
            fn(std::static_pointer_cast<Sprite>(shared_from_this()));
        }
        return false;
    }
    show_elapsed();
    return true;
}

void Sprite::prepare(Canvas& canvas) {
    if (sheet_ && sheet_->texture()) canvas.prepare(*sheet_->texture());
}

void Sprite::draw(Canvas& canvas, const Affine& to_screen, float alpha) {
    if (!sheet_ || !sheet_->texture() || frame_w_ <= 0 || frame_h_ <= 0) return;
    canvas.quad(*sheet_->texture(), sheet_->frame_rect(sheet_frame()), anchored_box(frame_w_, frame_h_),
                to_screen, Color{1, 1, 1, alpha});
}

void Sprite::on_removed() {
    playing_ = false;
    // Releases whatever the listener captured, which could otherwise hold the sprite itself in a
    // cycle.
    on_end_ = nullptr;
    sheet_.reset();
}

Sprites::Sprites(Platform& platform) : platform_(platform), clock_(std::make_shared<SpriteClock>()) {
    clock_->platform = &platform_;
    step_id_ = platform_.add_frame_step(FramePhase::animation, [this](double stamp) { step(stamp); }).id;
}

Sprites::~Sprites() {
    // The step's callback captures this, so it must be gone before the object is.
    platform_.remove_frame_step(StepHandle{step_id_});
}

std::shared_ptr<SpriteSheet> Sprites::load_sheet(std::string_view path, int frame_width, int frame_height) {
    std::shared_ptr<Texture> texture = platform_.texture(path);
    if (!texture) return nullptr;
    if (frame_width <= 0 || frame_height <= 0 || frame_width > texture->width() ||
        frame_height > texture->height()) {
        console("The sheet " + std::string(path) + " holds no frame of " + std::to_string(frame_width) +
                " x " + std::to_string(frame_height));
        return nullptr;
    }
    return std::make_shared<SpriteSheet>(std::move(texture), std::string(path), frame_width, frame_height);
}

std::shared_ptr<Sprite> Sprites::new_sprite(const std::shared_ptr<SpriteSheet>& sheet, Sequence sequence,
                                            const std::shared_ptr<Group>& parent) {
    if (!sheet || sheet->frame_count() == 0) return nullptr;
    int total = sheet->frame_count();
    if (sequence.start < 1 || sequence.start > total || sequence.count < 1 ||
        sequence.start + sequence.count - 1 > total) {
        console("The sequence " + sequence.name + " (" + std::to_string(sequence.count) + " frames from " +
                std::to_string(sequence.start) + ") does not fit the " + std::to_string(total) +
                " frames of " + sheet->path());
        // Start is clamped first because the room left for count depends on it: with 12 frames,
        // start 10 and count 5 become 10 and 3.
        sequence.start = std::clamp(sequence.start, 1, total);
        sequence.count = std::clamp(sequence.count, 1, total - sequence.start + 1);
    }
    if (sequence.loop_count < 0) sequence.loop_count = 0;
    auto sprite = std::make_shared<Sprite>(sheet, std::move(sequence), clock_);
    platform_.place(sprite, parent);
    return sprite;
}

std::size_t Sprites::animated() const {
    // Paused or expired sprites are included until the next step removes them.
    return clock_->playing.size();
}

void Sprites::step(double stamp) {
    // Sprites started by an end listener join the list while it is walked; walk by index over
    // what was there at the start and keep the rest.
    auto& list = clock_->playing;
    std::size_t n = list.size();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < n; ++i) {
        std::shared_ptr<Sprite> s = list[i].lock();
        // The list is compacted in place; kept can't pass i, so no unread entry is overwritten.
        // list[i] is looked up again after advance(), since a listener's play() may have made the
        // vector reallocate. The lock above holds the sprite until its advance() has returned.
        if (s && s->advance(stamp)) list[kept++] = list[i];
    }
    // Anything appended during the walk moves down behind the kept ones.
    for (std::size_t i = n; i < list.size(); ++i) list[kept++] = list[i];
    list.resize(kept);
}

} // namespace platform
