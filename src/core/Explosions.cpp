// The particle budget, the load factor, particles_reset and the effect launchers.
#include "core/Explosions.hpp"

#include "core/Game.hpp"
#include "core/Particle_types.hpp"
#include "platform/Particles.hpp"

#include <algorithm>
#include <array>
#include <string_view>

namespace game {

namespace {

// Turns effect requests into emitters of the particle library. Most launchers describe one emitter
// in a Launch and pass it to launch, which names, creates, places, scales and starts it; the EMP
// builds its two emitters by hand, and the two long explosion series queue timers that launch
// later. explosions_load must run first, because it creates the library that the other functions
// use without a null check. All emitters draw their names from one counter in g.effects.
constexpr std::array<std::string_view, 6> older_phone_models = {
    "iPhone", "iPhone4", "iPhone4S", "iPhone5", "iPhone Simulator", "iPod touch",
};

// How one emitter is launched: run once, deleting itself and started, unless told otherwise.
struct Launch {
    Launch(std::string_view r, std::shared_ptr<platform::Group> l, double s = 1)
        : recipe(r), layer(std::move(l)), scale(s) {}
    // Looping also switches auto_delete off, so the emitter stays until its owner deletes it by
    // the name that launch returns.
    Launch& looping() {
        loop = true;
        auto_delete = false;
        return *this;
    }
    Launch& unstarted() {
        start = false;
        return *this;
    }
    Launch& as_burst() {
        burst = true;
        return *this;
    }
    Launch& following(std::shared_ptr<platform::DisplayObject> object) {
        follow = std::move(object);
        return *this;
    }

