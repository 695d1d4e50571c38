// The level chooser's build, repaint with braking, end stops and snapping, and its drag handling.
#include "menus/Level_chooser.hpp"

#include "campaign/Levels.hpp"
#include "core/Game.hpp"
#include "saves/Savegame.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

namespace game {

namespace {

std::shared_ptr<platform::Image> digit_image(Game& g, int d, const std::shared_ptr<platform::Group>& slot) {
    auto image = g.pf.new_image("images/" + std::to_string(d) + ".png", slot);
    // Digits hang from the slot's line, so the markers 15 below it point at their middle.
    if (image) image->set_anchor(0.5, 0);
    return image;
}

void add_slot(Game& g, int level) {
    LevelChooser& c = g.level_chooser;
    auto slot = g.pf.new_group(c.image);
    slot->set_id(level);
    if (level < 10) {
        digit_image(g, level, slot);
    } else {
        const double shift = level >= 20 ? 5 : 0;
        if (auto tens = digit_image(g, level / 10, slot)) {
            tens->set_anchor(1, 0);
            tens->set_position(-5 + shift, 0);
        }
        if (auto units = digit_image(g, level % 10, slot)) {
            units->set_anchor(0, 0);
            units->set_position(-5 + shift, 0);
        }
    }
    slot->on_tap([&g, level](const platform::TapEvent&) {
        g.level_chooser.level_chosen = level;
        g.level_chooser.velocity = 0;
        return true;
    });
    c.level_slots[level] = slot;
}

// The centre slot and its two neighbours full, the next two fading, the rest invisible.
double slot_alpha(const LevelChooser& c, double y) {
    const double fade_from = c.bild_abstand * (c.view_count / 2.0 - 1);
    const double off = std::fabs(y);
    return off <= fade_from ? 1 : std::clamp(1 - (off - fade_from) / c.bild_abstand, 0.0, 1.0);
}

} // namespace

void create_level_chooser(Game& g, std::optional<int> level) {
    g.level_chooser = LevelChooser{};
    LevelChooser& c = g.level_chooser;
    c.image = std::make_shared<platform::Group>();
    auto area = g.pf.new_rect(220, c.bild_abstand * (c.view_count + 10), c.image);
    area->set_alpha(0);
    area->set_hit_testable(true);
    for (double x : {-35.0, 35.0})
        if (auto marker = g.pf.new_image("images/menu_marker.png", c.image)) marker->set_position(x, 15);

    add_slot(g, 1);
    // A refused file is passed over (with its line), not taken for the end of the run: one
    // damaged level must not hide the reached levels after it.
    for (int i = 2; i <= level_count(g) && level_file_present(g, i); ++i)
        if (level_file_valid(g, i)) add_slot(g, i);

    // Slots stand 35 apart in the drum's order, so a level passed over leaves no hole to rest on.
    // Callers pass the level being played or lost, whose file was written when it began; a level
    // the drum lacks (its file lost or damaged since) takes the nearest offered level below it.
    const int p = level ? std::prev(c.level_slots.upper_bound(std::max(*level, 1)))->first
                        : c.level_slots.rbegin()->first;
    const int centre = static_cast<int>(std::distance(c.level_slots.begin(), c.level_slots.find(p)));
    // Faded already: a menu opened after this frame's repaint (the ship's loss) is drawn once
    // before the next, and its hidden slots must not show or take taps meanwhile.
    int place = 0;
    for (auto& [i, slot] : c.level_slots) {
        slot->set_position(0, (place++ - centre) * c.bild_abstand);
        slot->set_alpha(slot_alpha(c, slot->y()));
    }
    c.level_chosen = p;
    c.velocity = 0;
    c.image->on_touch([&g](const platform::TouchEvent& e) { return level_chooser_touch(g, e); });
}

void level_chooser_update(Game& g) {
    if (!g.loadmenu.image || !g.level_chooser.image || !g.level_chooser.image->alive()) return;
    level_chooser_repaint(g);
}

void level_chooser_repaint(Game& g) {
    LevelChooser& c = g.level_chooser;
    if (c.level_slots.empty()) return;
    const double dt = g.clock.current_time - c.last_time;
    for (auto& [i, slot] : c.level_slots) {
        slot->set_y(slot->y() + c.delta + c.velocity * dt / 4);
        slot->set_alpha(slot_alpha(c, slot->y()));
    }
    c.delta = 0;

    const auto& first = c.level_slots.begin()->second;
    const auto& [last_level, last] = *c.level_slots.rbegin();
    const double brake = c.deceleration * dt / 10;
    if (c.velocity > 0) {
        c.velocity -= brake;
        if (first->y() > 0) {
            c.level_chosen = 1;
            c.velocity = 0;
        }
        c.velocity = std::max(c.velocity, 0.0);
    } else {
        // At rest too: the highest level is held at the centre even while a drag pulls it up.
        c.velocity += brake;
        if (last->y() < 0) {
            c.level_chosen = last_level;
            c.velocity = 0;
        }
        c.velocity = std::min(c.velocity, 0.0);
    }

    if (std::fabs(c.velocity) < c.crit_velocity) {
        if (c.velocity != 0) {
            c.level_chosen = get_closest_level(g);
            c.velocity = 0;
        }
    } else {
        c.level_chosen = 0;
    }
    if (c.level_chosen != 0) {
        auto it = c.level_slots.find(c.level_chosen);
        if (it != c.level_slots.end() && it->second->y() != 0) c.delta = -it->second->y();
    }
    c.last_time = g.clock.current_time;
}

bool level_chooser_touch(Game& g, const platform::TouchEvent& event) {
    LevelChooser& c = g.level_chooser;
    const platform::Vec2 p = get_autorotation_pos(event.x, event.y);
    // The event's own time: touches arrive before the frame callback sets current_time.
    const double now = event.time;
    switch (event.phase) {
    case platform::TouchPhase::began:
        if (c.drag_locked) return true;
        c.start_y = p.y;
        c.velocity = 0;
        c.start_time = now;
        c.swipe = true;
        g.pf.set_focus(event.id, c.image);
        break;
    case platform::TouchPhase::moved:
        if (!c.swipe) return true;
        c.delta = p.y - c.start_y;
        level_chooser_repaint(g);
        if (c.buff_times.empty() || c.buff_times.front() != now) {
            c.buff_y.push_front(p.y);
            c.buff_times.push_front(now);
            if (c.buff_y.size() > 4) {
                c.buff_y.pop_back();
                c.buff_times.pop_back();
            }
        }
        c.delta = 0;
        c.start_y = p.y;
        c.start_time = now;
        c.velocity = 0;
        c.level_chosen = 0;
        break;
    case platform::TouchPhase::ended:
        if (!c.swipe) return true;
        if (now - c.start_time == 0 && c.buff_y.size() == 4 && c.buff_times.front() != c.buff_times.back()) {
            c.velocity = (c.buff_y.front() - c.buff_y.back()) / (c.buff_times.front() - c.buff_times.back());
        } else {
            c.level_chosen = get_closest_level(g);
        }
        c.last_time = now;
        c.start_y = 0;
        c.swipe = false;
        g.pf.release_focus(event.id);
        break;
    case platform::TouchPhase::cancelled:
        // A drag taken away by the system would leave the drum between two levels: it snaps.
        if (c.swipe) level_chooser_snap(g);
        g.pf.release_focus(event.id);
        break;
    }
    return true;
}

int get_closest_level(const Game& g) {
    const LevelChooser& c = g.level_chooser;
    int best = c.level_slots.empty() ? 1 : c.level_slots.begin()->first;
    double best_off = INFINITY;
    for (const auto& [i, slot] : c.level_slots) {
        const double off = std::fabs(slot->y());
        if (off <= best_off) {
            best = i;
            best_off = off;
        }
    }
    return best;
}

void level_chooser_snap(Game& g) {
    LevelChooser& c = g.level_chooser;
    if (!c.image) return;
    c.level_chosen = get_closest_level(g);
    c.last_time = g.clock.current_time;
    c.start_y = 0;
    c.swipe = false;
}

} // namespace game
