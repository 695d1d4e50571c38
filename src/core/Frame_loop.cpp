// The game's entry and spine: module load, application events, initialize and main_loop (each one
// ordered list of steps), the clocks, the device class, the background and the battlefield handlers.
#include "core/Frame_loop.hpp"

#include "campaign/Wave_scheduler.hpp"
#include "core/Enemy_damage.hpp"
#include "core/Game.hpp"
#include "core/Particle_types.hpp"
#include "core/Tower_fire.hpp"
#include "platform/Console.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace game {

namespace {

constexpr std::array<std::string_view, 6> phone_models = {
    "iPhone", "iPhone4", "iPhone4S", "iPhone5", "iPhone Simulator", "iPod touch",
};

// The main module's own load step: metrics, device class, the eleven groups and the listeners.
void main_load(Game& g) {
    const platform::Metrics& m = g.pf.metrics();
    g.screen.disp_width = m.viewable_width;
    g.screen.disp_height = m.viewable_height;
    g.screen.d_h = platform::Metrics::content_height - m.viewable_height;
    g.screen.max_playable_height = m.viewable_height - 80;

    DeviceClass dc = device_class(g.screen.disp_height, g.pf.device().model);
    g.screen.iPad = dc.iPad;
    g.screen.iPhone = dc.iPhone;
    g.screen.device = dc.device;
    g.screen.platform = platform_family(g.pf.device().platform_name);

    // Made off the stage: initialize puts the layers into mainframe, and mainframe on the stage.
    auto group = [] { return std::make_shared<platform::Group>(); };
    g.layers.mainframe = group();
    g.layers.backgroundgroup = group();
    g.layers.alittlehighergroup = group();
    g.layers.towerlayergroup = group();
    g.layers.enemylayergroup = group();
    g.layers.groundgroup = group();
    g.layers.airgroup = group();
    g.layers.midlayergroup = group();
    g.layers.circlelayergroup = group();
    g.layers.toplayergroup = group();
    g.layers.menulayergroup = group();
    g.layers.enemylayergroup->insert(g.layers.groundgroup);
    g.layers.enemylayergroup->insert(g.layers.airgroup);
    g.pf.place(g.layers.mainframe, nullptr);

    g.pf.on_app_event([&g](platform::AppEvent e) { system_events(g, e); });
    g.pf.on_memory_warning([&g] { on_memory_warning(g); });
    // The game keeps one landscape orientation: turning the device changes nothing.
    g.pf.on_orientation([] {});
}

} // namespace

DeviceClass device_class(double disp_height, std::string_view model) {
    DeviceClass dc;
    auto phone = [&dc] {
        dc.iPad = false;
        dc.iPhone = true;
        dc.device = "iPhone";
    };
    auto tablet = [&dc] {
        dc.iPad = true;
        dc.iPhone = false;
        dc.device = "iPad";
    };
    if (disp_height < 700)
        phone();
    else
        tablet();
    if (model == "iPad") tablet();
    if (std::find(phone_models.begin(), phone_models.end(), model) != phone_models.end()) phone();
    return dc;
}

std::string platform_family(std::string_view platform_name) {
    if (platform_name == "iPhone OS") return "ios";
    if (platform_name == "Android") return "android";
    if (platform_name == "Mac OS X" || platform_name == "Win") return "simulator";
    return "other";
}

// Every module loads before main: the sound module reserves its channels first, the effects module
// sets the start budget, then main makes the metrics, the device class and the layers.
void load_modules(Game& g) {
    sounds_load(g);
    spritemanager_load(g);
    explosions_load(g);
    enemy_damage_load(g);
    main_load(g);
    spelleffects_load(g);
}

Game::Game(platform::Platform& platform_layer) : pf(platform_layer) {
    load_modules(*this);
}

// The platform may outlive the game (tests): its listeners must not call into a dead game.
Game::~Game() {
    pf.on_app_event({});
    pf.on_memory_warning({});
    pf.on_orientation({});
    pf.on_frame({});
    enemy_damage_unload(*this);
    // The final enemy's balls fly on the stage, outside mainframe: they and their fades go here.
    for (Enemy& e : enemies) final_enemy_destroy(*this, e);
    // So may the help overlay, over an info panel; its tap would call into this game.
    pf.remove(gamemenu.info_screen);
    if (layers.mainframe) pf.remove(layers.mainframe);
}

