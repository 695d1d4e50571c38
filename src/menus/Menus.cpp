// Pause and unpause with the game-time bookkeeping, the pause overlay with its settings, the in-game
// buttons and help overlay, the close functions, the menus' per-frame update and the way back.
#include "menus/Menus.hpp"

#include "campaign/Levels.hpp"
#include "core/Enemy_damage.hpp"
#include "core/Game.hpp"
#include "platform/Console.hpp"
#include "platform/Widgets.hpp"

#include <cmath>
#include <string>

namespace game {

namespace {

const platform::Color black{0, 0, 0, 1};
const platform::Color white{1, 1, 1, 1};

bool storyscreen_open(const Game& g) {
    return is_storyscreen_open(g);
}

void resume_channels(Game& g) {
    g.sound.audio->resume_all();
    g.gamemenu.channels_paused = false;
}

void pause_channels(Game& g) {
    g.sound.audio->pause_all();
    g.gamemenu.channels_paused = true;
}

std::shared_ptr<platform::Text> label(Game& g, const std::string& text, double size,
                                      const std::shared_ptr<platform::Group>& parent) {
    platform::TextStyle style;
    style.text = text;
    style.size = size;
    style.color = white;
    return g.pf.new_text(style, parent);
}

// A label with its left edge at x and its vertical centre at y.
void left_label(Game& g, const std::string& text, double size, double x, double y,
                const std::shared_ptr<platform::Group>& parent) {
    auto t = label(g, text, size, parent);
    t->set_anchor(0, 0.5);
    t->set_position(x, y);
}

void centred_label(Game& g, const std::string& text, double size, double x, double y,
                   const std::shared_ptr<platform::Group>& parent) {
    label(g, text, size, parent)->set_position(x, y);
}

std::shared_ptr<platform::RectShape> panel_box(Game& g, double w, double h,
                                               const std::shared_ptr<platform::Group>& parent) {
    auto box = g.pf.new_rounded_rect(w, h, 10, parent);
    box->set_anchor(0, 0);
    box->set_position(-30, -30);
    box->set_fill_color(black);
    box->set_alpha(0.6);
    return box;
}

int percent(double setting) {
    return static_cast<int>(std::lround(setting * 100));
}

void make_animation_switch(Game& g) {
    PauseOverlay& o = g.pause_overlay;
    o.onOffSwitch = platform::OnOffSwitch::create(
        g.pf, -10, 110, g.sprites.animation_enabled, [&g](bool on) { set_animations(g, on); },
        o.effects_panel);
}

void build_back_button(Game& g) {
    PauseOverlay& o = g.pause_overlay;
    const double W = g.screen.disp_width, H = g.screen.disp_height;
    o.back_main_menu = g.pf.new_group(o.pause_menu);
    auto text = label(g, std::string(back_main_menu_string), 30, o.back_main_menu);
    text->set_anchor(0.5, 0);
    text->set_position(W / 2, H / 2 + 90);
    // The box reaches 20 beyond the text left and right and 10 above and below; only it listens.
    auto box = g.pf.new_rounded_rect(text->width() + 40, text->height() + 20, 10, o.back_main_menu);
    box->set_anchor(0.5, 0);
    box->set_position(W / 2, H / 2 + 80);
    box->set_fill_color(black);
    box->set_alpha(0.7);
    box->on_tap([&g](const platform::TapEvent&) { return back_to_main_menu(g); });
    text->to_front();
}

void build_sound_panel(Game& g) {
    PauseOverlay& o = g.pause_overlay;
    auto panel = g.pf.new_group(o.pause_menu);
    panel->set_position(160, 60);
    panel_box(g, 280, 220, panel);
    left_label(g, "FX Volume", 23, 0, 0, panel);
    o.fx_slider = platform::Slider::create(
        g.pf, 0, 25, 200, percent(g.sound.sound_volume_effects),
        [&g](const platform::SliderEvent& e) { set_fx_volume(g, e.value); }, panel);
    left_label(g, "Music Volume", 23, 0, 110, panel);
    o.music_slider = platform::Slider::create(
        g.pf, 0, 135, 200, percent(g.sound.sound_volume_music),
        [&g](const platform::SliderEvent& e) { set_music_volume(g, e.value); }, panel);
}

void build_effects_panel(Game& g) {
    PauseOverlay& o = g.pause_overlay;
    o.effects_panel = g.pf.new_group(o.pause_menu);
    o.effects_panel->set_position(600, 60);
    panel_box(g, 290, 220, o.effects_panel);
    left_label(g, "Effects Auto-Adjust", 23, 0, 0, o.effects_panel);
    o.effects_slider = platform::Slider::create(
        g.pf, 0, 25, 200, percent(g.effects.particle_performance),
        [&g](const platform::SliderEvent& e) { set_effects_budget(g, e.value); }, o.effects_panel);
    centred_label(g, "Performance", 18, 40, 60, o.effects_panel);
    centred_label(g, "Quality", 18, 210, 60, o.effects_panel);
    make_animation_switch(g);
    centred_label(g, "show animations", 21, 163, 124, o.effects_panel);
}

std::string button_path(const Game& g, std::string_view base) {
    return "images/" + std::string(base) + (g.screen.iPhone ? "-iphone" : "") + ".png";
}

// Removes the old image and makes the new one in its place: the sound and pause buttons redraw
// themselves this way inside their own touch handlers, which the dispatch's fixed candidate list
// keeps from seeing the same touch twice.
std::shared_ptr<platform::Image> replace_button(Game& g, std::shared_ptr<platform::Image>& slot,
                                                std::string_view base, double tablet_dx, double phone_dx) {
    g.pf.remove(slot);
    slot = g.pf.new_image(button_path(g, base), g.gamemenu.imagegroup);
    if (!slot) {
        platform::console("Button " + button_path(g, base) + " could not be loaded!");
        return nullptr;
    }
    if (g.screen.iPhone)
        slot->set_position(g.screen.disp_width - phone_dx, 30);
    else
        slot->set_position(g.screen.disp_width - tablet_dx, 25);
    return slot;
}

void make_pause_button(Game& g, bool play_icon) {
    auto b = replace_button(g, g.gamemenu.pause_button, play_icon ? "play" : "pause", 25, 38);
    if (!b) return;
    b->on_tap([](const platform::TapEvent&) { return true; });
    // The touch goes on to the root group's handler as well.
    b->on_touch([&g](const platform::TouchEvent& e) {
        if (e.phase == platform::TouchPhase::began) switch_pause(g);
        return false;
    });
}

void make_sound_button(Game& g) {
    auto b = replace_button(g, g.gamemenu.sound_button, g.sound.muted ? "sound_off" : "sound_on", 69, 105);
    if (!b) return;
    // Consumes nothing: a tap on it also reaches the battlefield.
    b->on_touch([&g](const platform::TouchEvent& e) {
        if (e.phase != platform::TouchPhase::began) return false;
        if (g.sound.muted)
            sounds_unmute(g);
        else
            sounds_mute(g);
        make_sound_button(g);
        return false;
    });
}

} // namespace

// ---- pause and the clocks

void pause(Game& g) {
    track(g, "Pause");
    if (!g.clock.game_running) return;
    g.clock.game_running = false;
    g.effects.particles->freeze();
    // A second pause leaves this stamp alone, so all paused time counts from the first.
    g.clock.game_pause_current_time = g.clock.current_time;
}

void unpause(Game& g, Unpauser by) {
    track(g, "Unpause");
    // The end of a card, panel, dialog or ring does not resume a game the application paused.
    if (g.clock.game_running || g.loadmenu.is_open || g.clock.application_pause) return;
    // Only the crash cut-scene's own end resumes the game under it.
    if (g.crash.crash_cutscene_active) return;
    // A title card's end, a panel's close or a ring's close would otherwise set the battle going
    // under a dialog or a "Paused" that the player still sees; the dialog's own end has closed it
    // before it resumes.
    if (storyscreen_open(g)) return;
    if (infotext_open(g) && by != Unpauser::info_panel && by != Unpauser::player) return;
    // The help overlay covers the battlefield: whatever else ends its pause, the battle would run
    // unseen under it until the player's tap.
    if (g.gamemenu.info_screen && by != Unpauser::help_overlay) return;
    if (pause_overlay_stands(g) && by != Unpauser::player) return;
    resume_game(g);
}

void resume_game(Game& g) {
    if (g.clock.game_running) return;
    g.clock.button_pause = false;
    g.clock.application_pause = false;
    g.clock.total_pause_time += (g.clock.current_time - g.clock.game_pause_current_time) * g.clock.zeitraffer;
    g.clock.game_time = g.clock.current_time - g.clock.total_pause_time + g.clock.zeitgeraffert;
    g.effects.particles->wake();
    g.clock.game_running = true;
    pause_text_fade_out(g);
    if (g.gamemenu.channels_paused) resume_channels(g);
}

bool dialog_or_panel_open(const Game& g) {
    return storyscreen_open(g) || infotext_open(g);
}

bool switch_pause(Game& g) {
    if (dialog_or_panel_open(g)) {
        // The dialog or panel keeps the game paused; only the player's own pause toggles, and
        // an application pause counts as one.
        if (g.clock.button_pause || g.clock.application_pause) {
            g.clock.button_pause = false;
            g.clock.application_pause = false;
            pause_text_fade_out(g);
            resume_channels(g);
        } else {
            g.clock.button_pause = true;
            pause_text_fade_in(g);
            pause_channels(g);
        }
    } else if (!g.clock.game_running) {
        g.clock.application_pause = false; // the player's own resume
        unpause(g, Unpauser::player);
        resume_channels(g);
    } else {
        pause(g);
        pause_channels(g);
        pause_text_fade_in(g);
    }
    update_pause_button(g);
    return true;
}

// ---- the pause overlay

bool pause_overlay_stands(const Game& g) {
    return g.pause_overlay.pause_text && !g.pause_overlay.fading_out;
}

void pause_text_fade_in(Game& g) {
    remove_pause_text(g);
    PauseOverlay& o = g.pause_overlay;
    const double W = g.screen.disp_width, H = g.screen.disp_height;
    o.pause_menu = g.pf.new_group(g.layers.toplayergroup);
    o.pause_menu->set_alpha(0);

    // No listeners on the dark parts: touches and taps reach the battlefield below them.
    auto dark = g.pf.new_rect(W, H, o.pause_menu);
    dark->set_anchor(0, 0);
    dark->set_fill_color(black);
    dark->set_alpha(0.6);
    o.pause_back = g.pf.new_rect(W, 65, o.pause_menu);
    o.pause_back->set_position(W / 2, H / 2);
    o.pause_back->set_fill_color(black);
    o.pause_back->set_alpha(0.7);

    o.pause_text = label(g, std::string(pause_text_string), 50, o.pause_menu);
    o.pause_text->set_position(W / 2, H / 2);
    o.pause_text->on_tap([&g](const platform::TapEvent&) { return switch_pause(g); });

    build_back_button(g);
    build_sound_panel(g);
    build_effects_panel(g);

    platform::TweenOptions fade;
    fade.to.alpha = 1;
    fade.time = pause_fade_ms;
    fade.on_complete = [&g](const std::shared_ptr<platform::DisplayObject>& obj) {
        if (obj.get() == g.pause_overlay.pause_menu.get()) g.pause_overlay.pause_text_trans = {};
    };
    o.pause_text_trans = g.pf.tween_to(o.pause_menu, fade);
}

void pause_text_fade_out(Game& g) {
    PauseOverlay& o = g.pause_overlay;
    if (!o.pause_text) return;
    cancel_pause_transitions(g);
    o.fading_out = true;
    platform::TweenOptions fade;
    fade.to.alpha = 0;
    fade.time = pause_fade_ms;
    fade.on_complete = [&g](const std::shared_ptr<platform::DisplayObject>& obj) {
        // A newer overlay may stand by now; only the one that faded goes.
        if (obj.get() == g.pause_overlay.pause_menu.get()) remove_pause_text(g);
    };
    o.pause_text_trans = g.pf.tween_to(o.pause_menu, fade);
}

void remove_pause_text(Game& g) {
    cancel_pause_transitions(g);
    g.pf.remove(g.pause_overlay.pause_menu);
    g.pause_overlay = PauseOverlay{};
}

void cancel_pause_transitions(Game& g) {
    if (g.pause_overlay.pause_text_trans) g.pf.tween_cancel(g.pause_overlay.pause_text_trans);
    g.pause_overlay.pause_text_trans = {};
}

void set_fx_volume(Game& g, int v) {
    g.sound.sound_volume_effects = v / 100.0;
    save_sound_settings(g);
}

void set_music_volume(Game& g, int v) {
    g.sound.sound_volume_music = std::floor(v) / 100.0;
    save_sound_settings(g);
}

void set_effects_budget(Game& g, int v) {
    g.effects.particle_performance = v / 100.0;
    // Exactly 0.2 leaves the flag as it is, in both directions.
    bool changed = false;
    if (g.effects.particle_performance < 0.2 && g.sprites.animation_enabled) {
        g.sprites.animation_enabled = false;
        changed = true;
    } else if (g.effects.particle_performance > 0.2 && !g.sprites.animation_enabled) {
        g.sprites.animation_enabled = true;
        changed = true;
    }
    PauseOverlay& o = g.pause_overlay;
    if (changed && o.effects_panel) {
        g.pf.remove(o.onOffSwitch);
        make_animation_switch(g);
    }
    save_sound_settings(g);
}

void set_animations(Game& g, bool on) {
    g.sprites.animation_enabled = on;
    save_sound_settings(g);
}

void nuke(Game& g) {
    track(g, "Nuke");
    platform::console("nuked");
    if (!g.clock.game_running) return;
    // By index from the last: a dying angry mob is removed at once, inside the walk.
    for (std::size_t i = g.enemies.size(); i-- > 0;)
        if (i < g.enemies.size()) enemy_take_damage(g, i, 90000000);
}

// ---- in-game buttons and the help overlay

void create_game_menu(Game& g) {
    track(g, "Create Game Menu");
    g.gamemenu.imagegroup = g.pf.new_group();
    make_pause_button(g, false);
    make_sound_button(g);
    if (g.screen.iPad) {
        g.gamemenu.info_button = g.pf.new_image("images/info.png", g.gamemenu.imagegroup);
        if (g.gamemenu.info_button) {
            g.gamemenu.info_button->set_position(g.screen.disp_width - 113, 25);
            g.gamemenu.info_button->on_tap([&g](const platform::TapEvent&) { return show_info_screen(g); });
        }
    }
    g.layers.toplayergroup->insert(g.gamemenu.imagegroup);
    // Level 12's last wave clears the field before its own scouts come.
    register_wave_callback(g, "nuke", nuke);
}

void update_pause_button(Game& g) {
    const bool play_icon =
        dialog_or_panel_open(g) ? g.clock.button_pause || g.clock.application_pause : !g.clock.game_running;
    make_pause_button(g, play_icon);
}

void set_pause_button_unpause(Game& g) {
    make_pause_button(g, false);
}

bool on_game_menu_button(const Game& g, double x, double y) {
    for (const auto& b : {g.gamemenu.pause_button, g.gamemenu.sound_button, g.gamemenu.info_button}) {
        if (!b || !b->alive() || !b->visible()) continue;
        const platform::Vec2 p = b->content_to_local(x, y);
        if (b->hit_local(p.x, p.y)) return true;
    }
    return false;
}

bool show_info_screen(Game& g) {
    pause(g);
    if (g.gamemenu.info_screen) return true;
    auto overlay = g.pf.new_image("images/overlay.png", g.layers.menulayergroup);
    if (!overlay) {
        platform::console("Help overlay images/overlay.png could not be loaded!");
        return true;
    }
    // An info panel stands above every layer. The help asked for over it goes over it, so that the
    // first tap closes what the player sees on top, and the panel then still holds the game.
    if (infotext_open(g)) g.pf.place(overlay, nullptr);
    overlay->set_anchor(0, 0);
    overlay->set_position(0, 0);
    // Taps only: touches pass through to what lies below.
    overlay->on_tap([&g](const platform::TapEvent&) { return remove_info_screen(g); });
    g.gamemenu.info_screen = overlay;
    return true;
}

bool remove_info_screen(Game& g) {
    if (!g.gamemenu.info_screen) return false;
    g.pf.remove(g.gamemenu.info_screen);
    g.gamemenu.info_screen.reset();
    if (!g.clock.button_pause && !storyscreen_open(g)) unpause(g, Unpauser::help_overlay);
    return true;
}

// ---- the close functions and the per-frame update

void close_menus(Game& g) {
    close_build_menu(g);
    close_upgrade_menu(g);
    skip_storyscreen(g);
    close_all_confirm_menus(g);
    close_infobox(g);
    remove_info_screen(g);
    fadeout_infotext(g);
}

void close_menus2(Game& g) {
    close_build_menu(g);
    close_upgrade_menu(g);
    close_all_confirm_menus(g);
    close_infobox(g);
    remove_info_screen(g);
    fadeout_infotext(g);
}

void close_menus3(Game& g) {
    close_build_menu(g);
    close_upgrade_menu(g);
    skip_storyscreen(g);
    close_all_confirm_menus(g);
    remove_info_screen(g);
    fadeout_infotext(g);
}

void menus_update(Game& g) {
    spellmenu_update(g);
    buildmenu_update(g);
    upgrademenu_update(g);
    infobox_update(g);
}

bool back_to_main_menu(Game& g) {
    pause_text_fade_out(g);
    close_menus(g);
    // The player chose to leave: an application pause is over too.
    g.clock.application_pause = false;
    // The dialog ends here, not at its last line; with none running the end's unpause is all it
    // does: it books the paused time so far and clears button_pause.
    g.storyscreens.last_storyscreen = false;
    remove_storyscreen(g);
    remove_storyline(g);
    // An info panel still listed refuses the dialog end's unpause; the player's way back ends the
    // pause all the same, so button_pause and the channels it paused do not follow into the menu.
    if (!g.clock.game_running) unpause(g, Unpauser::player);
    open_load_menu(g, LoadMenuMode::start, g.campaign.current_level);
    return true;
}

NewButton newButton(Game& g, std::string_view text, bool bold, double size, double margin, double radius) {
    NewButton b;
    b.group = std::make_shared<platform::Group>();
    platform::TextStyle style;
    style.text = std::string(text);
    style.size = size;
    style.bold = bold;
    style.color = white;
    b.text = g.pf.new_text(style, b.group);
    b.box =
        g.pf.new_rounded_rect(b.text->width() + 2 * margin, b.text->height() + 2 * margin, radius, b.group);
    b.box->set_fill_color(black);
    b.box->set_stroke_width(0);
    b.text->to_front();
    return b;
}

void NewButton::setTextColor(platform::Color c) {
    if (text) text->set_color(c);
}

void NewButton::setBgColor(platform::Color c) {
    if (box) box->set_fill_color(c);
}

void NewButton::setFrame(platform::Color c, double width) {
    if (!box) return;
    box->set_stroke_color(c);
    box->set_stroke_width(width);
}

} // namespace game
