// A level resumed from the load menu by touches shows the towers its file restored from its first
// frame on: under the title card and under the dialog its first wave opens, both of which hold the
// game paused, where a new tower's fade-in would not run.
#include "campaign/Storyscreens.hpp"
#include "core/Game.hpp"
#include "menus/Menu_fixture.hpp"
#include "saves/Savegame.hpp"
#include "support/Recovery.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

using game::TowerType;

testing_support::GameOptions launched_as_the_app() {
    testing_support::GameOptions o;
    o.load_menu = true;
    return o;
}

// Level 1 reached, and level 2 begun with a tower on every slot.
void write_the_saves(game::Game& g) {
    g.campaign.current_level = 1;
    ASSERT_TRUE(game::save_level(g, 1));
    g.ship.money = 100000;
    const TowerType kinds[] = {TowerType::cannon, TowerType::laser, TowerType::missile, TowerType::tesla};
    for (int slot = 1; slot <= game::max_towers; ++slot)
        ASSERT_TRUE(game::set_tower(g, slot, slot == 8 ? TowerType::spelltower : kinds[slot % 4]));
    g.ship.money = 420;
    g.campaign.current_level = 2;
    ASSERT_TRUE(game::save_level(g, 2));
}

void press_centre(testing_support::GameFixture& f, const platform::DisplayObject& o, double x_share = 0.5) {
    const auto box = menu_testing::content_box(o);
    ASSERT_TRUE(box);
    f.press(box->x + box->w * x_share, box->y + box->h / 2);
    f.step(f.last_stamp() + 16);
}

TEST(ResumedLevel, TheRestoredTowersStandVisibleUnderTheTitleCardAndTheFirstDialog) {
    testing_support::GameFixture f(launched_as_the_app());
    f.start();
    f.step(16);
    write_the_saves(f.g());
    f.restart();
    f.start();
    f.step(f.last_stamp() + 16);
    game::Game& g = f.g();
    ASSERT_TRUE(g.loadmenu.is_open);
    ASSERT_EQ(g.level_chooser.level_chosen, 2);

    // Resume, left of the drum's numbers, then Easy.
    press_centre(f, *g.loadmenu.txt_load, 0.2);
    const auto easy = menu_testing::text_starting(g.loadmenu.difficulty_chooser, "> Easy <");
    ASSERT_TRUE(easy);
    press_centre(f, *easy);

    int card_frames = 0, dialog_frames = 0;
    bool pictured = false;
    const double chosen = f.last_stamp();
    while (f.last_stamp() < chosen + 30000 && (dialog_frames == 0 || game::is_storyscreen_open(g))) {
        f.step(f.last_stamp() + 16);
        if (g.towers.empty()) continue;
        ASSERT_EQ(g.campaign.current_level, 2);
        ASSERT_EQ(g.towers.size(), 8u);
        const bool card = static_cast<bool>(g.title_card.titlelayergroup);
        const bool dialog = game::is_storyscreen_open(g);
        card_frames += card;
        dialog_frames += dialog;
        for (const auto& [slot, t] : g.towers) {
            ASSERT_TRUE(t.image) << "slot " << slot;
            ASSERT_TRUE(t.image->visible()) << "slot " << slot;
            ASSERT_DOUBLE_EQ(t.image->alpha(), 1)
                << "slot " << slot << " at " << f.last_stamp() - chosen << " ms"
                << (card ? ", under the card" : "") << (dialog ? ", under the dialog" : "");
            ASSERT_TRUE(testing_support::on_screen(*t.image)) << "slot " << slot;
        }
        if (dialog && !card && !pictured && dialog_frames > 120) {
            pictured = true;
            EXPECT_TRUE(f.snapshot("resumed_level_2_under_its_first_dialog"));
        }
    }
    EXPECT_GT(card_frames, 100);
    EXPECT_GT(dialog_frames, 500);
}

} // namespace
