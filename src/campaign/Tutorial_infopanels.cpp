// The info panels' texts, their opening over everything and their closing by a tap.
#include "campaign/Tutorial_infopanels.hpp"

#include "campaign/Levels.hpp"
#include "campaign/Storyscreens.hpp"
#include "core/Game.hpp"
#include "core/helpers.hpp"
#include "menus/Menus.hpp"
#include "platform/Shapes.hpp"
#include "platform/Text.hpp"

#include <string>

namespace game {

// Keeps the texts of the modal panels in one table and opens and closes them over the game.
// register_info_panels ties each entry's name to a wave callback, so spawning a wave that names it
// leads through info_panel_text to show_infoscreen, which builds the panel, lists it in
// g.infopanels and pauses the game. A tap on the panel goes to fadeout_infotext, whose delayed
// clean-up resumes the game and empties the list. That list is the shared state: a panel counts as
// open as long as it is listed.
const std::vector<InfoPanel>& info_panels() {
    // Static, because register_info_panels stores pointers to the elements in callbacks that run
    // much later. The string_views point to literals, which live as long as the program.
    static const std::vector<InfoPanel> panels = {
        {"show_info_basic",
         "Robot vessels come from the right and fly or drive towards your mothership on the left.\n"
         "Defend it with up to eight towers: tap a slot, marked by a red circle, to build a tower there, and "
         "tap a tower to upgrade it.\nTap an enemy to see its level, life and damage.",          {}                                                                                        },
        {"show_info_scout",
         "Scout:\nA small, quick ground unit with little armour. Scouts come in numbers, so keep your towers "
         "firing at the front of the line.",                                                     {}                                                                                        },
        {"show_info_towers_1",
         "Two towers already stand guard for you: a missile tower on the left and a tesla tower on the "
         "right.\nWatch them work on the next wave.",                                            {}                                                                                        },
        {"show_info_towers_1a",
         "Missile tower:\nLong range and splash damage that hits groups. Upgrade damage and radius, more "
         "missiles per salvo, or homing.\nTesla tower:\nChains sparks between close enemies. Upgrade the "
         "sparks, their duration, or life leech.",                                               {}                                                                                        },
        {"show_info_towers_2",
         "Now build a tower of your own. Tap an empty slot and choose a cannon tower or a laser tower.\nIt "
         "is "
         "paid for you this time.",                                                              {}                                                                                        },
        {"show_info_towers_2a",
         "Cannon tower:\nCheap, steady shots at one target. Upgrade damage and range, fire rate, or more "
         "bullets.\nLaser tower:\nBeams that pierce through a line of enemies. Upgrade pierce, fire rate, or "
         "stun and pushback.",                                                                   {}                                                                                        },
        {"show_info_plane",
         "Attack plane:\nA fast air unit that flies over the ground forces. It is fragile, but its speed "
         "lets it reach your ship quickly.",                                                     {}                                                                                        },
        {"show_info_specialballs",
         "Some enemies drop glowing special balls when destroyed. Tap one to collect it: it repairs your "
         "mothership, and the more damaged the ship, the more it repairs.",                      {}                                                                                        },
        {"show_info_buy_repair",
         "Technologies are special powers. Buy the repair technology with its icon at the bottom right, then "
         "tap the icon again to activate it. After use, a technology recharges before it can fire "
         "again.\nThe info button in the upper right corner explains every icon.",               "Technologies are special powers. Buy the repair technology with its icon at the bottom right, then "
         "tap the icon again to activate it. After use, a technology recharges before it can fire again."},
        {"show_info_mine",
         "Mine:\nA slow ground unit that explodes on reaching your ship, dealing heavy damage. Destroy it "
         "before it arrives.",                                                                   {}                                                                                        },
        {"show_info_tech_tower",
         "Tech tower:\nIt does not attack. Instead it strengthens your technologies: a stronger effect, a "
         "longer duration and a shorter recharge. Each upgrade path improves one of these.",     {}                                                                                        },
        {"show_info_enemiesleft",
         "The bar at the top shows the enemies still to come in this level. It is full and blue when a level "
         "starts and empty when no enemies are left.",                                           {}                                                                                        },
        {"show_info_reminder",
         "Keep an eye on your life and money at the top.\nRepair your ship in time, before it is too late, "
         "and spend spare money on new towers and upgrades: money in the bank defends nothing.", {}                                                                                        },
        {"show_info_bomber",
         "Bomber:\nA heavy aircraft that drops its bombs on your ship in passing. It takes a lot of fire, so "
         "meet it with your strongest towers.",                                                  {}                                                                                        },
        {"show_info_shield",
         "Shield generator:\nIt protects itself and nearby enemies with an energy shield. Break the shield "
         "first to hurt the units behind it.",                                                   {}                                                                                        },
        {"show_info_tank",
         "Tank:\nSlow and heavily armoured, it stops at a distance and shells your ship. Concentrate your "
         "damage on it.",                                                                        {}                                                                                        },
        {"show_info_artillery",
         "Artillery:\nIt fires from far back at long range, out of reach of most towers. Upgrade range or "
         "use technologies to reach it.",                                                        {}                                                                                        },
        {"show_info_mob",
         "Angry mob:\nA crowd that splits into smaller mobs when hit hard. Splash damage from missiles and "
         "tesla sparks deals with the pieces best.",                                             {}                                                                                        },
        {"show_info_stealth",
         "Stealth generator:\nIt cloaks nearby enemies so that towers cannot target them. Destroy it first "
         "to reveal what it hides.",                                                             {}                                                                                        },
    };
    return panels;
}

// The phone text is the exception: it needs both a phone and an entry that has one. In the table
// only show_info_buy_repair does, leaving out the sentence about the info button; the other panels
// show their common text on phones too.
std::string_view info_panel_text(const Game& g, const InfoPanel& panel) {
    return g.screen.iPhone && !panel.phone_text.empty() ? panel.phone_text : panel.text;
}

namespace {

// Takes the panels away at once, without a fade, and leaves the pause alone. show_infoscreen can
// therefore swap one panel for another while the game stays paused, and the clean-up in
// fadeout_infotext has to call unpause itself.
void remove_panels(Game& g) {
    for (const auto& p : g.infopanels.infotext_pointer) g.pf.remove(p);
    g.infopanels.infotext_pointer.clear();
}

} // namespace

// A panel that is fading out still counts as open, since it stays listed until the timer in
// fadeout_infotext fires.
bool infotext_open(const Game& g) {
    return !g.infopanels.infotext_pointer.empty();
}

// Builds the panel from the inside out: the label is measured first, the backing is sized to it,
// and both go into one group that is placed, faded and tapped as a whole.
void show_infoscreen(Game& g, std::string_view text) {
    // Tested before remove_panels, so a call with empty text leaves an open panel and the pause as
    // they were.
    if (text.empty()) return;
    remove_panels(g);
    auto panel = g.pf.new_group(g.pf.stage());
    platform::TextStyle s;
    s.text = std::string(text);
    s.size = g.screen.iPhone ? infopanel_text_size_phone : infopanel_text_size_tablet;
    s.wrap_width = n4(infopanel_text_width);
    // Made outside the panel at first, because its wrapped height is needed to size the backing.
    auto label = g.pf.new_text(s);
    label->set_anchor(0, 0);
    label->set_position(infopanel_margin, infopanel_margin);
    // The margin is added above and below: a label 200 high gets a backing 240 high. The width
    // does not follow the text; 560 of text plus twice 20 makes the 600 of the panel, so these
    // constants have to change together.
    auto backing = g.pf.new_rounded_rect(infopanel_width, label->height() + 2 * infopanel_margin,
                                         infopanel_radius, panel);
    backing->set_anchor(0, 0);
    backing->set_position(0, 0);
    backing->set_fill_color({0, 0, 0, 1});
    backing->set_alpha(infopanel_alpha);
    // Inserted after the backing, which was created in the panel, so that the text is drawn over
    // it.
    panel->insert(label);
    // The fixed layout height, not the real one, sets the top edge, so panels with long and short
    // texts start at the same y. A view of 1024 by 768 gives x = 512 - 300 = 212 and y = 384 - 200
    // = 184.
    panel->set_position(g.screen.disp_width / 2 - infopanel_width / 2,
                        g.screen.disp_height / 2 - infopanel_layout_height / 2);
    panel->set_alpha(0);
    panel->on_tap([&g](const platform::TapEvent&) { return fadeout_infotext(g); });
    g.infopanels.infotext_pointer.push_back(panel);
    platform::TweenOptions o;
    o.to.alpha = 1;
    o.time = infopanel_fade_ms;
    g.pf.tween_to(panel, o);
    // Called in the middle of spawn_wave, which goes on to place the wave's enemies, so they are
    // already there when the player closes the panel.
    pause(g);
}

bool fadeout_infotext(Game& g) {
    if (g.clock.button_pause) return false;
    if (is_storyscreen_open(g)) return false;
    for (const auto& p : g.infopanels.infotext_pointer) {
        platform::TweenOptions o;
        o.to.alpha = 0;
        o.time = infopanel_fade_ms;
        g.pf.tween_to(p, o);
    }
    // The clean-up takes what is listed when it fires: a panel opened meanwhile goes with the old.
    g.pf.timer_after(infopanel_fade_ms, [&g] {
        if (!g.infopanels.infotext_pointer.empty()) unpause(g, Unpauser::info_panel);
        remove_panels(g);
    });
    return true;
}

void register_info_panels(Game& g) {
    for (const InfoPanel& p : info_panels()) {
        // The callback keeps this pointer into the static table and picks the text only when it
        // runs, so the device is judged at that moment.
        const InfoPanel* panel = &p;
        register_wave_callback(g, std::string(p.name),
                               [panel](Game& game) { show_infoscreen(game, info_panel_text(game, *panel)); });
    }
}

} // namespace game