void system_events(Game& g, platform::AppEvent event) {
    switch (event) {
    case platform::AppEvent::start:
        load_sound_settings(g);
        initialize(g);
        g.pf.on_frame([&g](double stamp) { main_loop(g, stamp); });
        reset_spells(g);
        open_load_menu(g, LoadMenuMode::start);
        g.pf.set_idle_timer(false);
        break;
    case platform::AppEvent::suspend:
        track(g, "applicationSuspend");
        g.pf.set_idle_timer(true);
        pause(g);
        g.clock.application_pause = true;
        break;
    case platform::AppEvent::resume:
        track(g, "applicationResume");
        g.pf.set_idle_timer(false);
        pause(g); // nothing when already paused
        g.clock.application_pause = true;
        pause_text_fade_in(g);
        update_pause_button(g);
        break;
    case platform::AppEvent::exit:
        // Nothing is saved: level files are written at level start, settings when they change.
        track(g, "applicationExit");
        g.pf.set_idle_timer(true);
        break;
    }
}

void on_memory_warning(Game& g) {
    g.pf.collect_garbage();
    g.clock.memwarnings += 1;
}

void initialize(Game& g) {
    g.rng.seed(static_cast<std::uint64_t>(platform::calendar_seconds()));
    // The first background goes in before the sockets, so the sockets lie above it until the
    // first change of background.
    set_background(g, "starfield1");
    show_life_money(g);
    create_particle_types(g);
    // Fixed first emitter names: the sell burst is "emitter1", the build burst "emitter2".
    create_sell_transition(g, -500, -500);
    create_build_transition(g, -500, -500);
    title_init(g);
    storylines_init(g);
    xpmenu_init(g);
    if (g.switches.SOUNDS_PRELOAD) sounds_preload(g);
    init_ship(g);
    init_towers(g);
    init_levels(g);
    init_infobox(g);
    if (g.switches.PRINT_MONEY_PER_LEVEL) print_money_per_level(g);
    init_objectives(g);
    create_spell_menu(g);
    create_game_menu(g);
    create_enemies_left_bar(g);
    tutorial_create(g);
    for (const auto& layer : {g.layers.backgroundgroup, g.layers.alittlehighergroup, g.layers.towerlayergroup,
                              g.layers.enemylayergroup, g.layers.midlayergroup, g.layers.circlelayergroup,
                              g.layers.toplayergroup, g.layers.menulayergroup})
        g.layers.mainframe->insert(layer);
    g.layers.mainframe->on_touch([&g](const platform::TouchEvent& e) { return on_touch(g, e); });
}

// The work of a running frame after its clocks, in its fixed order: enemies fire and move before
// towers aim at where they stand, and the level-end test sees the frame's spawns and deaths.
namespace {
const FrameStep frame_steps[] = {
    {"repair_ship",         [](Game& g) { repair_ship(g, regeneration(g.clock.time_delta)); }},
    {"enemies_update",      enemies_update                                                   },
    {"towers_shoot",        towers_shoot                                                     },
    {"projectiles_move",    projectiles_move                                                 },
    {"spells_update",       spells_update                                                    },
    {"specialballs_update", specialballs_update                                              },
    {"set_life_money",      set_life_money                                                   },
    {"menus_update",        menus_update                                                     },
    {"levels_update",       levels_update                                                    },
    {"title_update",        title_update                                                     },
    {"tutorial_update",     tutorial_update                                                  },
    {"sound_update",        sound_update                                                     },
    {"next_level",          [](Game& g) { next_level(g); }                                   },
};
} // namespace

std::span<const FrameStep> running_frame_steps() {
    return frame_steps;
}

void main_loop(Game& g, double stamp) {
    const double gap = stamp - g.clock.current_time;
    const bool paused_before = !g.clock.game_running;
    g.clock.current_time = stamp;
    storylines_update(g);
    level_chooser_update(g);
    particles_update(g);
    if (!g.clock.game_running) return;
    // A process held without a suspend (a sleeping laptop, a debugger) would hand the whole gap to
    // the next frame and fast-forward the battle: the gap is booked as paused time instead, as a
    // suspend would have booked it, and this frame stands still like a paused one. A game paused
    // when the frame began and resumed by its dialog's end just now has booked the gap already:
    // booking it twice would put game time back by the gap and run the clocks backwards.
    if (gap > Clock::stall_ms && !paused_before) {
        g.clock.total_pause_time += gap;
        return;
    }
    // The death test comes before the clocks: a death frame advances nothing.
    if (crash_or_game_over(g)) return;
    advance_clocks(g, stamp);
    for (const FrameStep& step : frame_steps) step.run(g);
}

