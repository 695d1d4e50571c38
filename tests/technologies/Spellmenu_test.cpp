// The technology bar driven by taps: its layout on both devices, the overlay tap's refusals and the
// price blink, the Buy pop-up and a purchase, the cooldown mask, the button looks around a running
// technology, the banner, and the bar's places; with pictures of the bar, the pop-up and the banner.
#include "technologies/Spellmenu.hpp"

#include "../menus/Menu_fixture.hpp"
#include "core/Particle_types.hpp"
#include "platform/Console.hpp"
#include "platform/Image.hpp"
#include "platform/Text.hpp"
#include "technologies/Spelleffects.hpp"
#include "technologies/Spelltext.hpp"

#include <gtest/gtest.h>

#include <array>

namespace {

using game::SpellId;
using menu_testing::MenuGame;

struct Bar : MenuGame {
    explicit Bar(testing_support::GameOptions o = {}) : MenuGame(2, quiet(std::move(o))) {}
    static testing_support::GameOptions quiet(testing_support::GameOptions o) {
        o.level = 2;
        o.quiet = true;
        return o;
    }
    // The content point of a button's centre.
    platform::Vec2 button(SpellId id) {
        const auto& m = g().spellmenu;
        return {m.imagegroup->x() + m.image[id]->x(), m.imagegroup->y() + m.image[id]->y()};
    }
    void tap_button(SpellId id) {
        const auto p = button(id);
        send_tap(p.x, p.y);
    }
    // The content point of a pop-up's Buy button.
    platform::Vec2 buy_button(SpellId id) {
        const auto& m = g().spellmenu;
        const auto& menu = *m.confirm_menu[id];
        return {m.imagegroup->x() + menu.group->x(), m.imagegroup->y() + menu.group->y()};
    }
    double last_volume(const std::string& name) {
        double v = -1;
        for (const auto& p : sim().played())
            if (p.path == "sounds/" + name + ".mp3") v = p.volume;
        return v;
    }
    void frames_for(double ms) {
        const double end = last_stamp() + ms;
        while (last_stamp() < end) frame();
    }
};

TEST(SpellBar, SevenButtonsOverlapAtTheRightEdgeWithTheUnboughtGreyAndPriced) {
    for (bool phone : {false, true}) {
        Bar b(phone ? menu_testing::phone_options() : testing_support::GameOptions{});
        const auto& m = b->spellmenu;
        ASSERT_TRUE(m.imagegroup);
        const double w = m.image[SpellId::repair]->width();
        EXPECT_DOUBLE_EQ(m.imagegroup->y(), b->screen.disp_height - 40) << phone;
        EXPECT_DOUBLE_EQ(m.imagegroup->x() + m.image[SpellId::battleship]->x() + w / 2, b->screen.disp_width);
        double x = -1;
        for (SpellId id : game::spell_order) {
            const auto& image = m.image[id];
            ASSERT_TRUE(image);
            EXPECT_EQ(menu_testing::image_file(image),
                      "images/spell_" + std::string(game::spell_name(id)) + ".png");
            if (x >= 0) {
                EXPECT_DOUBLE_EQ(image->x() - x, w - 3);
            }
            x = image->x();
            const bool priced = id != SpellId::fleet && id != SpellId::battleship;
            EXPECT_EQ(bool(m.image_grey[id]), priced) << game::spell_name(id);
            ASSERT_EQ(bool(m.cost_text[id]), priced) << game::spell_name(id);
            if (priced) {
                EXPECT_EQ(m.cost_text[id]->b_text->text(),
                          "$" + platform::number_text(b->spells_bought[id].cost));
            }
            ASSERT_TRUE(b->spelleffects[id]);
            EXPECT_TRUE(game::spell_ready(b.g(), id));
        }
        // Each button lies over its right neighbour.
        const auto left = m.spellgroup->index_of(m.image[SpellId::repair].get());
        const auto right = m.spellgroup->index_of(m.image[SpellId::emp].get());
        EXPECT_GT(*left, *right);
    }
}

TEST(SpellBar, AnOverlayTapRefusesCoolingShortFundsOpenAndBoughtInThatOrder) {
    Bar b;
    // Short funds: moep at 0.6 and the label blinks twice; a tap during the blink does not restart it.
    b->ship.money = 100;
    b.tap_button(SpellId::emp);
    EXPECT_EQ(b.plays("moep"), 1);
    EXPECT_NEAR(b.last_volume("moep"), 0.6 * b->sound.sound_volume_effects, 1e-9);
    EXPECT_FALSE(b->spellmenu.confirm_menu[SpellId::emp]);
    auto& label = *b->spellmenu.cost_text[SpellId::emp];
    EXPECT_TRUE(label.blinking);
    const auto orange = label.b_text->color();
    EXPECT_NEAR(orange.g, 67 / 255.0, 1e-6);
    b.frames_for(700); // into the second pulse, whose counter is already 0
    b.tap_button(SpellId::emp);
    EXPECT_EQ(b.plays("moep"), 2);
    EXPECT_EQ(label.counts, 0);
    b.frames_for(560); // 1200 ms after the first tap the blink is over, and not restarted
    EXPECT_FALSE(label.blinking);
    EXPECT_NEAR(label.b_text->color().g, 1, 1e-6);
    EXPECT_NEAR(label.b_text->scale_x(), 1, 1e-9);

    // Money of exactly the price and no credit: "auswahl" and the pop-up; a second tap while it is
    // open does nothing.
    b->ship.money = 250;
    b.tap_button(SpellId::emp);
    EXPECT_EQ(b.plays("auswahl"), 1);
    ASSERT_TRUE(b->spellmenu.confirm_menu[SpellId::emp]);
    const auto first = b->spellmenu.confirm_menu[SpellId::emp]->group;
    b.tap_button(SpellId::emp);
    EXPECT_EQ(b->spellmenu.confirm_menu[SpellId::emp]->group, first);
    EXPECT_EQ(b.plays("auswahl"), 1);

    // Cooling: moep at 0.7, even with the money.
    b->spells_bought[SpellId::repair].bought = true;
    b->spelleffects[SpellId::repair] = game::SpellClock{b->clock.game_time, 60000};
    b.tap_button(SpellId::repair);
    EXPECT_NEAR(b.last_volume("moep"), 0.7 * b->sound.sound_volume_effects, 1e-9);
    EXPECT_FALSE(b->spellmenu.confirm_menu[SpellId::repair]);
}

TEST(SpellBar, BuyingFromThePopUpRemovesThePriceAtOnceAndTheGreyOnTheNextFrame) {
    for (bool paused : {false, true}) {
        Bar b;
        b->ship.money = 300;
        if (paused) game::pause(b.g());
        b.tap_button(SpellId::repair);
        ASSERT_TRUE(b->spellmenu.confirm_menu[SpellId::repair]);
        b.frames_for(320);
        const auto& menu = *b->spellmenu.confirm_menu[SpellId::repair];
        EXPECT_DOUBLE_EQ(menu.group->y(), -75);
        const auto buy = b.buy_button(SpellId::repair);
        b.send_tap(buy.x, buy.y);
        EXPECT_TRUE(b->spells_bought[SpellId::repair].bought) << paused;
        EXPECT_DOUBLE_EQ(b->ship.money, 150);
        EXPECT_FALSE(b->spellmenu.cost_text[SpellId::repair]);
        EXPECT_TRUE(b->spellmenu.confirm_menu[SpellId::repair]); // still sliding back
        b.frames_for(520);
        EXPECT_FALSE(b->spellmenu.confirm_menu[SpellId::repair]);
        // The overlay goes with "reload_done" on the first running frame.
        EXPECT_EQ(bool(b->spellmenu.image_grey[SpellId::repair]), paused);
        if (paused) {
            EXPECT_EQ(b.plays("reload_done"), 0);
            game::unpause(b.g());
            b.frame();
        }
        EXPECT_FALSE(b->spellmenu.image_grey[SpellId::repair]);
        EXPECT_EQ(b.plays("reload_done"), 1);
    }
}

TEST(SpellBar, ABattlefieldTapClosesAnOpenPopUpAndATapOnItsPanelReachesTheBattlefield) {
    Bar b;
    b->ship.money = 1000;
    b.tap_button(SpellId::icbm);
    b.frames_for(320);
    ASSERT_TRUE(b->spellmenu.confirm_menu[SpellId::icbm]);
    // The panel's middle: it takes no tap, so the battlefield's close functions run.
    const auto& m = b->spellmenu;
    const double px = m.imagegroup->x() - 100 + 6 + 260, py = m.imagegroup->y() - 75 - 430 + 150;
    b.send_tap(px, py);
    ASSERT_TRUE(b->spellmenu.confirm_menu[SpellId::icbm]);
    b.frames_for(250);
    EXPECT_NEAR(b->spellmenu.confirm_menu[SpellId::icbm]->group->y(), -75 / 2.0, 3);
    EXPECT_LT(b->spellmenu.confirm_menu[SpellId::icbm]->infobox->alpha(), 0.6);
    b.frames_for(270);
    EXPECT_FALSE(b->spellmenu.confirm_menu[SpellId::icbm]);
    EXPECT_FALSE(b->spells_bought[SpellId::icbm].bought);
}

TEST(SpellBar, ARunningTechnologyShowsItsActiveLookThenComesBackGreyAndTheMaskRuns) {
    Bar b;
    b->spells_bought[SpellId::repair].bought = true;
    b.frame(); // the overlay of the bought repair goes
    ASSERT_FALSE(b->spellmenu.image_grey[SpellId::repair]);
    b.tap_button(SpellId::repair);
    ASSERT_TRUE(b->active_spell_effect.repair);
    EXPECT_EQ(menu_testing::image_file(b->spellmenu.image[SpellId::repair]),
              "images/spell_repair_active.png");
    // A tap on the active look neither restarts it nor reaches the battlefield.
    const int plays = b.plays("spell_repair");
    b.tap_button(SpellId::repair);
    EXPECT_EQ(b.plays("spell_repair"), plays);
    b.frames_for(3100);
    ASSERT_FALSE(b->active_spell_effect.repair);
    EXPECT_EQ(menu_testing::image_file(b->spellmenu.image[SpellId::repair]), "images/spell_repair.png");
    ASSERT_TRUE(b->spellmenu.image_grey[SpellId::repair]);
    // Half way through the cooldown the mask has risen by half the button's height; at exactly
    // reload_time + cooldown the overlay goes. (The clock is moved on: frames 16 ms apart.)
    auto& clock = *b->spelleffects[SpellId::repair];
    EXPECT_NEAR(clock.cooldown, 60000, 1e-9);
    const double h = b->spellmenu.image[SpellId::repair]->height();
    clock.reload_time = b->clock.game_time + 16 - clock.cooldown / 2;
    b.frame();
    EXPECT_NEAR(b->spellmenu.image_grey[SpellId::repair]->mask_offset().y, -h / 2, 1e-6);
    clock.reload_time = b->clock.game_time + 16 - clock.cooldown;
    b.frame();
    EXPECT_FALSE(b->spellmenu.image_grey[SpellId::repair]);
    EXPECT_EQ(b.plays("reload_done"), 2);
}

TEST(SpellBar, OneBannerAtATimeAtItsDevicePlaceAndTheResetTakesItAway) {
    for (bool phone : {false, true}) {
        Bar b(phone ? menu_testing::phone_options() : testing_support::GameOptions{});
        game::set_infotext(b.g(), game::ion_aim_text);
        game::set_infotext(b.g(), game::mines_aim_text);
        int banners = 0;
        for (const auto& c : b->layers.toplayergroup->children())
            if (auto t = std::dynamic_pointer_cast<platform::Text>(c); t && t != b->tutorial.tutorial_text) {
                ++banners;
                EXPECT_EQ(t->text(), game::mines_aim_text);
                EXPECT_DOUBLE_EQ(t->y(), phone ? 452 : 580);
                EXPECT_DOUBLE_EQ(t->x(), b->screen.disp_width / 2);
            }
        EXPECT_EQ(banners, 1);
        game::reset_spells(b.g());
        EXPECT_FALSE(b->spelltext.infotext_floating);
        EXPECT_FALSE(b->spelltext.infoback);
    }
}

TEST(SpellBar, TheParkedBarSlidesInAndARebuildStandsOnScreen) {
    Bar b;
    game::spell_menu_set_outside_screen(b.g());
    EXPECT_DOUBLE_EQ(b->spellmenu.imagegroup->y(), 808);
    game::spell_menu_move_inside_screen(b.g());
    b.frames_for(1990);
    EXPECT_DOUBLE_EQ(b->spellmenu.imagegroup->y(), 808);
    b.frames_for(1620);
    EXPECT_DOUBLE_EQ(b->spellmenu.imagegroup->y(), b->screen.disp_height - 40);
    game::spell_menu_set_outside_screen(b.g());
    game::reset_spells(b.g());
    EXPECT_DOUBLE_EQ(b->spellmenu.imagegroup->y(), b->screen.disp_height - 40);
}

TEST(SpellBar, AResetDuringARunningEmpGivesEveryButtonBackReadyAndUnbought) {
    Bar b;
    b->spells_bought[SpellId::emp].bought = true;
    b->effects.particle_performance = 0.8;
    b.frame();
    b.tap_button(SpellId::emp);
    ASSERT_TRUE(b->active_spell_effect.emp);
    ASSERT_EQ(menu_testing::image_file(b->spellmenu.image[SpellId::emp]), "images/spell_emp_active.png");
    b.frames_for(500);
    game::reset_spells(b.g());
    EXPECT_FALSE(b->active_spell_effect.emp);
    EXPECT_DOUBLE_EQ(game::effective_budget(b.g()), 0.8);
    for (SpellId id : game::spell_order) {
        EXPECT_EQ(menu_testing::image_file(b->spellmenu.image[id]),
                  "images/spell_" + std::string(game::spell_name(id)) + ".png");
        EXPECT_TRUE(game::spell_ready(b.g(), id)) << game::spell_name(id);
    }
    EXPECT_FALSE(b->spells_bought[SpellId::emp].bought);
    EXPECT_TRUE(b->spellmenu.cost_text[SpellId::emp]);
    // Nothing of the ended EMP acts on later frames.
    b.frames_for(3000);
    EXPECT_FALSE(b->active_spell_effect.emp);
    EXPECT_TRUE(game::spell_ready(b.g(), SpellId::emp));
}

// Pictures for a person to look at: the bar with the repair cooling, the EMP's Buy pop-up, and the
// ion cannon's banner, on a tablet and a phone.
TEST(SpellBar, Pictures) {
    for (bool phone : {false, true}) {
        Bar b(phone ? menu_testing::phone_options() : testing_support::GameOptions{});
        const std::string device = phone ? "phone" : "tablet";
        // Bought as the crash state buys it: its price label goes with the purchase.
        b->spells_bought[SpellId::repair].bought = true;
        game::remove_price_label(b.g(), SpellId::repair);
        b->spelleffects[SpellId::repair] = game::SpellClock{b->clock.game_time - 20000, 60000};
        game::set_spell_grey(b.g(), SpellId::repair);
        b.frame();
        ASSERT_TRUE(b->spellmenu.image_grey[SpellId::repair]);
        b.snapshot("spellbar_cooling_" + device);
        b->ship.money = 1000;
        b.tap_button(SpellId::emp);
        b.frames_for(320);
        b.snapshot("spellbar_buy_popup_" + device);
        b.send_tap(300, 300);
        b.frames_for(520);
        game::set_infotext(b.g(), game::ion_aim_text);
        b.frame();
        b.snapshot("spellbar_banner_" + device);
        EXPECT_TRUE(b->spelltext.infotext_floating);
    }
}

} // namespace

