// The load menu: opening (the game reset to before level 1, paused, the menu song), the button
// glows and the star drift, the delete confirmation, the difficulty choice, the resume and
// new-game paths, and closing.
#include "menus/Menu_load.hpp"

#include "campaign/Levels.hpp"
#include "campaign/Objectives.hpp"
#include "campaign/Storyscreens.hpp"
#include "campaign/Title.hpp"
#include "campaign/Tutorial.hpp"
#include "core/Game.hpp"
#include "core/Tower_fire.hpp"
#include "menus/Hud.hpp"
#include "menus/Level_chooser.hpp"
#include "menus/Menus.hpp"
#include "platform/Console.hpp"
#include "saves/Debug_transfer.hpp"
#include "saves/Savegame.hpp"
#include "technologies/Spellmenu.hpp"

#include <algorithm>
#include <string>

namespace game {

namespace {

constexpr double star_span = 1536; // a drifting copy runs from -1535 to here
constexpr double star_restart = -1535;
constexpr double star_first_ms = 160000;
constexpr double star_lap_ms = 320000;
constexpr double title_ship_gap = 8; // the least room between the title and the ship picture below it

const platform::Color black{0, 0, 0, 1};

// Returns null after a failed load, with the path on the console. Callers test the result and go
// on, so the menu still opens with that picture left out.
std::shared_ptr<platform::Image> menu_image(Game& g, std::string_view file,
                                            const std::shared_ptr<platform::Group>& parent) {
    auto image = g.pf.new_image("images/" + std::string(file), parent);
    if (!image) platform::console("Load menu image images/" + std::string(file) + " could not be loaded!");
    return image;
}

// The current opening's timer callback: nothing when the menu was opened again since.
template <class F> platform::TimerHandle menu_timer(Game& g, double ms, F fn) {
    // open_load_menu raises the counter and close_load_menu carries it over. A timer set during
    // opening 3 therefore finds 4 after a reopening and runs nothing, even if its handle was not
    // cancelled.
    const unsigned generation = g.loadmenu.generation;
    return g.pf.timer_after(ms, [&g, generation, fn] {
        if (g.loadmenu.generation == generation) fn();
    });
}

// An endless sway between a and b, each leg a quadratic ease in and out, the next leg starting
// when one ends. slot: where the running leg's handle is kept for cancelling, or -1.
void sway(Game& g, const std::shared_ptr<platform::DisplayObject>& obj, double a, double b, double ms,
          int slot) {
    // Ends the chain: each leg starts the next from its completion callback, so an object removed
    // in the meantime must stop it here.
    if (!obj || !obj->alive()) return;
    platform::TweenOptions o;
    o.to.x = a;
    o.time = ms;
    o.easing = platform::Easing::in_out_quad;
    o.on_complete = [&g, a, b, ms, slot](const std::shared_ptr<platform::DisplayObject>& done) {
        // Swapping a and b turns the direction round: after a leg to -14 comes one to 14. The
        // opening leg runs from wherever the object stands, so load_blue at 7 covers 21 units at
        // first and 28 from then on.
        sway(g, done, b, a, ms, slot);
    };
    platform::TweenHandle h = g.pf.tween_to(obj, std::move(o));
    // Overwritten at each leg, so close_load_menu cancels the leg running now and not one long
    // finished.
    if (slot >= 0) g.loadmenu.glow_tweens[static_cast<std::size_t>(slot)] = h;
}

void drift(Game& g, const std::shared_ptr<platform::DisplayObject>& star, double ms) {
    if (!star || !star->alive()) return;
    platform::TweenOptions o;
    o.to.x = star_span;
    o.time = ms;
    o.on_complete = [&g](const std::shared_ptr<platform::DisplayObject>& done) {
        // Back to the start before the next tween: left at 1536, the star would already be at its
        // target and stand still for the whole lap.
        done->set_x(star_restart);
        drift(g, done, star_lap_ms);
    };
    g.pf.tween_to(star, std::move(o));
}

void build_star_background(Game& g) {
    Loadmenu& m = g.loadmenu;
    m.image_bg = g.pf.new_group(m.backgroup);
    for (int copy = 0; copy < 3; ++copy) {
        auto star = menu_image(g, "star_background.png", m.image_bg);
        if (!star) continue;
        // Copies 0 and 1 start on the same spot, and copy 0 stays there as a still backdrop. Copy
        // 1 leaves it to the right while copy 2 follows 1535 behind.
        star->set_position(copy == 2 ? star_restart : 0, 0);
        star->on_tap([](const platform::TapEvent&) { return true; });
        star->on_touch([&g](const platform::TouchEvent& e) {
            if (e.phase == platform::TouchPhase::ended) level_chooser_snap(g);
            return true;
        });
        if (copy == 1) drift(g, star, star_first_ms);
        if (copy == 2) drift(g, star, star_lap_ms);
    }
}

// A glow image with its top edge on the group's origin, centred at x.
std::shared_ptr<platform::Image> glow(Game& g, std::string_view file, double x, double alpha,
                                      const std::shared_ptr<platform::Group>& parent) {
    auto image = menu_image(g, file, parent);
    if (!image) return nullptr;
    image->set_anchor(0.5, 0);
    image->set_position(x, 0);
    image->set_alpha(alpha);
    return image;
}

void start_resume_glows(Game& g) {
    Loadmenu& m = g.loadmenu;
    // Blue and green share their start, range and time, so they stay on top of each other and
    // crossfade changes the colour without a jump. The white layers take 2400 and 2900 ms and so
    // keep shifting against the 4000 ms ones.
    sway(g, m.load_blue, -14, 14, 4000, 0);
    sway(g, m.load_green, -14, 14, 4000, 1);
    sway(g, m.txt_load, -10, 10, 4000, 2);
    sway(g, m.load_white, -8, 8, 2400, 3);
    sway(g, m.load_whiter, 5, -5, 2900, 4);
    // sway returns on a null object, so the drum must have been created before this call.
    sway(g, g.level_chooser.image, -10, 10, 4000, -1);
}

void start_new_glows(Game& g) {
    Loadmenu& m = g.loadmenu;
    sway(g, m.load_blue2, 14, -14, 4000, 5);
    sway(g, m.load_green2, 14, -14, 4000, 6);
    sway(g, m.txt_load2, 10, -10, 4000, 7);
    sway(g, m.load_white2, -8, 8, 2400, 8);
    sway(g, m.load_whiter2, 5, -5, 2900, 9);
}

void build_resume_button(Game& g, double ship_y, std::optional<int> level) {
    Loadmenu& m = g.loadmenu;
    m.loadbutton = g.pf.new_group(m.frontgroup);
    m.loadbutton->set_position(-150, ship_y + 110);
    m.load_blue = glow(g, "blue.png", 7, 1, m.loadbutton);
    m.load_green = glow(g, "green.png", 7, 0, m.loadbutton);
    m.load_white = glow(g, "weiss.png", 0, 1, m.loadbutton);
    m.load_whiter = glow(g, "weiss2.png", 0, 1, m.loadbutton);
    m.txt_load = menu_image(g, "resume_level.png", m.loadbutton);
    double caption_half = 0;
    if (m.txt_load) {
        m.txt_load->set_scale(0.9);
        m.txt_load->set_position(0, 80);
        caption_half = m.txt_load->height() / 2; // unscaled, as the drum has always hung
    }
    create_level_chooser(g, level);
    // create_level_chooser leaves the drum outside any group. With a caption 40 high it lands at y
    // 140: 80 + 20 + 40.
    m.loadbutton->insert(g.level_chooser.image);
    g.level_chooser.image->set_position(0, 80 + caption_half + 40);
    m.loadbutton->on_tap([&g](const platform::TapEvent&) { return on_tap_restart(g); });
    start_resume_glows(g);
}

void build_new_button(Game& g, double ship_y) {
    Loadmenu& m = g.loadmenu;
    m.newbutton = g.pf.new_group(m.frontgroup);
    // Measured from the middle of the view. With a height of 768, ship_y is -109.7, origin_y is
    // 20.3 and the caption goes 181.9 below the origin.
    const double origin_y = ship_y + 130;
    m.newbutton->set_position(150, origin_y);
    m.load_blue2 = glow(g, "blue.png", -7, 1, m.newbutton);
    m.load_green2 = glow(g, "green.png", -7, 0, m.newbutton);
    m.load_white2 = glow(g, "weiss.png", -4, 1, m.newbutton);
    m.load_whiter2 = glow(g, "weiss2.png", 3, 1, m.newbutton);
    m.txt_load2 = menu_image(g, "new_game.png", m.newbutton);
    // Halfway between the group's origin and the bottom of the view.
    if (m.txt_load2) m.txt_load2->set_position(0, (g.screen.disp_height / 2 - origin_y) / 2);
    m.newbutton->on_tap([&g](const platform::TapEvent&) { return on_tap_new(g); });
    m.new_glow_timer = menu_timer(g, new_glow_delay_ms, [&g] {
        g.loadmenu.new_glow_timer = {};
        start_new_glows(g);
    });
}

// Full-view dark layer over everything that takes every touch and tap.
std::shared_ptr<platform::Group> overlay(Game& g, double alpha) {
    auto group = g.pf.new_group(g.layers.menulayergroup);
    auto dark = g.pf.new_rect(g.screen.disp_width, g.screen.disp_height, group);
    dark->set_anchor(0, 0);
    dark->set_fill_color(black);
    dark->set_alpha(alpha);
    dark->on_touch([](const platform::TouchEvent&) { return true; });
    dark->on_tap([](const platform::TapEvent&) { return true; });
    return group;
}

NewButton overlay_button(Game& g, std::string_view text, double y,
                         const std::shared_ptr<platform::Group>& parent) {
    NewButton b = newButton(g, text, false, 45, 10, 6);
    b.setBgColor({0, 0, 0, 0.5});
    b.setFrame({1, 1, 1, 230.0 / 255}, 2);
    b.group->set_position(g.screen.disp_width / 2, y);
    parent->insert(b.group);
    return b;
}

void remove_overlay(Game& g) {
    g.pf.remove(g.loadmenu.difficulty_chooser);
    g.loadmenu.difficulty_chooser.reset();
    // Stamped for tap_swallowed: the touch that removed the overlay can still yield a tap on the
    // menu button beneath, which would open the next overlay at once.
    g.loadmenu.overlay_gone_at = g.pf.now();
}

// A tap in the same frame as an overlay's removal belongs to the touch that removed it.
bool tap_swallowed(const Game& g) {
    return g.loadmenu.overlay_gone_at && *g.loadmenu.overlay_gone_at == g.pf.now();
}

// The game back to the state before level 1: no shots, balls, enemies, towers or effects.
void clear_battlefield(Game& g) {
    remove_all_projectiles(g);
    remove_all_specialballs(g);
    remove_all_enemies(g);
    remove_all_towers(g);
    remove_all_spells(g);
}

void start_life_and_money(Game& g) {
    g.ship.life = g.start_values.life;
    g.ship.money = g.start_values.money;
    repair_ship(g, g.ship.maxlife);
    ship_take_damage(g, 0);
}

void crossfade(Game& g, const std::shared_ptr<platform::Image>& blue,
               const std::shared_ptr<platform::Image>& green) {
    if (blue) g.pf.tween_to(blue, alpha_tween(0, choice_fade_ms));
    if (green) g.pf.tween_to(green, alpha_tween(1, choice_fade_ms));
}

void keep_menu_in_front(Game& g) {
    if (g.loadmenu.image) g.loadmenu.image->to_front();
}

void close_later(Game& g) {
    // At most one close is pending: a second call replaces the first and restarts the delay.
    g.pf.timer_cancel(g.loadmenu.close_timer);
    g.loadmenu.close_timer = menu_timer(g, close_delay_ms, [&g] { close_load_menu(g); });
}

// A development button on the menu: white text on a black box with a white frame.
void add_debug_button(Game& g, std::string_view text, double x, double y, void (*action)(Game&)) {
    NewButton b = newButton(g, text, false, 30, 10, 10);
    b.setFrame(platform::Color{1, 1, 1, 1}, 4);
    g.loadmenu.frontgroup->insert(b.group);
    b.group->set_position(x, y);
    b.group->on_tap([&g, action](const platform::TapEvent&) {
        action(g);
        return true;
    });
}

void title_to_front(Game& g) {
    // Both start paths call this after keep_menu_in_front, so the title's move to the front
    // follows the menu's.
    if (g.title_card.titlelayergroup) g.title_card.titlelayergroup->to_front();
}

// The title hangs 40 below the view's top and the ship picture stands a seventh of the view's height
// above its centre, so on a short view (a phone's) the two meet: the title is then drawn smaller,
// from its top, the least that keeps it clear above the ship.
void fit_title_above_ship(Loadmenu& m) {
    if (!m.title_image || !m.ship_image) return;
    const double ship_top = m.ship_image->y() - m.ship_image->anchor_y() * m.ship_image->height();
    const double room = ship_top - title_ship_gap - m.title_image->y();
    const double h = m.title_image->height();
    if (h > 0 && room < h) m.title_image->set_scale(std::max(room, 0.0) / h);
}

// A tutorial left half way (its banner, its blinking slots, its credit) must not greet the game that
// follows, new or resumed: a level starts as it did the first time, and on a later level nothing
// asks for the tutorial's tower or pays for it.
void forget_the_tutorial_left(Game& g) {
    tutorial_new_game(g);
    g.campaign.objective_money = 0;
}

} // namespace

void open_load_menu(Game& g, LoadMenuMode mode, std::optional<int> level) {
    close_menus(g);
    clear_battlefield(g);
    reset_all_levels(g);
    g.campaign.current_level = 0;
    start_life_and_money(g);
    reset_spells(g);
    set_particle_back(g);
    reset_storylines(g);
    pause(g);
    set_background_music(g, load_menu_song);

    // Opening twice (two taps in one frame on a way here) still leaves one menu.
    if (g.loadmenu.image) close_load_menu(g);
    Loadmenu& m = g.loadmenu;
    m.generation += 1;
    m.buttons_dead = false;
    m.overlay_gone_at.reset();
    const double W = g.screen.disp_width, H = g.screen.disp_height;
    m.image = g.pf.new_group(g.layers.menulayergroup);
    m.image->set_position(W / 2, H / 2);
    m.backgroup = g.pf.new_group(m.image);
    m.frontgroup = g.pf.new_group(m.image);
    build_star_background(g);

    const double ship_y = -H / 7;
    build_resume_button(g, ship_y, level);
    build_new_button(g, ship_y);
    // Above both buttons.
    m.ship_image = menu_image(g, "mothership_bg.png", m.frontgroup);
    if (m.ship_image) m.ship_image->set_position(-10, ship_y);
    m.title_image = menu_image(g, mode == LoadMenuMode::start ? "menue.png" : "game_over.png", m.frontgroup);
    if (m.title_image) {
        m.title_image->set_anchor(0.5, 0);
        m.title_image->set_position(0, -H / 2 + 40);
        fit_title_above_ship(m);
    }
    m.logo_image = menu_image(g, "logo.png", m.backgroup);
    if (m.logo_image) {
        m.logo_image->set_anchor(1, 1);
        m.logo_image->set_position(W / 2 - 5, H / 2);
    }
    if (g.switches.ALL_LEVEL_DEBUG) add_debug_button(g, "Unlock all Levels", -300, -240, unlock_all_levels);
    if (g.switches.SEND_DEBUG_DATA) add_debug_button(g, "Send debug data", -300, -160, send_debug_data);
    if (g.switches.GET_DEBUG_DATA) add_debug_button(g, "Load corrected data", 50, -160, rewrite_data);
    m.is_open = true;
}

void close_load_menu(Game& g) {
    Loadmenu& m = g.loadmenu;
    for (platform::TweenHandle& h : m.glow_tweens) {
        g.pf.tween_cancel(h);
        h = {};
    }
    g.pf.timer_cancel(m.new_glow_timer);
    g.pf.timer_cancel(m.close_timer);
    g.pf.remove(m.image);
    g.pf.remove(m.difficulty_chooser);
    // The counter must survive the reset. Back at 0, it would give the next opening a number
    // already used, and a leftover timer with that number would run.
    const unsigned generation = m.generation;
    m = Loadmenu{};
    m.generation = generation;
    g.level_chooser = LevelChooser{};
}

bool on_tap_restart(Game& g) {
    // After a difficulty choice the buttons stay on screen until the menu closes, so their taps
    // are swallowed here instead of opening another chooser.
    if (g.loadmenu.buttons_dead || tap_swallowed(g)) return true;
    difficulty_chooser(g, ChooserMode::restart);
    return true;
}

bool on_tap_new(Game& g) {
    if (g.loadmenu.buttons_dead || tap_swallowed(g)) return true;
    // Whatever stands under a level file's name is a save the new game deletes, so it asks first.
    if (any_level_file_present(g))
        reset_chooser(g);
    else
        difficulty_chooser(g, ChooserMode::fresh);
    return true;
}

void reset_chooser(Game& g) {
    close_difficulty_chooser(g);
    auto group = overlay(g, 0.8);
    const double W = g.screen.disp_width, H = g.screen.disp_height;
    platform::TextStyle style;
    style.text = "Starting a new game will reset your current level achievements. \n\nAre you sure you "
                 "really want to delete all your savegames?";
    style.size = 33;
    style.wrap_width = 932;
    style.align = platform::TextAlign::center;
    // Created without a parent because the band behind it needs its height first. Inserted after
    // the band, it is drawn in front; a question 200 high gets a band of 260.
    auto question = g.pf.new_text(style);
    question->set_position(W / 2, H / 2 - 200);
    auto band = g.pf.new_rect(W, question->height() + 60, group);
    band->set_position(W / 2, question->y());
    band->set_fill_color(black);
    band->set_alpha(0.5);
    group->insert(question);
    NewButton yes = overlay_button(g, "> Yes <", H / 2 - 45, group);
    yes.group->on_touch([&g](const platform::TouchEvent& e) { return reset_chooser_touch(g, true, e); });
    NewButton no = overlay_button(g, "> No <", H / 2 + 60, group);
    no.group->on_touch([&g](const platform::TouchEvent& e) { return reset_chooser_touch(g, false, e); });
    g.loadmenu.difficulty_chooser = group;
}

bool reset_chooser_touch(Game& g, bool yes, const platform::TouchEvent& event) {
    if (!g.loadmenu.difficulty_chooser) return true;
    if (!yes) {
        remove_overlay(g);
        return true;
    }
    // Yes acts on the start of a touch alone, so the moved and ended events that follow cannot
    // delete again while the difficulty overlay already fills difficulty_chooser.
    if (event.phase != platform::TouchPhase::began) return true;
    delete_level_files(g);
    remove_overlay(g);
    difficulty_chooser(g, ChooserMode::fresh);
    return true;
}

void difficulty_chooser(Game& g, ChooserMode mode) {
    close_difficulty_chooser(g);
    auto group = overlay(g, 0.7);
    const double H = g.screen.disp_height;
    NewButton easy = overlay_button(g, "> Easy <", H / 2 - 45, group);
    easy.group->on_touch(
        [&g, mode](const platform::TouchEvent& e) { return difficulty_chooser_touch(g, true, mode, e); });
    NewButton hard = overlay_button(g, "> Hard <", H / 2 + 60, group);
    hard.group->on_touch(
        [&g, mode](const platform::TouchEvent& e) { return difficulty_chooser_touch(g, false, mode, e); });
    g.loadmenu.difficulty_chooser = group;
}

bool difficulty_chooser_touch(Game& g, bool easy, ChooserMode mode, const platform::TouchEvent& event) {
    // The first touch decides: it empties difficulty_chooser, so a second finger on the other
    // button changes nothing.
    if (event.phase != platform::TouchPhase::began || !g.loadmenu.difficulty_chooser) return true;
    remove_overlay(g);
    g.enemy_tuning.damage_adjustment = difficulty_damage_adjustment(easy, g.screen.iPhone);
    Loadmenu& m = g.loadmenu;
    play_sound(g, "spell_repair");
    m.buttons_dead = true;
    // A restart whose centred level has no valid file goes the new-game way, with the new-game
    // button turning green. load_level can still fail later, since the centred slot may change
    // during the wait.
    if (mode == ChooserMode::restart && level_file_valid(g, get_closest_level(g))) {
        // Dragging stops but the drum is still repainted, so a tapped slot can reach the centre
        // before load_menu_load asks for the closest one.
        g.level_chooser.drag_locked = true;
        crossfade(g, m.load_blue, m.load_green);
        m.choice_timer = menu_timer(g, choice_wait_ms, [&g] { load_menu_load(g); });
    } else {
        crossfade(g, m.load_blue2, m.load_green2);
        m.choice_timer = menu_timer(g, choice_wait_ms, [&g] { load_menu_restart(g); });
    }
    return true;
}

// Unlike remove_overlay it leaves overlay_gone_at alone: it clears the place for a new overlay,
// which takes the taps itself.
void close_difficulty_chooser(Game& g) {
    g.pf.remove(g.loadmenu.difficulty_chooser);
    g.loadmenu.difficulty_chooser.reset();
}

void load_menu_load(Game& g) {
    clear_battlefield(g);
    reset_storylines(g);
    reset_spells(g);
    forget_the_tutorial_left(g);
    particles_reset(g);
    reset_all_levels(g);
    g.campaign.current_level = 0;
    // The level nearest the centre now: a slot tapped during the wait still counts.
    if (!load_level(g, get_closest_level(g))) {
        // A file that went or went bad since the choice: the game starts anew rather than sit
        // paused on no level.
        load_menu_restart(g);
        return;
    }
    // Rebuilding the bar makes every clock ready: the loaded ones still cooling go back, greyed.
    const Spelleffects loaded = g.spelleffects;
    reinit_spell_menu(g);
    keep_menu_in_front(g);
    for (SpellId id : spell_order) {
        const std::optional<SpellClock>& clock = loaded[id];
        if (!clock || g.clock.game_time >= clock->reload_time + clock->cooldown) continue;
        g.spelleffects[id] = clock;
        set_spell_grey(g, id);
    }
    g.campaign.current_level_starttime = g.clock.game_time;
    init_objectives(g);
    if (const Level* level = level_record(g, g.campaign.current_level); level && !level->title.empty()) {
        show_title(g, level->title);
        remove_all_projectiles(g);
        particles_reset(g);
        set_level_scene(g, *level);
    }
    reset_tower_reload(g);
    repair_ship(g, g.ship.maxlife);
    ship_take_damage(g, 0);
    keep_menu_in_front(g);
    close_later(g);
    enemies_left_update(g);
    set_pause_button_unpause(g);
    title_to_front(g);
    calc_spelltower_factors(g);
}

void load_menu_restart(Game& g) {
    clear_battlefield(g);
    reset_all_levels(g);
    g.campaign.current_level = 0;
    g.campaign.current_level_starttime = g.clock.game_time;
    start_life_and_money(g);
    reset_spells(g);
    reset_storylines(g);
    forget_the_tutorial_left(g);
    keep_menu_in_front(g);
    close_later(g);
    set_pause_button_unpause(g);
    title_to_front(g);
    calc_spelltower_factors(g);
    // The menu is still open, so unpause would refuse: the bookkeeping is done directly.
    resume_game(g);
    next_level(g);
}

} // namespace game
