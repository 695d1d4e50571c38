// Dialog screens on a quiet battlefield: a storyline's lines on the real-time clock, skipping a line
// or the whole dialog, the pause button holding a line, dialogs opened by waves, the layout on
// tablet and phone, and the authored story itself (counts, speakers, every line fitting its caption).
#include "campaign/Storyscreens.hpp"

#include "campaign/Campaign_table.hpp"
#include "campaign/Wave_scheduler.hpp"
#include "core/Game.hpp"
#include "platform/AudioSimulated.hpp"
#include "support/Game_fixture.hpp"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace {

using testing_support::GameFixture;
using testing_support::GameOptions;
using testing_support::quiet_level;

// Every display object under o, in tree order.
void walk(const std::shared_ptr<platform::DisplayObject>& o,
          const std::function<void(const std::shared_ptr<platform::DisplayObject>&)>& fn) {
    if (!o || !o->alive()) return;
    fn(o);
    if (auto group = std::dynamic_pointer_cast<platform::Group>(o))
        for (const auto& c : group->children()) walk(c, fn);
}

int skip_buttons(game::Game& g) {
    int n = 0;
    walk(g.layers.toplayergroup, [&](const auto& o) {
        auto t = std::dynamic_pointer_cast<platform::Text>(o);
        if (t && t->text() == game::skip_all_text) ++n;
    });
    return n;
}

struct Dialog : ::testing::Test {
    GameFixture f{quiet_level(5)};
    game::Game& g = f.g();
    game::Storyscreens& s = g.storyscreens;

    void SetUp() override {
        f.start();
        // Well past the line clock's start values (a 4000 ms line from stamp 0).
        f.step(10000);
        ASSERT_TRUE(g.clock.game_running);
    }
    void frame() { f.step(f.last_stamp() + 16); }
    std::string caption() { return s.caption->text(); }
    // Frames until the caption shows this text or the game runs; the stamp it showed at.
    double until_caption(const std::string& text, double limit = 60000) {
        while (caption() != text && f.last_stamp() < limit) frame();
        return f.last_stamp();
    }
    int plays(const std::string& name) {
        auto& sim = dynamic_cast<platform::SimulatedAudioBackend&>(g.sound.audio->backend());
        int n = 0;
        for (const auto& p : sim.played())
            if (p.path == "sounds/" + name + ".mp3") ++n;
        return n;
    }
    const game::Storyline& story(const std::string& name) { return g.storylines.at(name); }
    platform::Vec2 picture_point() { return {s.picture->x(), s.group->y() + s.picture->y()}; }
};

TEST_F(Dialog, the_lines_follow_each_other_on_real_time_and_the_end_resumes_the_game) {
    // "mission3_robot": 42 characters (4100 ms), then 40 (4000 ms).
    const auto& lines = story("mission3_robot");
    ASSERT_EQ(lines.size(), 2u);
    ASSERT_EQ(lines[0].text.size(), 42u);
    ASSERT_EQ(lines[1].text.size(), 40u);

    const double game_time_before = g.clock.game_time;
    game::show_storyline(g, "mission3_robot");
    EXPECT_FALSE(g.clock.game_running);
    EXPECT_TRUE(game::is_storyscreen_open(g));
    EXPECT_EQ(caption(), lines[0].text);
    EXPECT_EQ(s.storyscreen_duration, 4100);
    ASSERT_TRUE(s.picture);
    EXPECT_EQ(s.picture->alpha(), 0);
    EXPECT_EQ(s.picture->x(), 3 * g.screen.disp_width / 4); // a robot speaks on the right
    EXPECT_EQ(skip_buttons(g), 1);

    // The picture fades in over 500 ms, then the line stands.
    f.step(10250);
    EXPECT_NEAR(s.picture->alpha(), 0.5, 0.01);
    EXPECT_NEAR(s.picture_backdrop->alpha(), 0.35, 0.01);
    EXPECT_FALSE(s.storyscreen_active);
    f.step(10500);
    EXPECT_TRUE(s.storyscreen_active);
    EXPECT_EQ(s.picture->alpha(), 1);
    EXPECT_NEAR(s.picture_backdrop->alpha(), 0.7, 1e-9);

    // Frames of 16 ms from 10500: the line's 4100 ms are over on the frame at 14116, its fade-out
    // ends on the frame at 14628, which shows the captain's answer on the left at once.
    const double second = until_caption(lines[1].text);
    EXPECT_EQ(second, 14628);
    EXPECT_EQ(s.picture->x(), g.screen.disp_width / 4);
    EXPECT_FALSE(g.clock.game_running);
    EXPECT_NE(s.caption->color().r, 1.0f); // the captain's blue, not the robot's near-white

    // The last line's 4000 ms end on the frame at 18644: the game resumes there, while the
    // picture and the bands are still fading out.
    while (!g.clock.game_running && f.last_stamp() < 30000) frame();
    EXPECT_EQ(f.last_stamp(), 18644);
    EXPECT_FALSE(game::is_storyscreen_open(g));
    EXPECT_GT(s.picture_backdrop->alpha(), 0.6);
    f.step(19300);
    EXPECT_EQ(s.picture_backdrop->alpha(), 0);
    EXPECT_EQ(caption(), "");
    EXPECT_FALSE(s.picture);
    EXPECT_EQ(skip_buttons(g), 0);
    // Only the dialog's span counted as paused time.
    EXPECT_NEAR(g.clock.game_time, game_time_before + (19300 - 18644), 16);
}

