// The info box beside a touched enemy: its fill, its place and its fades.
#include "menus/Infobox.hpp"

#include "core/Enemy.hpp"
#include "core/Game.hpp"
#include "core/helpers.hpp"
#include "platform/Console.hpp"
#include "platform/Shapes.hpp"
#include "platform/Text.hpp"
#include "technologies/Spellmenu.hpp"

#include <algorithm>
#include <cmath>
#include <string>

namespace game {

namespace {

bool fading(const Game& g) {
    return g.pf.tween_active(g.infobox.infobox_fade_transition);
}

// Overwrites the stored handle, so callers test fading() beforehand; two fades on one box would
// otherwise run against each other. The end time is stamped after a fade-in and a fade-out alike.
void fade_box(Game& g, double alpha) {
    Infobox& b = g.infobox;
    platform::TweenOptions o;
    o.to.alpha = alpha;
    o.time = infobox_fade_ms;
    o.on_complete = [&g](const std::shared_ptr<platform::DisplayObject>&) {
        g.infobox.infobox_fade_transition = {};
        g.infobox.infobox_last_opend = g.clock.game_time;
    };
    b.infobox_fade_transition = g.pf.tween_to(b.image, o);
}

// The letters "Aa" give the line a height before an enemy is known; init_infobox measures it to
// space the rows. infobox.text must exist already, as the line is created inside it.
std::shared_ptr<platform::Text> line(Game& g, double y) {
    platform::TextStyle s;
    s.text = "Aa";
    s.size = infobox_text_size(g);
    auto t = g.pf.new_text(s, g.infobox.text);
    t->set_position(0, y);
    return t;
}

void set_line(const std::shared_ptr<platform::Text>& t, const std::string& text) {
    t->set_text(text);
    // Centred on x 0 whatever the text's width.
    t->set_position(0, t->y());
}

std::string whole(double v) {
    return platform::number_text(std::floor(v));
}

// The technology bar's buttons as drawn, in content units; none before the bar is built.
std::optional<platform::RectF> technology_bar_box(const Game& g) {
    const Spellmenu& m = g.spellmenu;
    if (!m.imagegroup) return std::nullopt;
    std::optional<platform::RectF> box;
    for (const auto& button : m.image.items) {
        const auto local = button && button->alive() ? button->local_bounds() : std::nullopt;
        if (!local) continue;
        const platform::Vec2 a = button->local_to_content(local->x, local->y);
        const platform::Vec2 z = button->local_to_content(local->x + local->w, local->y + local->h);
        const platform::RectF b{std::min(a.x, z.x), std::min(a.y, z.y), std::abs(z.x - a.x),
                                std::abs(z.y - a.y)};
        if (!box) {
            box = b;
            continue;
        }
        const double x1 = std::max(box->x + box->w, b.x + b.w), y1 = std::max(box->y + box->h, b.y + b.h);
        box->x = std::min(box->x, b.x);
        box->y = std::min(box->y, b.y);
        box->w = x1 - box->x;
        box->h = y1 - box->y;
    }
    return box;
}

// The box beside its enemy stands at the enemy's height while it fits; an enemy at the top or
// bottom edge gets it moved the least that keeps it wholly in the view, and where it stands over
// the technology bar, above the bar's buttons, which are drawn over it.
double inside_view_y(const Game& g, double x, double w, double y) {
    const double half = g.infobox.bg->height() / 2;
    double bottom = g.screen.disp_height;
    if (const auto bar = technology_bar_box(g); bar && x + w / 2 > bar->x && x - w / 2 < bar->x + bar->w)
        bottom = std::min(bottom, bar->y);
    return std::clamp(y, half, std::max(half, bottom - half));
}

} // namespace

double infobox_text_size(const Game& g) {
    return g.screen.iPhone ? 23 : 17;
}

void init_infobox(Game& g) {
    Infobox& b = g.infobox;
    b.image = g.pf.new_group(g.layers.toplayergroup);
    b.image->set_position(0, 0);
    b.image->set_alpha(0);
    b.text = g.pf.new_group();
    b.leben = line(g, 0);
    const double h = b.leben->height();
    b.level = line(g, -(h + infobox_line_gap));
    b.damage = line(g, h + infobox_line_gap);
    // With a line height of 20 the rows sit at -30, 0 and 30, the block is 80 high and the box 95.
    const double block = 3 * h + 2 * infobox_line_gap;
    b.bg =
        g.pf.new_rounded_rect(2 * infobox_extra_width, block + infobox_extra_width, infobox_radius, b.image);
    b.bg->set_fill_color({0, 0, 0, 1});
    b.bg->set_alpha(0.7);
    // Inserted after the background so that the lines are drawn in front of it.
    b.image->insert(b.text);
}

void set_infobox_text(Game& g, std::size_t index) {
    Infobox& b = g.infobox;
    const Enemy& e = g.enemies[index];
    set_line(b.level, "Level: " + platform::number_text(e.level));
    set_line(b.leben, "Life: " + whole(std::max(0.0, e.current_life)) + "/" + whole(e.life));
    set_line(b.damage, "Damage: " + whole(e.damage));
    double block = 0;
    for (const auto& t : {b.level, b.leben, b.damage}) block = std::max(block, t->width());
    const double w = block + 2 * infobox_extra_width;
    b.bg->set_width(w);
    if (!e.image) return;
    double x = e.image->x() + e.vis_width / 2 + w / 2 + infobox_right_gap;
    if (x + w > g.screen.disp_width) x = e.image->x() - e.vis_width / 2 - w / 2 - infobox_left_gap;
    b.image->set_position(x, inside_view_y(g, x, w, e.image->y()));
}

void infobox_set_enemy(Game& g, int id) {
    g.infobox.infobox_next_enemy_id = id;
}

void infobox_update(Game& g) {
    Infobox& b = g.infobox;
    if (!b.image) return;
    if (b.infobox_next_enemy_id && !fading(g)) {
        if (!b.infobox_open) {
            const int id = *b.infobox_next_enemy_id;
            if (const auto index = get_enemy_by_id(g, id)) {
                set_infobox_text(g, *index);
                fade_box(g, 1);
                b.infobox_open = true;
                b.infobox_current_enemy_id = id;
            }
            // Dropped even when the enemy is gone, so a dead id is not looked up again on each
            // frame.
            b.infobox_next_enemy_id.reset();
        } else {
            // The request waits for the fade-out to end and is served on a later frame.
            fade_box(g, 0);
            b.infobox_open = false;
        }
    }
    if (b.infobox_open) {
        // close_infobox does nothing during a fade. An enemy that dies during the fade-in is
        // therefore met again on later frames, with infobox_open still true, until the close takes
        // effect.
        if (const auto index = get_enemy_by_id(g, b.infobox_current_enemy_id))
            set_infobox_text(g, *index);
        else
            close_infobox(g);
    }
    // During the fade-in infobox_last_opend still holds an older stamp, which could close the box
    // at once; hence the fading test.
    if (b.infobox_open && !fading(g) && g.clock.game_time > b.infobox_last_opend + infobox_duration)
        close_infobox(g);
}

void close_infobox(Game& g) {
    Infobox& b = g.infobox;
    if (!b.image || fading(g)) return;
    // Nothing to hide: a close with the box hidden must not restart its clock.
    if (b.infobox_open) fade_box(g, 0);
    b.infobox_open = false;
    b.infobox_next_enemy_id.reset();
}

} // namespace game
