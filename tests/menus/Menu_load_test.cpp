// The load menu driven by touches: New game and Resume through the Easy and Hard choice, the delete
// confirmation, the game-over opening, the level chooser's drum, the final screen, and pictures.
#include "menus/Menu_load.hpp"

#include "campaign/Storyscreens.hpp"
#include "core/Game.hpp"
#include "menus/Final_screen.hpp"
#include "menus/Level_chooser.hpp"
#include "menus/Menu_fixture.hpp"
#include "platform/Files.hpp"
#include "saves/Savegame.hpp"
#include "support/Odd_files.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

using menu_testing::image_file;
using menu_testing::text_starting;
using platform::TouchPhase;

testing_support::GameOptions with_menu(testing_support::GameOptions o = {}) {
    o.load_menu = true;
    return o;
}

// A game as the executable starts it: the load menu open on the first frame.
class FrontDoor : public testing_support::GameFixture {
  public:
    explicit FrontDoor(testing_support::GameOptions o = {}) : GameFixture(with_menu(std::move(o))) {
        start();
        frame();
    }
    game::Game& game() { return g(); }
    void frame() { step(last_stamp() + 16); }
    void frames(double ms) { step_to(last_stamp() + ms); }

    // The content point at the centre of an object's box.
    static platform::Vec2 centre(const std::shared_ptr<platform::DisplayObject>& o) {
        auto b = o->local_bounds();
        if (!b) return o->local_to_content(0, 0);
        return o->local_to_content(b->x + b->w / 2, b->y + b->h / 2);
    }
    void press_on(const std::shared_ptr<platform::DisplayObject>& o) {
        ASSERT_TRUE(o);
        const platform::Vec2 p = centre(o);
        press(p.x, p.y);
        frame();
    }
    // The button of the overlay shown whose text begins so.
    std::shared_ptr<platform::Text> overlay_text(const std::string& prefix) {
        return text_starting(g().loadmenu.difficulty_chooser, prefix);
    }
    // Writes the level files 1 to n as if each level had been started, with this money on level n.
    void save_levels(int n, double money = 250) {
        game::Game& gm = g();
        const int keep = gm.campaign.current_level;
        for (int i = 1; i <= n; ++i) {
            gm.campaign.current_level = i;
            gm.ship.money = i == n ? money : 250;
            ASSERT_TRUE(game::save_level(gm, i));
        }
        gm.campaign.current_level = keep;
    }
    int overlays() {
        int n = 0;
        for (const auto& c : g().layers.menulayergroup->children())
            if (c->alive() && c != g().loadmenu.image) ++n;
        return n;
    }
};

TEST(LoadMenu, StartOpensPausedOnTheMenuSongWithTheStartTitle) {
    FrontDoor f;
    game::Game& g = f.game();
    EXPECT_TRUE(g.loadmenu.is_open);
    EXPECT_FALSE(g.clock.game_running);
    EXPECT_EQ(g.campaign.current_level, 0);
    EXPECT_EQ(g.sound.act_song, "ZediVavazud");
    EXPECT_EQ(image_file(g.loadmenu.title_image), "images/menue.png");
    // No files: the drum offers level 1 only.
    EXPECT_EQ(g.level_chooser.level_slots.size(), 1u);
    // The title stands 40 below the view's top.
    EXPECT_NEAR(g.loadmenu.title_image->local_to_content(0, g.loadmenu.title_image->local_bounds()->y).y, 40,
                1e-9);
    // The New game glows start 800 ms after the Resume glows.
    EXPECT_TRUE(g.pf.tween_active(g.loadmenu.glow_tweens[0]));
    EXPECT_FALSE(g.loadmenu.glow_tweens[5]);
    f.frames(800);
    EXPECT_TRUE(g.pf.tween_active(g.loadmenu.glow_tweens[5]));
}