TEST_F(Dialog, a_tap_skips_a_standing_line_but_not_within_800_ms_nor_during_a_fade) {
    game::show_storyline(g, "mission1_robot_killed");
    const auto& lines = story("mission1_robot_killed");
    f.step(10600); // faded in, but within 800 ms of the start
    ASSERT_TRUE(s.storyscreen_active);
    f.tap(picture_point().x, picture_point().y);
    f.step(10700);
    EXPECT_EQ(caption(), lines[0].text);
    EXPECT_TRUE(s.storyscreen_active);
    EXPECT_EQ(s.picture->alpha(), 1);

    // After 800 ms a tap on the picture ends the line; the next follows after the fade-out.
    f.step(10850);
    f.tap(picture_point().x, picture_point().y);
    f.step(10900);
    f.step(10916);
    EXPECT_LT(s.picture->alpha(), 1);
    // The fade-out ends at 11400, on the grid's frame at 11412.
    EXPECT_EQ(until_caption(lines[1].text), 11412);

    // During the next line's fade-in a tap on the battlefield changes nothing...
    f.tap(600, 100);
    frame();
    frame();
    EXPECT_EQ(caption(), lines[1].text);
    // ...and once it stands, the battlefield tap skips it too: the last line, so the dialog ends.
    f.step(12000);
    ASSERT_TRUE(s.storyscreen_active);
    f.tap(600, 100);
    f.step(12016);
    EXPECT_TRUE(g.clock.game_running);
    EXPECT_FALSE(game::is_storyscreen_open(g));
}

TEST_F(Dialog, skip_dialog_ends_it_at_once_even_during_the_first_fade_and_lines_stay_unshown) {
    game::show_storyline(g, "mission2");
    f.step(10100); // the first picture is still fading in, 100 ms after the start
    const platform::Vec2 button{120, g.screen.disp_height - 50 - 20};
    f.tap(button.x, button.y);
    f.step(10116);
    EXPECT_TRUE(g.clock.game_running);
    EXPECT_FALSE(game::is_storyscreen_open(g));
    EXPECT_EQ(plays("auswahl"), 1);
    EXPECT_FALSE(s.current_storyline);
    // The fading button no longer reacts.
    f.tap(button.x, button.y);
    f.step(10200);
    EXPECT_EQ(plays("auswahl"), 1);
    f.step(11000);
    EXPECT_EQ(skip_buttons(g), 0);
    EXPECT_FALSE(s.picture);
    const auto& lines = story("mission2");
    EXPECT_TRUE(lines[0].shown);
    EXPECT_FALSE(lines[1].shown);
    EXPECT_FALSE(lines.back().shown);
}

TEST_F(Dialog, a_pause_button_pause_holds_the_line_and_refuses_every_skip) {
    game::show_storyline(g, "mission3_robot");
    f.step(11000);
    ASSERT_TRUE(s.storyscreen_active);
    const std::string first = caption();

    // The pause button itself, pressed over the dialog.
    const auto button = g.gamemenu.pause_button;
    ASSERT_TRUE(button);
    f.press(button->x(), button->y());
    frame();
    EXPECT_TRUE(g.clock.button_pause);
    EXPECT_FALSE(g.clock.game_running);
    EXPECT_TRUE(g.pause_overlay.pause_text);
    // Long past the line's own time: it still stands, and no skip is taken.
    f.step_to(30000, 100);
    EXPECT_EQ(caption(), first);
    game::skip_storyscreen(g);
    game::skip_whole_storyline(g);
    frame();
    EXPECT_EQ(caption(), first);
    EXPECT_TRUE(game::is_storyscreen_open(g));

    // The second press ends the player's pause only; the line then stands its full 4100 ms again.
    f.press(g.gamemenu.pause_button->x(), g.gamemenu.pause_button->y());
    frame();
    EXPECT_FALSE(g.clock.button_pause);
    EXPECT_FALSE(g.clock.game_running);
    const double resumed = f.last_stamp();
    f.step_to(resumed + 4000);
    EXPECT_EQ(caption(), first);
    EXPECT_EQ(s.picture->alpha(), 1);
    f.step(resumed + 4200);
    f.step(resumed + 4300);
    EXPECT_LT(s.picture->alpha(), 1);
}

