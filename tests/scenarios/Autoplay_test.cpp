// The game played by the autoplayer from the load menu, by touches only: level 1 as a new player
// following the banner plays it, and the campaign on Easy through the crashes, the final enemy and
// the final screen's replay.
#include "support/Autoplayer.hpp"

#include "campaign/Levels.hpp"
#include "campaign/Tutorial_infopanels.hpp"
#include "core/Enemy_types.hpp"
#include "core/Tower_types.hpp"
#include "core/Tower_upgrade.hpp"
#include "menus/Final_screen.hpp"
#include "technologies/Spelleffects.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace {

using testing_support::Autoplayer;
using testing_support::from_the_load_menu;
using testing_support::GameFixture;
using testing_support::GameOptions;
using testing_support::LevelEnd;
using testing_support::LevelRow;

// What level 1's waves ask of the player, in their order: the objectives they wait for and the
// info panels they open.
struct Level1Script {
    std::vector<std::string> objectives, panels;
};
Level1Script level1_script(const game::Game& g) {
    Level1Script s;
    for (const game::Wave& w : g.levels.front().waves) {
        if (w.condition && !w.condition->empty()) s.objectives.push_back(*w.condition);
        if (w.callback && w.callback->rfind("show_info_", 0) == 0) s.panels.push_back(*w.callback);
    }
    return s;
}

std::string joined(const std::vector<std::string>& v) {
    std::string out;
    for (const std::string& s : v) out += (out.empty() ? "" : " ") + s;
    return out;
}

TEST(Autoplay, level_1_from_new_game_on_easy_is_played_to_its_end_by_touches_following_the_banner) {
    GameFixture f{from_the_load_menu()};
    f.start();
    game::Game& g = f.g();
    ASSERT_TRUE(g.loadmenu.is_open);
    Autoplayer a(f);
    ASSERT_TRUE(a.run_until([&] { return !a.rows().empty(); }, 60 * 60 * 30)) << a.failure();
    EXPECT_DOUBLE_EQ(g.enemy_tuning.damage_adjustment, game::base_dmg * game::easy_mode) << "Easy was chosen";
    const LevelRow& row = a.rows().front();
    EXPECT_EQ(row.level, 1);
    EXPECT_EQ(row.end, LevelEnd::won);
    EXPECT_EQ(g.campaign.current_level, 2);
    const Level1Script script = level1_script(g);
    ASSERT_FALSE(script.objectives.empty());
    EXPECT_EQ(joined(row.objectives), joined(script.objectives)) << "every objective fulfilled in order";
    EXPECT_EQ(joined(row.panels), joined(script.panels)) << "every panel shown once";
    EXPECT_FALSE(game::infotext_open(g)) << "the last panel was tapped away";
    // What the banner asked for is on the field: the tech tower it had built and raised, and the
    // repair it had bought.
    bool tech_tower_raised = false;
    for (const auto& [slot, t] : g.towers)
        if (t.ttype == game::TowerType::spelltower && game::upgrade_levels_sum(t) > 0)
            tech_tower_raised = true;
    EXPECT_TRUE(tech_tower_raised);
    EXPECT_TRUE(g.spells_bought[game::SpellId::repair].bought);
    EXPECT_NE(row.techs.find('R'), std::string::npos) << "the repair was fired: " << row.techs;
}

// The first wave of the barrage a crash level's ship cannot survive.
int barrage_wave(int level) {
    return level == 3 ? 55 : level == 21 ? 51 : 0;
}

void expect_campaign_played(const Autoplayer& a, const game::Game& g, int last_level) {
    std::printf("%s\n", Autoplayer::row_header().c_str());
    for (const LevelRow& row : a.rows()) std::printf("%s\n", Autoplayer::row_text(row).c_str());
    EXPECT_EQ(a.failure(), "");
    int expected = 1;
    for (const LevelRow& row : a.rows()) {
        if (row.level > last_level) break;
        SCOPED_TRACE("level " + std::to_string(row.level));
        EXPECT_EQ(row.level, expected++) << "levels one after another, each played once";
        if (const int barrage = barrage_wave(row.level)) {
            EXPECT_EQ(row.end, LevelEnd::crashed);
            EXPECT_GE(row.waves_spawned, barrage) << "the ship went down before the barrage";
        } else {
            EXPECT_EQ(row.end, LevelEnd::won);
        }
    }
    EXPECT_GE(expected, last_level + 1);
    (void)g;
}

TEST(Autoplay, the_campaign_on_easy_from_new_game_through_level_3s_crash_into_the_crash_state) {
    GameFixture f{from_the_load_menu()};
    f.start();
    game::Game& g = f.g();
    Autoplayer a(f);
    bool crash_state_seen = false;
    ASSERT_TRUE(a.run_until(
        [&] {
            // The crash state at level 4's first running frame: 400 money, the repair owned, no tower.
            if (g.campaign.current_level == 4 && g.clock.game_running && !crash_state_seen) {
                crash_state_seen = true;
                EXPECT_TRUE(g.towers.empty());
                EXPECT_TRUE(g.spells_bought[game::SpellId::repair].bought);
                EXPECT_DOUBLE_EQ(g.ship.money, g.start_values.crashmoney);
            }
            return a.rows().size() >= 4;
        },
        60 * 60 * 60 * 2))
        << a.failure();
    EXPECT_TRUE(crash_state_seen);
    expect_campaign_played(a, g, 4);
}