// The title hangs 40 below the view's top and the ship picture where the menu puts it; on every view,
// down to the wide phone's short one, the title is drawn wholly above the ship picture in both modes,
// and at its full size where there is room for it (the tablet).
TEST(LoadMenu, TheTitleStandsClearAboveTheShipPictureOnEveryView) {
    for (int phone_width : {0, 960, 1024, 1136}) {
        testing_support::GameOptions o =
            phone_width ? testing_support::phone_layout() : testing_support::GameOptions{};
        if (phone_width) o.width = phone_width;
        FrontDoor f(o);
        game::Game& g = f.game();
        for (game::LoadMenuMode mode : {game::LoadMenuMode::start, game::LoadMenuMode::game_over}) {
            game::open_load_menu(g, mode);
            f.frame();
            const std::string what =
                (phone_width ? "phone " + std::to_string(phone_width) : std::string("tablet")) +
                (mode == game::LoadMenuMode::start ? " start" : " game over");
            const auto title = menu_testing::content_box(*g.loadmenu.title_image);
            const auto ship = menu_testing::content_box(*g.loadmenu.ship_image);
            ASSERT_TRUE(title && ship) << what;
            EXPECT_NEAR(title->y, 40, 1e-9) << what;
            EXPECT_LT(title->y + title->h, ship->y) << what;
            if (!phone_width) {
                EXPECT_DOUBLE_EQ(g.loadmenu.title_image->scale_x(), 1) << what;
            }
            if (mode == game::LoadMenuMode::start && phone_width == 1136) f.snapshot("load_menu_wide_phone");
        }
    }
}

TEST(LoadMenu, NewGameThenHardStartsLevelOneWithItsTitleCardAndFiles) {
    FrontDoor f;
    game::Game& g = f.game();
    f.frames(3000); // time in the menu is paused time
    f.press_on(g.loadmenu.txt_load2);
    ASSERT_TRUE(f.overlay_text("> Hard <")); // no level file: no delete confirmation
    f.press_on(f.overlay_text("> Hard <"));
    EXPECT_DOUBLE_EQ(g.enemy_tuning.damage_adjustment, 1.4);
    EXPECT_FALSE(g.loadmenu.difficulty_chooser);
    EXPECT_TRUE(g.loadmenu.buttons_dead);
    // A second tap on either button does nothing now.
    f.press_on(g.loadmenu.load_blue);
    EXPECT_FALSE(g.loadmenu.difficulty_chooser);

    f.frames(840);
    EXPECT_EQ(g.campaign.current_level, 1);
    EXPECT_TRUE(g.title_card.titlelayergroup);
    EXPECT_TRUE(g.loadmenu.is_open);
    EXPECT_TRUE(game::level_file_exists(g, 1));
    platform::Files files(g.pf);
    EXPECT_EQ(files.read("slot1.txt"), files.read("slot1Level1.txt"));
    f.frames(600);
    EXPECT_FALSE(g.loadmenu.is_open);
    EXPECT_FALSE(g.loadmenu.image);
    EXPECT_FALSE(g.clock.game_running); // the card holds the game
    f.frames(2800);
    // The card is gone and the game ran on (until level 1's first dialog stops it again): the 3 s in
    // the menu and the 3.62 s to the card's end were paused, so at most the last 620 ms ran.
    EXPECT_FALSE(g.title_card.titlelayergroup);
    EXPECT_TRUE(g.clock.game_running || game::is_storyscreen_open(g));
    EXPECT_GT(g.clock.game_time, 0);
    EXPECT_LE(g.clock.game_time, 620 + 16);
}

TEST(LoadMenu, FirstRunningFrameAfterTheMenuIsOneNormalFrame) {
    FrontDoor f;
    game::Game& g = f.game();
    f.frames(5000);
    f.press_on(g.loadmenu.txt_load2);
    f.press_on(f.overlay_text("> Easy <"));
    game::level_record(g, 1)->waves.front().delay = 3600 * 1000; // no first wave and its dialog
    while (!g.clock.game_running && f.last_stamp() < 20000) f.frame();
    ASSERT_TRUE(g.clock.game_running);
    // The frame whose tween step ended the card ran the clocks: the first running frame.
    EXPECT_DOUBLE_EQ(g.clock.time_delta, 16);
    EXPECT_NEAR(g.clock.TIME_FACTOR, 16.0 / 30, 1e-9);
}

