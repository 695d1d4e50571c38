// The technology bar: building and removing it, its slides, the button looks, the grey overlays and
// their masks, the price labels with their blink, and the Buy pop-ups.
#include "technologies/Spellmenu.hpp"

#include "campaign/Levels.hpp"
#include "campaign/Objectives.hpp"
#include "campaign/Tutorial.hpp"
#include "core/Game.hpp"
#include "core/Tracking.hpp"
#include "core/sounds.hpp"
#include "platform/Console.hpp"
#include "platform/Image.hpp"
#include "platform/Shapes.hpp"
#include "platform/Text.hpp"
#include "technologies/Spelleffects.hpp"
#include "technologies/Spelltext.hpp"

#include <string>

namespace game {

namespace {

// The look is a suffix between the technology's name and ".png", such as "_grey" or "_active", so
// each look needs its own image file for every technology.
std::string spell_image(SpellId id, std::string_view look) {
    return "images/spell_" + std::string(spell_name(id)) + std::string(look) + ".png";
}

// Answering true consumes the touch, so a finger on the bar does not also reach the battlefield
// handling under it.
bool swallow_touch(const platform::TouchEvent&) {
    return true;
}

// The refusal sound of create_confirm_menu: volume 0.7 for a tap during the cooldown, 0.6 when the
// money is short.
void play_moep(Game& g, double volume) {
    SoundOptions o;
    o.volume = volume;
    o.max_count = 1;
    play_sound(g, "moep", o);
}

// The button image of id with the given look in place of the current one, at its z-position, so
// each button keeps lying over its right neighbour.
void replace_button(Game& g, SpellId id, const std::shared_ptr<platform::Image>& next) {
    Spellmenu& m = g.spellmenu;
    auto& current = m.image[id];
    // A look whose image failed to load leaves the current button in place and working.
    if (!next) return;
    if (current && m.spellgroup) {
        next->set_position(current->x(), current->y());
        // The index has to be read while the current button is still in the group. The new one
        // goes in at that index and the old one is removed after it, so the neighbours keep their
        // order. A button not found in the group is replaced at the end of the list.
        const auto index = m.spellgroup->index_of(current.get());
        m.spellgroup->insert(index.value_or(m.spellgroup->num_children()), next);
        g.pf.remove(current);
    }
    current = next;
}

void slide_y(Game& g, const std::shared_ptr<platform::DisplayObject>& o, double y, double ms,
             std::function<void()> done = {}) {
    platform::TweenOptions t;
    t.to.y = y;
    t.time = ms;
    // The callback is wrapped only when there is one, because calling an empty std::function
    // throws.
    if (done)
        t.on_complete = [done = std::move(done)](const std::shared_ptr<platform::DisplayObject>&) { done(); };
    g.pf.tween_to(o, std::move(t));
}

// Slides the pop-up of id back behind its button, fading its panel when asked, and removes it at
// the end; the entry stays registered until then.
void close_confirm_menu(Game& g, SpellId id, bool fade_panel) {
    auto& entry = g.spellmenu.confirm_menu[id];
    if (!entry || !entry->group) return;
    // The number is copied because the entry may be gone, or belong to a newer pop-up, when the
    // slide ends. The completion looks the entry up again and removes it only if the numbers
    // match.
    const unsigned serial = entry->serial;
    // Stops an opening slide still under way, which would otherwise pull the group up while this
    // one pulls it down.
    g.pf.tweens().cancel_all(entry->group.get());
    // Buttons are placed at y 0 of their group, so 0 brings the pop-up level with its button
    // again.
    slide_y(g, entry->group, 0, confirm_close_ms, [&g, id, serial] {
        auto& e = g.spellmenu.confirm_menu[id];
        if (e && e->serial == serial) remove_confirm_menu(g, id);
    });
    if (fade_panel && entry->infobox) {
        platform::TweenOptions t;
        t.to.alpha = 0;
        t.time = confirm_close_ms;
        g.pf.tween_to(entry->infobox, std::move(t));
    }
}

void add_price_label(Game& g, SpellId id, double x) {
    Spellmenu& m = g.spellmenu;
    PriceLabel label;
    label.group = g.pf.new_group(m.spellgroup);
    label.group->set_position(x, price_label_dy);
    auto box = g.pf.new_rect(price_box_w, price_box_h, label.group);
    box->set_fill_color({0, 0, 0, 1});
    box->set_alpha(0.7);
    platform::TextStyle s;
    s.text = "$" + platform::number_text(g.spells_bought[id].cost);
    s.size = price_text_size;
    label.b_text = g.pf.new_text(s, label.group);
    label.serial = ++m.serial;
    m.cost_text[id] = std::move(label);
}

} // namespace

// Neighbouring centres are w - 3 apart. With w = 80 the first centre is at 40, the second at 80 +
// 40 - 3 = 117 and the seventh at 480 + 40 - 18 = 502.
double spell_button_x(int i, double w) {
    return (i - 1) * w + w / 2 - spell_button_overlap * (i - 1);
}

void create_spell_menu(Game& g) {
    Spellmenu& m = g.spellmenu;
    m.imagegroup = g.pf.new_group(g.layers.toplayergroup);
    m.backgroundgroup = g.pf.new_group(m.imagegroup);
    m.spellgroup = g.pf.new_group(m.imagegroup);
    // Built from the last to the first, so that a button further left is added later and lies over
    // its right neighbour.
    for (int i = static_cast<int>(spell_count); i >= 1; --i) create_spell_button(g, i);
    // The bar ends at the right edge of the view.
    const auto& first = m.image[spell_order.front()];
    // The first button's width stands for all of them. With w = 80 the content ends at 502 + 40 =
    // 542, and the group starts that far left of the view's right edge.
    const double w = first ? first->width() : 0;
    const double content = spell_button_x(static_cast<int>(spell_count), w) + w / 2;
    m.imagegroup->set_position(g.screen.disp_width - content, g.screen.disp_height - spellmenu_above_bottom);
    register_wave_callback(g, "spell_menu_move_inside_screen", spell_menu_move_inside_screen);
}

void remove_spell_menu(Game& g) {
    // This only starts the closing slides. The loop below removes the pop-ups at once, and a
    // completion that still came would find no entry and do nothing.
    close_all_confirm_menus(g);
    Spellmenu& m = g.spellmenu;
    for (SpellId id : spell_order) {
        remove_confirm_menu(g, id);
        remove_price_label(g, id);
        if (m.image_grey[id]) g.pf.remove(m.image_grey[id]);
        m.image_grey[id].reset();
        if (m.image[id]) g.pf.remove(m.image[id]);
        m.image[id].reset();
    }
    if (m.imagegroup) g.pf.remove(m.imagegroup);
    m.imagegroup.reset();
    m.backgroundgroup.reset();
    m.spellgroup.reset();
}

void create_spell_button(Game& g, int i) {
    if (i < 1 || i > static_cast<int>(spell_count)) return;
    Spellmenu& m = g.spellmenu;
    if (!m.spellgroup) return;
    const SpellId id = spell_order[static_cast<std::size_t>(i - 1)];
    if (m.image[id]) g.pf.remove(m.image[id]);
    auto button = g.pf.new_image(spell_image(id, ""), m.spellgroup);
    if (!button) {
        platform::console("create_spell_button: no image for " + std::string(spell_name(id)));
        return;
    }
    button->set_position(spell_button_x(i, button->width()), 0);
    button->set_tag("spell_id", std::string(spell_name(id)));
    button->on_tap([&g, id](const platform::TapEvent&) { return activate_spell(g, id); });
    button->on_touch(swallow_touch);
    // Stored before the overlay is made, since set_spell_grey takes its position from this entry
    // and does nothing without it.
    m.image[id] = button;
    if (!g.spells_bought[id].bought) {
        set_spell_grey(g, id);
        remove_price_label(g, id);
        add_price_label(g, id, button->x());
    }
    // With a cooldown of 0 the clock is ready at once. Rebuilding a button therefore drops a
    // running cooldown, and a saved clock has to be restored after the bar is built.
    g.spelleffects[id] = SpellClock{g.clock.game_time, 0};
}

void spell_menu_set_outside_screen(Game& g) {
    auto& group = g.spellmenu.imagegroup;
    if (!group) return;
    // A slide still waiting out its delay would bring the bar back later: it stops here.
    g.pf.tweens().cancel_all(group.get());
    group->set_y(spellmenu_parked_y);
}

// Moves only y, to the height create_spell_menu uses. The bar waits 2000 ms, then slides for 1600
// ms.
void spell_menu_move_inside_screen(Game& g) {
    auto& group = g.spellmenu.imagegroup;
    if (!group) return;
    platform::TweenOptions t;
    t.to.y = g.screen.disp_height - spellmenu_above_bottom;
    t.time = spellmenu_slide_ms;
    t.delay = spellmenu_slide_delay_ms;
    g.pf.tween_to(group, std::move(t));
}

void spellmenu_update(Game& g) {
    Spellmenu& m = g.spellmenu;
    for (SpellId id : spell_order) {
        auto& grey = m.image_grey[id];
        // An unbought technology's overlay stays whole.
        if (!grey || !g.spells_bought[id].bought) continue;
        const auto& clock = g.spelleffects[id];
        // The test for a cooldown above 0 also protects the division below.
        if (clock && spell_cooling(g, id) && clock->cooldown > 0) {
            const double h = m.image[id] ? m.image[id]->height() : grey->height();
            // The mask moves from 0 to -h in step with the cooled share. With h = 80, a cooldown
            // of 10000 and 2500 ms gone, the offset is -80 * 2500 / 10000 = -20.
            grey->set_mask_offset(0, -h * (g.clock.game_time - clock->reload_time) / clock->cooldown);
        } else {
            // Reached when a cooldown has run out, and also after a purchase: once the technology
            // counts as bought and its clock is ready, the next pass takes the overlay away and
            // plays the sound.
            g.pf.remove(grey);
            grey.reset();
            play_sound(g, "reload_done");
        }
    }
}

// Used both for an unbought technology and for one that starts cooling. An older overlay is
// replaced, so there is at most one per button.
void set_spell_grey(Game& g, SpellId id) {
    Spellmenu& m = g.spellmenu;
    if (!m.spellgroup || !m.image[id]) return;
    if (m.image_grey[id]) g.pf.remove(m.image_grey[id]);
    auto grey = g.pf.new_image(spell_image(id, "_grey"), m.spellgroup);
    m.image_grey[id] = grey;
    if (!grey) return;
    grey->set_position(m.image[id]->x(), m.image[id]->y());
    grey->set_tag("spell_id", std::string(spell_name(id)));
    // The overlay takes the taps in place of the button, so a grey technology leads to
    // create_confirm_menu and not to activate_spell.
    grey->on_tap([&g, id](const platform::TapEvent&) { return create_confirm_menu(g, id); });
    grey->on_touch(swallow_touch);
    grey->set_mask(g.pf.texture("images/spell_mask.png"));
    grey->set_mask_offset(0, 0);
}

void set_spell_active(Game& g, SpellId id) {
    track(g, "Set Spell Active with id: " + std::string(spell_name(id)));
    if (!g.spellmenu.image[id]) return;
    // Created without a parent; replace_button puts it into the group at the right depth.
    auto active = g.pf.new_image(spell_image(id, "_active"));
    if (!active) return;
    // Taps and touches stop here: neither a restart nor the battlefield beneath.
    active->on_tap([](const platform::TapEvent&) { return true; });
    active->on_touch(swallow_touch);
    replace_button(g, id, active);
}

void set_spell_deactive(Game& g, SpellId id) {
    track(g, "Set Spell Deactive with id: " + std::string(spell_name(id)));
    if (!g.spellmenu.image[id]) return;
    auto normal = g.pf.new_image(spell_image(id, ""));
    if (!normal) return;
    normal->set_tag("spell_id", std::string(spell_name(id)));
    // The normal look is a new image each time, so its tag and handlers have to be attached again.
    normal->on_tap([&g, id](const platform::TapEvent&) { return activate_spell(g, id); });
    normal->on_touch(swallow_touch);
    replace_button(g, id, normal);
}

// Call it after set_spell_time and before the record is cleared. Without a record it does nothing,
// and without a running clock the next spellmenu_update would remove the new overlay at once.
bool deactivate_spell(Game& g, SpellId id) {
    if (!spell_record(g, id)) return false;
    set_spell_deactive(g, id);
    set_spell_grey(g, id);
    return true;
}

void close_all_confirm_menus(Game& g) {
    for (SpellId id : spell_order) close_confirm_menu(g, id, true);
}

bool create_confirm_menu(Game& g, SpellId id) {
    Spellmenu& m = g.spellmenu;
    if (spell_cooling(g, id)) {
        play_moep(g, 0.7);
        return true;
    }
    if (m.confirm_menu[id]) return true;
    const SpellBought& e = g.spells_bought[id];
    if (e.bought) return true;
    if (!spell_affordable(g, id)) {
        play_moep(g, 0.6);
        auto& label = m.cost_text[id];
        if (label && !label->blinking) {
            label->counts = 2;
            label->blinking = true;
            spell_price_blink(g, id, label->serial);
        }
        return true;
    }
    if (!m.backgroundgroup || !m.image[id]) return true;
    track(g, "Create confirm menu on id: " + std::string(spell_name(id)));
    play_sound(g, "auswahl");
    const auto& button = m.image[id];
    ConfirmMenu menu;
    menu.serial = ++m.serial;
    menu.group = g.pf.new_group(m.backgroundgroup);
    menu.group->set_position(button->x(), button->y());
    menu.group->set_tag("spell_id", std::string(spell_name(id)));
    g.pf.new_image("images/spellmenu_bg.png", menu.group);
    auto buy = g.pf.new_image("images/buybutton.png", menu.group);
    if (buy) {
        buy->set_tag("spell_id", std::string(spell_name(id)));
        buy->on_tap([&g, id](const platform::TapEvent&) { return confirm_menu_click(g, id); });
    }
    auto box = g.pf.new_rect(buy_box_w, buy_box_h, menu.group);
    box->set_fill_color({0, 0, 0, 1});
    box->set_alpha(0.7);
    platform::TextStyle s;
    s.text = "Buy";
    s.size = buy_text_size;
    g.pf.new_text(s, menu.group);
    menu.infobox = setup_spell_info(g, id, button->x(), menu.group);
    auto group = menu.group;
    m.confirm_menu[id] = std::move(menu);
    tutorial_make_way(g);
    slide_y(g, group, button->y() - confirm_rise, confirm_open_ms);
    return true;
}

bool confirm_menu_click(Game& g, SpellId id) {
    track(g, "Confirm Menu Click on id: " + std::string(spell_name(id)));
    // The price label goes only when the purchase succeeded, while the pop-up closes either way.
    // The grey overlay is left to spellmenu_update.
    if (buy_spell(g, id)) remove_price_label(g, id);
    close_confirm_menu(g, id, false);
    return true;
}

void remove_confirm_menu(Game& g, SpellId id) {
    auto& entry = g.spellmenu.confirm_menu[id];
    if (!entry) return;
    if (entry->group) g.pf.remove(entry->group);
    entry.reset();
    tutorial_make_way(g);
}

void remove_price_label(Game& g, SpellId id) {
    auto& label = g.spellmenu.cost_text[id];
    if (!label) return;
    // The timer is not part of the label's group, so removing the group would not stop it.
    g.pf.timer_cancel(label->pulse_timer);
    if (label->group) g.pf.remove(label->group); // its tweens go with it
    label.reset();
}

// Each call runs one pulse and its last tween calls the function again; the caller sets counts and
// blinking first. With counts 2 the calls see 2, 1 and 0, and the third restores white and ends
// the blink. A pulse takes 100 + 250 + 250 = 600 ms, so the whole blink about 1200 ms, coloured
// throughout.
void spell_price_blink(Game& g, SpellId id, unsigned serial) {
    auto& label = g.spellmenu.cost_text[id];
    if (!label || label->serial != serial || !label->b_text) return;
    if (label->counts <= 0) {
        label->b_text->set_color({1, 1, 1, 1});
        label->blinking = false;
        return;
    }
    label->counts -= 1;
    label->b_text->set_color({231 / 255.0, 67 / 255.0, 3 / 255.0, 1});
    label->pulse_timer = g.pf.timer_after(100, [&g, id, serial] {
        // Looked up afresh, since the label may have been removed or rebuilt during the wait.
        auto& l = g.spellmenu.cost_text[id];
        if (!l || l->serial != serial || !l->b_text) return;
        platform::TweenOptions up;
        up.to.scale_x = 1.2;
        up.to.scale_y = 1.2;
        up.time = 250;
        up.on_complete = [&g, id, serial](const std::shared_ptr<platform::DisplayObject>& text) {
            platform::TweenOptions down;
            down.to.scale_x = 1;
            down.to.scale_y = 1;
            down.time = 250;
            down.on_complete = [&g, id, serial](const std::shared_ptr<platform::DisplayObject>&) {
                spell_price_blink(g, id, serial);
            };
            g.pf.tween_to(text, std::move(down));
        };
        g.pf.tween_to(l->b_text, std::move(up));
    });
}

} // namespace game