void advance_clocks(Game& g, double stamp) {
    g.clock.last_time = g.clock.game_time;
    g.clock.game_time = stamp - g.clock.total_pause_time + g.clock.zeitgeraffert;
    const double step = g.clock.game_time - g.clock.last_time;
    g.clock.time_delta = step * g.clock.zeitraffer;
    g.clock.zeitgeraffert += step * (g.clock.zeitraffer - 1);

    g.clock.interpolation_values.push_front(g.clock.time_delta);
    while (g.clock.interpolation_values.size() > static_cast<std::size_t>(Clock::interpolation_count))
        g.clock.interpolation_values.pop_back();

    // A frame is slow when it lasted 1000/7 ms or more; written without dividing so a 0 ms frame
    // counts as fine.
    bool fine = g.clock.critical_counter < Clock::critical_frames;
    const std::size_t inspected =
        std::min(g.clock.interpolation_values.size(), static_cast<std::size_t>(Clock::critical_frames));
    for (std::size_t i = 0; i < inspected && !fine; ++i) {
        const double v = g.clock.interpolation_values[i];
        if (v * Clock::critical_fps_value < 1000) fine = true;
    }
    if (fine) {
        g.clock.critical_counter += 1;
    } else {
        particles_reset(g);
        g.clock.critical_counter = 0;
    }

    double sum = 0;
    for (double v : g.clock.interpolation_values) sum += v;
    const double mean = sum / static_cast<double>(g.clock.interpolation_values.size());
    g.clock.TIME_FACTOR = mean / Clock::faktor;
    g.clock.fps = mean > 0 ? std::floor(1000 / mean) : 0;
}

double volley_time(const Clock& clock, double reload_time, double cooldown) {
    const double due = reload_time + cooldown;
    if (due > clock.last_time && due <= clock.game_time && clock.game_time - due < cooldown) return due;
    return clock.game_time;
}

double regeneration(double frame_ms) {
    return regeneration_per_frame * std::max(0.0, frame_ms) / regeneration_frame_ms;
}

bool on_tap(Game& g, const platform::TapEvent& event) {
    if (g.clock.button_pause) return false;
    platform::Vec2 p = get_autorotation_pos(event.x, event.y);
    track(g, "Tap on background x: " + platform::number_text(p.x) + " y: " + platform::number_text(p.y));
    close_menus(g);
    set_spell(g, p.x, p.y);
    return false;
}

bool on_touch(Game& g, const platform::TouchEvent& event) {
    if (g.clock.button_pause) return false;
    platform::Vec2 p = get_autorotation_pos(event.x, event.y);
    track(g, "Touch on background x: " + platform::number_text(p.x) + " y: " + platform::number_text(p.y));
    spells_move(g, p.x, p.y);
    if (event.phase == platform::TouchPhase::ended) reset_sell_timer(g);
    return false;
}

platform::Vec2 get_autorotation_pos(double x, double y) {
    return {x, y};
}

void set_background(Game& g, std::string_view name) {
    if (g.layers.background) g.pf.remove(g.layers.background);
    g.layers.background.reset();
    auto image = g.pf.new_image("images/" + std::string(name) + ".png");
    if (!image) {
        platform::console("Background images/" + std::string(name) + ".png could not be loaded!");
        return;
    }
    image->set_position(g.screen.disp_width / 2, g.screen.disp_height / 2);
    image->on_tap([&g](const platform::TapEvent& e) { return on_tap(g, e); });
    // Just above the tower-slot sockets (children tagged "socket") and the story planet, so both
    // stay covered (the crash level's planet must not show over the next level's ground) while
    // fighters and special balls that later enter the layer stay in sight.
    std::size_t index = 0;
    const auto& children = g.layers.backgroundgroup->children();
    for (std::size_t i = 0; i < children.size(); ++i)
        if (children[i]->has_tag("socket") || children[i] == g.crash.story_planet_image) index = i + 1;
    g.layers.backgroundgroup->insert(index, image);
    g.layers.background = image;
}

} // namespace game