// The proof that the whole campaign can be won as designed, by touches alone, from the load menu to
// the final screen's replay: on the tablet's layout, and on the phone's, where the enemies hit harder
// and the laser and the tesla reach less. Both seeds lie outside the seeds the campaign's waves are
// tuned on (1 to 40), so the test plays games the tuning never saw.
struct CampaignCase {
    const char* name;
    bool phone;
    unsigned seed;
};

// Named in the test list by its layout, not by its bytes.
void PrintTo(const CampaignCase& c, std::ostream* os) {
    *os << c.name << ", seed " << c.seed;
}

class WholeCampaign : public testing::TestWithParam<CampaignCase> {};

TEST_P(WholeCampaign, on_easy_to_the_final_screen_and_its_replay) {
    const CampaignCase c = GetParam();
    GameFixture f{c.phone ? testing_support::phone_layout(from_the_load_menu()) : from_the_load_menu()};
    f.start();
    game::Game& g = f.g();
    ASSERT_EQ(g.screen.iPhone, c.phone);
    testing_support::AutoplayerOptions o;
    o.seed = c.seed;
    Autoplayer a(f, o);
    ASSERT_TRUE(a.play_campaign()) << a.failure();
    ASSERT_EQ(a.rows().size(), 21u);
    expect_campaign_played(a, g, 21);
    EXPECT_TRUE(a.final_screen_seen());
    // The replay: the game runs again in the crash state on level 4 (or 5 at once).
    EXPECT_TRUE(a.replay_running());
    EXPECT_TRUE(g.clock.game_running);
    EXPECT_TRUE(g.campaign.current_level == game::replay_level ||
                g.campaign.current_level == game::replay_level + 1);
    EXPECT_TRUE(g.towers.empty());
    EXPECT_TRUE(g.spells_bought[game::SpellId::repair].bought);
}

INSTANTIATE_TEST_SUITE_P(Autoplay, WholeCampaign,
                         testing::Values(CampaignCase{"tablet", false, 43}, CampaignCase{"phone", true, 47}),
                         [](const testing::TestParamInfo<CampaignCase>& info) { return info.param.name; });

// A level's start as a player sees it on its first running frame: money, life and the towers with
// their steps.
struct LevelStart {
    double money = 0, life = 0;
    std::string towers;
};
LevelStart level_start(const game::Game& g) {
    LevelStart s{g.ship.money, g.ship.life, ""};
    for (const auto& [slot, t] : g.towers)
        s.towers += std::to_string(slot) + ":" + std::string(game::tower_type_name(t.ttype)) +
                    std::to_string(game::upgrade_level(t, 1)) + std::to_string(game::upgrade_level(t, 2)) +
                    std::to_string(game::upgrade_level(t, 3)) + " ";
    return s;
}

// The measurement of Hard from the Easy run: after Easy's level 2 the game is taken back to the load
// menu by touches, level 2 and then level 1 are resumed from their saved starts on Hard and played
// once each, and nothing else is played or counted.
TEST(Autoplay, levels_are_resumed_on_hard_from_the_easy_runs_saved_starts_and_played_once_each) {
    GameFixture f{from_the_load_menu()};
    f.start();
    game::Game& g = f.g();
    testing_support::AutoplayerOptions o;
    o.replay_levels = {2, 1};
    o.replays_after_level = 2;
    Autoplayer a(f, o);
    // Level 2's first running frame on each difficulty.
    std::map<double, LevelStart> starts;
    a.after_frame = [&](Autoplayer& p) {
        const game::Game& g = p.g();
        if (g.campaign.current_level == 2 && g.clock.game_running)
            starts.try_emplace(g.enemy_tuning.damage_adjustment, level_start(g));
    };
    ASSERT_TRUE(a.play_campaign(60 * 60 * 60)) << a.failure();
    const auto& rows = a.rows();
    ASSERT_EQ(rows.size(), 4u);
    const int levels[] = {1, 2, 2, 1};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        EXPECT_EQ(rows[i].level, levels[i]);
        EXPECT_EQ(rows[i].replay, i >= 2);
        EXPECT_EQ(rows[i].hard, i >= 2);
        EXPECT_NE(rows[i].end, LevelEnd::unfinished);
        EXPECT_LE(rows[i].lowest_life_share, rows[i].life_share + 1e-9);
        EXPECT_GT(rows[i].lowest_life_share, 0) << "level 1 and 2 are not lost on either difficulty";
    }
    EXPECT_LT(rows[2].lowest_life_share, rows[1].lowest_life_share)
        << "Hard's damage shows in the lowest life";
    EXPECT_DOUBLE_EQ(g.enemy_tuning.damage_adjustment,
                     game::difficulty_damage_adjustment(false, g.screen.iPhone));
    // The replay of level 1 is the tutorial again from its start: every objective in order.
    EXPECT_EQ(joined(rows[3].objectives), joined(level1_script(g).objectives));
    // Level 2 on Hard starts as Easy's level 2 started: the file the Easy run wrote.
    const double easy = game::difficulty_damage_adjustment(true, g.screen.iPhone);
    const double hard = game::difficulty_damage_adjustment(false, g.screen.iPhone);
    ASSERT_TRUE(starts.count(easy) && starts.count(hard));
    EXPECT_FALSE(starts[easy].towers.empty());
    EXPECT_EQ(starts[hard].towers, starts[easy].towers);
    EXPECT_NEAR(starts[hard].money, starts[easy].money, 0.01) << "as the file holds it";
    EXPECT_DOUBLE_EQ(starts[hard].life, starts[easy].life);
}

} // namespace
