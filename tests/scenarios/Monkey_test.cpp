// The monkey over every screen on both layouts: one short seeded run per layout that must pass
// through every screen and break no check; the recovery routine on the screens that hold the game;
// and the checks themselves, each shown to catch the fault it is for. Long runs: `make monkey`.
#include "support/Monkey.hpp"
#include "support/Recovery.hpp"

#include "campaign/Storyscreens.hpp"
#include "campaign/Tutorial_infopanels.hpp"
#include "core/Explosions.hpp"
#include "core/Game.hpp"
#include "menus/Buildmenu.hpp"
#include "menus/Menus.hpp"
#include "menus/Upgrademenu.hpp"
#include "platform/Particles.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using testing_support::GameFixture;
using testing_support::GameOptions;
using testing_support::Invariants;
using testing_support::MonkeyOptions;
using testing_support::quiet_level;
using testing_support::Screen;

// One run of the suite. The name becomes the suffix of the generated test's name, so it has to be
// unique and made of letters, digits or underscores; phone and seed go straight into the monkey's
// options.
struct ShortRun {
    const char* name;
    bool phone;
    std::uint64_t seed;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ShortRun. Without it a failing parameter would be printed as raw bytes.
void PrintTo(const ShortRun& r, std::ostream* os) {
    *os << r.name << " seed " << r.seed;
}

class MonkeyShortRun : public ::testing::TestWithParam<ShortRun> {};

// The run itself checks the game. What is left here is to read its report: first that no check
// broke, then that the run really reached the screens and places, since a monkey stuck on one
// screen would break no check either.
TEST_P(MonkeyShortRun, passes_every_screen_and_breaks_no_check) {
    MonkeyOptions o;
    o.seed = GetParam().seed;
    o.phone = GetParam().phone;
    // The coverage expected below has to be reached within this many frames, so a lower count can
    // fail the test with the game unchanged.
    o.frames = 2500;
    const testing_support::MonkeyReport r = testing_support::run_monkey(o);
    // An assertion, because after a broken check the coverage counts mean little. Seed and frame
    // are in the message so that the same run can be repeated.
    ASSERT_EQ(r.failure, "") << "seed " << o.seed << ", frame " << r.failed_frame;
    std::vector<Screen> screens = {Screen::running,      Screen::load_menu,      Screen::confirmation,
                                   Screen::difficulty,   Screen::dialog,         Screen::info_panel,
                                   Screen::button_pause, Screen::pause_overlay,  Screen::title_card,
                                   Screen::ring_menu,    Screen::crash_cutscene, Screen::final_screen};
    // The help overlay is demanded of the tablet run only.
    if (!o.phone) screens.push_back(Screen::help_overlay);
    // Expectations, not assertions, so one run names every screen it missed. The count comes
    // before at(), which would throw for a screen that was never entered.
    for (Screen s : screens)
        EXPECT_GT(r.screens.count(s) ? r.screens.at(s) : 0, 0)
            << "never on " << testing_support::screen_name(s);
    // Finer than the screens: these are moments within them, matched by the exact names the report
    // holds in visited.
    for (const char* place : {"build_ring", "upgrade_ring", "buy_popup", "technology_fired", "chooser_drag",
                              "tutorial_banner", "load_menu_from_a_level", "final_screen"})
        EXPECT_TRUE(r.visited.count(place)) << "never passed " << place;
    EXPECT_GT(r.recoveries, 10);
}

INSTANTIATE_TEST_SUITE_P(Layouts, MonkeyShortRun,
                         ::testing::Values(ShortRun{"tablet", false, 1}, ShortRun{"phone", true, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

namespace {

// Presses the middle of the button's current box instead of a fixed point, then steps one frame. A
// failed assertion in here leaves only this helper, and the calling test goes on.
void press_pause_button(GameFixture& f) {
    const auto box = testing_support::content_box(*f->gamemenu.pause_button);
    ASSERT_TRUE(box);
    f.press(box->x + box->w / 2, box->y + box->h / 2);
    f.step(f.last_stamp() + 33);
}

// Every screen that holds the game is left by touches alone, through the screens a player passes.
TEST(Recovery, touches_get_the_game_running_from_every_screen_that_holds_it) {
    struct Case {
        const char* name;
        GameOptions options;
        std::function<void(GameFixture&)> make;
        std::vector<const char*> passes; // screens the way out must pass, in order
    };
    const std::vector<Case> cases = {
        {"load menu with saves",
         [] {
             GameOptions o;
             o.load_menu = true;
             return o;
         }(),
         [](GameFixture& f) { testing_support::seed_saves(f, 7); },
         {"load_menu", "difficulty", "title_card"}                                            },
        {"player's pause over a dialog",
         quiet_level(5),
         [](GameFixture& f) {
             game::show_storyline(f.g(), "mission2");
             f.step(f.last_stamp() + 33);
             press_pause_button(f);
         },                                                         {"button_pause", "dialog"}},
        {"application resumed",
         quiet_level(5),
         [](GameFixture& f) {
             f.headless().app_event(platform::AppEvent::suspend);
             f.headless().app_event(platform::AppEvent::resume);
             f.step(f.last_stamp() + 33);
         },                                                         {"pause_overlay"}         },
        {"info panel on a phone",
         quiet_level(2,            true),
         [](GameFixture& f) {
             game::show_infoscreen(f.g(), "A panel");
             f.step(f.last_stamp() + 33);
         },                                                                                     {"info_panel"}},
        {"ring menu of level 1",
         quiet_level(1),
         [](GameFixture& f) {
             game::open_build_menu(f.g(), 3, std::nullopt);
             f.step(f.last_stamp() + 33);
         },                                            {"ring_menu"}                                                                                    },
        {"final screen",
         quiet_level(5),
         [](GameFixture& f) {
             game::show_final_screen(f.g());
             f.step_to(f.last_stamp() + 2000, 33);
         },                                            {"final_screen"}                                                                                    },
    };
    for (const Case& c : cases) {
        GameFixture f(c.options);
        f.start();
        f.step(100);
        c.make(f);
        ASSERT_FALSE(testing_support::game_is_running(f.g())) << c.name;
        const testing_support::RecoveryResult r = testing_support::recover(f);
        EXPECT_TRUE(r.running) << c.name << ": stuck on " << testing_support::screen_name(r.stuck) << " ("
                               << r.path << ")";
        std::size_t from = 0;
        for (const char* screen : c.passes) {
            const std::size_t at = r.path.find(screen, from);
            EXPECT_NE(at, std::string::npos) << c.name << ": " << screen << " not passed in " << r.path;
            if (at != std::string::npos) from = at;
        }
        EXPECT_EQ(Invariants().check(f.g()), "") << c.name;
    }
}

// A state no touch ends: the routine gives up after its taps and names the screen.
TEST(Recovery, gives_up_naming_the_screen_that_holds) {
    GameFixture f(quiet_level(5));
    f.start();
    f.step(100);
    // A crash cut-scene flag with no cut-scene to end it: only its own end may resume the game.
    game::pause(f.g());
    f->crash.crash_cutscene_active = true;
    testing_support::RecoveryOptions o;
    o.max_wait_ms = 5000;
    const testing_support::RecoveryResult r = testing_support::recover(f, o);
    EXPECT_FALSE(r.running);
    EXPECT_EQ(r.stuck, Screen::crash_cutscene);
    f->crash.crash_cutscene_active = false;
}

// Each check catches the fault it is for, on an otherwise sound game.
TEST(MonkeyChecks, each_check_catches_its_fault) {
    struct Case {
        const char* name;
        std::function<void(GameFixture&)> plant;
        const char* expected; // the start of the report
    };
    const std::vector<Case> cases = {
        {"money not a number",                      [](GameFixture& f) { f->ship.money = std::nan(""); },
         "not finite: ship.money"                                                                                                               },
        {"game time infinite",                      [](GameFixture& f) { f->clock.game_time = INFINITY; },
         "not finite: game_time"                                                                                                                },
        {"money beyond what a save holds",          [](GameFixture& f) { f->ship.money = 1e14; },
         "money out of range"                                                                                                                   },
        {"life above the maximum",                  [](GameFixture& f) { f->ship.life = f->ship.maxlife + 1; },
         "life out of range"                                                                                                                    },
        {"a second build ring",
         [](GameFixture& f) {
             game::open_build_menu(f.g(), 3, std::nullopt);
             // The ring forgotten without its display objects, then another opened.
             f->buildmenu = game::Buildmenu{};
             game::open_build_menu(f.g(), 5, std::nullopt);
         },                                                                                                     "two rings open"                },
        {"a channel left paused",
         [](GameFixture& f) {
             game::play_sound(f.g(), "auswahl");
             f->sound.audio->pause_all();
         },                                                                                                     "channel "                      },
        {"a second pause overlay left up",
         [](GameFixture& f) {
             game::pause(f.g());
             game::pause_text_fade_in(f.g());
             f->pause_overlay = game::PauseOverlay{};
             game::pause_text_fade_in(f.g());
         },                                                                                                     "two overlays for "             },
        {"paused time booked twice",                [](GameFixture& f) { f->clock.total_pause_time += 5000; },
         "time ran back"                                                                                                                        },
        {"the battle going on under a dialog",
         [](GameFixture& f) {
             game::show_storyline(f.g(), "mission2");
             game::resume_game(f.g());
         },                                                                                                     "battle ran under a dialog"     },
        {"the battle going on under an info panel",
         [](GameFixture& f) {
             game::show_infoscreen(f.g(), "A panel");
             game::resume_game(f.g());
         },                                                                                                     "battle ran under an info panel"},
        {"the battle going on under \"Paused\"",    [](GameFixture& f) { game::pause_text_fade_in(f.g()); },
         "battle ran under \"Paused\""                                                                                                          },
        {"emitters that never end",
         [](GameFixture& f) {
             f->effects.particles->freeze();
             for (int i = 0; i < 2500; ++i) game::create_tutorial_slot(f.g(), 100, 100);
         },                                                                                                     "unbounded: live emitters"      },
    };
    for (const Case& c : cases) {
        GameFixture f(quiet_level(5));
        f.start();
        f.step(100);
        Invariants checks;
        ASSERT_EQ(checks.check(f.g()), "") << c.name;
        c.plant(f);
        // Checked after every frame, as the monkey does; some faults only count once they last.
        std::string report = checks.check(f.g());
        for (int frame = 0; report.empty() && frame < 100; ++frame) {
            f.step(f.last_stamp() + 33);
            report = checks.check(f.g());
        }
        EXPECT_EQ(report.rfind(c.expected, 0), 0u) << c.name << ": " << report;
    }
}

} // namespace
