// The build ring menu: opening with live and grey entries, the side panel, the range rings, the
// touch rules, the refresh and the close.
#include "menus/Buildmenu.hpp"

#include "campaign/Tutorial.hpp"
#include "core/Game.hpp"
#include "core/Tower_Data.hpp"
#include "core/Tower_fire.hpp"
#include "platform/Console.hpp"

#include <cmath>
#include <string>

namespace game {

namespace {

// Entries are numbered from 1, so the tech tower's record is build_entries[4]. Its place there and
// this number must change together, since the cap, the extra credit and the factor update all hang
// on it.
constexpr int tech_index = 5;
constexpr double panel_left = 500;
constexpr double panel_top = 20;
constexpr double row_spacing = 125;
constexpr double row_w = 500;
constexpr double row_h = 115;
// The description box reaches below its row: 50 down, 116 high.
constexpr double row_reach = 50 + 116;
const platform::Color grey_title = platform::Color::rgb255(128, 128, 128);

platform::Color entry_colour(const BuildEntry& e, int alpha = 255) {
    return platform::Color::rgb255(e.r, e.g, e.b, alpha);
}

// Takes the 1-based entry number. A tower type without a listed cost counts as 0, which the ring
// shows as live once the funds are 0 or more.
double entry_price(int i) {
    return get_tower_costs(build_entries[i - 1].ttype).value_or(0);
}

bool tech_cap_reached(const Game& g) {
    return count_towers_of_type(g, TowerType::spelltower) >= max_spell_towers;
}

platform::TextStyle text_style(double size, double width, platform::Color colour, std::string text) {
    platform::TextStyle s;
    s.text = std::move(text);
    s.size = size;
    s.wrap_width = n4(width);
    s.color = colour;
    return s;
}

// Live rows test strictly below the funds, where the ring tests at most.
bool row_live(const Game& g, int i) {
    const bool tech = i == tech_index;
    if (tech && tech_cap_reached(g)) return false;
    // With a price of 100 and funds of exactly 100 the row refuses and its title is grey, while
    // the ring's entry for the same tower is live. At 101 both are live.
    return entry_price(i) < build_funds(g, tech);
}

// Rows are laid out in the stack's own coordinates, and place_side_panel later scales and shifts
// the stack as a whole. Liveness is fixed when the row is built, so only a rebuild of the menu
// changes it.
void build_row(Game& g, int i, double y, const std::shared_ptr<platform::Group>& stack) {
    const BuildEntry& e = build_entries[i - 1];
    const bool tech = i == tech_index;
    const double price = entry_price(i);
    auto row = g.pf.new_group(stack);
    row->set_position(0, y);

    auto back = g.pf.new_rounded_rect(row_w, row_h, 6, row);
    back->set_anchor(0, 0);
    back->set_fill_color({0, 0, 0, 1});
    back->set_alpha(0.8);
    // The same tag as on the ring's images, so build_tap finds the entry from a row or from the
    // ring by one lookup.
    back->set_tag("build_id", "buildmenu_" + std::to_string(i));
    // No tap listener: a tap on a row falls through to the battlefield.
    if (row_live(g, i))
        back->on_touch([&g](const platform::TouchEvent& ev) { return build_tap(g, ev); });
    else
        back->on_touch([&g](const platform::TouchEvent& ev) { return play_moep(g, ev); });

    if (auto icon = g.pf.new_image("images/" + std::string(e.icon) + ".png", row)) {
        icon->set_anchor(0, 0.5);
        icon->set_position(0, row_h / 2);
    }
    const std::string title = tech && tech_cap_reached(g)
                                  ? std::string(max_tech_tower_title)
                                  : std::string(e.name) + " - $" + platform::number_text(price);
    // The colour follows the funds alone. The tech tower's cap changes the title's text and the
    // row's touch listener but not this test.
    const platform::Color colour = price < build_funds(g, tech) ? entry_colour(e) : grey_title;
    auto t = g.pf.new_text(text_style(24, 500, colour, title), row);
    t->set_anchor(0, 0);
    t->set_position(80, 10);
    auto d = g.pf.new_text(text_style(18, 416, {1, 1, 1, 1}, std::string(e.description)), row);
    d->set_anchor(0, 0);
    d->set_position(80, 50);
}

void buildmenu_show_towerups(Game& g) {
    Buildmenu& bm = g.buildmenu;
    bm.buildpanel = new_side_panel_group(g);
    auto stack = g.pf.new_group(bm.buildpanel);
    // On phones the rows start at -10 in the stack, and place_side_panel takes that offset back
    // out, so row 1 still begins at the panel's top edge.
    const double first = g.screen.iPhone ? -10 : 0;
    for (int i = 1; i <= 5; ++i) build_row(g, i, row_spacing * (i - 1) + first, stack);
    // The fifth row starts 500 below the first and its description reaches 166 further, so the
    // height is 666. A playable height of 600 would give a scale of about 0.9.
    place_side_panel(*stack, first, row_spacing * 4 + row_reach, g.screen.max_playable_height);
}

// The radii, range_icon_x and the first four build entries run in the same order: cannon, laser,
// missile, tesla. The loop stops before the tech tower, which gets no range ring.
void draw_range_circles(Game& g) {
    Buildmenu& bm = g.buildmenu;
    const double radii[4] = {get_cannon_range(g, 0).value_or(0), get_laser_range(g), get_missile_range(g),
                             get_tesla_range(g)};
    for (int i = 0; i < 4; ++i) {
        const BuildEntry& e = build_entries[i];
        auto c = g.pf.new_circle(radii[i], bm.ringgroup);
        // A clear fill leaves just the stroke visible, so overlapping ranges don't cover each
        // other or the battlefield.
        c->set_fill_color({0, 0, 0, 0});
        c->set_stroke_width(range_ring_stroke);
        c->set_stroke_color(entry_colour(e, range_ring_alpha));
        ring_image(g, "images/" + std::string(e.icon) + ".png", {range_icon_x[i], 0}, bm.ringgroup);
    }
}

void make_entry(Game& g, int i, bool live) {
    Buildmenu& bm = g.buildmenu;
    const BuildEntry& e = build_entries[i - 1];
    const platform::Vec2 at = get_buildslot_position(i);
    const std::string id = "buildmenu_" + std::to_string(i);
    auto back = ring_image(g, live ? "images/slot.png" : "images/slot_grey.png", at, bm.imagegroup);
    auto icon =
        ring_image(g, "images/" + std::string(e.icon) + (live ? "" : "_grey") + ".png", at, bm.imagegroup);
    for (const auto& image : {back, icon}) {
        // ring_image gives null for a file that can't be loaded. The other image still gets the
        // tag and listener, so the entry stays usable through it.
        if (!image) continue;
        image->set_tag("build_id", id);
        if (live)
            image->on_touch([&g](const platform::TouchEvent& ev) { return build_tap(g, ev); });
        else
            image->on_touch([&g](const platform::TouchEvent& ev) { return play_moep(g, ev); });
    }
    bm.imageback[i - 1] = back;
    bm.image[i - 1] = icon;
}

} // namespace

// An empty tap_coords matches nothing, so after a refresh reopens the ring no touch is swallowed
// for its position.
bool at_opening_point(const std::optional<platform::Vec2>& tap_coords, double x, double y) {
    return tap_coords && tap_coords->x == x && tap_coords->y == y;
}

bool ring_acting_phase(const Game& g, platform::TouchPhase phase) {
    return phase == platform::TouchPhase::began || phase == platform::TouchPhase::cancelled ||
           (phase == platform::TouchPhase::ended && g.screen.iPad);
}

std::shared_ptr<platform::Image> ring_image(Game& g, const std::string& path, platform::Vec2 at,
                                            const std::shared_ptr<platform::Group>& parent) {
    auto image = g.pf.new_image(path, parent);
    if (!image) {
        platform::console("Ring image " + path + " could not be loaded!");
        return nullptr;
    }
    image->set_position(at.x, at.y);
    return image;
}

// Entry 1 sits at 225 degrees, about (-56.6, -56.6), and entry 5 at 465, which is 105 degrees,
// about (-20.7, 77.3). Five steps of 60 leave a 120-degree gap centred on 165 degrees, at the left
// of the slot.
platform::Vec2 get_buildslot_position(int i) {
    const double a = (165 + 60 * i) * M_PI / 180;
    return {ring_radius * std::cos(a), ring_radius * std::sin(a)};
}

double build_credit(const Game& g, bool tech_tower) {
    double credit = get_objective_money(g, "build_tower");
    if (tech_tower) credit += get_objective_money(g, "build_spell_tower");
    return credit;
}

double build_funds(const Game& g, bool tech_tower) {
    return objective_funds(g, build_credit(g, tech_tower));
}

void place_side_panel(platform::Group& stack, double top, double height, double max_height) {
    const double scale = height > max_height ? max_height / height : 1;
    stack.set_scale(scale);
    // Scaling also shrinks the offset of the top row, so top * scale is what has to be subtracted.
    // With top -10 and scale 1 the stack goes to y 30 and its first row lands at 20.
    stack.set_position(panel_left, panel_top - top * scale);
}

// Inserting at the buttons' own index pushes them one place up, above the panel. Without a button
// group, or with one that isn't in toplayergroup, the panel is inserted with no index.
std::shared_ptr<platform::Group> new_side_panel_group(Game& g) {
    auto panel = std::make_shared<platform::Group>();
    const auto& buttons = g.gamemenu.imagegroup;
    const auto at = buttons ? g.layers.toplayergroup->index_of(buttons.get()) : std::nullopt;
    if (at)
        g.layers.toplayergroup->insert(*at, panel);
    else
        g.layers.toplayergroup->insert(panel);
    return panel;
}

void open_build_menu(Game& g, int slot, std::optional<platform::Vec2> point) {
    if (!g.clock.game_running) return;
    if (g.switches.PAUSE_DURING_TOWERMENUS || g.campaign.current_level == 1) pause(g);
    close_menus2(g);
    Buildmenu& bm = g.buildmenu;
    bm.tap_coords = point;
    g.active_slot_id = slot;
    bm.cost = {};
    buildmenu_show_towerups(g);

    const platform::Vec2 at = get_slot_position(g, slot);
    bm.imagegroup = g.pf.new_group(g.layers.toplayergroup);
    bm.imagegroup->set_position(at.x, at.y);
    bm.ringgroup = g.pf.new_group(g.layers.circlelayergroup);
    bm.ringgroup->set_position(at.x, at.y);
    bm.image_bg = g.pf.new_image_rect(ring_disk_path, ring_disk_size, ring_disk_size, bm.imagegroup);
    if (bm.image_bg) {
        bm.image_bg->set_scale(ring_disk_scale);
        bm.image_bg->on_touch([&g](const platform::TouchEvent& ev) { return build_tap(g, ev); });
        bm.image_bg->on_tap([&g](const platform::TapEvent& ev) { return build_tap(g, ev); });
    }

    for (int i = 1; i <= 5; ++i) {
        const bool tech = i == tech_index;
        const double price = entry_price(i);
        const bool capped = tech && tech_cap_reached(g);
        const bool live = price <= build_funds(g, tech) && !capped;
        // Only a price that more money could make live is remembered: never the capped tech tower.
        if (!live && !capped) bm.cost[i - 1] = price;
        make_entry(g, i, live);
    }
    draw_range_circles(g);
    tutorial_make_way(g);
}

void close_build_menu(Game& g) {
    Buildmenu& bm = g.buildmenu;
    if (!bm.imagegroup) return;
    g.pf.remove(bm.imagegroup);
    g.pf.remove(bm.ringgroup);
    g.pf.remove(bm.buildpanel);
    bm.imagegroup.reset();
    bm.ringgroup.reset();
    bm.buildpanel.reset();
    bm.image_bg.reset();
    bm.image = {};
    bm.imageback = {};
    tutorial_make_way(g);
    g.active_slot_id = 0;
    if (g.switches.PAUSE_DURING_TOWERMENUS || g.campaign.current_level == 1) unpause(g);
}

// Rebuilds the whole ring once the funds reach a remembered price. A price of 120 is remembered at
// funds of 100; at 120 the ring reopens with that entry live and its price forgotten, so the next
// call does nothing. Falling funds don't turn a live entry grey, which is why build_tap checks the
// money again.
void buildmenu_update(Game& g) {
    const int slot = g.active_slot_id;
    if (slot == 0 || !g.buildmenu.imagegroup || g.towers.count(slot)) return;
    const double funds = build_funds(g, false);
    const double tech_funds = build_funds(g, true);
    const auto& cost = g.buildmenu.cost;
    bool affordable = cost[tech_index - 1] && *cost[tech_index - 1] <= tech_funds;
    for (int i = 0; i < 4; ++i) affordable = affordable || (cost[i] && *cost[i] <= funds);
    // By value: the close inside the reopen zeroes active_slot_id.
    if (affordable) open_build_menu(g, slot, std::nullopt);
}

bool build_tap(Game& g, const platform::TouchEvent& event) {
    const int slot = g.active_slot_id;
    track(g, "Build Tap on active slot id: " + std::to_string(slot));
    if (on_game_menu_button(g, event.x, event.y)) return false;
    if (at_opening_point(g.buildmenu.tap_coords, event.x, event.y)) return true;
    if (!ring_acting_phase(g, event.phase) || !event.target) return true;
    const std::optional<std::string> id = event.target->tag_text("build_id");
    int i = 0;
    for (int k = 1; k <= 5; ++k)
        if (id == "buildmenu_" + std::to_string(k)) i = k;
    if (i == 0 || slot == 0) return true;

    const BuildEntry& e = build_entries[i - 1];
    const bool tech = i == tech_index;
    // set_tower builds only when the money or the credit alone covers the price, while the entry
    // was live for both together: then refuse here, before any objective is reported.
    const double price = entry_price(i);
    const double credit = build_credit(g, tech);
    if (g.ship.money < price && credit < price) {
        play_refusal(g);
        return true;
    }
    if (tech) set_objective_fullfilled(g, "build_spell_tower");
    if (!set_tower(g, slot, e.ttype)) {
        play_refusal(g);
        return true;
    }
    if (tech) calc_spelltower_factors(g);
    set_objective_fullfilled(g, "build_tower");
    g.active_slot_id = 0;
    close_build_menu(g);
    close_menus2(g);
    // The fade-in runs on running frames: under the player's "Paused" the tower just paid for would
    // not be seen until the game goes on.
    if (!g.clock.game_running) show_tower_at_once(g, slot);
    const platform::Vec2 at = get_slot_position(g, slot);
    create_build_transition(g, at.x, at.y);
    SoundOptions once;
    once.max_count = 1;
    play_sound(g, "build_tower", once);
    return true;
}

bool build_tap(Game& g, const platform::TapEvent& event) {
    track(g, "Build Tap on active slot id: " + std::to_string(g.active_slot_id));
    // A tap has no phase: consumed without effect, at the opening point or anywhere else.
    (void)event;
    return true;
}

bool play_moep(Game& g, const platform::TouchEvent& event) {
    // The other phases stay silent, so one press sounds once, on its release.
    if (event.phase == platform::TouchPhase::ended && !on_game_menu_button(g, event.x, event.y))
        play_refusal(g);
    return false;
}

void play_refusal(Game& g) {
    SoundOptions moep;
    moep.volume = 0.7;
    moep.max_count = 1;
    play_sound(g, "moep", moep);
}

} // namespace game