    // A view owns no text. The callers pass literals; a Launch kept longer than the string it was
    // built from would dangle.
    std::string_view recipe;
    std::shared_ptr<platform::Group> layer; // none: the owner inserts the emitter itself
    double scale = 1;
    bool loop = false;
    bool auto_delete = true;
    bool start = true;
    bool burst = false;
    std::shared_ptr<platform::DisplayObject> follow;
};

// The counter is raised before use, so the first name is emitter1.
std::string next_emitter_name(Game& g) {
    g.effects.emitter_count += 1;
    return "emitter" + std::to_string(g.effects.emitter_count);
}

// The order matters: the emitter must exist before its node can be inserted or the recipe applied
// by name, and starting comes last so that scale and follow target are already set.
std::string launch(Game& g, double x, double y, const Launch& l) {
    const std::string name = next_emitter_name(g);
    platform::EmitterOptions options;
    options.loop = l.loop;
    options.auto_delete = l.auto_delete;
    g.effects.particles->create_emitter(name, x, y, options);
    if (l.layer) l.layer->insert(g.effects.particles->node(name));
    apply_recipe(g, l.recipe, name);
    g.effects.particles->set_scale(name, l.scale);
    if (l.follow) g.effects.particles->follow(name, l.follow);
    if (l.start) g.effects.particles->start(name, l.burst);
    return name;
}

void standard_explosion(Game& g, double x, double y, const std::shared_ptr<platform::Group>& layer,
                        double scale) {
    launch(g, x, y, Launch("add_effect_explosion", layer, scale));
}

// Two emitters at one point: the flash, and the ring as one burst.
void ring_explosion(Game& g, double x, double y, std::string_view ring_recipe) {
    launch(g, x, y, Launch("add_ring_expl_flash", g.layers.midlayergroup));
    launch(g, x, y, Launch(ring_recipe, g.layers.midlayergroup).as_burst());
}

} // namespace

void explosions_load(Game& g) {
    g.effects.particles = std::make_unique<platform::Particles>(g.pf);
    const platform::DeviceInfo& d = g.pf.device();
    // The whole model string must match: iPhone4 is found, while a longer string that merely
    // begins with it is not.
    const bool older_phone =
        std::find(older_phone_models.begin(), older_phone_models.end(), d.model) != older_phone_models.end();
    // Either test alone is enough for the lower budget of 0.45; everything else starts at 0.8.
    g.effects.particle_performance = older_phone || d.architecture == "iPad1,1" ? pp_iphone : pp_default;
}

void particles_update(Game& g) {
    g.effects.particles->update(g.clock.current_time);
}

double particle_factor_of_load(double n) {
    // A straight line through 1 at n = 100 and 0 at n = 400: n = 250 gives 4/3 - 250/300 = 0.5.
    // Without the clamps below, n = 0 would give 1.33 and n = 700 would give -1.
    const double f = 4.0 / 3.0 - n / 300;
    if (f > 1) return 1;
    if (f <= 0) return 0;
    return f;
}

double particle_factor(const Game& g) {
    // Counts every entry in g.enemies, including those in dead mode that are still fading out.
    double n = static_cast<double>(g.effects.particles->particle_count() + live_projectile_count(g) +
                                   g.enemies.size());
    return particle_factor_of_load(n);
}

void particles_reset(Game& g) {
    // The types go with the cleanup, so they are registered again before the two transitions
    // launch. Both insert into midlayergroup, which must exist by now.
    g.effects.particles->cleanup();
    create_particle_types(g);
    create_sell_transition(g, -500, -500);
    create_build_transition(g, -500, -500);
}

void create_explosion(Game& g, double x, double y) {
    standard_explosion(g, x, y, g.layers.midlayergroup, g.screen.iPhone ? 0.7 : 0.9);
}

void create_blue_explosion(Game& g, double x, double y) {
    ring_explosion(g, x, y, "add_effect_blue_ring");
}

void create_pink_explosion(Game& g, double x, double y) {
    ring_explosion(g, x, y, "add_effect_pink_ring");
}

std::string create_mob_sparks(Game& g, double x, double y) {
    return launch(g, x, y, Launch("add_effect_mob_electricsparks", g.layers.midlayergroup, 0.6));
}

// Each timer keeps its own centre, so a second series never moves the first one's explosions.
void create_battleship_explosion(Game& g, double x, double y) {
    // Nine explosions, 100 to 900 ms from now. The lambdas hold g by reference, so the Game must
    // outlive the timers.
    for (int i = 1; i <= 9; ++i)
        g.pf.timer_after(100.0 * i, [&g, x, y] {
            // Drawn from the library's own random stream, so effects do not shift the draws from
            // g.rng that game logic uses. Separate statements also fix the order of the two draws,
            // which C++ leaves open between function arguments.
            const double a = static_cast<double>(g.effects.particles->rng().between(-99, 100));
            const double b = static_cast<double>(g.effects.particles->rng().between(-99, 100));
            standard_explosion(g, x + a, y + b, g.layers.midlayergroup, 1);
        });
}

void create_transition_explosion(Game& g, const std::shared_ptr<platform::Group>& group) {
    // The timers run for 95 * 200 ms = 19 seconds; a weak pointer keeps them from holding the
    // group alive that long.
    std::weak_ptr<platform::Group> target = group;
    for (int i = 1; i <= 95; ++i)
        g.pf.timer_after(200.0 * i, [&g, target] {
            auto into = target.lock();
            // The cut-scene's group may be gone by now: an explosion left on the bare stage would
            // show in the wrong place.
            if (!into || !into->alive()) return;
            // Scatters around the fixed point 200, 400: up to about 100 sideways and 250 up or
            // down.
            const double a = static_cast<double>(g.effects.particles->rng().between(-99, 100));
            const double b = static_cast<double>(g.effects.particles->rng().between(-249, 250));
            standard_explosion(g, 200 + a, 400 + b, into, 1);
        });
}

void create_icbm_explosion(Game& g, double x, double y) {
    launch(g, x, y, Launch("add_effect_icbm", g.layers.midlayergroup));
}

void create_mine_explosion(Game& g, double x, double y) {
    launch(g, x, y, Launch("add_effect_mine", g.layers.midlayergroup));
}

// heavy is settled once, here, and copied into the timer, so both stages agree even if the budget
// changes in between. A buff_pp of 0.45 gives a light EMP, 0.8 a heavy one except on iOS phones.
void create_emp(Game& g, double x, double y, double buff_pp) {
    // Heavy flares are too much for phones on iOS, and pointless on a budget already cut down.
    const bool heavy = !(g.screen.platform == "ios" && g.screen.iPhone) && buff_pp > 0.5;
    // Built without launch because add_effect_emp needs the heavy flag, which a Launch cannot
    // carry.
    const std::string first = next_emitter_name(g);
    platform::EmitterOptions options;
    options.auto_delete = true;
    g.effects.particles->create_emitter(first, x, y, options);
    g.layers.midlayergroup->insert(g.effects.particles->node(first));
    add_effect_emp(g, first, heavy);
    g.effects.particles->set_scale(first, 1);
    g.effects.particles->start(first);

    g.pf.timer_after(200, [&g, x, y, heavy] {
        const std::string second = next_emitter_name(g);
        platform::EmitterOptions o;
        o.auto_delete = true;
        g.effects.particles->create_emitter(second, x, y, o);
        g.layers.midlayergroup->insert(g.effects.particles->node(second));
        // This stage applies no recipe: what it emits is attached directly below, the ring in
        // either case and the flares only when heavy.
        g.effects.particles->detach_all(second);
        // Not scaled by the budget: the shock wave is the effect itself.
        if (heavy) g.effects.particles->attach(second, "EMP", 200, 3000, 0);
        g.effects.particles->attach(second, "EMPring", 1, 201, 70);
        g.effects.particles->set_scale(second, 1);
        g.effects.particles->start(second, true);
    });
}

std::string create_electricspark(Game& g, double x, double y) {
    return launch(g, x, y, Launch("add_effect_electricsparks", g.layers.midlayergroup, 1.2).looping());
}

std::string create_spell_flare(Game& g, double x, double y) {
    return launch(g, x, y, Launch("add_effect_spell_flare", nullptr).looping().unstarted());
}

std::string create_missile_smoke(Game& g, const std::shared_ptr<platform::DisplayObject>& image) {
    // Without an image the smoke still starts, at 0, 0, and launch skips the follow.
    const double x = image ? image->x() : 0;
    const double y = image ? image->y() : 0;
    return launch(g, x, y, Launch("add_effect_missile_smoke", g.layers.enemylayergroup).following(image));
}

void create_cap_canaveral(Game& g, double x, double y) {
    launch(g, x, y, Launch("add_effect_cap_canaveral", g.layers.midlayergroup));
}

void create_cannon_puff(Game& g, double x, double y) {
    launch(g, x, y, Launch("add_effect_cannon_puff", g.layers.midlayergroup));
}

void create_tesla_sparks(Game& g, double x, double y) {
    launch(g, x, y, Launch("add_effect_tesla_sparks", g.layers.midlayergroup));
}

// The image's position is read once for the start point, so the caller places the image first, as
// launch_ball does. remove_ball later deletes the emitter by the returned name.
std::string create_trail(Game& g, const std::shared_ptr<platform::DisplayObject>& image) {
    const double x = image ? image->x() : 0;
    const double y = image ? image->y() : 0;
    return launch(g, x, y, Launch("add_effect_red_trail", g.layers.midlayergroup).following(image));
}

void create_build_transition(Game& g, double x, double y) {
    launch(g, x, y, Launch("add_effect_transition", g.layers.midlayergroup));
}

void create_sell_transition(Game& g, double x, double y) {
    launch(g, x, y, Launch("add_effect_transition_sell", g.layers.midlayergroup));
}

std::string create_tutorial_slot(Game& g, double x, double y) {
    return launch(g, x, y, Launch("add_effect_slot_marker", g.layers.midlayergroup));
}

std::string create_tutorial_spell(Game& g, double x, double y) {
    return launch(g, x, y, Launch("add_effect_spell_marker", g.layers.midlayergroup));
}

} // namespace game
