// The objective list and its rebuild, the current objective, fulfilment answers, the one-span
// "mob_splitting" arming and the objective money's budget.
#include "campaign/Objectives.hpp"

#include "core/Game.hpp"
#include "support/Game_fixture.hpp"

#include <gtest/gtest.h>

namespace {

using testing_support::GameFixture;

struct ObjectivesTest : ::testing::Test {
    // f must stay declared before g: members are initialised in this order, and g refers to the
    // game inside f.
    GameFixture f;
    game::Game& g = f.g();

    // Level 1 of a test table: a plain wave, one waiting for "build_tower", one for "kill_all".
    void SetUp() override {
        // The waves hold no enemies and have no delay, so the tests set the spawned marks by hand
        // and only the conditions matter.
        g.levels.clear();
        game::add_level_with_song_and_background(g, "Test", "Sphere", "starfield1", 1);
        game::add_wave(g, 0, "scout", 0, "wall", 0);
        game::Wave_options build;
        build.condition = "build_tower";
        game::add_wave(g, 0, "scout", 0, "wall", 0, build);
        game::Wave_options kill;
        kill.condition = "kill_all";
        game::add_wave(g, 0, "scout", 0, "wall", 0, kill);
        g.campaign.current_level = 1;
        game::init_objectives(g);
    }
    std::vector<std::string> names() {
        std::vector<std::string> out;
        for (const auto& o : g.objectives) out.push_back(o.name);
        return out;
    }
};

TEST_F(ObjectivesTest, a_rebuild_holds_the_nine_standard_objectives_and_mob_splitting_for_one_span) {
    const std::vector<std::string> standard = {
        "kill_all",  "upgrade_tower",  "build_tower",    "upgrade_spell_tower",  "build_spell_tower",
        "buy_spell", "buy_battleship", "activate_spell", "activate_repair_spell"};
    // Fulfilled first, so that the rebuild has a mark to lose: the list is made anew and
    // "build_tower" is open again.
    game::set_objective_fullfilled(g, "build_tower");
    game::init_objectives(g);
    EXPECT_EQ(names(), standard);
    EXPECT_FALSE(game::objective_fullfilled(g, "build_tower"));

    // The callback creates it and arms the flag; the spawn's rebuild keeps it once.
    game::create_objective(g, "mob_splitting");
    g.campaign.mob_splitting_objective = true;
    game::init_objectives(g);
    std::vector<std::string> armed = standard;
    armed.push_back("mob_splitting");
    EXPECT_EQ(names(), armed);
    // The rebuild uses up the flag. That is why the objective lasts through this rebuild and is
    // gone after the next.
    EXPECT_FALSE(g.campaign.mob_splitting_objective);
    game::init_objectives(g);
    EXPECT_EQ(names(), standard);
}

TEST_F(ObjectivesTest, the_current_objective_is_the_condition_of_the_first_unspawned_wave) {
    // Wave 1 is unspawned and has no condition, so the answer is empty; the search does not go on
    // to the conditions behind it.
    EXPECT_EQ(game::get_current_objective(g), std::nullopt);
    g.levels[0].waves[0].spawned = true;
    EXPECT_EQ(game::get_current_objective(g), "build_tower");
    g.levels[0].waves[1].spawned = true;
    EXPECT_EQ(game::get_current_objective(g), "kill_all");
    g.levels[0].waves[2].spawned = true;
    EXPECT_EQ(game::get_current_objective(g), std::nullopt);
    // With wave 2 waiting again, level 1 would answer "build_tower". The empty answers below
    // therefore come from level numbers outside the one-level table.
    g.levels[0].waves[1].spawned = false;
    for (int level : {0, 2, 99, -3}) {
        g.campaign.current_level = level;
        EXPECT_EQ(game::get_current_objective(g), std::nullopt) << level;
    }
}

TEST_F(ObjectivesTest, fulfilment_answers_whether_the_name_exists_and_marks_the_first_of_it) {
    EXPECT_FALSE(game::set_objective_fullfilled(g, "no_such_objective"));
    EXPECT_FALSE(game::objective_fullfilled(g, "no_such_objective"));
    EXPECT_TRUE(game::set_objective_fullfilled(g, "upgrade_tower"));
    EXPECT_TRUE(game::objective_fullfilled(g, "upgrade_tower"));
    // The answer tells whether the name exists, not whether anything changed, so marking it a
    // second time is still true.
    EXPECT_TRUE(game::set_objective_fullfilled(g, "upgrade_tower"));
    EXPECT_FALSE(game::objective_fullfilled(g, "build_tower"));
    game::remove_objective(g, "upgrade_tower");
    EXPECT_FALSE(game::set_objective_fullfilled(g, "upgrade_tower"));
    // One of the nine standard objectives was removed, which leaves eight.
    EXPECT_EQ(g.objectives.size(), 8u);
}

TEST_F(ObjectivesTest, the_credit_is_a_budget_only_for_the_current_objective) {
    g.campaign.objective_money = 100;
    // No objective is current while wave 1 waits: the credit counts for nothing yet.
    EXPECT_EQ(game::get_objective_money(g, "build_tower"), 0);
    g.levels[0].waves[0].spawned = true;
    EXPECT_EQ(game::get_objective_money(g, "build_tower"), 100);
    EXPECT_EQ(game::get_objective_money(g, "build_spell_tower"), 0);
    // "kill_all" is a condition of this level too, but wave 2 comes before it, so it gets no
    // credit yet.
    EXPECT_EQ(game::get_objective_money(g, "kill_all"), 0);
    for (auto& w : g.levels[0].waves) w.spawned = true;
    EXPECT_EQ(game::get_objective_money(g, "kill_all"), 0);
    // Asking for the money does not spend it: the credit is still whole after all the queries.
    EXPECT_EQ(g.campaign.objective_money, 100);
}

TEST(ObjectiveBanner, each_objective_the_campaign_waits_for_has_its_text_and_mob_splitting_none) {
    EXPECT_EQ(game::objective_banner_text("kill_all"), "Kill all enemies to continue");
    EXPECT_EQ(game::objective_banner_text("activate_repair_spell"),
              "Buy and activate the repair technology to continue");
    EXPECT_EQ(game::objective_banner_text("buy_battleship"), "Activate the battleship to continue");
    EXPECT_EQ(game::objective_banner_text("mob_splitting"), std::nullopt);
    EXPECT_EQ(game::objective_banner_text(std::nullopt), std::nullopt);
    // A standard objective added without a banner text fails here.
    for (std::string_view name : game::standard_objectives)
        EXPECT_TRUE(game::objective_banner_text(name)) << name;
}

} // namespace