TEST_F(Dialog, an_unknown_name_changes_nothing_and_a_shown_storyline_stays_empty_until_skipped) {
    game::show_storyline(g, "no_such_storyline");
    EXPECT_TRUE(g.clock.game_running);
    EXPECT_FALSE(game::is_storyscreen_open(g));
    EXPECT_EQ(skip_buttons(g), 0);

    game::show_storyline(g, "mission14"); // one line
    while (!g.clock.game_running && f.last_stamp() < 20000) frame();
    ASSERT_TRUE(g.clock.game_running);

    // Again, without a reset: no line comes, the game stays paused under the empty bands.
    f.step(20000);
    game::show_storyline(g, "mission14");
    f.step_to(30000, 100);
    EXPECT_FALSE(g.clock.game_running);
    EXPECT_EQ(caption(), "");
    EXPECT_NEAR(s.picture_backdrop->alpha(), 0.7, 1e-9);
    game::skip_whole_storyline(g);
    frame();
    EXPECT_TRUE(g.clock.game_running);

    // A reset makes it showable again.
    game::reset_storylines(g);
    f.step(31000);
    game::show_storyline(g, "mission14");
    EXPECT_EQ(caption(), story("mission14")[0].text);
}

TEST_F(Dialog, two_waves_with_dialogs_spawning_in_one_frame_show_the_second_to_its_end) {
    // A one-line dialog and a two-line one, the second wave right behind the first; a third wave
    // waiting for an upgrade keeps the level from ending.
    game::Level& level = g.levels[4];
    level.waves.resize(3);
    for (auto& w : level.waves) {
        w.no = 0;
        w.delay = 0;
        w.spawned = false;
        w.condition.reset();
        w.callback.reset();
    }
    level.waves[0].storyline = "mission14";
    level.waves[1].storyline = "mission12_b";
    level.waves[2].storyline.reset();
    level.waves[2].condition = "upgrade_tower";
    game::reset_level(g, 5);
    frame();
    EXPECT_TRUE(level.waves[1].spawned);
    EXPECT_FALSE(g.clock.game_running);
    EXPECT_EQ(skip_buttons(g), 1);
    EXPECT_EQ(s.current_storyline, "mission12_b");
    // The first dialog's line stands; the second dialog's lines follow it, the game paused throughout.
    EXPECT_EQ(caption(), story("mission14")[0].text);
    const auto& b = story("mission12_b");
    until_caption(b[0].text);
    EXPECT_FALSE(g.clock.game_running);
    until_caption(b[1].text);
    EXPECT_FALSE(g.clock.game_running);
    EXPECT_TRUE(game::is_storyscreen_open(g));
    while (!g.clock.game_running && f.last_stamp() < 60000) frame();
    EXPECT_LT(f.last_stamp(), 60000);
    EXPECT_TRUE(g.clock.game_running)
        << g.storyscreens.current_storyline.value_or("none") << " " << caption();
    EXPECT_TRUE(b[1].shown);
    EXPECT_FALSE(game::is_storyscreen_open(g));
}

TEST_F(Dialog, an_angry_mob_split_while_the_objective_is_armed_opens_its_dialog_a_second_later) {
    game::set_mob_splitting_objective(g);
    game::init_objectives(g);
    game::add_enemy(g, 700, 300, "angrymob");
    ASSERT_FALSE(g.enemies.empty());
    game::enemy_take_damage(g, g.enemies.size() - 1, 1e9);
    const double split = f.last_stamp();
    f.step(split + 990);
    EXPECT_FALSE(game::is_storyscreen_open(g));
    f.step(split + 1000);
    EXPECT_TRUE(game::is_storyscreen_open(g));
    EXPECT_EQ(s.current_storyline, "mob_splitting");
}

// Where the bands, the caption and the button lie on each screen, and a picture of each.
TEST(DialogLayout, bands_keep_122_clear_below_on_short_screens_and_the_button_50) {
    for (bool phone : {false, true}) {
        SCOPED_TRACE(phone ? "phone" : "tablet");
        GameFixture f{quiet_level(5, phone)};
        game::Game& g = f.g();
        f.start();
        f.step(10000);
        game::show_storyline(g, "mission4");
        f.step(11000);
        const auto& s = g.storyscreens;
        const double H = g.screen.disp_height;
        const double band_bottom = s.group->y() + 232;
        if (H / 2 + 232 > H - 122)
            EXPECT_EQ(band_bottom, H - 122);
        else
            EXPECT_EQ(s.group->y(), H / 2);
        EXPECT_EQ(s.caption->size(), phone ? 28 : 30);
        EXPECT_EQ(s.caption->x(), g.screen.disp_width / 2);
        EXPECT_EQ(s.picture->x(), 3 * g.screen.disp_width / 4); // an officer opens
        // The whole picture band and the caption band are on the screen.
        EXPECT_GE(s.group->y() - 162, 0);
        ASSERT_TRUE(s.skip_all_button);
        auto box = s.skip_all_button->child(0);
        EXPECT_NEAR(s.skip_all_button->y() + box->height() / 2, H - 50, 1e-9);
        EXPECT_EQ(s.skip_all_button->x(), 120);
        EXPECT_TRUE(f.snapshot(phone ? "dialog_phone" : "dialog_tablet"));
    }
}

