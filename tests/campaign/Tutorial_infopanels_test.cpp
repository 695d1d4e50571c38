// The info panels: one at a time over everything, pausing the game until a tap closes it, the
// refusals during a dialog and the player's own pause, and every panel's text fitting its box.
#include "campaign/Tutorial_infopanels.hpp"

#include "campaign/Storyscreens.hpp"
#include "core/Game.hpp"
#include "menus/Menus.hpp"
#include "platform/Shapes.hpp"
#include "platform/Text.hpp"
#include "support/Game_fixture.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using testing_support::GameFixture;
using testing_support::GameOptions;

// Level 2 with the quiet option, which the fixture and the text test below both use. The phone
// variant changes only the height and the model name.
GameOptions quiet(bool phone = false) {
    GameOptions o;
    o.level = 2;
    o.quiet = true;
    if (phone) {
        o.height = 640;
        o.model = "iPhone";
    }
    return o;
}

// Members are initialised in the order they are declared, so f must stay first: g refers into it
// and open refers into g.
struct Panels : ::testing::Test {
    GameFixture f{quiet()};
    game::Game& g = f.g();
    // A reference to the game's own list, so a test sees each panel come and go without fetching
    // it again.
    std::vector<std::shared_ptr<platform::Group>>& open = g.infopanels.infotext_pointer;

    void SetUp() override {
        f.start();
        // The game must be running before a test starts, or a later check that it stands still
        // would prove nothing about the panel.
        f.step(1000);
        ASSERT_TRUE(g.clock.game_running);
    }
    // step_to takes an absolute stamp, so the wait is added to the last one.
    void frames(double ms) { f.step_to(f.last_stamp() + ms); }
};

TEST_F(Panels, a_panel_stands_above_everything_pauses_and_a_tap_on_the_field_closes_it) {
    game::show_infoscreen(g, "Scout:\nA quick one.");
    EXPECT_FALSE(g.clock.game_running);
    ASSERT_EQ(open.size(), 1u);
    // A copy of the shared pointer, not a reference into the list: the list is empty at the end,
    // yet the panel must still be there to answer alive().
    const auto panel = open[0];
    EXPECT_EQ(g.pf.stage()->children().back(), panel) << "the panel lies above every layer";
    EXPECT_DOUBLE_EQ(panel->x(), g.screen.disp_width / 2 - 300);
    EXPECT_DOUBLE_EQ(panel->y(), g.screen.disp_height / 2 - 200);
    frames(250);
    EXPECT_DOUBLE_EQ(panel->alpha(), 1);
    // A tap on the battlefield, far from the panel.
    f.tap(100, g.screen.disp_height - 100);
    // The tap starts a fade and the pause outlasts it: 100 ms later the game still stands, 300 ms
    // after the tap it runs.
    frames(100);
    EXPECT_FALSE(g.clock.game_running) << "the game goes on only when the fade is over";
    frames(200);
    EXPECT_TRUE(g.clock.game_running);
    EXPECT_TRUE(open.empty());
    EXPECT_FALSE(panel->alive());
}

TEST_F(Panels, a_new_panel_replaces_the_open_one_at_once_and_empty_text_opens_none) {
    game::show_infoscreen(g, "first");
    const auto first = open[0];
    game::show_infoscreen(g, "second");
    ASSERT_EQ(open.size(), 1u);
    EXPECT_FALSE(first->alive());
    // Empty text is ignored altogether, so the second panel stays open and the count remains 1.
    game::show_infoscreen(g, "");
    EXPECT_EQ(open.size(), 1u);
}

TEST_F(Panels, no_close_during_a_dialog_or_the_players_pause_and_a_close_with_none_open_resumes_nothing) {
    game::show_infoscreen(g, "panel");
    game::show_storyline(g, "mission2");
    EXPECT_FALSE(game::fadeout_infotext(g));
    game::skip_whole_storyline(g);
    // Lets the dialog go away first, so that the next refusal can come from button_pause alone.
    frames(600);
    g.clock.button_pause = true;
    EXPECT_FALSE(game::fadeout_infotext(g));
    g.clock.button_pause = false;
    EXPECT_TRUE(game::fadeout_infotext(g));
    frames(300);
    EXPECT_TRUE(g.clock.game_running);
    game::pause(g);
    // The last panel has already closed, so this call finds an empty list. The pause set just
    // before must survive it.
    game::fadeout_infotext(g);
    frames(300);
    EXPECT_FALSE(g.clock.game_running) << "a close with no panel open must not resume the game";
}

TEST(PanelTexts, every_panel_is_registered_written_in_form_and_fits_its_box_on_tablet_and_phone) {
    for (bool phone : {false, true}) {
        // A fresh game for each device, because height and model are fixed when the fixture is
        // built.
        GameFixture f{quiet(phone)};
        f.start();
        f.step(1000);
        game::Game& g = f.g();
        for (const game::InfoPanel& p : game::info_panels()) {
            SCOPED_TRACE(std::string(p.name) + (phone ? " phone" : " tablet"));
            const std::string_view text = game::info_panel_text(g, p);
            EXPECT_GE(text.size(), 84u);
            EXPECT_LE(text.size(), 498u);
            // Asserted, not expected, because at() on the next line throws for a missing name.
            ASSERT_TRUE(g.wave_callbacks.count(std::string(p.name)));
            // Opens the panel through its registered callback. The previous panel is still open
            // and gets replaced, which is why the count is 1 on every pass.
            g.wave_callbacks.at(std::string(p.name))(g);
            ASSERT_EQ(g.infopanels.infotext_pointer.size(), 1u);
            const auto& panel = g.infopanels.infotext_pointer[0];
            std::shared_ptr<platform::Text> label;
            std::shared_ptr<platform::RectShape> backing;
            for (const auto& c : panel->children()) {
                if (auto t = std::dynamic_pointer_cast<platform::Text>(c)) label = t;
                if (auto r = std::dynamic_pointer_cast<platform::RectShape>(c)) backing = r;
            }
            ASSERT_TRUE(label && backing);
            EXPECT_EQ(label->text(), text);
            EXPECT_LE(label->width(), 560.0);
            // The box is 40 taller than its text, so the limit of 400 leaves the text at most 360.
            EXPECT_DOUBLE_EQ(backing->height(), label->height() + 40);
            EXPECT_LE(backing->height(), 400.0) << "the text runs out of its box";
            EXPECT_LE(panel->y() + backing->height(), g.screen.disp_height);
        }
        // The repair panel points to the info button only where that button is.
        const auto& repair =
            *std::find_if(game::info_panels().begin(), game::info_panels().end(),
                          [](const game::InfoPanel& p) { return p.name == "show_info_buy_repair"; });
        // Both sides are bools: the phrase must be found on the tablet and must be absent on the
        // phone.
        EXPECT_EQ(game::info_panel_text(g, repair).find("info button") != std::string_view::npos, !phone);
        f.snapshot(phone ? "infopanel_phone" : "infopanel_tablet");
        g.wave_callbacks.at("show_info_basic")(g);
        // Gives the newly opened panel time to fade in before its picture is taken.
        f.step_to(f.last_stamp() + 300);
        f.snapshot(phone ? "infopanel_basic_phone" : "infopanel_basic_tablet");
    }
}

} // namespace
