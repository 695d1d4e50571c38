// The technology bar: its seven buttons and their looks, the grey overlays whose masks run with the
// cooldowns, the price labels and their blink, the Buy pop-ups, and the bar's slides.
// The texts of the pop-up's panel and the instruction banner live in Spelltext.
#pragma once

#include "platform/Timers.hpp"
#include "technologies/Spell_record.hpp"

#include <memory>
#include <optional>

namespace platform {
class Group;
class Image;
class Text;
} // namespace platform

namespace game {

struct Game;

// A price label: a black box and the text b_text, with the blink's counter.
struct PriceLabel {
    std::shared_ptr<platform::Group> group;
    std::shared_ptr<platform::Text> b_text;
    int counts = 0;        // pulses still to come
    bool blinking = false; // from the first pulse until the chain ends
    unsigned serial = 0;   // the blink's callbacks act only on the label they started on
    platform::TimerHandle pulse_timer;
};

// An open Buy pop-up (also while it slides back, until it is removed).
struct ConfirmMenu {
    std::shared_ptr<platform::Group> group;
    std::shared_ptr<platform::Group> infobox; // its description panel
    unsigned serial = 0;
};

struct Spellmenu {
    std::shared_ptr<platform::Group> imagegroup;           // the whole bar, in toplayergroup
    std::shared_ptr<platform::Group> backgroundgroup;      // the Buy pop-ups, below the buttons
    std::shared_ptr<platform::Group> spellgroup;           // buttons, grey overlays, price labels
    PerSpell<std::shared_ptr<platform::Image>> image;      // the buttons
    PerSpell<std::shared_ptr<platform::Image>> image_grey; // the grey overlays, or none
    PerSpell<std::optional<PriceLabel>> cost_text;
    PerSpell<std::optional<ConfirmMenu>> confirm_menu;
    unsigned serial = 0;
};

inline constexpr double spell_button_overlap = 3;
inline constexpr double spellmenu_above_bottom = 40; // button centres above the bottom of the view
inline constexpr double spellmenu_parked_y = 808;    // below the view
inline constexpr double spellmenu_slide_ms = 1600;
inline constexpr double spellmenu_slide_delay_ms = 2000;
// The price sits on the button's lower edge, small enough that the dimmed icon above it still shows
// which technology the button is.
inline constexpr double price_box_w = 64, price_box_h = 22, price_text_size = 18, price_label_dy = 23;
inline constexpr double confirm_rise = 75; // the pop-up's rise above its button
inline constexpr double confirm_open_ms = 300, confirm_close_ms = 500;
inline constexpr double buy_box_w = 57, buy_box_h = 25, buy_text_size = 22;

// The bar's button positions: x of the i-th id of spell_order (1-based), button width w.
double spell_button_x(int i, double w);

void create_spell_menu(Game& g);
void remove_spell_menu(Game& g);
// The button of the i-th id of spell_order (1 to 7), with its overlay and label when unbought;
// its clock becomes ready.
void create_spell_button(Game& g, int i);
void spell_menu_set_outside_screen(Game& g);
void spell_menu_move_inside_screen(Game& g);
void spellmenu_update(Game& g);

void set_spell_grey(Game& g, SpellId id);
void set_spell_active(Game& g, SpellId id);
void set_spell_deactive(Game& g, SpellId id);
// Normal look under a grey overlay, only while the record of id exists; true then.
bool deactivate_spell(Game& g, SpellId id);

void close_all_confirm_menus(Game& g);
// The tap on a grey overlay; always consumed.
bool create_confirm_menu(Game& g, SpellId id);
// The tap on a pop-up's Buy button; always consumed.
bool confirm_menu_click(Game& g, SpellId id);
void remove_confirm_menu(Game& g, SpellId id);
// Removes the price label of id (and ends its blink).
void remove_price_label(Game& g, SpellId id);
// The blink of the price label of id: two pulses.
void spell_price_blink(Game& g, SpellId id, unsigned serial);

} // namespace game