// The authored story: each storyline's name and number of lines, the speakers' totals and sides,
// every wave's storyline present, and every line within its length on one caption line.
TEST(Story, every_storyline_has_its_lines_speakers_and_fits_the_caption) {
    const std::map<std::string, std::size_t> counts = {
        {"tutorial_welcome",         7 },
        {"tutorial_build",           5 },
        {"tutorial_upgrade",         7 },
        {"tutorial_mines",           8 },
        {"tutorial_life",            4 },
        {"tutorial_spelltower",      4 },
        {"tutorial_end",             10},
        {"mission1_damaged",         17},
        {"mission1_robot",           7 },
        {"mission1_robot_killed",    2 },
        {"mission1_wise_decision",   9 },
        {"mission1_crash",           4 },
        {"mission2",                 12},
        {"mission3",                 7 },
        {"mission3_robot",           2 },
        {"mission4",                 12},
        {"mission5",                 13},
        {"mission6",                 5 },
        {"mission7",                 9 },
        {"first_mob_encounter",      6 },
        {"mob_splitting",            3 },
        {"mission8",                 8 },
        {"mission9",                 7 },
        {"mission10",                8 },
        {"mission10_allhope",        4 },
        {"mission11",                3 },
        {"mission11_freezing",       6 },
        {"mission11_attack",         10},
        {"mission12",                4 },
        {"mission12_b",              2 },
        {"mission12_c",              3 },
        {"mission12_offer",          4 },
        {"mission12_postoffer",      3 },
        {"mission13",                8 },
        {"mission14",                1 },
        {"mission14_tank",           4 },
        {"mission14_rightaftertank", 2 },
        {"mission14_aftertank",      28},
        {"mission15",                13},
        {"mission16",                2 },
        {"mission16_closingin",      1 },
        {"mission16_online",         6 },
        {"mission17_40",             1 },
        {"mission17_60",             1 },
        {"mission17_80",             1 },
        {"mission17_100",            5 },
        {"mission17_final",          3 },
        {"mission18",                10},
        {"mission18_end",            1 },
        {"mission19",                10},
    };
    std::map<std::string, std::size_t> found;
    std::map<std::string, int> speakers;
    std::set<char> robot_sides;
    for (const auto& row : game::storyline_table()) {
        found[std::string(row.name)] = row.lines.size();
        for (const auto& line : row.lines) {
            speakers[std::string(line.code)] += 1;
            EXPECT_GE(line.text.size(), 3u) << line.text;
            EXPECT_LE(line.text.size(), 72u) << line.text;
        }
    }
    EXPECT_EQ(found, counts);
    EXPECT_EQ(speakers, (std::map<std::string, int>{
                            {"K",  116},
                            {"A1", 71 },
                            {"A3", 50 },
                            {"A2", 44 },
                            {"R1", 26 },
                            {"R2", 5  }
    }));

    // Every storyline a wave names exists, and every one but the split's is named by a wave.
    std::set<std::string> named;
    for (const auto& level : game::campaign_table())
        for (const auto& w : level.waves)
            if (!w.storyline.empty()) named.insert(std::string(w.storyline));
    named.insert("mob_splitting");
    std::set<std::string> all;
    for (const auto& [name, n] : counts) all.insert(name);
    EXPECT_EQ(named, all);

    // Measured in the caption's own font and size on each screen, with a margin at both ends.
    for (bool phone : {false, true}) {
        GameFixture f{quiet_level(5, phone)};
        game::Game& g = f.g();
        f.start();
        platform::TextStyle style;
        style.size = game::caption_size(g);
        auto text = g.pf.new_text(style);
        double widest = 0;
        for (const auto& [name, lines] : g.storylines)
            for (const auto& line : lines) {
                text->set_text(line.text);
                widest = std::max(widest, text->width());
                EXPECT_LE(text->width(), g.screen.disp_width - 40) << name << ": " << line.text;
            }
        EXPECT_GT(widest, 600); // measured at all
    }
}

} // namespace