TEST(LoadMenu, NewGameWithSavesAsksFirstAndYesDeletesEveryLevelFile) {
    FrontDoor f;
    game::Game& g = f.game();
    f.save_levels(5);
    game::Game& gm = g;
    gm.campaign.current_level = 7;
    ASSERT_TRUE(game::save_level(gm, 7));
    ASSERT_TRUE(game::save_level(gm)); // the resume file
    gm.campaign.current_level = 0;

    f.press_on(g.loadmenu.txt_load2);
    ASSERT_TRUE(f.overlay_text("Starting a new game"));
    // "> No <" leaves everything, and the buttons still answer.
    f.press_on(f.overlay_text("> No <"));
    EXPECT_FALSE(g.loadmenu.difficulty_chooser);
    EXPECT_EQ(f.overlays(), 0);
    EXPECT_TRUE(game::level_file_exists(g, 1));
    f.press_on(g.loadmenu.txt_load2);
    ASSERT_TRUE(f.overlay_text("> Yes <"));
    f.press_on(f.overlay_text("> Yes <"));
    for (int i : {1, 2, 3, 4, 5, 7}) EXPECT_FALSE(game::level_file_exists(g, i)) << i;
    EXPECT_TRUE(platform::Files(g.pf).exists("slot1.txt"));
    EXPECT_TRUE(f.overlay_text("> Easy <"));
    EXPECT_EQ(f.overlays(), 1);
}

struct OldSaves {
    const char* what;
    std::vector<int> files;
    std::optional<testing_support::OddKind> odd; // under level 2, or under level 1 when the files lack it
    std::vector<int> offered_before;
};

std::vector<int> offered(const game::Game& g) {
    std::vector<int> levels;
    for (const auto& [level, slot] : g.level_chooser.level_slots) levels.push_back(level);
    return levels;
}

int line_count(const std::string& said) {
    return static_cast<int>(std::count(said.begin(), said.end(), '\n'));
}

// New game over the old saves, Yes and Easy, and the new game on to level 3.
void new_game_over(const OldSaves& c) {
    FrontDoor f;
    game::Game& g = f.game();
    for (int level : c.files) {
        g.campaign.current_level = level;
        ASSERT_TRUE(game::save_level(g, level));
    }
    g.campaign.current_level = 0;
    const int odd_level = c.files.front() == 1 ? 2 : 1;
    if (c.odd) {
        ASSERT_TRUE(testing_support::make_odd_file(
            f.documents_dir() + "/" + game::level_file_name(g, odd_level), *c.odd));
    }
    testing::internal::CaptureStderr();
    game::open_load_menu(g, game::LoadMenuMode::start);
    f.frame();
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(offered(g), c.offered_before);
    // A name the chooser passes over is said once; a missing one is not.
    EXPECT_EQ(line_count(said), c.odd && odd_level == 2 ? 1 : 0) << said;

    f.press_on(g.loadmenu.txt_load2);
    ASSERT_TRUE(f.overlay_text("> Yes <"));
    testing::internal::CaptureStderr();
    f.press_on(f.overlay_text("> Yes <"));
    said = testing::internal::GetCapturedStderr();
    const bool stays = c.odd == testing_support::OddKind::folder;
    EXPECT_EQ(line_count(said), stays ? 1 : 0) << said;
    platform::Files files(g.pf);
    for (int level = 1; level <= game::level_file_count; ++level)
        EXPECT_EQ(files.entry(game::level_file_name(g, level)) == platform::Entry::none,
                  !(stays && level == odd_level))
            << level;

    f.press_on(f.overlay_text("> Easy <"));
    f.frames(840);
    ASSERT_EQ(g.campaign.current_level, 1);
    // The new game reaches level 3: its level starts write the files of levels 2 and 3.
    for (int level : {2, 3}) {
        g.campaign.current_level = level;
        ASSERT_TRUE(game::save_level(g, level));
    }
    game::open_load_menu(g, game::LoadMenuMode::start);
    f.frame();
    EXPECT_EQ(offered(g), (std::vector<int>{1, 2, 3}));
}

