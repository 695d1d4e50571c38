// The final screen: built over everything at alpha 0 and faded in, its two buttons, and the fade
// out that ends either way on.
#include "menus/Final_screen.hpp"
#include "campaign/Crash.hpp"

#include "campaign/Levels.hpp"
#include "core/Game.hpp"
#include "core/Tower_fire.hpp"
#include "menus/Menu_load.hpp"
#include "menus/Menus.hpp"
#include "platform/Console.hpp"
#include "technologies/Spellmenu.hpp"

namespace game {

namespace {

const platform::Color gold{255 / 255.0, 230 / 255.0, 64 / 255.0, 1};

// A green text button whose box's left edge is left_x from the centre and bottom 25 above the view's
// bottom.
void final_button(Game& g, std::string_view text, double left_x, bool (*action)(Game&)) {
    NewButton b = newButton(g, text, false, 30, 7.5, 10);
    b.setTextColor({0, 1, 0, 1});
    b.setBgColor({0, 0, 0, 0.7});
    const double w = b.box->width(), h = b.box->height();
    b.group->set_position(left_x + w / 2, g.screen.disp_height / 2 - 25 - h / 2);
    g.final_screen.final_screen->insert(b.group);
    b.group->on_tap([&g, action](const platform::TapEvent&) { return action(g); });
}

// Over whatever came up beneath it, faded out and removed; the screen's taps are refused meanwhile.
void fade_away(Game& g) {
    FinalScreen& f = g.final_screen;
    f.leaving = true;
    f.final_screen->to_front();
    g.pf.tween_to(f.final_screen,
                  alpha_tween(0, final_fade_ms, 0, [&g](const std::shared_ptr<platform::DisplayObject>& obj) {
                      if (obj.get() != g.final_screen.final_screen.get()) return;
                      g.pf.remove(g.final_screen.final_screen);
                      g.final_screen = FinalScreen{};
                  }));
}

} // namespace

void show_final_screen(Game& g) {
    track(g, "Show Final Screen");
    FinalScreen& f = g.final_screen;
    if (f.final_screen) return;
    pause(g);
    f.font_multiplier = g.screen.iPhone ? 0.75 : 0.9;
    f.leaving = false;
    const double H = g.screen.disp_height;
    f.final_screen = g.pf.new_group(g.layers.menulayergroup);
    f.final_screen->set_position(g.screen.disp_width / 2, H / 2);
    f.final_screen->set_alpha(0);

    if (auto back = g.pf.new_image("images/starfield1.png", f.final_screen)) {
        back->on_tap([](const platform::TapEvent&) { return true; });
        back->on_touch([](const platform::TouchEvent&) { return true; });
    } else {
        platform::console("Final screen images/starfield1.png could not be loaded!");
    }
    if (auto title = g.pf.new_image("images/menue.png", f.final_screen)) {
        title->set_anchor(0.5, 0);
        title->set_position(0, -H / 2 + 20);
    }

    auto texts = g.pf.new_group(f.final_screen);
    platform::TextStyle style;
    style.text = "You won!";
    style.size = 120 * f.font_multiplier;
    style.color = gold;
    auto headline = g.pf.new_text(style, texts);
    style.text = "Well, sort of... \nBecause now the circle begins anew!";
    style.size = 55 * f.font_multiplier;
    style.wrap_width = 932;
    style.align = platform::TextAlign::center;
    auto subtitle = g.pf.new_text(style, texts);
    subtitle->set_anchor(0.5, 0);
    subtitle->set_position(0, headline->height() / 2 + 50);
    const double group_height = headline->height() + 50 + subtitle->height();
    texts->set_position(0, 25 - group_height / 2);

    final_button(g, "Back to main menu. >>", 30, final_screen_back);
    final_button(g, "Make them pay. Again! >>", -420, final_screen_replay);
    g.pf.tween_to(f.final_screen, alpha_tween(1, final_fade_ms));
}

bool final_screen_back(Game& g) {
    if (!g.final_screen.final_screen || g.final_screen.leaving) return true;
    open_load_menu(g, LoadMenuMode::start);
    fade_away(g);
    return true;
}

bool final_screen_replay(Game& g) {
    if (!g.final_screen.final_screen || g.final_screen.leaving) return true;
    g.campaign.current_level = replay_level;
    particles_reset(g);
    show_zs_blinder(g);
    remove_all_enemies(g);
    const Level* level = level_record(g, replay_level);
    if (level) {
        set_particle_back(g);
        set_level_scene(g, *level);
    }
    unpause(g);
    // The crash state, as after the crash cut-scene.
    g.ship.life = 0.6 * g.ship.maxlife;
    repair_ship(g, 0);
    remove_all_towers(g);
    g.ship.money = g.start_values.crashmoney;
    reset_spells(g);
    // The repair comes free: the money is raised by its price and the purchase pays it back, so
    // the purchase still counts as the player's.
    g.ship.money += g.spells_bought[SpellId::repair].cost;
    buy_spell(g, SpellId::repair);
    remove_price_label(g, SpellId::repair);
    // Level 4 starts afresh: its waves come again from now on, rather than the level-end test
    // finding them spawned from the first run and moving on at once.
    reset_level(g, replay_level);
    fade_away(g);
    return true;
}

} // namespace game
