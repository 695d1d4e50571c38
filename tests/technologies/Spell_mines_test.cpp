// The minefield: the count fixed at the button tap, markers with their numbers and bobbing, the
// x limit, arming with the strength of that moment, the end and its cooldown, and armed mines
// outliving the technology and a level start.
#include "technologies/Spell_mines.hpp"

#include "Tech_fixture.hpp"
#include "campaign/Levels.hpp"
#include "core/Projectile.hpp"
#include "platform/Text.hpp"
#include "technologies/Spelleffects.hpp"

#include <gtest/gtest.h>

namespace {

// Drives the minefield tap by tap and checks its record, projectiles, layers and sounds after the
// steps. activate() opens the record in active_spell_effect.minefield, and set_mine adds markers
// to it until mines_count is reached; that last tap swaps the markers for projectiles of kind mine
// and drops the record. field() dereferences the optional, so it may be used only while
// has_field() holds.
struct Mines : tech_testing::Tech {
    static void update(game::Game& g) { game::mine_spell_update(g); }
    game::MineSpell& field() { return *g().active_spell_effect.minefield; }
    bool has_field() { return g().active_spell_effect.minefield.has_value(); }
    void activate() {
        g().tech.cast_mines = true;
        game::set_mine_spell(g());
    }
    // Counts armed mines only. Markers wait in field().mines, so this stays 0 until the last tap.
    std::size_t mines() {
        std::size_t n = 0;
        for (const auto& p : g().projectiles) n += p.ptype == game::ProjectileKind::mine;
        return n;
    }
};

TEST_F(Mines, SixTapsLayNumberedMarkersAndTheLastArmsThemAll) {
    activate();
    ASSERT_EQ(field().mines_count, 6);
    const double xs[] = {500, 550, 600, 650, 700, 750};
    // Stops at five of six: the sixth tap ends the record, and field() would then dereference an
    // empty optional.
    for (int k = 1; k <= 5; ++k) {
        game::set_mine(g(), xs[k - 1], 300 + k);
        ASSERT_EQ(field().mines.size(), static_cast<std::size_t>(k));
        const auto& m = field().mines.back();
        // The number tells how many taps are left: 5 after the first, 1 after the fifth.
        EXPECT_EQ(m.text->text(), std::to_string(6 - k));
        EXPECT_DOUBLE_EQ(m.group->x(), xs[k - 1]);
        EXPECT_EQ(m.group->parent(), g().layers.midlayergroup.get());
    }
    EXPECT_EQ(mines(), 0u);
    EXPECT_EQ(plays("spell_mine").size(), 5u);
    EXPECT_NEAR(plays("spell_mine")[0].volume, 0.7 * 0.9, 1e-9);
    const std::size_t layer = g().layers.midlayergroup->num_children();

    g().tech.spell_effectstrength = 2; // the strength at the arming tap counts
    game::set_mine(g(), xs[5], 306);
    EXPECT_FALSE(has_field());
    ASSERT_EQ(mines(), 6u);
    // The index relies on no other projectile existing; mine i came from tap k = i + 1, hence y =
    // 301 + i.
    for (std::size_t i = 0; i < 6; ++i) {
        const game::Projectile& p = g().projectiles[i];
        EXPECT_DOUBLE_EQ(p.x(), xs[i]) << i; // in placing order
        EXPECT_DOUBLE_EQ(p.y(), 301.0 + static_cast<double>(i));
        EXPECT_DOUBLE_EQ(p.radius, 50);
        EXPECT_DOUBLE_EQ(p.splashradius, 110);
        // All six carry the doubled strength although five were laid before it changed, so damage
        // is not fixed per marker.
        EXPECT_DOUBLE_EQ(p.splashdamage, 12000);
        EXPECT_EQ(p.image->parent(), g().layers.enemylayergroup.get());
    }
    EXPECT_EQ(g().layers.midlayergroup->num_children(), layer - 5); // the markers went
    ASSERT_TRUE(g().spelleffects[game::SpellId::minefield]);
    EXPECT_DOUBLE_EQ(g().spelleffects[game::SpellId::minefield]->cooldown, 82000);
    EXPECT_TRUE(g().tech.cast_mines); // stays set; with no record a tap places nothing
    game::set_mine(g(), 800, 300);
    EXPECT_EQ(mines(), 6u);
    EXPECT_FALSE(has_field());
}

TEST_F(Mines, CountIsFixedAtTheButtonTap) {
    const std::pair<double, int> cases[] = {
        {1.2,          7 },
        {1 + 4 * 0.05, 7 },
        {4,            24},
        {1.05,         6 }
    };
    for (const auto& [d, count] : cases) {
        g().tech.spell_duration = d;
        // Six mines times the factor, with the fraction lost: 6 * 1.2 = 7.2 gives 7, and 6 * 1.05
        // = 6.3 gives 6.
        EXPECT_EQ(game::get_mine_spell(g()).mines_count, count) << d;
    }
    g().tech.spell_duration = 1;
    activate();
    // By the table above a factor of 4 would give 24, so a count still at 6 comes from the record.
    g().tech.spell_duration = 4;
    EXPECT_EQ(field().mines_count, 6);
    game::set_mine_spell(g()); // a second call keeps the record
    EXPECT_EQ(field().mines_count, 6);
}

TEST_F(Mines, TapsLeftOfX400PlaceNothing) {
    activate();
    game::set_mine(g(), 399, 300);
    EXPECT_TRUE(field().mines.empty());
    EXPECT_TRUE(plays("spell_mine").empty());
    // The limit itself is allowed: 400 lays a marker, 399 neither lays one nor makes a sound.
    game::set_mine(g(), 400, 300);
    EXPECT_EQ(field().mines.size(), 1u);
}

TEST_F(Mines, MarkersSpinOnGameTimeAndNumbersBobOnRealTime) {
    activate();
    game::set_mine(g(), 500, 300);
    // Refers into field().mines, so no further mine is laid and the record stays open while m is
    // in use.
    const auto& m = field().mines[0];
    run_to(1300, update); // ten frames
    // 7 over ten frames is 0.7 a frame.
    EXPECT_NEAR(m.image->rotation(), 7, 1e-9);
    EXPECT_NEAR(m.text->y(), -20, 1e-9); // up 5 px over 300 ms
    real_to(1600);
    EXPECT_NEAR(m.text->y(), -15, 1e-9); // and down again, also while the game stands
    real_to(1900);
    EXPECT_NEAR(m.text->y(), -20, 1e-9);
}

TEST_F(Mines, RemovalBeforeArmingLeavesNoMineAndStartsTheCooldown) {
    activate();
    game::set_mine(g(), 500, 300);
    game::set_mine(g(), 600, 300);
    // Taken with both markers in the layer, so the removal must bring it down by exactly two.
    const std::size_t layer = g().layers.midlayergroup->num_children();
    game::remove_mine_spell(g());
    EXPECT_FALSE(has_field());
    EXPECT_EQ(mines(), 0u);
    EXPECT_EQ(g().layers.midlayergroup->num_children(), layer - 2);
    EXPECT_TRUE(g().spelleffects[game::SpellId::minefield]);
    EXPECT_FALSE(g().sprites.active_spritesheets.count({"images/Sheets/minefield.png", 33, 33}));
    // Nothing is asserted after this: it runs real time past the removal, where a bobbing tween
    // still alive would act on a number that is gone.
    real_to(2000); // the bobbing ended with the numbers
}

TEST_F(Mines, ArmedMinesStayThroughALevelStart) {
    activate();
    for (int k = 0; k < 6; ++k) game::set_mine(g(), 500 + 50 * k, 300);
    ASSERT_EQ(mines(), 6u);
    // A plain shot for contrast: seven projectiles go into the level start and only the six mines
    // come out.
    g().projectiles.push_back(game::make_projectile(g(), game::ProjectileKind::cannon_white, 600, 300, 0));
    g().layers.enemylayergroup->insert(g().projectiles.back().image);
    ASSERT_TRUE(game::next_level(g()));
    EXPECT_EQ(g().projectiles.size(), 6u);
    EXPECT_EQ(mines(), 6u);
}

} // namespace