// Old saves with holes and odd names in them: New game asks whenever something stands under a
// level file's name, Yes takes them all (one line for a name that cannot go), and once the new
// game has reached level 3 the chooser offers its levels 1 to 3 and none of the old game's.
TEST(LoadMenu, NewGameLeavesNoLevelOfTheOldGameToBeOffered) {
    using testing_support::OddKind;
    const OldSaves cases[] = {
        {"files 1, 2, 4 and 5",                   {1, 2, 4, 5}, std::nullopt,           {1, 2}      },
        {"a folder under level 1, files 2 and 3", {2, 3},       OddKind::folder,        {1, 2, 3}   },
        {"no level 1, files 2 and 3",             {2, 3},       std::nullopt,           {1, 2, 3}   },
        {"a link to nothing under level 2",       {1, 3, 4, 5}, OddKind::dangling_link, {1, 3, 4, 5}},
        {"a link to itself under level 2",        {1, 3, 4, 5}, OddKind::link_loop,     {1, 3, 4, 5}},
    };
    for (const OldSaves& c : cases) {
        SCOPED_TRACE(c.what);
        new_game_over(c);
    }
}

TEST(LoadMenu, ResumeOfLevelFiveThenEasyLoadsLevelFiveAsSaved) {
    FrontDoor f(menu_testing::phone_options());
    game::Game& g = f.game();
    g.campaign.current_level = 5;
    g.ship.money = 100000;
    ASSERT_TRUE(game::set_tower(g, 3, game::TowerType::missile));
    ASSERT_TRUE(game::set_tower_field(g.towers.at(3), "ability2", 4.0));
    ASSERT_TRUE(game::set_tower_field(g.towers.at(3), "killcounter", 17.0));
    g.ship.life = 3100;
    f.save_levels(4);
    g.campaign.current_level = 5;
    g.ship.money = 1234.5;
    ASSERT_TRUE(game::save_level(g, 5));
    game::open_load_menu(g, game::LoadMenuMode::start);
    f.frame();
    EXPECT_TRUE(g.towers.empty());
    EXPECT_EQ(g.level_chooser.level_slots.size(), 5u);
    EXPECT_EQ(g.level_chooser.level_chosen, 5);

    f.press_on(g.loadmenu.load_blue);
    f.press_on(f.overlay_text("> Easy <"));
    EXPECT_NEAR(g.enemy_tuning.damage_adjustment, 1.4 * 0.65 * 1.15, 1e-12);
    EXPECT_TRUE(g.level_chooser.drag_locked);
    f.frames(840);
    EXPECT_EQ(g.campaign.current_level, 5);
    ASSERT_EQ(g.towers.count(3), 1u);
    EXPECT_EQ(g.towers.at(3).ttype, game::TowerType::missile);
    EXPECT_DOUBLE_EQ(g.towers.at(3).ability2, 4);
    EXPECT_DOUBLE_EQ(g.towers.at(3).killcounter, 17);
    EXPECT_DOUBLE_EQ(g.ship.money, 1234.5);
    EXPECT_DOUBLE_EQ(g.ship.life, g.ship.maxlife); // the full repair
    EXPECT_TRUE(g.title_card.titlelayergroup);
    f.frames(600);
    EXPECT_FALSE(g.loadmenu.is_open);
    const double loaded_at = g.clock.game_time;
    f.frames(2800);
    EXPECT_FALSE(g.title_card.titlelayergroup);
    EXPECT_GT(g.clock.game_time, loaded_at); // the card's end let the game run
}

TEST(LoadMenu, ResumeOfADamagedFileStartsANewGameInstead) {
    FrontDoor f;
    game::Game& g = f.game();
    f.save_levels(3);
    game::open_load_menu(g, game::LoadMenuMode::start);
    f.frame();
    ASSERT_EQ(g.level_chooser.level_chosen, 3);
    f.press_on(g.loadmenu.load_blue);
    f.press_on(f.overlay_text("> Hard <"));
    // The file goes bad during the wait.
    platform::Files(g.pf).write("slot1Level3.txt", "level|main#|tower#cannon,9,");
    f.frames(840);
    EXPECT_EQ(g.campaign.current_level, 1);
    EXPECT_TRUE(g.title_card.titlelayergroup);
}

