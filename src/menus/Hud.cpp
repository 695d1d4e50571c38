// The HUD's three groups and their slides, the FPS_DEBUG line, and the enemies-left bar with its
// caption, its width from the level's waves and the live enemies, and its slides.
#include "menus/Hud.hpp"

#include "campaign/Levels.hpp"
#include "core/Game.hpp"
#include "platform/Console.hpp"
#include "platform/Shapes.hpp"
#include "platform/Text.hpp"

#include <algorithm>
#include <cmath>
#include <string>

namespace game {

namespace {

constexpr double hud_built_above_bottom = 18;
constexpr double hud_inside_above_bottom = 20; // where the slide brings the groups
constexpr double hud_outside_below_bottom = 20;
constexpr double hud_slide_ms = 1800;
constexpr double bar_y = 2;
constexpr double bar_outside_y = -30;
constexpr double bar_slide_ms = 2000;
constexpr double caption_min_size = 12;   // the tablets' caption size
constexpr double caption_box_extra_h = 3; // the caption's backing box is this much taller
constexpr double hud_icon_gap = 4;        // the least room between an icon's right edge and its number
constexpr double hud_plate_margin = 5;    // the plate's reach beyond the icon and the number
constexpr double hud_plate_alpha = 0.55;
constexpr double hud_plate_radius = 8;

struct HudSlot {
    double x;
    const char* icon;
    double slide_delay_ms;
};
// level, life, money, left to right; the slides bring them in one after another.
constexpr HudSlot hud_slots[] = {
    {71,  "images/menubar-level.png",   4000},
    {231, "images/menubar-life.png",    6000},
    {391, "images/menubar-dollars.png", 8000},
};

std::string whole(double v) {
    return platform::number_text(std::floor(v));
}

// A number sits centred 32 right of its icon's centre while it fits there; a longer one (life
// and money run to four or five digits at size 23) keeps its left edge clear of the icon and
// grows to the right instead of running over it.
void keep_clear_of_icon(platform::Text& text, const platform::Image* icon) {
    const double icon_half = icon ? icon->width() * icon->scale_x() / 2 : 0;
    const double room = hud_text_offset - icon_half - hud_icon_gap; // left of the number's centre
    const double w = text.width();
    const double ax = (w <= 0 || w / 2 <= room) ? 0.5 : room / w;
    if (ax != text.anchor_x()) text.set_anchor(ax, text.anchor_y());
}

// The plate spans the icon and the number (whose left edge moves with its anchor), centred on the
// group's line.
void fit_plate(platform::RectShape* plate, const platform::Text& text, const platform::Image* icon) {
    if (!plate) return;
    const double icon_half_w = icon ? icon->width() * icon->scale_x() / 2 : 0;
    const double icon_half_h = icon ? icon->height() * icon->scale_y() / 2 : 0;
    const double left = -icon_half_w - hud_plate_margin;
    const double right = text.x() + (1 - text.anchor_x()) * text.width() + hud_plate_margin;
    plate->set_width(right - left);
    plate->set_height(std::max(icon_half_h * 2, text.height()));
    plate->set_position(left, 0);
}

void build_hud_group(Game& g, const HudSlot& slot, std::shared_ptr<platform::Group>& group,
                     std::shared_ptr<platform::RectShape>& plate, std::shared_ptr<platform::Image>& icon,
                     std::shared_ptr<platform::Text>& text, const std::string& shown) {
    group = g.pf.new_group(g.layers.toplayergroup);
    group->set_position(slot.x, g.screen.disp_height - hud_built_above_bottom);
    plate = g.pf.new_rounded_rect(0, 0, hud_plate_radius, group);
    plate->set_anchor(0, 0.5);
    plate->set_fill_color({0, 0, 0, 1});
    plate->set_alpha(hud_plate_alpha);
    icon = g.pf.new_image(slot.icon, group);
    if (icon) icon->set_position(0, 0);
    platform::TextStyle style;
    style.text = shown;
    style.size = hud_text_size;
    style.color = {1, 1, 1, 1};
    text = g.pf.new_text(style, group);
    text->set_position(hud_text_offset, 0);
    keep_clear_of_icon(*text, icon.get());
    fit_plate(plate.get(), *text, icon.get());
}

void slide_y(Game& g, const std::shared_ptr<platform::Group>& group, double y, double ms, double delay) {
    if (!group) return;
    platform::TweenOptions o;
    o.to.y = y;
    o.time = ms;
    o.delay = delay;
    g.pf.tween_to(group, std::move(o));
}

// Top and bottom of an object in its parent, from its anchor and size.
std::pair<double, double> vertical_extent(const platform::DisplayObject& o) {
    const double top = o.y() - o.anchor_y() * o.height() * o.scale_y();
    return {top, top + o.height() * o.scale_y()};
}

void update_fps_line(Game& g) {
    Hud& hud = g.hud;
    if (!hud.fps_group) {
        hud.fps_group = g.pf.new_group(g.layers.toplayergroup);
        hud.fps_group->set_position(220, 28);
        auto strip = g.pf.new_rect(400, 23, hud.fps_group);
        strip->set_fill_color({0, 0, 0, 1});
        platform::TextStyle style;
        style.size = 16;
        hud.fps_text = g.pf.new_text(style, hud.fps_group);
        style.color = {1, 0, 0, 1};
        hud.fps_warnings = g.pf.new_text(style, hud.fps_group);
        hud.fps_warnings->set_position(170, 0);
    }
    const std::size_t particles = g.effects.particles ? g.effects.particles->particle_count() : 0;
    hud.fps_text->set_text("fps: " + platform::number_text(g.clock.fps) +
                           "  particles: " + std::to_string(particles));
    hud.fps_warnings->set_text(
        g.clock.memwarnings > 0 ? "mem warnings: " + std::to_string(g.clock.memwarnings) : "");
}

} // namespace

void show_life_money(Game& g) {
    Hud& hud = g.hud;
    build_hud_group(g, hud_slots[0], hud.levelgroup, hud.level_plate, hud.level_bg, hud.tlevel,
                    std::to_string(g.campaign.current_level));
    build_hud_group(g, hud_slots[1], hud.lifegroup, hud.life_plate, hud.life_bg, hud.life,
                    platform::number_text(g.ship.life));
    build_hud_group(g, hud_slots[2], hud.moneygroup, hud.money_plate, hud.money_bg, hud.money,
                    platform::number_text(g.ship.money + g.campaign.objective_money));
    register_wave_callback(g, "move_life_money_inside_screen", move_life_money_inside_screen);
}

void set_life_money(Game& g) {
    Hud& hud = g.hud;
    if (hud.life) {
        hud.life->set_text(whole(g.ship.life));
        keep_clear_of_icon(*hud.life, hud.life_bg.get());
        fit_plate(hud.life_plate.get(), *hud.life, hud.life_bg.get());
    }
    // The credit shows as money whether or not it can be spent right now.
    if (hud.money) {
        hud.money->set_text(whole(g.ship.money + g.campaign.objective_money));
        keep_clear_of_icon(*hud.money, hud.money_bg.get());
        fit_plate(hud.money_plate.get(), *hud.money, hud.money_bg.get());
    }
    if (hud.tlevel) {
        hud.tlevel->set_text(std::to_string(g.campaign.current_level));
        keep_clear_of_icon(*hud.tlevel, hud.level_bg.get());
        fit_plate(hud.level_plate.get(), *hud.tlevel, hud.level_bg.get());
    }
    if (g.switches.FPS_DEBUG) update_fps_line(g);
}

void set_life_money_outside_screen(Game& g) {
    // A slide still waiting out its delay would bring the group back later: it stops here.
    for (const auto& group : {g.hud.levelgroup, g.hud.lifegroup, g.hud.moneygroup}) {
        if (!group) continue;
        g.pf.tweens().cancel_all(group.get());
        group->set_y(g.screen.disp_height + hud_outside_below_bottom);
    }
}

void move_life_money_inside_screen(Game& g) {
    const double y = g.screen.disp_height - hud_inside_above_bottom;
    slide_y(g, g.hud.levelgroup, y, hud_slide_ms, hud_slots[0].slide_delay_ms);
    slide_y(g, g.hud.lifegroup, y, hud_slide_ms, hud_slots[1].slide_delay_ms);
    slide_y(g, g.hud.moneygroup, y, hud_slide_ms, hud_slots[2].slide_delay_ms);
}

void create_enemies_left_bar(Game& g) {
    EnemiesLeftBar& b = g.enemies_left_bar;
    // Inside the in-game buttons' group, so it stacks with them above the battlefield.
    b.image = g.pf.new_group(g.gamemenu.imagegroup ? g.gamemenu.imagegroup : g.layers.toplayergroup);
    b.image->set_position(g.screen.disp_width / 2, bar_y);

    // The frame sets the group's height; the bar and its glare sit centred in it.
    b.bar = g.pf.new_rect(enemy_bar_width, enemy_bar_height, b.image);
    b.glare =
        g.pf.new_image_rect("images/enemycounter_glare.png", enemy_bar_width, enemy_bar_height, b.image);
    b.bar_bg = g.pf.new_image("images/enemycounter.png", b.image);
    double frame_h = enemy_bar_height;
    if (b.bar_bg) {
        b.bar_bg->set_anchor(0.5, 0);
        b.bar_bg->set_position(0, 0);
        frame_h = std::max(frame_h, b.bar_bg->height());
    }
    const double bar_top = (frame_h - enemy_bar_height) / 2;
    b.bar->set_fill_color({0, 60.0f / 255, 155.0f / 255, 1});
    b.bar->set_anchor(0, 0);
    b.bar->set_position(-enemy_bar_width / 2, bar_top);
    if (b.glare) {
        b.glare->set_anchor(0, 0);
        b.glare->set_position(-enemy_bar_width / 2, bar_top);
    }

    const bool phone = g.screen.iPhone;
    b.text = g.pf.new_group(b.image);
    platform::TextStyle style;
    style.text = "Remaining enemies";
    style.size = phone ? 24 : 12;
    style.color = {1, 1, 1, 1};
    auto caption = g.pf.new_text(style);
    // The phones' caption is drawn larger, to read at the same size on the smaller screen, but no
    // larger than lets its box fit inside the bar's frame: at 24 it hung a third of itself below.
    while (phone && caption->size() > caption_min_size && caption->height() + caption_box_extra_h > frame_h)
        caption->set_size(caption->size() - 1);
    const double text_top = phone ? -7 : 0;
    auto box = g.pf.new_rect(caption->width() + 6, caption->height() + caption_box_extra_h, b.text);
    box->set_fill_color({0, 0, 0, 1});
    box->set_alpha(0.5);
    box->set_anchor(0, 0);
    box->set_position(-4, text_top - 2);
    b.text->insert(caption);
    caption->set_anchor(0, 0);
    caption->set_position(0, text_top);

    // Centred across the bar group, and vertically in it, from the extents of what each holds.
    double group_top = 0, group_bottom = 0;
    bool first = true;
    for (const auto& part : b.image->children()) {
        if (part == b.text) continue;
        auto [top, bottom] = vertical_extent(*part);
        group_top = first ? top : std::min(group_top, top);
        group_bottom = first ? bottom : std::max(group_bottom, bottom);
        first = false;
    }
    const double box_left = -4, box_right = -4 + box->width();
    b.text->set_x(-(box_left + box_right) / 2);
    const double caption_h = box->height();
    double caption_y = group_top + ((group_bottom - group_top) - caption_h) / 2 + 1;
    // The phones' caption is raised above its group's origin: left there, its box would start above
    // the frame (and the screen) and cut the letters off. It comes down just far enough to lie on it.
    const double box_top = caption_y + box->y();
    if (box_top < group_top) caption_y += group_top - box_top;
    b.text->set_y(caption_y);
    register_wave_callback(g, "move_enemy_bar_inside_screen", move_enemy_bar_inside_screen);
}

int enemies_left_width(int remaining, int total) {
    if (total <= 0) return 0;
    const double w = std::floor(enemy_bar_width * remaining / total);
    return static_cast<int>(std::clamp(w, 0.0, enemy_bar_width));
}

void enemies_left_update(Game& g) {
    const Level* level = level_record(g, g.campaign.current_level);
    if (!level) return;
    int total = 0, unspawned = 0;
    for (const Wave& w : level->waves) {
        total += w.no;
        if (!w.spawned) unspawned += w.no;
    }
    // Fading enemies and split mob halves count as listed enemies too.
    const int remaining = unspawned + static_cast<int>(g.enemies.size());
    const double width = enemies_left_width(remaining, total);
    EnemiesLeftBar& b = g.enemies_left_bar;
    // Anchored at their left edge: the bar shrinks towards its left end.
    if (b.bar) b.bar->set_width(width);
    if (b.glare) b.glare->set_width(width);
    if (b.text) b.text->set_alpha(g.campaign.current_level == 1 ? 1 : 0);
}

void set_enemy_bar_outside_screen(Game& g) {
    const auto& bar = g.enemies_left_bar.image;
    if (!bar) return;
    g.pf.tweens().cancel_all(bar.get());
    bar->set_y(bar_outside_y);
}

void move_enemy_bar_inside_screen(Game& g) {
    slide_y(g, g.enemies_left_bar.image, bar_y, bar_slide_ms, 0);
}

} // namespace game
