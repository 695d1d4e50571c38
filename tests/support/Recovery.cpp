// What is on screen and how a player gets past it; the recovery loop over the game fixture.
#include "support/Recovery.hpp"

#include "core/Game.hpp"
#include "platform/DisplayObject.hpp"
#include "platform/Input.hpp"
#include "platform/Text.hpp"

#include <algorithm>
#include <cmath>

namespace testing_support {

namespace {

// An open ring counts only while the clock is stopped, so a ring left open in a running game is
// not taken for a halt.
bool ring_pauses(const game::Game& g) {
    return !g.clock.game_running && (g.buildmenu.imagegroup || g.upgrademenu.imagegroup);
}

std::optional<platform::Vec2> text_centre(const game::Game& g, std::string_view text) {
    return centre_of(find_text(*g.pf.stage(), text));
}

// A point of the battlefield where a tap reaches the background first: nothing else listens there.
std::optional<platform::Vec2> battlefield_point(const game::Game& g) {
    if (!g.layers.background) return std::nullopt;
    // The scan runs down in rows of 37 and leftwards in columns of 41, keeping 120 from top and
    // bottom, 60 from the right and 200 from the left. With a height of 480 the rows are 120, 157
    // and so on to 342; a height of 240 or less gives no rows and so no point.
    for (double y = 120; y < g.screen.disp_height - 120; y += 37)
        for (double x = g.screen.disp_width - 60; x > 200; x -= 41) {
            // Only the front candidate counts: if the background is listed behind another
            // listener, a tap there would not reach it first.
            const auto hits = platform::Input::candidates(*g.pf.stage(), x, y, platform::Input::Kind::tap);
            if (!hits.empty() && hits.front() == g.layers.background) return platform::Vec2{x, y};
        }
    return std::nullopt;
}

// Adds a screen only when the path does not already end with it, so a screen seen over many rounds
// appears once: alert, alert, dialog gives "alert > dialog". The comparison is on the tail of the
// text, which works as long as no screen name ends with another one.
void join(std::string& path, Screen s) {
    const std::string_view name = screen_name(s);
    if (path.size() >= name.size() && path.compare(path.size() - name.size(), name.size(), name) == 0) return;
    if (!path.empty()) path += " > ";
    path += name;
}

} // namespace

std::string_view screen_name(Screen s) {
    switch (s) {
    case Screen::running:
        return "running";
    case Screen::alert:
        return "alert";
    case Screen::confirmation:
        return "confirmation";
    case Screen::difficulty:
        return "difficulty";
    case Screen::load_menu_busy:
        return "load_menu_busy";
    case Screen::load_menu:
        return "load_menu";
    case Screen::final_screen:
        return "final_screen";
    case Screen::final_leaving:
        return "final_leaving";
    case Screen::crash_cutscene:
        return "crash_cutscene";
    case Screen::button_pause:
        return "button_pause";
    case Screen::info_panel:
        return "info_panel";
    case Screen::dialog:
        return "dialog";
    case Screen::help_overlay:
        return "help_overlay";
    case Screen::pause_overlay:
        return "pause_overlay";
    case Screen::title_card:
        return "title_card";
    case Screen::ring_menu:
        return "ring_menu";
    case Screen::paused:
        return "paused";
    }
    // Reached only by a value outside the cases above; a new Screen value needs its own case, or
    // paths will show this mark.
    return "?";
}

// One dead, hidden or fully transparent ancestor is enough to hide the object. Position plays no
// part.
bool on_screen(const platform::DisplayObject& o) {
    for (const platform::DisplayObject* p = &o; p; p = p->parent())
        if (!p->alive() || !p->visible() || p->alpha() <= 0) return false;
    return true;
}

// Joins the object's own bounds with those of its live, visible children, recursively, all in
// content coordinates. The object's own visibility is not tested here; centre_of does that first.
// The result is empty when neither it nor its children have bounds.
std::optional<platform::RectF> content_box(const platform::DisplayObject& o) {
    std::optional<platform::RectF> box;
    auto add = [&box](double x0, double y0, double x1, double y1) {
        if (!box) {
            box = platform::RectF{x0, y0, x1 - x0, y1 - y0};
            return;
        }
        // The edges are joined before the size is worked out again. A box from (10, 10) to (30,
        // 30) joined with (0, 15) to (25, 40) becomes x 0, y 10, w 30, h 40.
        const double l = std::min(box->x, x0), t = std::min(box->y, y0);
        const double r = std::max(box->x + box->w, x1), b = std::max(box->y + box->h, y1);
        box = platform::RectF{l, t, r - l, b - t};
    };
    if (const auto local = o.local_bounds()) {
        // All four corners are converted, since under a rotation two opposite ones need not span
        // the box. The infinities let the first corner set every edge.
        double l = INFINITY, t = INFINITY, r = -INFINITY, b = -INFINITY;
        for (const auto& [cx, cy] : {
                 std::pair{local->x,            local->y           },
                 std::pair{local->x + local->w, local->y           },
                 std::pair{local->x,            local->y + local->h},
                 std::pair{local->x + local->w, local->y + local->h}
        }) {
            const platform::Vec2 p = o.local_to_content(cx, cy);
            l = std::min(l, p.x), t = std::min(t, p.y), r = std::max(r, p.x), b = std::max(b, p.y);
        }
        add(l, t, r, b);
    }
    // The cast is there only to reach as_group from a const object; the children are just read.
    if (auto* group = const_cast<platform::DisplayObject&>(o).as_group())
        for (const auto& child : group->children())
            if (child->alive() && child->visible())
                if (const auto c = content_box(*child)) add(c->x, c->y, c->x + c->w, c->y + c->h);
    return box;
}

// Depth first, returning the first exact match. A hidden group is skipped with everything in it,
// and the root itself is not compared.
std::shared_ptr<platform::DisplayObject> find_text(const platform::Group& root, std::string_view text) {
    for (const auto& child : root.children()) {
        if (!child->alive() || !child->visible()) continue;
        if (const auto* t = dynamic_cast<const platform::Text*>(child.get()); t && t->text() == text)
            return child;
        if (auto* group = child->as_group())
            if (auto found = find_text(*group, text)) return found;
    }
    return nullptr;
}

// Gives no point for a null, hidden or boundless object, so callers can pass members that may be
// unset without testing them first.
std::optional<platform::Vec2> centre_of(const std::shared_ptr<platform::DisplayObject>& o) {
    if (!o || !on_screen(*o)) return std::nullopt;
    const auto box = content_box(*o);
    if (!box) return std::nullopt;
    return platform::Vec2{box->x + box->w / 2, box->y + box->h / 2};
}

bool game_is_running(const game::Game& g) {
    return g.clock.game_running && !g.clock.button_pause && !g.loadmenu.is_open &&
           !g.final_screen.final_screen && !(g.alerts && g.alerts->open_count() > 0);
}

// The order of the tests decides when several things are open at once: an alert wins over the load
// menu, and that over the final screen. Everything tested after game_is_running may assume the
// game is halted, so an info panel over a running game still reports running.
Screen what_is_on_screen(const game::Game& g) {
    if (g.alerts && g.alerts->open_count() > 0) return Screen::alert;
    if (g.loadmenu.is_open || g.loadmenu.image) {
        // The same chooser object serves two questions, so its "> Yes <" text tells the
        // confirmation from the choice of difficulty.
        if (g.loadmenu.difficulty_chooser)
            return find_text(*g.loadmenu.difficulty_chooser, "> Yes <") ? Screen::confirmation
                                                                        : Screen::difficulty;
        // An image that remains after is_open has gone false also counts as busy, so recover waits
        // instead of tapping.
        if (g.loadmenu.buttons_dead || !g.loadmenu.is_open) return Screen::load_menu_busy;
        return Screen::load_menu;
    }
    if (g.final_screen.final_screen)
        return g.final_screen.leaving ? Screen::final_leaving : Screen::final_screen;
    if (g.crash.crash_cutscene_active) return Screen::crash_cutscene;
    if (game_is_running(g)) return Screen::running;
    if (g.clock.button_pause) return Screen::button_pause;
    if (!g.infopanels.infotext_pointer.empty()) return Screen::info_panel;
    if (game::is_storyscreen_open(g)) return Screen::dialog;
    if (g.gamemenu.info_screen) return Screen::help_overlay;
    if (g.pause_overlay.pause_text) return Screen::pause_overlay;
    if (g.title_card.titlelayergroup) return Screen::title_card;
    if (ring_pauses(g)) return Screen::ring_menu;
    return Screen::paused;
}

// No point means either that the screen passes by itself or that its target cannot be found at
// present; recover waits in both cases. The screen must come from what_is_on_screen for the same
// state, because the alert and info panel cases read the last element of a list that must not be
// empty.
std::optional<platform::Vec2> way_out(const game::Game& g, Screen s) {
    switch (s) {
    case Screen::running:
    case Screen::load_menu_busy:
    case Screen::final_leaving:
    case Screen::crash_cutscene:
    case Screen::title_card:
        return std::nullopt;
    case Screen::alert: {
        // The last button declines the rating; a notice has only one.
        const auto open = g.alerts->open_alerts();
        // The button count doubles as the number of the last button: with two buttons it asks for
        // number 2.
        return g.alerts->button_position(static_cast<int>(open.back().buttons.size()));
    }
    case Screen::confirmation:
        return text_centre(g, "> No <");
    case Screen::difficulty:
        return text_centre(g, "> Easy <");
    case Screen::load_menu:
        return centre_of(g.loadmenu.txt_load);
    case Screen::final_screen:
        return text_centre(g, "Make them pay. Again! >>");
    case Screen::button_pause:
    case Screen::paused:
        return centre_of(g.gamemenu.pause_button);
    case Screen::info_panel:
        return centre_of(g.infopanels.infotext_pointer.back());
    case Screen::dialog:
        if (auto skip = centre_of(g.storyscreens.skip_all_button)) return skip;
        return battlefield_point(g);
    case Screen::help_overlay:
        return centre_of(g.gamemenu.info_screen);
    case Screen::pause_overlay:
        return text_centre(g, "Paused");
    case Screen::ring_menu:
        return battlefield_point(g);
    }
    return std::nullopt;
}

RecoveryResult recover(GameFixture& f, const RecoveryOptions& options) {
    RecoveryResult r;
    game::Game& g = f.g();
    // The monkey may leave fingers down; a player lifts them first.
    for (std::int64_t id = 1; id <= 4; ++id)
        if (f.pf().input().is_down(id)) f.touch(platform::TouchPhase::cancelled, 0, 0, id);
    bool stopped = false;
    // Steps frames until ms have passed, the game runs or the callback returns false. With 100 ms
    // and frames of 16 ms it takes up to 7 frames, ending at 112. waited_ms grows by the requested
    // ms, not by the time stepped.
    auto settle = [&](double ms) {
        const double end = f.last_stamp() + ms;
        while (f.last_stamp() < end && !game_is_running(g) && !stopped) {
            f.step(f.last_stamp() + options.frame_ms);
            if (options.after_each_frame && !options.after_each_frame()) stopped = true;
        }
        r.waited_ms += ms;
    };
    settle(options.frame_ms);
    while (!game_is_running(g) && !stopped) {
        const Screen s = what_is_on_screen(g);
        join(r.path, s);
        r.stuck = s;
        // The limits are tested before tapping, so max_taps of 3 allows three taps and the next
        // look at a halted game gives up, with stuck naming the screen it was on.
        if (r.taps >= options.max_taps || r.waited_ms >= options.max_wait_ms) return r;
        if (const auto p = way_out(g, s)) {
            f.press(p->x, p->y);
            ++r.taps;
        }
        // Runs with or without a tap, so screens that offer no way out still get time to pass and
        // use up max_wait_ms.
        settle(options.settle_ms);
    }
    // A callback that returned false outweighs success: running is not set even if the game got
    // going in that same frame.
    if (stopped) return r;
    r.running = true;
    r.stuck = Screen::running;
    return r;
}

} // namespace testing_support