// A Buy pop-up slides up from behind its own button and must not hide the money a player reads to
// decide on the purchase, nor reach past the view, on either layout.
TEST(SpellBar, BuyPopUpsLeaveTheMoneyInSightAndStayInTheView) {
    for (bool phone : {false, true}) {
        Bar b(phone ? menu_testing::phone_options() : testing_support::GameOptions{});
        const std::string device = phone ? "phone " : "tablet ";
        b.frames_for(12000); // the HUD has slid in
        b->ship.money = 123456;
        b.frame();
        const auto box = [](const std::shared_ptr<platform::DisplayObject>& o) {
            const auto r = o->local_bounds();
            const platform::Vec2 lo = o->local_to_content(r->x, r->y);
            const platform::Vec2 hi = o->local_to_content(r->x + r->w, r->y + r->h);
            return std::array<double, 4>{lo.x, lo.y, hi.x, hi.y};
        };
        const auto money = box(b->hud.money);
        int opened = 0;
        for (SpellId id : game::spell_order) {
            if (!b->spellmenu.image_grey[id]) continue;
            b.tap_button(id);
            b.frames_for(320);
            ASSERT_TRUE(b->spellmenu.confirm_menu[id]) << device << game::spell_name(id);
            ++opened;
            const auto& children = b->spellmenu.confirm_menu[id]->group->children();
            ASSERT_FALSE(children.empty());
            const auto bg = box(children.front());
            const bool apart =
                bg[2] <= money[0] || bg[0] >= money[2] || bg[3] <= money[1] || bg[1] >= money[3];
            EXPECT_TRUE(apart) << device << game::spell_name(id) << ": pop-up " << bg[0] << ".." << bg[2]
                               << " over the money " << money[0] << ".." << money[2];
            EXPECT_GE(bg[0], 0) << device << game::spell_name(id);
            EXPECT_LE(bg[2], b->screen.disp_width) << device << game::spell_name(id);
            game::close_all_confirm_menus(b.g());
            b.frames_for(600);
        }
        EXPECT_EQ(opened, 5) << device;
    }
}

