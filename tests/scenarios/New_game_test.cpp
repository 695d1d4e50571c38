// A New game or a Resume after the player left level 1 in the middle of the tutorial, played by
// touches from the load menu: ten seconds in, the player sees nothing of the tutorial left behind.
#include "support/Autoplayer.hpp"
#include "support/Recovery.hpp"

#include "campaign/Objectives.hpp"
#include "campaign/Storyscreens.hpp"
#include "menus/Menu_load.hpp"
#include "menus/Menus.hpp"
#include "platform/Files.hpp"
#include "platform/Particles.hpp"
#include "platform/Shapes.hpp"
#include "platform/Text.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using testing_support::GameFixture;
using testing_support::GameOptions;

constexpr double frame_ms = 1000.0 / 60;
constexpr const char* build_banner = "Build a tower to continue";

// What the player sees of the money, the objective banner and the tutorial's markers.
struct Seen {
    std::string hud_money;
    std::string banner;
    double banner_alpha = 0;
    double band_alpha = 0;
    bool markers_running = false;
    std::size_t emitters = 0;
    double credit = 0;
    bool dialog = false;
    bool operator==(const Seen&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Seen& s) {
    return os << "money \"" << s.hud_money << "\", banner \"" << s.banner << "\" at " << s.banner_alpha
              << " on a band at " << s.band_alpha << ", markers " << (s.markers_running ? "running" : "off")
              << ", " << s.emitters << " emitters, credit " << s.credit << (s.dialog ? ", a dialog" : "");
}

Seen seen(const game::Game& g) {
    return {g.hud.money->text(),
            g.tutorial.tutorial_text->text(),
            g.tutorial.tutorial_text->alpha(),
            g.tutorial.tut_back->alpha(),
            g.pf.timer_active(g.tutorial.tut_timer),
            g.effects.particles->emitter_count(),
            g.campaign.objective_money,
            game::is_storyscreen_open(g)};
}

void frames(GameFixture& f, double ms) {
    f.step_to(f.last_stamp() + ms, frame_ms);
}

void press_on(GameFixture& f, const std::shared_ptr<platform::DisplayObject>& o) {
    const auto at = testing_support::centre_of(o);
    ASSERT_TRUE(at);
    f.press(at->x, at->y);
    frames(f, frame_ms);
}

std::shared_ptr<platform::DisplayObject> overlay_text(GameFixture& f, std::string_view text) {
    const auto& overlay = f->loadmenu.difficulty_chooser;
    return overlay ? testing_support::find_text(*overlay, text) : nullptr;
}

// New game, "> Yes <" when the game asks, "> Easy <", and ten seconds of the game that follows.
void new_game_on_easy(GameFixture& f) {
    ASSERT_TRUE(f->loadmenu.is_open);
    press_on(f, f->loadmenu.txt_load2);
    if (auto yes = overlay_text(f, "> Yes <")) press_on(f, yes);
    press_on(f, overlay_text(f, "> Easy <"));
    frames(f, 10000);
}

// Level 1 played by the autoplayer until it asks for a tower, and the banner's fade-in after.
void play_to_the_build_request(GameFixture& f) {
    testing_support::AutoplayerOptions o;
    o.frame_ms = frame_ms;
    testing_support::Autoplayer a(f, o);
    ASSERT_TRUE(
        a.run_until([&] { return game::get_current_objective(f.g()) == "build_tower"; }, 60 * 60 * 10))
        << a.failure();
    frames(f, 1500);
}

// Level 1 played to its build request, then Pause and "Back to main menu" on the pause overlay.
void leave_at_the_build_request(GameFixture& f) {
    game::Game& g = f.g();
    play_to_the_build_request(f);
    ASSERT_EQ(g.tutorial.tutorial_text->text(), build_banner);
    ASSERT_DOUBLE_EQ(g.tutorial.tutorial_text->alpha(), 1);
    ASSERT_TRUE(g.pf.timer_active(g.tutorial.tut_timer));
    ASSERT_DOUBLE_EQ(g.campaign.objective_money, 100);
    const auto pause_box = testing_support::content_box(*g.gamemenu.pause_button);
    ASSERT_TRUE(pause_box);
    f.press(pause_box->x + pause_box->w / 2, pause_box->y + pause_box->h / 2);
    frames(f, 1000);
    ASSERT_TRUE(g.pause_overlay.pause_menu);
    press_on(f, testing_support::find_text(*g.pause_overlay.pause_menu, game::back_main_menu_string));
    frames(f, 1000);
    ASSERT_TRUE(g.loadmenu.is_open);
}

TEST(NewGame, after_leaving_level_one_at_its_build_request_starts_as_the_first_start_did) {
    for (bool phone : {false, true}) {
        SCOPED_TRACE(phone ? "phone" : "tablet");
        const std::string device = phone ? "phone" : "tablet";
        GameOptions o = testing_support::from_the_load_menu();
        if (phone) o = testing_support::phone_layout(o);

        GameFixture first(o);
        first.start();
        frames(first, 1000);
        new_game_on_easy(first);
        const Seen expected = seen(first.g());
        EXPECT_TRUE(first.snapshot("new_game_first_start_" + device));
        ASSERT_TRUE(expected.dialog) << "ten seconds in, the welcome dialog stands";

        GameFixture again(o);
        game::Game& g = again.g();
        again.start();
        leave_at_the_build_request(again);
        new_game_on_easy(again);
        EXPECT_TRUE(again.snapshot("new_game_after_leaving_the_tutorial_" + device));
        EXPECT_EQ(seen(g), expected);

        // The objective banner is kept from one game to the next, so the build request must still
        // come when the new game reaches it.
        play_to_the_build_request(again);
        EXPECT_EQ(g.tutorial.tutorial_text->text(), build_banner);
        EXPECT_DOUBLE_EQ(g.tutorial.tutorial_text->alpha(), 1);
        EXPECT_TRUE(g.pf.timer_active(g.tutorial.tut_timer));
        EXPECT_DOUBLE_EQ(g.campaign.objective_money, 100);
    }
}

// Resume on level 1, which starts over, or on a later level reached before: neither the banner
// asking for a tower, nor its blinking slots, nor the credit that came with them follow the player.
TEST(ResumeAfterTheTutorial, a_level_resumed_after_leaving_level_one_at_its_build_request_shows_none_of_it) {
    for (const int level : {1, 3}) {
        SCOPED_TRACE("resume level " + std::to_string(level));
        GameOptions o = testing_support::from_the_load_menu();
        GameFixture first(o);
        first.start();
        frames(first, 1000);
        new_game_on_easy(first);
        const Seen first_start = seen(first.g());

        GameFixture again(o);
        game::Game& g = again.g();
        again.start();
        leave_at_the_build_request(again);
        if (level > 1) {
            // Levels 2 and 3 as a game that reached them wrote them (the New game this one began
            // with took the old files), and the menu opened again on them.
            platform::Files files(g.pf);
            for (int reached : {2, 3}) {
                const std::string name = game::level_file_name(g, reached);
                const auto text = files.read("debug/" + name, platform::Folder::resources);
                ASSERT_TRUE(text);
                ASSERT_TRUE(files.write(name, *text));
            }
            game::close_load_menu(g);
            game::open_load_menu(g, game::LoadMenuMode::start, 1);
            frames(again, 500);
        }
        // The drum stands on the level left; a tap on another level's number brings it to the centre.
        if (g.level_chooser.level_chosen != level) {
            const auto number = testing_support::centre_of(g.level_chooser.level_slots.at(level));
            ASSERT_TRUE(number);
            again.press(number->x, number->y);
            frames(again, 1500);
        }
        ASSERT_EQ(g.level_chooser.level_chosen, level);
        press_on(again, g.loadmenu.load_blue);
        press_on(again, overlay_text(again, "> Easy <"));
        frames(again, 10000);
        ASSERT_EQ(g.campaign.current_level, level);
        EXPECT_TRUE(again.snapshot("resume_level_" + std::to_string(level) + "_after_leaving_the_tutorial"));
        if (level == 1) {
            EXPECT_EQ(seen(g), first_start);
        } else {
            const Seen now = seen(g);
            EXPECT_DOUBLE_EQ(now.banner_alpha, 0) << now;
            EXPECT_DOUBLE_EQ(now.band_alpha, 0) << now;
            EXPECT_FALSE(now.markers_running) << now;
            EXPECT_DOUBLE_EQ(now.credit, 0) << now;
            EXPECT_EQ(now.hud_money, std::to_string(static_cast<long>(g.ship.money))) << now;
        }
    }
}

} // namespace
