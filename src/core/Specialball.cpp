// Special balls: creation where an enemy died, the hover, the tap that sends a ball off, the
// accelerating flight to the ship, the repair on arrival and the removal.
#include "core/Specialball.hpp"

#include "core/Game.hpp"
#include "core/Ship.hpp"
#include "core/Spritemanager.hpp"
#include "core/helpers.hpp"
#include "platform/Sprite.hpp"

#include <cmath>
#include <optional>

namespace game {

namespace {

constexpr int max_ball_id = 99999999;
constexpr double fade_in_ms = 500;
constexpr double target_dx = 132;
constexpr double target_dy = -59;
// Inside this distance of its target a ball passes beneath the ship.
constexpr double beneath_ship_distance = 100;

std::optional<std::size_t> find_ball(const Game& g, int id) {
    for (std::size_t i = 0; i < g.Specialballs.size(); ++i)
        if (g.Specialballs[i].image && g.Specialballs[i].image->id() == id) return i;
    return std::nullopt;
}

void remove_ball(Game& g, std::size_t i) {
    Specialball& b = g.Specialballs[i];
    if (b.image) b.image->remove();
    check_out_spritesheet(g, b.image_url, b.image_width, b.image_height);
    g.Specialballs.erase(g.Specialballs.begin() + static_cast<std::ptrdiff_t>(i));
}

} // namespace

void create_specialball(Game& g, double x, double y) {
    Specialball b;
    b.image = create_spritesheet(g, b.image_url, b.image_width, b.image_height, b.image_frames, 1000, x, y,
                                 g.layers.midlayergroup, looping());
    if (!b.image) return;
    b.image->play();
    // Drawn again on a clash, so a tap never sends off another ball.
    int id = 0;
    do id = static_cast<int>(g.rng.between(1, max_ball_id));
    while (find_ball(g, id));
    b.image->set_id(id);
    b.image->set_alpha(0);
    g.pf.tween_to(b.image, alpha_tween(1, fade_in_ms));
    // The tap is not consumed: the battlefield beneath gets it too.
    b.image->on_tap([&g, id](const platform::TapEvent&) {
        if (std::optional<std::size_t> i = find_ball(g, id)) {
            g.Specialballs[*i].freezetime = 0;
            g.Specialballs[*i].load_time = g.clock.game_time;
        }
        return false;
    });
    b.load_time = g.clock.game_time;
    b.final_x = g.ship.image->x() + target_dx;
    b.final_y = g.ship.image->y() + target_dy;
    b.health_up = g.ship.life < specialball_low_life_share * g.ship.maxlife ? specialball_repair_low
                                                                            : specialball_repair;
    g.Specialballs.push_back(std::move(b));
}

void specialballs_update(Game& g) {
    // Last first: an arriving ball leaves the list during the walk.
    for (std::size_t i = g.Specialballs.size(); i-- > 0;) {
        Specialball& b = g.Specialballs[i];
        if (g.clock.game_time <= b.load_time + b.freezetime) continue;
        const double elapsed = g.clock.game_time - (b.load_time + b.freezetime);
        b.move_speed = std::sqrt(elapsed * b.move_speed_factor);
        const double bx = b.image->x(), by = b.image->y();
        const double d = get_distance(bx, by, b.final_x, b.final_y);
        const double step = b.move_speed * g.clock.TIME_FACTOR;
        if (step < d) {
            b.image->set_position(bx + (b.final_x - bx) / d * step, by + (b.final_y - by) / d * step);
        } else {
            b.image->set_position(b.final_x, b.final_y);
            const double health_up = b.health_up;
            remove_ball(g, i);
            repair_ship(g, health_up);
            continue;
        }
        if (d < beneath_ship_distance && b.image->parent() != g.layers.backgroundgroup.get())
            g.layers.backgroundgroup->insert(b.image);
    }
}

void remove_all_specialballs(Game& g) {
    for (std::size_t i = g.Specialballs.size(); i-- > 0;) remove_ball(g, i);
}

} // namespace game
