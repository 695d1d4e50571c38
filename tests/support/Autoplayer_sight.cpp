// The autoplayer's eyes: readings of the display tree as a player reads the screen.
#include "support/Autoplayer_sight.hpp"

#include "core/Enemy.hpp"
#include "menus/Buildmenu.hpp"
#include "menus/Hud.hpp"
#include "menus/Menus.hpp"
#include "platform/Image.hpp"
#include "platform/Shapes.hpp"
#include "platform/Text.hpp"
#include "platform/Texture.hpp"

#include <algorithm>
#include <cmath>
#include <string>

namespace testing_support {

namespace {

// Below this opacity a vessel is a shimmer a player does not make out (a cloak fades to 0).
constexpr double seen_alpha = 0.5;
// How close the vessels of one crowd stand: about what the ion beam and a few mines cover.
constexpr double crowd_radius = 160;
// "Paused" is read once it has faded in this far.
constexpr double readable_alpha = 0.5;

// The drawn box's middle and half width in content units.
struct Drawn {
    platform::Vec2 middle;
    double half_width = 0;
};
std::optional<Drawn> drawn(const platform::DisplayObject& d) {
    const auto b = d.local_bounds();
    if (!b) return std::nullopt;
    const platform::Vec2 m = d.local_to_content(b->x + b->w / 2, b->y + b->h / 2);
    const platform::Vec2 r = d.local_to_content(b->x + b->w, b->y + b->h / 2);
    return Drawn{m, std::hypot(r.x - m.x, r.y - m.y)};
}

} // namespace

double drawn_alpha(const platform::DisplayObject& d) {
    double alpha = 1;
    for (const platform::DisplayObject* o = &d; o; o = o->parent()) {
        if (!o->alive() || !o->visible()) return 0;
        alpha *= o->alpha();
    }
    return alpha;
}

bool enemy_seen(const game::Game& g, const game::Enemy& e) {
    if (!e.image || e.mode == game::EnemyMode::dead) return false;
    if (drawn_alpha(*e.image) < seen_alpha) return false;
    const platform::Vec2 at = e.image->local_to_content(0, 0);
    return at.x >= 0 && at.x <= g.screen.disp_width && at.y >= 0 && at.y <= g.screen.disp_height;
}

double picture_weight(game::Etype t) {
    using game::Etype;
    switch (t) {
    case Etype::scout:
    case Etype::specialball_scout:
    case Etype::mine:
        return 1;
    case Etype::stealth_plane:
    case Etype::evade_plane:
        return 1.5;
    case Etype::plane:
    case Etype::super_plane:
        return 2;
    case Etype::bomber:
    case Etype::artillery:
        return 3;
    case Etype::tank:
        return 4;
    case Etype::large_scout:
    case Etype::stealth_gen:
        return 5;
    case Etype::angrymob:
        return 6;
    case Etype::shield:
        return 10;
    case Etype::large_bomber:
    case Etype::large_artillery:
        return 12;
    case Etype::large_tank:
        return 16;
    case Etype::final_enemy:
        return 30;
    }
    return 1;
}

std::optional<Crowd> heaviest_crowd(const game::Game& g) {
    std::vector<const game::Enemy*> seen;
    for (const game::Enemy& e : g.enemies)
        if (!e.civilian.value_or(false) && enemy_seen(g, e)) seen.push_back(&e);
    std::optional<Crowd> best;
    for (const game::Enemy* a : seen) {
        const platform::Vec2 pa = a->image->local_to_content(0, 0);
        Crowd c{0, pa.x, pa.y};
        for (const game::Enemy* b : seen) {
            const platform::Vec2 pb = b->image->local_to_content(0, 0);
            if (std::hypot(pa.x - pb.x, pa.y - pb.y) < crowd_radius) c.weight += picture_weight(b->etype);
        }
        if (!best || c.weight > best->weight) best = c;
    }
    return best;
}

std::optional<int> hud_level(const game::Game& g) {
    const auto& t = g.hud.tlevel;
    if (!t || drawn_alpha(*t) <= 0) return std::nullopt;
    int level = 0;
    for (char c : t->text()) {
        if (c < '0' || c > '9') return std::nullopt;
        level = level * 10 + (c - '0');
    }
    return t->text().empty() ? std::nullopt : std::optional<int>(level);
}

bool large_vessel_seen(const game::Game& g) {
    for (const game::Enemy& e : g.enemies)
        if ((game::etype_row(e.etype).large || e.etype == game::Etype::final_enemy) && enemy_seen(g, e))
            return true;
    return false;
}

std::optional<double> drawn_tesla_reach(const game::Game& g) {
    const auto& rings = g.buildmenu.ringgroup;
    if (!rings || !rings->alive() || !g.buildmenu.imagegroup) return std::nullopt;
    // The tesla's icon sits on its ring: the ring nearest the icon's distance from the slot is its.
    std::optional<double> icon_distance;
    const platform::Vec2 centre = rings->local_to_content(0, 0);
    for (const auto& c : rings->children()) {
        auto image = std::dynamic_pointer_cast<platform::Image>(c);
        if (!image || !image->texture() || drawn_alpha(*image) <= 0) continue;
        const std::string& file = image->texture()->file();
        const std::string tesla = "button_tesla.png";
        if (file.size() < tesla.size() || file.compare(file.size() - tesla.size(), tesla.size(), tesla) != 0)
            continue;
        if (auto d = drawn(*image))
            icon_distance = std::hypot(d->middle.x - centre.x, d->middle.y - centre.y);
    }
    if (!icon_distance) return std::nullopt;
    std::optional<double> reach;
    for (const auto& c : rings->children()) {
        auto circle = std::dynamic_pointer_cast<platform::CircleShape>(c);
        if (!circle || drawn_alpha(*circle) <= 0) continue;
        const auto d = drawn(*circle);
        if (!d) continue;
        const double r = d->half_width;
        if (!reach || std::abs(r - *icon_distance) < std::abs(*reach - *icon_distance)) reach = r;
    }
    return reach;
}

void PausedWatch::look(const game::Game& g) {
    const auto& text = g.pause_overlay.pause_text;
    if (!text || !text->alive()) {
        seen_ = nullptr;
        stands_ = false;
        return;
    }
    const double alpha = drawn_alpha(*text);
    if (text.get() != seen_) {
        // A fresh overlay: it fades in from nothing.
        seen_ = text.get();
        fading_ = false;
        tapped_at_.reset();
    } else if (alpha < alpha_) {
        // A fade-out never turns back: once seen fading, the word is on its way out.
        fading_ = true;
    }
    alpha_ = alpha;
    const bool going = tapped_at_ && g.clock.current_time - *tapped_at_ < game::pause_fade_ms + 200;
    stands_ = !fading_ && !going && alpha >= readable_alpha;
}

void PausedWatch::tapped(const game::Game& g) {
    tapped_at_ = g.clock.current_time;
    stands_ = false;
}

} // namespace testing_support