// A Buy pop-up's description panel opens 505 above the button centres where the view has room for it
// below the in-game buttons at the top right (the tablet, most phones), and on the wide phone's
// short view it opens just below them instead of under the sound and pause buttons.
TEST(SpellBar, TheDescriptionPanelStaysClearOfTheInGameButtons) {
    for (int phone_width : {0, 960, 1024, 1136}) {
        testing_support::GameOptions o =
            phone_width ? menu_testing::phone_options() : testing_support::GameOptions{};
        if (phone_width) o.width = phone_width;
        Bar b(o);
        const std::string device = phone_width ? "phone " + std::to_string(phone_width) + " " : "tablet ";
        b->ship.money = 5000;
        b.frame();
        std::vector<platform::RectF> buttons;
        for (const auto& button :
             {b->gamemenu.pause_button, b->gamemenu.sound_button, b->gamemenu.info_button})
            if (button) buttons.push_back(*menu_testing::content_box(*button));
        ASSERT_GE(buttons.size(), 2u);
        for (SpellId id : game::spell_order) {
            if (!b->spellmenu.image_grey[id]) continue;
            const std::string what = device + std::string(game::spell_name(id));
            b.tap_button(id);
            b.frames_for(320);
            ASSERT_TRUE(b->spellmenu.confirm_menu[id] && b->spellmenu.confirm_menu[id]->infobox) << what;
            const auto& panel = b->spellmenu.confirm_menu[id]->infobox;
            const auto box = *menu_testing::content_box(*panel->children().front());
            for (const platform::RectF& button : buttons) {
                const bool apart = box.x + box.w <= button.x || button.x + button.w <= box.x ||
                                   box.y + box.h <= button.y || button.y + button.h <= box.y;
                EXPECT_TRUE(apart) << what << ": panel top " << box.y << ", button bottom "
                                   << button.y + button.h;
            }
            EXPECT_GE(box.y, 0) << what;
            // Where there is room, it stands where it always did.
            if (phone_width != 1136) {
                EXPECT_NEAR(box.y, b->screen.disp_height - 40 - 75 - 430, 1e-6) << what;
            }
            if (id == SpellId::emp && phone_width == 1136) b.snapshot("spellbar_buy_popup_wide_phone");
            game::close_all_confirm_menus(b.g());
            b.frames_for(600);
        }
    }
}
