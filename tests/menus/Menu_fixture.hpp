// A started game on the headless backend, on a chosen level, running, for the menu tests: frames one
// at a time, touches and taps at points, what the simulated audio played, and display-tree finders.
#pragma once

#include "core/Game.hpp"
#include "platform/AudioSimulated.hpp"
#include "platform/Input.hpp"
#include "support/Game_fixture.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace menu_testing {

using platform::TouchPhase;

inline testing_support::GameOptions phone_options() {
    return testing_support::phone_layout();
}

class MenuGame : public testing_support::GameFixture {
  public:
    // The level is set before the first frame, so the level change of that frame starts on it and
    // no title card pauses the game.
    explicit MenuGame(int level = 2, testing_support::GameOptions options = {})
        : GameFixture(std::move(options)) {
        // The menus are tested on a battlefield of their own: no wave's dialog pauses it.
        g().switches.STORYLINE_DEBUG = true;
        start();
        g().campaign.current_level = level;
        frame();
        g().ship.money = 0;
        g().campaign.objective_money = 0;
    }
    game::Game& game() { return g(); }

    // One frame 16 ms after the last, or at this stamp.
    void frame() { step(last_stamp() + 16); }
    void frame_at(double stamp) { step(stamp); }
    // Posts the phase and delivers it in the next frame.
    void send(TouchPhase phase, double x, double y) {
        touch(phase, x, y);
        frame();
    }
    void send_tap(double x, double y) {
        tap(x, y);
        frame();
    }
    // began and ended at one point in one frame: a short touch, so a tap follows.
    void press_at(double x, double y) {
        press(x, y);
        frame();
    }
    platform::Vec2 slot(int s) { return game::get_slot_position(g(), s); }

    platform::SimulatedAudioBackend& sim() {
        return dynamic_cast<platform::SimulatedAudioBackend&>(g().sound.audio->backend());
    }
    // Plays of "sounds/" + name + ".mp3" so far.
    int plays(const std::string& name) {
        int n = 0;
        for (const auto& p : sim().played())
            if (p.path == "sounds/" + name + ".mp3") ++n;
        return n;
    }
    bool any_channel_paused() {
        for (int ch = 1; ch <= platform::Audio::channel_count; ++ch)
            if (g().sound.audio->is_paused(ch)) return true;
        return false;
    }
};

// The file an image shows, or "" for another kind of object.
inline std::string image_file(const std::shared_ptr<platform::DisplayObject>& o) {
    auto image = std::dynamic_pointer_cast<platform::Image>(o);
    if (!image || !image->texture()) return "";
    const std::string& f = image->texture()->file();
    auto at = f.find("images/");
    return at == std::string::npos ? f : f.substr(at);
}

inline void walk(const std::shared_ptr<platform::DisplayObject>& o,
                 const std::function<void(const std::shared_ptr<platform::DisplayObject>&)>& fn) {
    if (!o || !o->alive()) return;
    fn(o);
    if (auto group = std::dynamic_pointer_cast<platform::Group>(o))
        for (const auto& c : group->children()) walk(c, fn);
}

// Every text under the object, in tree order.
inline std::vector<std::shared_ptr<platform::Text>>
texts_under(const std::shared_ptr<platform::DisplayObject>& o) {
    std::vector<std::shared_ptr<platform::Text>> out;
    walk(o, [&](const auto& d) {
        if (auto t = std::dynamic_pointer_cast<platform::Text>(d)) out.push_back(t);
    });
    return out;
}

inline std::shared_ptr<platform::Text> text_starting(const std::shared_ptr<platform::DisplayObject>& o,
                                                     const std::string& prefix) {
    for (const auto& t : texts_under(o))
        if (t->text().rfind(prefix, 0) == 0) return t;
    return nullptr;
}

// Files of the images directly in a group, in child order.
inline std::vector<std::string> image_files(const std::shared_ptr<platform::Group>& group) {
    std::vector<std::string> out;
    if (!group) return out;
    for (const auto& c : group->children())
        if (auto f = image_file(c); !f.empty()) out.push_back(f);
    return out;
}

// The object's drawn box in content units (the hull of its four turned corners); none when it draws
// nothing itself.
inline std::optional<platform::RectF> content_box(const platform::DisplayObject& d) {
    const auto b = d.local_bounds();
    if (!b) return std::nullopt;
    double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
    for (const auto& [x, y] : {
             std::pair{b->x,        b->y       },
             std::pair{b->x + b->w, b->y       },
             std::pair{b->x,        b->y + b->h},
             std::pair{b->x + b->w, b->y + b->h}
    }) {
        const platform::Vec2 p = d.local_to_content(x, y);
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    return platform::RectF{x0, y0, x1 - x0, y1 - y0};
}

// Every text under the object can be read whole: none leaves the view. A wrapped text's box is as
// wide as its wrap width, so its letters are measured line by line (left-aligned).
inline void expect_texts_in_view(game::Game& g, const std::shared_ptr<platform::DisplayObject>& root,
                                 const std::string& what) {
    for (const auto& t : texts_under(root)) {
        if (t->text().empty()) continue;
        auto b = content_box(*t);
        ASSERT_TRUE(b) << what;
        if (t->wrap_width()) {
            double widest = 0;
            for (const auto& line : t->lines()) {
                platform::TextStyle one = t->style();
                one.text = line;
                one.wrap_width.reset();
                auto measured = g.pf.new_text(one);
                widest = std::max(widest, measured->width());
                g.pf.remove(measured);
            }
            b->w *= widest / t->width();
        }
        EXPECT_GE(b->x, -0.5) << what << ": " << t->text();
        EXPECT_GE(b->y, -0.5) << what << ": " << t->text();
        EXPECT_LE(b->x + b->w, g.screen.disp_width + 0.5) << what << ": " << t->text();
        EXPECT_LE(b->y + b->h, g.screen.disp_height + 0.5) << what << ": " << t->text();
    }
}

// The topmost object that takes a touch at this content point.
inline std::shared_ptr<platform::DisplayObject> touch_target(game::Game& g, double x, double y) {
    auto c = platform::Input::candidates(*g.pf.stage(), x, y, platform::Input::Kind::touch);
    return c.empty() ? nullptr : c.front();
}

} // namespace menu_testing
