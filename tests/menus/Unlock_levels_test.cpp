// The load menu's debug unlock: its button only under its switch, the prepared level files of the
// resource folder copied over the player's level files (a missing one skipped, nothing else
// touched), the menu opened afresh on them; and every prepared file a start the game's reader takes.
#include "campaign/Campaign_table.hpp"
#include "campaign/Crash.hpp"
#include "campaign/Tutorial.hpp"
#include "core/Game.hpp"
#include "core/Tower_fire.hpp"
#include "menus/Level_chooser.hpp"
#include "menus/Menu_fixture.hpp"
#include "menus/Menu_load.hpp"
#include "platform/Files.hpp"
#include "saves/Savegame.hpp"
#include "technologies/Spelleffects.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>

namespace {

namespace fs = std::filesystem;
using menu_testing::image_file;
using menu_testing::text_starting;

std::string prepared_name(int level) {
    return "slot1Level" + std::to_string(level) + ".txt";
}

std::string read_whole(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The generated resources, but with a "debug/" folder of the test's own.
class ResourcesWithOwnDebugFolder {
  public:
    ResourcesWithOwnDebugFolder() {
        for (const auto& entry : fs::directory_iterator(MOTHERSHIP_TEST_RES_DIR))
            if (entry.path().filename() != "debug")
                fs::create_directory_symlink(fs::absolute(entry.path()),
                                             fs::path(dir_.path()) / entry.path().filename());
        fs::create_directories(fs::path(dir_.path()) / "debug");
    }
    void prepare(int level, const std::string& text) {
        std::ofstream(fs::path(dir_.path()) / "debug" / prepared_name(level), std::ios::binary) << text;
    }
    const std::string& path() const { return dir_.path(); }

  private:
    testing_support::TempDir dir_;
};

class UnlockMenu : public testing_support::GameFixture {
  public:
    UnlockMenu(bool debug_switch, std::string resource_dir = {})
        : GameFixture(options(std::move(resource_dir))) {
        g().switches.ALL_LEVEL_DEBUG = debug_switch;
    }
    static testing_support::GameOptions options(std::string resource_dir) {
        testing_support::GameOptions o;
        o.load_menu = true;
        o.resource_dir = std::move(resource_dir);
        return o;
    }
    void open() {
        start();
        frame();
    }
    void frame() { step(last_stamp() + 16); }
    std::shared_ptr<platform::Text> unlock_button() {
        return text_starting(g().loadmenu.image, "Unlock all Levels");
    }
    void press_unlock() {
        auto text = unlock_button();
        ASSERT_TRUE(text);
        const platform::Vec2 p = text->local_to_content(0, 0);
        press(p.x, p.y);
        frame();
    }
    platform::Files files() { return platform::Files(g().pf); }
    // Every file of the documents folder with its content.
    std::map<std::string, std::string> documents() {
        std::map<std::string, std::string> out;
        for (const auto& entry : fs::directory_iterator(documents_dir()))
            out[entry.path().filename().string()] = read_whole(entry.path());
        return out;
    }
};

TEST(UnlockAllLevels, TheButtonStandsOnTheMenuOnlyUnderItsSwitch) {
    for (bool on : {false, true}) {
        SCOPED_TRACE(on);
        UnlockMenu f(on);
        f.open();
        auto text = f.unlock_button();
        ASSERT_EQ(static_cast<bool>(text), on);
        if (!on) continue;
        // Left of and above the menu's centre, where the other debug buttons are not.
        const platform::Vec2 p = text->local_to_content(0, 0);
        EXPECT_NEAR(p.x, f->screen.disp_width / 2 - 300, 1);
        EXPECT_NEAR(p.y, f->screen.disp_height / 2 - 240, 1);
    }
}

// All twenty-one prepared files of the build: each goes over the player's file of its level, the
// menu comes back in its start mode and its level chooser offers them all.
TEST(UnlockAllLevels, CopiesEveryPreparedFileAndReopensTheMenuOnThem) {
    UnlockMenu f(true);
    f.open();
    platform::Files files = f.files();
    ASSERT_TRUE(files.write("slot1Level1.txt",
                            "level|main#|tower|ship#s+money=z+9,s+life=z+9,|levels#s+current_level=z+1,"));
    ASSERT_TRUE(files.write("slot1.txt", "the resume file"));
    ASSERT_TRUE(files.write("slot2Level3.txt", "another slot's file"));
    ASSERT_TRUE(files.write("sound_settings.txt", "the settings"));
    const unsigned generation = f->loadmenu.generation;
    EXPECT_EQ(f->level_chooser.level_slots.size(), 1u);

    f.press_unlock();
    const auto docs = f.documents();
    for (int level = 1; level <= game::CAMPAIGN_LEVEL_COUNT; ++level) {
        SCOPED_TRACE(level);
        ASSERT_TRUE(docs.count(prepared_name(level)));
        EXPECT_EQ(docs.at(prepared_name(level)),
                  read_whole(fs::path(MOTHERSHIP_TEST_RES_DIR) / "debug" / prepared_name(level)));
    }
    EXPECT_EQ(docs.at("slot1.txt"), "the resume file");
    EXPECT_EQ(docs.at("slot2Level3.txt"), "another slot's file");
    EXPECT_EQ(docs.at("sound_settings.txt"), "the settings");
    EXPECT_FALSE(docs.count("slot1Level22.txt"));

    // A fresh opening in the start mode, paused, on the unlocked levels.
    EXPECT_GT(f->loadmenu.generation, generation);
    EXPECT_TRUE(f->loadmenu.is_open);
    EXPECT_FALSE(f->clock.game_running);
    EXPECT_EQ(image_file(f->loadmenu.title_image), "images/menue.png");
    EXPECT_EQ(f->level_chooser.level_slots.size(), static_cast<std::size_t>(game::CAMPAIGN_LEVEL_COUNT));
    EXPECT_EQ(game::get_closest_level(f.g()), game::CAMPAIGN_LEVEL_COUNT);
    // One menu, its unlock button again on it.
    int menus = 0;
    for (const auto& c : f->layers.menulayergroup->children())
        if (c->alive()) ++menus;
    EXPECT_EQ(menus, 1);
    EXPECT_TRUE(f.unlock_button());
}

// Only the prepared files that exist are copied: a player's own file of a level without one stays.
TEST(UnlockAllLevels, AMissingPreparedFileLeavesThePlayersFileOfThatLevel) {
    ResourcesWithOwnDebugFolder res;
    const std::string built = read_whole(fs::path(MOTHERSHIP_TEST_RES_DIR) / "debug" / prepared_name(1));
    for (int level : {1, 2, 3, 5})
        res.prepare(level, read_whole(fs::path(MOTHERSHIP_TEST_RES_DIR) / "debug" / prepared_name(level)));
    UnlockMenu f(true, res.path());
    f.open();
    platform::Files files = f.files();
    // The player's own start of level 4, with money that no prepared file has.
    f->campaign.current_level = 4;
    f->ship.money = 777;
    ASSERT_TRUE(game::save_level(f.g(), 4));
    const std::string own4 = *files.read("slot1Level4.txt");
    f->campaign.current_level = 0;

    f.press_unlock();
    const auto docs = f.documents();
    for (int level : {1, 2, 3, 5})
        EXPECT_EQ(docs.at(prepared_name(level)),
                  read_whole(fs::path(res.path()) / "debug" / prepared_name(level)))
            << level;
    EXPECT_EQ(docs.at("slot1Level4.txt"), own4);
    for (int level = 6; level <= game::CAMPAIGN_LEVEL_COUNT; ++level)
        EXPECT_FALSE(docs.count(prepared_name(level))) << level;
    // The chooser runs up to the first gap: 1 to 5 here.
    EXPECT_EQ(f->level_chooser.level_slots.size(), 5u);
    EXPECT_TRUE(f->loadmenu.is_open);
}

// What each prepared file holds: the start of its level as the game's reader takes it, with the
// holdings of a player who got there: a new game's on levels 1 to 3 (the tutorial's two towers from
// level 2), the crash's from level 4 (no towers, 400 money, the repair owned).
TEST(PreparedLevelFiles, EachIsAStartOfItsLevelThatTheGameLoads) {
    testing_support::GameFixture f;
    f.start();
    game::Game& g = f.g();
    platform::Files files(g.pf);
    for (int level = 1; level <= game::CAMPAIGN_LEVEL_COUNT; ++level) {
        SCOPED_TRACE(level);
        std::optional<std::string> text = files.read(
            std::string(game::prepared_level_folder) + prepared_name(level), platform::Folder::resources);
        ASSERT_TRUE(text);
        game::LevelRead read = game::read_level_file(g, *text);
        ASSERT_TRUE(read.save) << read.error;
        const game::LevelSave& save = *read.save;
        EXPECT_EQ(save.current_level, level);
        const bool crashed = level > 3;
        EXPECT_EQ(save.money, crashed ? g.start_values.crashmoney : g.start_values.money);
        EXPECT_EQ(save.life, level == 4 ? game::crash_life_share * g.ship.maxlife : g.ship.maxlife);
        std::set<int> slots;
        for (const auto& t : save.towers) slots.insert(t.slot);
        EXPECT_EQ(slots, ((level == 2 || level == 3) ? std::set<int>{2, 5} : std::set<int>{}));
        ASSERT_TRUE(save.bought[game::SpellId::repair]);
        EXPECT_EQ(save.bought[game::SpellId::repair]->bought, crashed);

        // And the load itself: the towers stand with their steps, the money is the saved money.
        ASSERT_TRUE(files.write(prepared_name(level), *text));
        game::remove_all_towers(g);
        game::reset_spells(g);
        ASSERT_TRUE(game::load_level(g, level));
        EXPECT_EQ(g.campaign.current_level, level);
        EXPECT_EQ(g.ship.money, save.money);
        EXPECT_EQ(g.towers.size(), slots.size());
        if (level == 2) {
            ASSERT_TRUE(g.towers.count(5) && g.towers.count(2));
            EXPECT_EQ(g.towers.at(5).ttype, game::TowerType::tesla);
            EXPECT_EQ(g.towers.at(5).ability1, 2);
            EXPECT_EQ(g.towers.at(2).ttype, game::TowerType::missile);
            EXPECT_EQ(g.towers.at(2).ability3, 3);
        }
        EXPECT_EQ(g.spells_bought[game::SpellId::repair].bought, crashed);
    }
}

} // namespace
