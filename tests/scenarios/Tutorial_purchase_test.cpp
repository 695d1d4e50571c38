// Level 1's repair request met by a player who buys another technology first: the tutorial's credit
// stays for the repair, the repair is bought from it, and the level goes on to its end; the debt
// that the first purchase leaves is shown, and saved and read back with a level.
#include "support/Autoplayer.hpp"

#include "campaign/Objectives.hpp"
#include "campaign/Tutorial_infopanels.hpp"
#include "menus/Hud.hpp"
#include "platform/Text.hpp"
#include "saves/Savegame.hpp"
#include "technologies/Spelleffects.hpp"
#include "technologies/Spellmenu.hpp"

#include <gtest/gtest.h>

namespace {

using game::SpellId;
using testing_support::Autoplayer;
using testing_support::from_the_load_menu;
using testing_support::GameFixture;
using testing_support::GameOptions;
using testing_support::LevelEnd;

struct Purchase {
    GameFixture f{from_the_load_menu()};
    game::Game& g() { return f.g(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) f.step(f.last_stamp() + 1000.0 / 60);
    }
    // The button's centre, and the pop-up's Buy button risen above it, in content points.
    platform::Vec2 button(SpellId id) {
        const auto& m = g().spellmenu;
        return {m.imagegroup->x() + m.image[id]->x(), m.imagegroup->y() + m.image[id]->y()};
    }
    // A tap on the grey button and, once its pop-up has risen, a tap on its Buy button.
    void buy(SpellId id) {
        const platform::Vec2 b = button(id);
        f.press(b.x, b.y);
        frames(1);
        ASSERT_TRUE(g().spellmenu.confirm_menu[id]) << "no Buy pop-up for " << game::spell_name(id);
        frames(25);
        const auto& m = g().spellmenu;
        const auto& menu = *m.confirm_menu[id];
        f.press(m.imagegroup->x() + menu.group->x(), m.imagegroup->y() + menu.group->y());
        frames(1);
    }
    std::string hud_money() { return g().hud.money->text(); }
};

TEST(TutorialPurchase, an_emp_bought_on_the_repair_request_leaves_the_credit_for_the_repair) {
    Purchase p;
    game::Game& g = p.g();
    p.f.start();
    {
        // Level 1 as a new player plays it, up to the repair request with its panel tapped away.
        Autoplayer a(p.f);
        ASSERT_TRUE(a.run_until(
            [&] {
                return game::get_current_objective(g) == "activate_repair_spell" && g.clock.game_running &&
                       !game::infotext_open(g);
            },
            60 * 60 * 20))
            << a.failure();
    }
    // The towers clear the field, so that no kill money comes in between.
    for (int i = 0; i < 60 * 60 && !g.enemies.empty(); ++i) p.frames(1);
    ASSERT_TRUE(g.enemies.empty());
    for (SpellId id : game::spell_order) ASSERT_FALSE(g.spellmenu.confirm_menu[id]);
    ASSERT_FALSE(g.spells_bought[SpellId::repair].bought);
    ASSERT_DOUBLE_EQ(g.campaign.objective_money, 150);
    g.ship.money = 120;

    // 150 + 120 covers the EMP's 250 and the credit alone does not: the money pays all of it.
    p.buy(SpellId::emp);
    EXPECT_TRUE(g.spells_bought[SpellId::emp].bought);
    EXPECT_DOUBLE_EQ(g.ship.money, -130);
    EXPECT_DOUBLE_EQ(g.campaign.objective_money, 150);
    EXPECT_EQ(p.hud_money(), "20");

    // The credit still pays the repair the banner asks for.
    p.buy(SpellId::repair);
    EXPECT_TRUE(g.spells_bought[SpellId::repair].bought);
    EXPECT_DOUBLE_EQ(g.ship.money, -130);
    EXPECT_DOUBLE_EQ(g.campaign.objective_money, 0);
    EXPECT_EQ(p.hud_money(), "-130");

    // From here the player fires the repair and plays the level to its end.
    Autoplayer a(p.f);
    ASSERT_TRUE(a.run_until([&] { return !a.rows().empty(); }, 60 * 60 * 20)) << a.failure();
    EXPECT_EQ(a.rows().front().level, 1);
    EXPECT_EQ(a.rows().front().end, LevelEnd::won);
    EXPECT_EQ(g.campaign.current_level, 2);
}

// A debt is saved with the level's start and read back as it was.
TEST(TutorialPurchase, a_debt_is_written_with_the_level_and_read_back) {
    GameOptions o;
    o.level = 2;
    o.quiet = true;
    GameFixture f{o};
    f.start();
    f.step(16);
    f->ship.money = -130.5;
    ASSERT_TRUE(game::save_level(f.g(), 2));
    f->ship.money = 500;
    ASSERT_TRUE(game::load_level(f.g(), 2));
    EXPECT_DOUBLE_EQ(f->ship.money, -130.5);
}

} // namespace
