// The mothership: building its display parts, damage with the life alarm, repair, the life ring,
// the shield flash and impacts. The record itself lives on the Game object for the whole run.
#include "core/Ship.hpp"

#include "core/Game.hpp"
#include "core/Tower.hpp"
#include "platform/Console.hpp"

#include <string>

namespace game {

namespace {

// Lost per cent from which each ring frame shows: frame i + 2 from lost_from[i] on.
constexpr double lost_from[] = {5, 9, 18, 30, 45, 60, 70, 81, 87, 95};

// A picture that fails to load is logged and comes back as null, so building the ship goes on
// without it. Code that touches such a part later has to test the pointer first.
std::shared_ptr<platform::Image> ship_image(Game& g, std::string_view path,
                                            const std::shared_ptr<platform::Group>& parent, double x,
                                            double y) {
    auto image = g.pf.new_image(path, parent);
    if (!image) {
        platform::console("Ship image " + std::string(path) + " could not be loaded!");
        return nullptr;
    }
    image->set_position(x, y);
    return image;
}

// Takes frontgroup as parent, so init_ship must have made the groups before this runs. The glow
// starts fully transparent and shows only while shield_flash tweens it.
std::shared_ptr<platform::Image> shield_glow(Game& g, std::string_view path, double x, double y) {
    auto glow = ship_image(g, path, g.ship.frontgroup, x, y);
    if (!glow) return nullptr;
    glow->set_scale(g.ship.shield_scale);
    glow->set_rotation(g.ship.shield_rotation);
    glow->set_alpha(0);
    return glow;
}

void set_alpha(const std::shared_ptr<platform::Image>& image, double alpha) {
    if (image) image->set_alpha(alpha);
}

// The glows fade out together, so a later hit's flash is never left standing by an earlier one.
void fade_out_glows(Game& g) {
    // Every glow is faded, not just the one flashed: hits in quick succession may cross the 70 or
    // 30 per cent line and light two different glows.
    for (const auto& glow : {g.ship.shield_high_image, g.ship.shield_mid_image, g.ship.shield_low_image}) {
        if (glow) g.pf.tween_to(glow, alpha_tween(0, g.ship.shield_fadespeed, 100));
    }
}

void shield_flash(Game& g) {
    const Ship& s = g.ship;
    // The guard avoids 0 / 0 before init_ship has set maxlife. Both limits are strict: 3500 of
    // 5000 gives exactly 0.7 and picks the middle glow, not the high one.
    const double r = s.maxlife > 0 ? s.life / s.maxlife : 0;
    const auto& glow = r > 0.7 ? s.shield_high_image : r > 0.3 ? s.shield_mid_image : s.shield_low_image;
    if (!glow) return;
    // The fade-out starts from the completion callback of the fade-in. The callback holds the Game
    // by reference, so the Game has to outlive a running tween.
    g.pf.tween_to(glow,
                  alpha_tween(s.shield_alpha, s.shield_fadespeed, 0,
                              [&g](const std::shared_ptr<platform::DisplayObject>&) { fade_out_glows(g); }));
}

} // namespace

void init_ship(Game& g) {
    Ship& s = g.ship;
    // Both groups must exist before any part is built, since the parts below are inserted into
    // them.
    s.backgroup = g.pf.new_group(g.layers.alittlehighergroup);
    s.frontgroup = g.pf.new_group(g.layers.alittlehighergroup);

    const double hx = hull_x;
    const double hy = g.screen.disp_height / 2;
    // Parts are placed relative to the hull's point: with disp_height 768 the hull stands at (186,
    // 384) and the traces at (216, 364).
    s.traces = ship_image(g, traces_path, s.backgroup, hx + 30, hy - 20);
    set_alpha(s.traces, 0);
    s.shadow = ship_image(g, shadow_path, s.backgroup, hx + 12, hy + 6);
    s.image = ship_image(g, hull_path, s.backgroup, hx, hy);
    s.burn_mark = ship_image(g, burn_mark_path, s.backgroup, hx, hy);
    set_alpha(s.burn_mark, 0);

    s.shield_high_image = shield_glow(g, shield_high_path, hx + 5, hy);
    s.shield_mid_image = shield_glow(g, shield_mid_path, hx + 5, hy);
    s.shield_low_image = shield_glow(g, shield_low_path, hx + 5, hy);

    // Loaded once and kept on the ship, so show_impact cuts a sprite from it for each hit without
    // loading again.
    s.shield_impact_sheet = g.sprites.sprite_service->load_sheet(s.shield_impact_path, 31, 84);

    s.light_animation_sprite =
        create_spritesheet(g, light_animation_path, 202, 170, light_animation_animation_frames, 4000, hx + 91,
                           hy - 272, s.backgroup, looping());
    if (s.light_animation_sprite) s.light_animation_sprite->play();

    // The ring is never played; update_life_ring picks its frame by hand. Frame 1 is also what
    // life_ring_frame returns at full life, so it fits the start values set below.
    if (auto ring_sheet = g.sprites.sprite_service->load_sheet(life_ring_path, 197, 193)) {
        platform::Sequence ring{"life_ring", 1, life_ring_animation_frames, 1000, 1};
        s.life_image = g.sprites.sprite_service->new_sprite(ring_sheet, ring, s.backgroup);
        s.life_image->set_position(hx + s.life_ring_x, hy + s.life_ring_y);
        s.life_image->set_frame(1);
    }

    const std::string_view marker = g.screen.iPhone ? slot_marker_path_iphone : slot_marker_path;
    // Comes after the hull is made, because get_slot_position measures from the hull image and
    // uses the fixed hull point only when there is none.
    for (int slot = 1; slot <= max_towers; ++slot) {
        const platform::Vec2 p = get_slot_position(g, slot);
        s.slot_markers[static_cast<std::size_t>(slot - 1)] = ship_image(g, marker, s.frontgroup, p.x, p.y);
    }

    s.maxlife = g.start_values.life;
    s.life = g.start_values.life;
    s.money = g.start_values.money;
}

bool check_ship_alive(const Game& g) {
    return g.ship.life > 0;
}

void ship_take_damage(Game& g, double damage) {
    Ship& s = g.ship;
    s.life -= damage;
    if (s.life < 0) s.life = 0;
    // Once armed, a hit down to 1240 sounds the alarm; a repair to 1300 and a further hit to 1200
    // stay silent.
    if (s.life < s.alarm_below && !s.alarm_played) {
        s.alarm_played = true;
        SoundOptions alarm;
        alarm.volume = 0.8;
        alarm.max_count = 1;
        play_sound(g, "life_alarm", alarm);
    }
    // Re-armed only by a hit that leaves the ship clear of the line, never by a repair, so the
    // alarm cannot chatter while regeneration and hits trade life around the threshold.
    if (s.life > s.alarm_below + 100) s.alarm_played = false;
    update_life_ring(g);
    set_alpha(s.burn_mark, s.burn_marks_visible ? 1 : 0);
}

void repair_ship(Game& g, double amount) {
    Ship& s = g.ship;
    // The top is tested before adding: with 4900 of 5000 and an amount of 150, 4900 is above 4850,
    // so life becomes 5000 instead of 5050.
    if (s.life <= s.maxlife - amount)
        s.life += amount;
    else
        s.life = s.maxlife;
    update_life_ring(g);
}

void show_impact(Game& g, double x, double y) {
    // Runs before the sheet test, so the shield still flashes when the impact sheet could not be
    // loaded.
    shield_flash(g);
    Ship& s = g.ship;
    if (!s.shield_impact_sheet || !s.frontgroup) return;
    platform::Sequence seq{"shield_impact", 1, 16, s.shield_impact_duration, 1};
    auto impact = g.sprites.sprite_service->new_sprite(s.shield_impact_sheet, seq, s.frontgroup);
    impact->set_position(x, y);
    impact->set_alpha(0.7);
    // Each impact is a sprite of its own that removes itself at the end. The handler uses the
    // sprite passed to it; capturing the shared pointer would make the sprite own itself.
    impact->on_sequence_end([](const std::shared_ptr<platform::Sprite>& self) { self->remove(); });
    impact->play();
}

int life_ring_frame(double life, double maxlife) {
    // Before init_ship maxlife is 0: nothing to show but an empty ring.
    const double lost = maxlife > 0 ? 100 - life / maxlife * 100 : 100;
    int frame = 1;
    // Counts the limits reached: 900 of 1000 is 10 per cent lost, which passes 5 and 9 and gives
    // frame 3. All ten passed give frame 11, the sheet's last, so the table's length and the frame
    // count must stay in step.
    for (double from : lost_from)
        if (lost >= from) ++frame;
    return frame;
}

void update_life_ring(Game& g) {
    if (g.ship.life_image) g.ship.life_image->set_frame(life_ring_frame(g.ship.life, g.ship.maxlife));
}

void set_ship_ground_marks(Game& g, bool visible) {
    Ship& s = g.ship;
    // Remembered because ship_take_damage sets the burn mark's alpha from this flag on every hit;
    // without it the next hit would undo the change.
    s.burn_marks_visible = visible;
    const double a = visible ? 1 : 0;
    set_alpha(s.traces, a);
    set_alpha(s.shadow, a);
    set_alpha(s.burn_mark, a);
}

} // namespace game
