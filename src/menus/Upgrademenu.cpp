// The upgrade ring menu and its side panel; the upgrade and sell rules behind it are in
// core/Tower_upgrade.
#include "menus/Upgrademenu.hpp"

#include "campaign/Tutorial.hpp"
#include "core/Game.hpp"
#include "core/Tower_Data.hpp"
#include "core/Tower_fire.hpp"
#include "core/Tower_upgrade.hpp"
#include "platform/Console.hpp"

#include <cmath>
#include <string>

namespace game {

namespace {

constexpr int sell_index = 5;
constexpr double path_row_spacing = 175;
constexpr double path_row_w = 500;
constexpr double path_row_h = 150;
constexpr double sell_row_y = 525;
constexpr double sell_row_h = 100;
// The sell row's text box reaches 10 + 100 below the row's top.
constexpr double sell_row_reach = 110;
constexpr double sell_edge_margin = 2; // the least room between the sell entry and the view's left edge
const platform::Color gold = platform::Color::rgb255(255, 215, 0);
const platform::Color grey_title = platform::Color::rgb255(128, 128, 128);
const platform::Color red = platform::Color::rgb255(255, 0, 0);
const platform::Color green = platform::Color::rgb255(0, 255, 0);
const platform::Color white{1, 1, 1, 1};

struct RangeColour {
    TowerType ttype;
    int r, g, b;
};
// draw_range_circles_upgrades picks entries by fixed index, so the order cannon, laser, missile,
// tesla must hold. The parts run from 0 to 255; range_circle adds the alpha.
constexpr RangeColour range_colours[4] = {
    {TowerType::cannon,  30,  186, 112},
    {TowerType::laser,   30,  185, 224},
    {TowerType::missile, 224, 30,  30 },
    {TowerType::tesla,   250, 250, 45 },
};

// Null for a slot without a tower; find is used so that asking never adds an entry. The pointer
// leads into g.towers, so don't use it after a call that may remove the tower.
Tower* tower_on(Game& g, int slot) {
    auto it = g.towers.find(slot);
    return it == g.towers.end() ? nullptr : &it->second;
}

const Tower* tower_on(const Game& g, int slot) {
    auto it = g.towers.find(slot);
    return it == g.towers.end() ? nullptr : &it->second;
}

std::string path_key(int path) {
    return "ability" + std::to_string(path);
}

// Decides which funds upgrade_funds counts for the tower, and whether upgrade_values_text computes
// its first value instead of reading it from the table.
bool is_tech(const Tower& t) {
    return t.ttype == TowerType::spelltower;
}

std::shared_ptr<platform::Text> box_text(Game& g, double x, double y, double width, platform::Color colour,
                                         const std::string& text,
                                         const std::shared_ptr<platform::Group>& parent) {
    platform::TextStyle s;
    s.text = text;
    s.size = 24;
    s.wrap_width = n4(width);
    s.color = colour;
    auto t = g.pf.new_text(s, parent);
    t->set_anchor(0, 0);
    t->set_position(x, y);
    return t;
}

// Tower type index and path both count from 1, hence the two subtractions; path must be 1 to 3. A
// path that can't be bought now shows the "_grey" picture.
std::string icon_path(const Tower& t, int path, bool live) {
    return "images/upgrade/" + std::string(upgrade_icons[tower_type_index(t.ttype) - 1][path - 1]) +
           (live ? "" : "_grey") + ".png";
}

// Clears the slot first, because close_upgrade_menu returns before doing so when no ring is open.
// close_menus2 then shuts the other menus but leaves a running dialog alone; its own call to
// close_upgrade_menu finds nothing left to do.
void close_ring(Game& g) {
    g.active_slot_id = 0;
    close_upgrade_menu(g);
    close_menus2(g);
}

void build_path_row(Game& g, int slot, const Tower& t, int path, double y,
                    const std::shared_ptr<platform::Group>& stack) {
    auto row = g.pf.new_group(stack);
    row->set_position(0, y);
    auto back = g.pf.new_rounded_rect(path_row_w, path_row_h, 6, row);
    back->set_anchor(0, 0);
    back->set_fill_color({0, 0, 0, 1});
    back->set_alpha(0.75);
    // upgrade_tap learns the path only from this tag on the touched object, so the tag belongs on
    // the box that listens, not on the row around it.
    back->set_tag("upgrade_id", "upgrademenu_" + std::to_string(path));
    // Whatever the path's state: a refused upgrade from a row answers "moep" and closes the ring.
    back->on_touch([&g](const platform::TouchEvent& e) { return upgrade_tap(g, e); });
    back->on_tap([&g](const platform::TapEvent& e) { return upgrade_tap(g, e); });
    if (auto icon = g.pf.new_image(icon_path(t, path, true), row)) {
        icon->set_anchor(0, 0.5);
        icon->set_position(0, path_row_h / 2);
    }
    const int level = upgrade_level(t, path);
    const std::optional<double> price = next_upgrade_price(t, path);
    // Red is the colour of an upgrade the player can pay for. Gold is tested first and wins: the
    // path is at its top level, or the tower has used up its total of upgrades. Grey means there
    // is no next price or the funds fall short.
    platform::Color colour = red;
    if (level >= max_ability_level || upgrade_levels_sum(t) >= max_abilities)
        colour = gold;
    else if (!price || upgrade_funds(g, is_tech(t)) < *price)
        colour = grey_title;
    box_text(g, 80, 10, 500, colour,
             get_upgrade_name(g, slot, path) + " - Lvl " + std::to_string(level) + "/" +
                 std::to_string(max_ability_level),
             row);
    box_text(g, 80, 50, 500, white, upgrade_values_text(g, slot, path), row);
}

void build_sell_row(Game& g, int slot, double y, const std::shared_ptr<platform::Group>& stack) {
    Upgrademenu& um = g.upgrademenu;
    auto row = g.pf.new_group(stack);
    row->set_position(0, y);
    row->set_tag("upgrade_id", "upgrademenu_" + std::to_string(sell_index));
    row->on_touch([&g](const platform::TouchEvent& e) { return upgrade_tap(g, e); });
    row->on_tap([&g](const platform::TapEvent& e) { return upgrade_tap(g, e); });
    auto back = g.pf.new_rounded_rect(path_row_w, sell_row_h, 3, row);
    back->set_anchor(0, 0);
    back->set_fill_color({0, 0, 0, 1});
    back->set_alpha(0.75);
    ring_image(g, "images/dollar_sign.png", {40, 50}, row);
    // The leading line break leaves the first line empty and so drops the text by one line within
    // the row.
    box_text(g, 80, 10, 420, white,
             "\nTap and hold for 1 sec. to sell for $" + std::to_string(sell_refund(g, slot)), row);
    // The hold bar starts with no size and takes shape in start_sell_timer_animation. It is kept
    // in um.timer because the touch handlers restart and reset it while the panel stands.
    um.timer = g.pf.new_rect(0, 0, row);
    um.timer->set_position(2, 0);
    um.timer->set_fill_color(red);
    um.timer->set_stroke_color(red);
    um.timer->set_stroke_width(1);
}

// Stacks the three path rows and the sell row, then hands the whole stack to place_side_panel with
// its top and height. On a tablet the rows start at 0, 175 and 350, the sell row at 525, and the
// height is 635. On a phone they start at -10, 165 and 340, the sell row at 505, and the height is
// 505 + 110 + 10 = 625.
void upmenu_show_towerups(Game& g, int slot) {
    Upgrademenu& um = g.upgrademenu;
    const Tower* t = tower_on(g, slot);
    if (!t) return;
    auto stack = g.pf.new_group(um.panel);
    const double first = g.screen.iPhone ? -10 : 0;
    for (int n = 1; n <= 3; ++n) build_path_row(g, slot, *t, n, path_row_spacing * (n - 1) + first, stack);
    const double sell_y = sell_row_y + (g.screen.iPhone ? -20 : 0);
    build_sell_row(g, slot, sell_y, stack);
    place_side_panel(*stack, first, sell_y + sell_row_reach - first, g.screen.max_playable_height - 20);
}

// The circle gets no position of its own: ringgroup already sits on the slot. The fill is fully
// transparent, so just the outline shows.
void range_circle(Game& g, double radius, const RangeColour& c) {
    auto circle = g.pf.new_circle(radius, g.upgrademenu.ringgroup);
    circle->set_fill_color({0, 0, 0, 0});
    circle->set_stroke_width(range_ring_stroke);
    circle->set_stroke_color(platform::Color::rgb255(c.r, c.g, c.b, range_ring_alpha));
}

// A cannon's range follows its path 1, so while that path can still rise a second circle previews
// the next level: at level 2 the ranges of levels 3 and 2 are drawn. Laser, missile and tesla get
// one circle, other towers none.
void draw_range_circles_upgrades(Game& g, const Tower& t) {
    if (t.ttype == TowerType::cannon) {
        const int level = upgrade_level(t, 1);
        if (level < max_ability_level && upgrade_levels_sum(t) < max_abilities)
            if (auto r = get_cannon_range(g, level + 1)) range_circle(g, *r, range_colours[0]);
        if (auto r = get_cannon_range(g, level)) range_circle(g, *r, range_colours[0]);
    } else if (t.ttype == TowerType::laser) {
        range_circle(g, get_laser_range(g), range_colours[1]);
    } else if (t.ttype == TowerType::missile) {
        range_circle(g, get_missile_range(g), range_colours[2]);
    } else if (t.ttype == TowerType::tesla) {
        range_circle(g, get_tesla_range(g), range_colours[3]);
    }
}

// Marks a path's level with one small picture per level, set around the icon's centre at a radius
// of 3 in steps of 45 degrees. Level 1 sits at 180 degrees, or (-3, 0), turned by 30; level 3 at
// 270 degrees, or (0, -3), turned by 120. Level 0 draws nothing.
void get_ability_stars(Game& g, int level, platform::Vec2 at) {
    auto marks = g.pf.new_group(g.upgrademenu.imagegroup);
    marks->set_position(at.x, at.y);
    for (int k = 1; k <= level; ++k) {
        const double a = (135 + 45 * k) * M_PI / 180;
        if (auto m = ring_image(g, "images/slot_upgrade_ring.png", {3 * std::cos(a), 3 * std::sin(a)}, marks))
            m->set_rotation(45 * k - 15);
    }
}

void sell_hold(Game& g, int slot, const platform::TouchEvent& event) {
    Upgrademenu& um = g.upgrademenu;
    switch (event.phase) {
    case platform::TouchPhase::began:
        um.sell_timer_start = g.clock.current_time;
        start_sell_timer_animation(g);
        break;
    case platform::TouchPhase::ended:
        if (um.sell_timer_start == 0) break;
        // A sale leaves the pause alone: the ring's own close resumes what the ring paused, and a
        // pause the player took stays.
        if (g.clock.current_time - um.sell_timer_start > sell_timer_duration) {
            const platform::Vec2 at = get_slot_position(g, slot);
            create_sell_transition(g, at.x, at.y + 5);
            sell_tower(g, slot);
            play_sound(g, "sell_tower");
        } else {
            play_refusal(g);
        }
        reset_sell_timer(g);
        close_ring(g);
        break;
    case platform::TouchPhase::cancelled:
        um.sell_timer_start = 0;
        close_ring(g);
        break;
    case platform::TouchPhase::moved:
        break;
    }
}

} // namespace

// A sold tower keeps its slot for its fade; it must not be upgraded or sold a second time.
bool tower_sold_and_fading(const Game& g, int slot) {
    // Compares pictures rather than slot numbers, so a new tower built on the same slot is not
    // taken for the sold one. The list holds weak pointers and keeps no picture in memory; once
    // the picture is no longer alive the answer is false.
    const Tower* t = tower_on(g, slot);
    if (!t) return false;
    for (const auto& w : g.upgrademenu.sold)
        if (auto picture = w.lock(); picture && picture == t->image && picture->alive()) return true;
    return false;
}

// Called just before the sale: the picture fades on after the record has gone.
void remember_sold(Game& g, int slot) {
    const Tower* t = tower_on(g, slot);
    if (!t) return;
    auto& sold = g.upgrademenu.sold;
    // Entries whose picture has been freed are dropped at each sale, which keeps the list short.
    std::erase_if(sold, [](const auto& w) { return w.expired(); });
    sold.push_back(t->image);
}

// Offset from the ring's centre for path n, with y pointing down: path 1 at 245 degrees (upper
// left), path 2 at 325 (upper right), path 3 at 405, which is 45 (lower right).
platform::Vec2 get_upgradeslot_position(int n) {
    const double a = (165 + 80 * n) * M_PI / 180;
    return {ring_radius * std::cos(a), ring_radius * std::sin(a)};
}

platform::Vec2 get_sellslot_position(double slot_x, double half_width) {
    double degrees = 165 - 70 + 5 * 80 - 360;
    // Towards 90 degrees the entry moves right, away from the edge, and down into the free arc
    // between the third path (45 degrees) and itself.
    const double least_cos = (half_width + sell_edge_margin - slot_x) / ring_radius;
    if (least_cos > std::cos(degrees * M_PI / 180))
        degrees = std::acos(std::min(least_cos, 0.0)) * 180 / M_PI;
    const double a = degrees * M_PI / 180;
    return {ring_radius * std::cos(a), ring_radius * std::sin(a)};
}

void start_sell_timer_animation(Game& g) {
    Upgrademenu& um = g.upgrademenu;
    if (!um.timer) return;
    um.timer->set_height(1);
    // A second press may come while the bar still grows; two tweens must not drive the same width.
    if (um.transition_pointer) g.pf.tween_cancel(um.transition_pointer);
    um.timer->set_alpha(1);
    platform::TweenOptions grow;
    grow.to.width = sell_bar_width;
    // The bar is placed by its centre, so x moves by half of what the width gains and the left
    // edge stays put while the bar grows to the right.
    grow.to.x = sell_bar_width / 2;
    grow.time = sell_timer_duration;
    // The growth takes sell_timer_duration, the same span sell_hold demands, so the change to
    // green tells the player that letting go will now sell.
    grow.on_complete = [](const std::shared_ptr<platform::DisplayObject>& obj) {
        if (auto bar = std::dynamic_pointer_cast<platform::RectShape>(obj)) {
            bar->set_fill_color(green);
            bar->set_stroke_color(green);
        }
    };
    um.transition_pointer = g.pf.tween_to(um.timer, grow);
}

// Stops the growth and hides the bar, ready for another press. The colours are set back because a
// completed growth left them green. Without a bar it does nothing, and the start stamp is left
// alone too.
void reset_sell_timer(Game& g) {
    Upgrademenu& um = g.upgrademenu;
    if (!um.timer) return;
    if (um.transition_pointer) g.pf.tween_cancel(um.transition_pointer);
    um.transition_pointer = {};
    um.timer->set_fill_color(red);
    um.timer->set_stroke_color(red);
    um.timer->set_height(0);
    um.timer->set_x(0);
    um.timer->set_width(1);
    um.timer->set_alpha(0);
    um.sell_timer_start = 0;
}

// ---- the ring

void open_upgrade_menu(Game& g, int slot, std::optional<platform::Vec2> point) {
    if (!g.clock.game_running) return;
    const Tower* t = tower_on(g, slot);
    if (!t || tower_sold_and_fading(g, slot)) return;
    if (g.switches.PAUSE_DURING_TOWERMENUS || g.campaign.current_level == 1) pause(g);
    Upgrademenu& um = g.upgrademenu;
    um.tap_coords = point;
    close_menus2(g);
    g.active_slot_id = slot;
    um.sell_timer_start = 0;
    um.cost = {};

    const platform::Vec2 at = get_slot_position(g, slot);
    um.imagegroup = g.pf.new_group(g.layers.toplayergroup);
    um.imagegroup->set_position(at.x, at.y);
    um.ringgroup = g.pf.new_group(g.layers.circlelayergroup);
    um.ringgroup->set_position(at.x, at.y);
    um.image_bg = g.pf.new_image_rect(ring_disk_path, ring_disk_size, ring_disk_size, um.imagegroup);
    if (um.image_bg) {
        um.image_bg->set_scale(ring_disk_scale);
        um.image_bg->on_touch([&g](const platform::TouchEvent& e) { return upgrade_tap(g, e); });
        um.image_bg->on_tap([&g](const platform::TapEvent& e) { return upgrade_tap(g, e); });
    }
    um.panel = new_side_panel_group(g);
    upmenu_show_towerups(g, slot);

    const double funds = upgrade_funds(g, is_tech(*t));
    const int sum = upgrade_levels_sum(*t);
    for (int n = 1; n <= 3; ++n) {
        const int level = upgrade_level(*t, n);
        const std::optional<double> price = next_upgrade_price(*t, n);
        const bool live =
            price && *price <= funds && level < get_upgrade_level_cap(g, slot, n) && sum < max_abilities;
        if (price && sum < max_abilities && funds < *price) um.cost[n - 1] = *price;
        const platform::Vec2 pos = get_upgradeslot_position(n);
        const std::string backing = level >= max_ability_level ? "images/slot_gold.png"
                                    : live                     ? "images/slot.png"
                                                               : "images/slot_grey.png";
        auto back = ring_image(g, backing, pos, um.imagegroup);
        auto icon = ring_image(g, icon_path(*t, n, live), pos, um.imagegroup);
        for (const auto& image : {back, icon}) {
            if (!image) continue;
            image->set_tag("upgrade_id", "upgrademenu_" + std::to_string(n));
            if (live)
                image->on_touch([&g](const platform::TouchEvent& e) { return upgrade_tap(g, e); });
            else
                image->on_touch([&g](const platform::TouchEvent& e) { return play_moep(g, e); });
        }
        um.image_upback[n - 1] = back;
        um.image_up[n - 1] = icon;
    }
    um.image_sell_bg = ring_image(g, "images/slot.png", {}, um.imagegroup);
    um.image_sell = ring_image(g, "images/dollar_sign.png", {}, um.imagegroup);
    const double sell_half = um.image_sell_bg ? um.image_sell_bg->width() / 2 : 0;
    const platform::Vec2 sell_at = get_sellslot_position(at.x, sell_half);
    for (const auto& image : {um.image_sell_bg, um.image_sell}) {
        if (!image) continue;
        image->set_position(sell_at.x, sell_at.y);
        image->set_tag("upgrade_id", "upgrademenu_" + std::to_string(sell_index));
        image->on_touch([&g](const platform::TouchEvent& e) { return upgrade_tap(g, e); });
    }
    for (int n = 1; n <= 3; ++n) get_ability_stars(g, upgrade_level(*t, n), get_upgradeslot_position(n));
    draw_range_circles_upgrades(g, *t);
    tutorial_make_way(g);
}

void close_upgrade_menu(Game& g) {
    Upgrademenu& um = g.upgrademenu;
    if (!um.imagegroup) return;
    g.pf.remove(um.imagegroup);
    g.pf.remove(um.panel);
    // The bar goes with the panel; its growth tween must not outlive it.
    if (um.transition_pointer) g.pf.tween_cancel(um.transition_pointer);
    um.transition_pointer = {};
    um.timer.reset();
    g.pf.remove(um.ringgroup);
    um.imagegroup.reset();
    um.panel.reset();
    um.ringgroup.reset();
    um.image_bg.reset();
    um.image_up = {};
    um.image_upback = {};
    um.image_sell_bg.reset();
    um.image_sell.reset();
    tutorial_make_way(g);
    g.active_slot_id = 0;
    if (g.switches.PAUSE_DURING_TOWERMENUS || g.campaign.current_level == 1) unpause(g);
}

// Runs each frame and rebuilds the ring once a path that was too dear becomes affordable, so
// icons, colours and handlers match the new funds. The rebuild notes just the prices still above
// the funds; with 120 noted and funds of 120 it happens once, not in every following frame.
void upgrademenu_update(Game& g) {
    const int slot = g.active_slot_id;
    if (slot == 0 || !g.upgrademenu.imagegroup) return;
    const Tower* t = tower_on(g, slot);
    // The final enemy can take the tower from under an open ring.
    if (!t) {
        close_upgrade_menu(g);
        return;
    }
    const double funds = upgrade_funds(g, is_tech(*t));
    bool affordable = false;
    for (const auto& c : g.upgrademenu.cost) affordable = affordable || (c && *c <= funds);
    // By value: the close inside the reopen zeroes active_slot_id.
    if (affordable) open_upgrade_menu(g, slot, std::nullopt);
}

// Shared touch handler of the disk, the rows and the ring's images; the target's tag decides
// between upgrade, sale and nothing. Everything is consumed except a touch over the pause, sound
// or info button, which is left to that button.
bool upgrade_tap(Game& g, const platform::TouchEvent& event) {
    const int slot = g.active_slot_id;
    track(g, "Open Upgrade Menu on slot id: " + std::to_string(slot));
    if (on_game_menu_button(g, event.x, event.y)) return false;
    // The touch that opened the ring may still send events at the same point; they are swallowed
    // so that they can't buy or sell.
    if (at_opening_point(g.upgrademenu.tap_coords, event.x, event.y)) return true;
    const Tower* t = tower_on(g, slot);
    if (!t) {
        close_ring(g);
        return true;
    }
    const std::optional<std::string> id = event.target ? event.target->tag_text("upgrade_id") : std::nullopt;
    // Stays 0 for the sell tag, another tag or none: an empty optional equals no string.
    int n = 0;
    for (int k = 1; k <= 3; ++k)
        if (id == "upgrademenu_" + std::to_string(k)) n = k;
    // A tower at its total limit skips this block, so touching a path then buys nothing and leaves
    // the ring open.
    if (n != 0 && upgrade_levels_sum(*t) < max_abilities) {
        // The ring closes whether the upgrade went through or was refused.
        if (ring_acting_phase(g, event.phase)) {
            upgrade_tower(g, slot, n);
            close_ring(g);
        }
        return true;
    }
    if (id == "upgrademenu_" + std::to_string(sell_index)) {
        sell_hold(g, slot, event);
        return true;
    }
    // A release away from the sell row or images, for example on the disk, gives up the hold: the
    // bar is cleared, nothing is sold and the ring stays open.
    if (event.phase == platform::TouchPhase::ended) reset_sell_timer(g);
    return true;
}

bool upgrade_tap(Game& g, const platform::TapEvent& event) {
    // A tap has no phase: swallowed wherever it lands on the ring or panel.
    (void)event;
    track(g, "Open Upgrade Menu on slot id: " + std::to_string(g.active_slot_id));
    return true;
}

// Builds the lines under a path's name: one per value with the present and the next figure, as in
// "label: 10 -> 12", then the cost if there is a next price. Without a tower the text is empty.
std::string upgrade_values_text(const Game& g, int slot, int path) {
    const Tower* t = tower_on(g, slot);
    if (!t) return "";
    const AbilityName names = get_ability_name(t->ttype, path_key(path));
    const int level = upgrade_level(*t, path);
    const bool tech = is_tech(*t);
    // Handled apart because level + 1 would lie beyond the top level; these lines show the final
    // values and no cost.
    if (level >= max_ability_level) {
        const UpgradeValues at5 = get_upgrade_values(t->ttype, path, max_ability_level);
        std::string text;
        for (std::size_t i = 0; i < names.count && i < at5.size(); ++i)
            text += (i ? "\n" : "") + std::string(names.labels[i]) + " is maxed at " +
                    platform::number_text(at5[i].value);
        return text;
    }
    const UpgradeValues now = get_upgrade_values(t->ttype, path, level);
    const UpgradeValues next = get_upgrade_values(t->ttype, path, level + 1);
    std::string text;
    // Stops at the shortest of the labels and the two value lists, so a path with fewer values
    // than labels reads nothing past the end.
    for (std::size_t i = 0; i < names.count && i < now.size() && i < next.size(); ++i) {
        double a = now[i].value, b = next[i].value;
        // The first value of a spelltower comes from get_spelltower_factors for this very slot,
        // with 0 for the present figure and 1 for the next; its other values stay those of the
        // table.
        if (tech && i == 0) {
            a = get_spelltower_factors(g, path, slot, 0);
            b = get_spelltower_factors(g, path, slot, 1);
        }
        text += (i ? "\n" : "") + std::string(names.labels[i]) + ": " + platform::number_text(a) + " -> " +
                platform::number_text(b);
    }
    if (auto price = next_upgrade_price(*t, path)) text += "\nCost: $" + platform::number_text(*price);
    return text;
}

} // namespace game
