// The crash branch, the cut-scene on real time over the paused battlefield and the crash state at
// its end, the white flash, and the planet that approaches in the story.
#include "campaign/Crash.hpp"

#include "campaign/Levels.hpp"
#include "core/Game.hpp"
#include "core/Tower_fire.hpp"
#include "platform/Console.hpp"
#include "technologies/Spellmenu.hpp"

namespace game {

namespace {

const platform::Color white{1, 1, 1, 1};

constexpr double planet_scale = 0.8;
constexpr double planet_end_x = 850, planet_end_y = 550;
constexpr double planet_start_x = 1300, planet_start_y = 600;
constexpr double planet_glide_ms = 30000;
constexpr int explosion_sounds = 37;
constexpr double explosion_volume = 0.33;

// White over the whole screen: twice the view, centred on its top-left corner.
std::shared_ptr<platform::RectShape> white_screen(Game& g, const std::shared_ptr<platform::Group>& parent) {
    auto r = g.pf.new_rect(2 * g.screen.disp_width, 2 * g.screen.disp_height, parent);
    r->set_position(0, 0);
    r->set_fill_color(white);
    r->set_stroke_color(white);
    return r;
}

platform::TweenHandle tween(Game& g, const std::shared_ptr<platform::DisplayObject>& obj,
                            const platform::TweenTargets& to, double time, double delay,
                            platform::Easing easing) {
    platform::TweenOptions o;
    o.to = to;
    o.time = time;
    o.delay = delay;
    o.easing = easing;
    return g.pf.tween_to(obj, std::move(o));
}

void drop_cutscene(Game& g) {
    Crash& c = g.crash;
    for (auto h : c.timers) g.pf.timer_cancel(h);
    for (auto h : c.tweens) g.pf.tween_cancel(h);
    c.timers.clear();
    c.tweens.clear();
    g.pf.remove(c.cutscene);
    c.cutscene.reset();
    c.crash_cutscene_active = false;
}

// The crash state, in the order that keeps the money at 400 and leaves the field clear for the
// level change on the next running frame.
void end_zwischensequenz(Game& g) {
    particles_reset(g);
    show_zs_blinder(g);
    remove_all_enemies(g);
    g.crash.crash_cutscene_active = false;
    unpause(g);
    g.ship.life = crash_life_share * g.ship.maxlife;
    repair_ship(g, 0);
    g.crash.timers.clear();
    g.crash.tweens.clear();
    g.pf.remove(g.crash.cutscene);
    g.crash.cutscene.reset();
    crash_holdings(g);
}

} // namespace

void crash_holdings(Game& g) {
    remove_all_towers(g);
    g.ship.money = g.start_values.crashmoney;
    reset_spells(g);
    // The purchase pays its price back out of what it was given: the money stays at 400.
    g.ship.money += g.spells_bought[SpellId::repair].cost;
    buy_spell(g, SpellId::repair);
    remove_price_label(g, SpellId::repair);
}

bool crash_or_game_over(Game& g) {
    if (check_ship_alive(g)) return false;
    // Nothing resumes the game during the cut-scene, but a lost ship must never start a second.
    if (g.crash.crash_cutscene_active) return true;
    if (g.campaign.current_level == g.campaign.absturz_level) {
        track(g, "Absturz");
        pause(g);
        g.crash.crash_cutscene_active = true;
        g.crash.crashed = true;
        // The pause froze the particles: the cut-scene's explosions must move.
        g.effects.particles->wake();
        if (Level* level = level_record(g, g.campaign.current_level))
            for (Wave& w : level->waves) w.spawned = true;
        play_zwischensequenz(g);
        return true;
    }
    track(g, "Game Over");
    game_over(g);
    return true;
}

void play_zwischensequenz(Game& g) {
    Crash& c = g.crash;
    drop_cutscene(g);
    c.crash_cutscene_active = true;
    c.cutscene = g.pf.new_group(g.layers.mainframe);
    if (auto backdrop = g.pf.new_image("images/starfield1.png", c.cutscene)) {
        backdrop->set_anchor(0, 0);
        backdrop->set_position(0, 0);
    }
    // Nothing beneath answers while the ship falls: not the pause button, not the battlefield.
    auto swallow = g.pf.new_rect(g.screen.disp_width, g.screen.disp_height, c.cutscene);
    swallow->set_anchor(0, 0);
    swallow->set_position(0, 0);
    swallow->set_alpha(0);
    swallow->set_hit_testable(true);
    swallow->on_touch([](const platform::TouchEvent& e) { return do_nothing(e); });
    swallow->on_tap([](const platform::TapEvent& e) { return do_nothing(e); });

    auto planet = g.pf.new_image("images/planet.png", c.cutscene);
    if (planet) {
        planet->set_position(planet_end_x, planet_end_y);
        planet->set_scale(planet_scale);
    }
    auto ship = g.pf.new_group(c.cutscene);
    ship->set_position(0, 0);
    const double hx = hull_x, hy = g.screen.disp_height / 2;
    if (auto hull = g.pf.new_image(hull_path, ship)) hull->set_position(hx, hy);
    if (auto sheet = g.sprites.sprite_service->load_sheet(life_ring_path, 197, 193)) {
        platform::Sequence ring{"life_ring", 1, life_ring_animation_frames, 1000, 1};
        auto r = g.sprites.sprite_service->new_sprite(sheet, ring, ship);
        r->set_position(hx + g.ship.life_ring_x, hy + g.ship.life_ring_y);
        r->set_frame(life_ring_animation_frames); // the ring of a ship all but lost
    }
    auto flash = white_screen(g, c.cutscene);
    flash->set_alpha(0);

    create_transition_explosion(g, ship);

    using E = platform::Easing;
    // Where two tweens share a property, the later one takes it over from where it stands.
    platform::TweenTargets t;
    t.x = 250, t.y = 400, t.scale_x = 0.9, t.scale_y = 0.9, t.rotation = -50;
    c.tweens.push_back(tween(g, ship, t, 18000, 0, E::in_out_quad));
    t = {};
    t.x = 450, t.y = 450, t.scale_x = 0.4, t.scale_y = 0.4;
    c.tweens.push_back(tween(g, ship, t, 19000, 2000, E::in_out_quad));
    if (planet) {
        t = {};
        t.x = 200, t.y = 200, t.scale_x = 2.5, t.scale_y = 2.5, t.rotation = 200;
        c.tweens.push_back(tween(g, planet, t, 18000, 1000, E::in_expo));
        t = {};
        t.rotation = 180;
        c.tweens.push_back(tween(g, planet, t, 15500, 3500, E::in_quad));
    }
    t = {};
    t.alpha = 1;
    c.tweens.push_back(tween(g, flash, t, 500, 18500, E::linear));

    for (int i = 1; i <= explosion_sounds; ++i) {
        const double at = 500.0 * i + 200 + static_cast<double>(g.rng.between(1, 300));
        c.timers.push_back(g.pf.timer_after(at, [&g] {
            SoundOptions o;
            o.volume = explosion_volume;
            play_sound(g, "explosion", o);
        }));
    }
    c.timers.push_back(g.pf.timer_after(zwischensequenz_ms, [&g] { end_zwischensequenz(g); }));
}

void cancel_zwischensequenz(Game& g) {
    g.crash.crashed = false;
    if (!g.crash.cutscene && !g.crash.crash_cutscene_active) return;
    drop_cutscene(g);
}

void show_zs_blinder(Game& g) {
    auto blinder = white_screen(g, nullptr);
    std::weak_ptr<platform::RectShape> captured = blinder;
    g.pf.timer_after(zs_blinder_ms, [&g, captured] {
        if (auto b = captured.lock()) g.pf.remove(b);
    });
}

void story_planet(Game& g) {
    Crash& c = g.crash;
    // A second play of the level would otherwise leave the first planet behind the background.
    g.pf.remove(c.story_planet_image);
    c.story_planet_image = g.pf.new_image("images/planet.png", g.layers.backgroundgroup);
    if (!c.story_planet_image) {
        platform::console("The story planet images/planet.png could not be loaded!");
        return;
    }
    c.story_planet_image->set_scale(planet_scale);
    c.story_planet_image->set_position(planet_start_x, planet_start_y);
    platform::TweenTargets to;
    to.x = planet_end_x;
    to.y = planet_end_y;
    tween(g, c.story_planet_image, to, planet_glide_ms, 0, platform::Easing::linear);
}

void story_remove_planet(Game& g) {
    Crash& c = g.crash;
    if (c.story_planet_image) {
        g.pf.remove(c.story_planet_image);
        c.story_planet_image.reset();
    }
    remove_all_projectiles(g);
    g.ship.life = crash_life_share * g.ship.maxlife;
}

void register_crash_callbacks(Game& g) {
    register_wave_callback(g, "story_planet", story_planet);
    register_wave_callback(g, "story_remove_planet", story_remove_planet);
}

} // namespace game
