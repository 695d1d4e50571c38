// The title card: built in toplayergroup, faded in, held and faded out on real time while the game
// stands paused, then removed with an unpause; the HUD pieces are parked or slid in on the way.
#include "campaign/Title.hpp"

#include "core/Game.hpp"
#include "menus/Hud.hpp"
#include "menus/Menus.hpp"

namespace game {

namespace {

// Shows a level's title card over the paused game. show_title clears any earlier card, starts the
// hold timer, pauses and fades a new group in; the timer calls title_fade_out, whose tween ends in
// remove_title, and that unpauses. The timer and tween handles in g.title_card let remove_title
// stop a card at any of these stages.
constexpr double title_size = 60;
constexpr double band_height = 100;
constexpr double band_alpha = 0.7;

platform::TweenOptions fade_to(double alpha, double ms) {
    platform::TweenOptions o;
    o.to.alpha = alpha;
    o.time = ms;
    return o;
}

} // namespace

void title_init(Game& g) {
    platform::TextStyle style;
    style.size = title_size;
    style.color = {1, 0, 0, 1};
    g.title_card.title = g.pf.new_text(style);
    g.title_card.title->set_position(g.screen.disp_width / 2, g.screen.disp_height / 2);
}

void show_title(Game& g, std::string_view text) {
    TitleCard& card = g.title_card;
    // Must come before the pause below, because remove_title unpauses even when no card is
    // showing.
    remove_title(g);
    // The hold counts from here and includes the 700 ms fade-in, so the card stands at full
    // strength for about 1100 ms.
    card.fade_out_timer = g.pf.timer_after(title_hold_ms, [&g] { title_fade_out(g); });
    pause(g);

    platform::TextStyle style;
    style.text = std::string(text);
    style.size = title_size;
    style.color = {1, 1, 1, 1};
    auto title = g.pf.new_text(style);
    title->set_position(g.screen.disp_width / 2, g.screen.disp_height / 2);

    card.titlelayergroup = g.pf.new_group(g.layers.toplayergroup);
    card.titlelayergroup->set_alpha(0);
    // The card does not depend on this image; the band and text are made either way.
    if (auto backdrop = g.pf.new_image("images/starfield1.png", card.titlelayergroup)) {
        backdrop->set_anchor(0, 0);
        backdrop->set_position(0, 0);
    }
    auto band = g.pf.new_rect(g.screen.disp_width, band_height, card.titlelayergroup);
    band->set_fill_color({0, 0, 0, 1});
    band->set_anchor(0, 0.5);
    band->set_position(0, title->y());
    band->set_alpha(band_alpha);
    // Inserted after the backdrop and band so that the text is drawn over them.
    card.titlelayergroup->insert(title);
    if (card.title) g.pf.remove(card.title);
    card.title = title;
    card.fade_tween = g.pf.tween_to(card.titlelayergroup, fade_to(1, title_fade_in_ms));

    if (g.campaign.current_level == 1) {
        // The tutorial brings each piece in when it first explains it.
        spell_menu_set_outside_screen(g);
        set_life_money_outside_screen(g);
        set_enemy_bar_outside_screen(g);
    } else {
        move_life_money_inside_screen(g);
        move_enemy_bar_inside_screen(g);
        spell_menu_move_inside_screen(g);
    }
}

void title_fade_out(Game& g) {
    TitleCard& card = g.title_card;
    // The timer has fired, so its handle is dropped here.
    card.fade_out_timer = {};
    if (!card.titlelayergroup) return;
    platform::TweenOptions o = fade_to(0, title_fade_out_ms);
    o.on_complete = [&g](const std::shared_ptr<platform::DisplayObject>&) { remove_title(g); };
    card.fade_tween = g.pf.tween_to(card.titlelayergroup, std::move(o));
}

void remove_title(Game& g) {
    TitleCard& card = g.title_card;
    g.pf.timer_cancel(card.fade_out_timer);
    g.pf.tween_cancel(card.fade_tween);
    card.fade_out_timer = {};
    card.fade_tween = {};
    // The emptied text object stays in card.title until the next show_title replaces it.
    if (card.title) card.title->set_text("");
    if (card.titlelayergroup) g.pf.remove(card.titlelayergroup);
    card.titlelayergroup.reset();
    unpause(g);
}

void title_update(Game&) {}

} // namespace game