TEST(LoadMenu, ShipLostOnLevelFiveOpensTheGameOverMenuOnLevelFiveOnce) {
    FrontDoor f;
    game::Game& g = f.game();
    f.save_levels(5);
    game::close_load_menu(g);
    game::resume_game(g);
    g.campaign.current_level = 5;
    game::reset_level(g, 5);
    game::level_record(g, 5)->waves.front().delay = 3600 * 1000; // no wave, no dialog
    f.frame();
    ASSERT_TRUE(g.clock.game_running);
    g.ship.life = 0;
    f.frame();
    EXPECT_TRUE(g.loadmenu.is_open);
    EXPECT_FALSE(g.clock.game_running);
    EXPECT_EQ(image_file(g.loadmenu.title_image), "images/game_over.png");
    EXPECT_EQ(g.level_chooser.level_chosen, 5);
    const auto menu = g.loadmenu.image;
    f.frames(200);
    EXPECT_EQ(g.loadmenu.image, menu); // opened once, not on every frame
    EXPECT_EQ(f.overlays(), 0);
}

TEST(LoadMenu, NoDoubleTapLeavesTwoMenus) {
    FrontDoor f;
    game::Game& g = f.game();
    // Two taps on Resume in one frame, then a back-to-menu twice: one overlay, one menu.
    const platform::Vec2 p = FrontDoor::centre(g.loadmenu.load_blue);
    f.tap(p.x, p.y);
    f.tap(p.x, p.y);
    f.frame();
    EXPECT_EQ(f.overlays(), 1);
    game::open_load_menu(g, game::LoadMenuMode::start);
    game::open_load_menu(g, game::LoadMenuMode::start);
    f.frame();
    int menus = 0;
    for (const auto& c : g.layers.menulayergroup->children())
        if (c->alive()) ++menus;
    EXPECT_EQ(menus, 1);
    // The tap that follows the "> No <" touch does not fall through onto the New game button.
    f.save_levels(1);
    f.press_on(g.loadmenu.txt_load2);
    ASSERT_TRUE(f.overlay_text("> No <"));
    const platform::Vec2 no = FrontDoor::centre(f.overlay_text("> No <"));
    const platform::Vec2 np = FrontDoor::centre(g.loadmenu.txt_load2);
    f.press(no.x, no.y);
    f.tap(np.x, np.y);
    f.frame();
    EXPECT_EQ(f.overlays(), 0);
}

TEST(LoadMenu, Pictures) {
    for (bool phone : {false, true}) {
        FrontDoor f(phone ? menu_testing::phone_options() : testing_support::GameOptions{});
        game::Game& g = f.game();
        f.save_levels(12);
        game::open_load_menu(g, game::LoadMenuMode::start, 7);
        f.frames(1000);
        const std::string device = phone ? "phone" : "tablet";
        EXPECT_TRUE(f.snapshot("load_menu_" + device));
        // The drum mid-fling: four samples 20 ms apart, lifted in the frame of the last move.
        const platform::Vec2 d = g.level_chooser.image->local_to_content(0, 0);
        f.touch(TouchPhase::began, d.x, d.y);
        f.frame();
        for (int i = 1; i <= 4; ++i) {
            f.touch(TouchPhase::moved, d.x, d.y + 25 * i);
            f.frame();
        }
        f.touch(TouchPhase::moved, d.x, d.y + 125);
        f.touch(TouchPhase::ended, d.x, d.y + 125);
        f.frame();
        f.frames(64);
        EXPECT_TRUE(f.snapshot("load_menu_drum_fling_" + device));
        f.frames(2000);
        f.press_on(g.loadmenu.txt_load2);
        EXPECT_TRUE(f.snapshot("load_menu_delete_confirmation_" + device));
        f.press_on(f.overlay_text("> Yes <"));
        EXPECT_TRUE(f.snapshot("load_menu_difficulty_" + device));
        game::show_final_screen(g);
        f.frames(1600);
        EXPECT_TRUE(f.snapshot("final_screen_" + device));
    }
}

} // namespace
