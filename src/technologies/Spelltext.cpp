// The technologies' texts: the description panel of the Buy pop-up and the instruction banner.
#include "technologies/Spelltext.hpp"

#include "core/Game.hpp"
#include "core/helpers.hpp"
#include "platform/Shapes.hpp"
#include "platform/Text.hpp"
#include "technologies/Spellmenu.hpp"

#include <algorithm>
#include <string>

namespace game {

namespace {

constexpr double panel_dx = -100, panel_y = -430;
constexpr double panel_left = 6, panel_w = 520, panel_h = 300, panel_radius = 6;
constexpr double panel_alpha = 0.7;
constexpr double icon_x = 60, icon_y = 152;
constexpr double text_x = 120, title_y = 20, description_y = 90;
constexpr double text_box_w = 390; // rounded up to the next multiple of 4
constexpr double title_size = 36, description_size = 22;
constexpr double panel_button_gap = 6; // the least room between the panel and an in-game button above it

// Anchors at the top left, so x and y are the text's corner and longer text grows downwards from
// there.
std::shared_ptr<platform::Text> text_box(Game& g, std::string_view text, double size, double x, double y,
                                         const std::shared_ptr<platform::Group>& parent) {
    platform::TextStyle s;
    s.text = std::string(text);
    s.size = size;
    s.wrap_width = n4(text_box_w);
    auto t = g.pf.new_text(s, parent);
    t->set_anchor(0, 0);
    t->set_position(x, y);
    return t;
}

// The panel's y in its pop-up: 505 above the button centres, where it opens below the in-game buttons
// at the top right on a tablet and most phones; on a shorter view (a wide phone's) that would put its
// top under them, so there it opens just below the lowest button it reaches under.
double panel_top(const Game& g, SpellId id) {
    const auto& bar = g.spellmenu.imagegroup;
    const auto& button = g.spellmenu.image[id];
    if (!bar || !button) return panel_y;
    const platform::Vec2 origin = bar->local_to_content(0, 0);
    const double popup_y = origin.y + button->y() - confirm_rise; // the pop-up's origin, slid up
    const double left = origin.x + panel_dx + panel_left, right = left + panel_w;
    double least = popup_y + panel_y;
    for (const auto& b : {g.gamemenu.pause_button, g.gamemenu.sound_button, g.gamemenu.info_button}) {
        const auto local = b && b->alive() ? b->local_bounds() : std::nullopt;
        if (!local) continue;
        const platform::Vec2 lo = b->local_to_content(local->x, local->y);
        const platform::Vec2 hi = b->local_to_content(local->x + local->w, local->y + local->h);
        if (hi.x > left && lo.x < right) least = std::max(least, hi.y + panel_button_gap);
    }
    return least - popup_y;
}

} // namespace

// The pointer refers to the constant table, so callers don't own it.
const SpellDescription* spell_description(SpellId id) {
    for (const SpellDescription& d : spell_descriptions)
        if (d.id == id) return &d;
    return nullptr;
}

std::shared_ptr<platform::Group> setup_spell_info(Game& g, SpellId id, double button_x,
                                                  const std::shared_ptr<platform::Group>& parent) {
    const SpellDescription* d = spell_description(id);
    if (!d) return nullptr;
    auto panel = g.pf.new_group(parent);
    panel->set_position(panel_dx - button_x, panel_top(g, id));
    auto box = g.pf.new_rounded_rect(panel_w, panel_h, panel_radius, panel);
    box->set_anchor(0, 0);
    box->set_position(panel_left, 0);
    box->set_fill_color({0, 0, 0, 1});
    box->set_alpha(panel_alpha);
    auto icon = g.pf.new_image("images/spell_" + std::string(spell_name(id)) + ".png", panel);
    if (icon) icon->set_position(icon_x, icon_y);
    text_box(g, d->title, title_size, text_x, title_y, panel);
    text_box(g, d->description, description_size, text_x, description_y, panel);
    return panel;
}

void set_infotext(Game& g, std::string_view text) {
    delete_infotext(g);
    Spelltext& st = g.spelltext;
    const double y = infotext_y + st.y_loc_;
    st.infoback = g.pf.new_rect(g.screen.disp_width, infotext_band_height, g.layers.toplayergroup);
    st.infoback->set_anchor(0, 0.5);
    st.infoback->set_position(0, y);
    st.infoback->set_fill_color({0, 0, 0, 1});
    st.infoback->set_alpha(0.7);
    platform::TextStyle s;
    s.text = std::string(text);
    s.size = infotext_size;
    st.infotext_floating = g.pf.new_text(s, g.layers.toplayergroup);
    st.infotext_floating->set_position(g.screen.disp_width / 2, y);
}

void delete_infotext(Game& g) {
    Spelltext& st = g.spelltext;
    if (st.infotext_floating) g.pf.remove(st.infotext_floating);
    if (st.infoback) g.pf.remove(st.infoback);
    // Resetting both handles makes a second call do nothing.
    st.infotext_floating.reset();
    st.infoback.reset();
}

} // namespace game
