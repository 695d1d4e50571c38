// The minefield: markers with their numbers, arming into mine projectiles, and the end.
#include "technologies/Spell_mines.hpp"

#include "core/Game.hpp"
#include "core/Projectile.hpp"
#include "core/Spritemanager.hpp"
#include "core/helpers.hpp"
#include "core/sounds.hpp"
#include "platform/Console.hpp"
#include "platform/Sprite.hpp"
#include "platform/Text.hpp"
#include "technologies/Spelleffects.hpp"
#include "technologies/Spellmenu.hpp"
#include "technologies/Spelltext.hpp"

#include <cmath>
#include <string>

namespace game {

namespace {

// Turns battlefield taps into numbered markers and, once the count fixed at the start is reached,
// into mine projectiles. The record is created first, each accepted tap adds one marker to it, and
// the last tap arms the field and clears the record in the same call. Until then the update only
// spins the markers.
constexpr std::string_view marker_sheet = "images/Sheets/minefield.png";
constexpr double marker_frame = 33;
constexpr double number_x = 28, number_y = -15;
constexpr double bob_px = 5, bob_ms = 300;

// Up and down without end; the chain stops by itself when the number is removed (a tween of a
// removed object never completes).
void bob(Game& g, const std::shared_ptr<platform::Text>& text, bool up) {
    platform::TweenOptions o;
    o.to.y = up ? number_y - bob_px : number_y;
    o.time = bob_ms;
    // The callback holds the number weakly, so an endless chain of tweens does not keep a removed
    // text alive.
    std::weak_ptr<platform::Text> weak = text;
    o.on_complete = [&g, weak, up](const auto&) {
        if (auto t = weak.lock(); t && t->alive()) bob(g, t, !up);
    };
    g.pf.tween_to(text, o);
}

} // namespace

// A fractional result is cut off: a duration factor of 1.25 gives 7.5 and so 7 mines.
MineSpell get_mine_spell(const Game& g) {
    MineSpell r;
    r.type = SpellId::minefield;
    // A hair above the product, so a factor summed from twentieths keeps its mine.
    r.mines_count = static_cast<int>(std::floor(mines_base_count * g.tech.spell_duration + 1e-9));
    r.cooldown = mines_base_cooldown / g.tech.spell_cooldown;
    return r;
}

void set_mine_spell(Game& g) {
    if (g.active_spell_effect.minefield) return;
    MineSpell& r = g.active_spell_effect.minefield.emplace(get_mine_spell(g));
    r.generation = next_spell_generation(g);
    r.reload_time = g.clock.game_time;
}

void set_mine(Game& g, double x, double y) {
    auto& found = g.active_spell_effect.minefield;
    if (!found) return;
    MineSpell& r = *found;
    // A tap refused here uses up no mine; x exactly at the limit is accepted.
    if (x < mines_min_x) return;
    if (static_cast<int>(r.mines.size()) >= r.mines_count) return;
    MineMarker m;
    m.group = g.pf.new_group(g.layers.midlayergroup);
    m.group->set_position(x, y);
    m.image =
        create_spritesheet(g, marker_sheet, marker_frame, marker_frame, 10, 1000, 0, 0, m.group, looping());
    if (m.image) m.image->play();
    // k counts this marker before it is stored: with 6 mines the first shows 5 and the last shows
    // 0.
    const int k = static_cast<int>(r.mines.size()) + 1;
    platform::TextStyle style;
    style.text = std::to_string(r.mines_count - k);
    style.size = 25;
    m.text = g.pf.new_text(style, m.group);
    m.text->set_position(number_x, number_y);
    bob(g, m.text, true);
    r.mines.push_back(std::move(m));
    play_sound(g, "spell_mine", at_volume(0.9));
    // Arming destroys the record that r refers to, so this has to remain the last step.
    if (k == r.mines_count) start_mine_spell(g);
}

void mine_spell_update(Game& g) {
    auto& found = g.active_spell_effect.minefield;
    if (!found) return;
    for (MineMarker& m : found->mines)
        if (m.image) m.image->set_rotation(m.image->rotation() + found->rotation_speed * g.clock.TIME_FACTOR);
}

void start_mine_spell(Game& g) {
    auto& found = g.active_spell_effect.minefield;
    if (!found) return;
    delete_infotext(g);
    // The mines take their places from the marker groups, so the markers may go only after this
    // loop.
    for (const MineMarker& m : found->mines) {
        Projectile p = make_projectile(g, ProjectileKind::mine, m.group->x(), m.group->y(), 0);
        p.image->set_rotation(0);
        g.layers.enemylayergroup->insert(p.image);
        g.projectiles.push_back(std::move(p));
    }
    remove_mine_spell(g);
}

void remove_mine_spell(Game& g) {
    auto& found = g.active_spell_effect.minefield;
    if (!found) return;
    // The clock copies the cooldown out of the record and does nothing without one, so it is set
    // before the reset. Clearing a half-laid field therefore starts the cooldown too.
    set_spell_time(g, SpellId::minefield);
    deactivate_spell(g, SpellId::minefield);
    for (MineMarker& m : found->mines) {
        if (m.image) {
            m.image->remove();
            check_out_spritesheet(g, marker_sheet, marker_frame, marker_frame);
        }
        if (m.text) m.text->remove();
        if (m.group) m.group->remove();
    }
    found.reset();
}

} // namespace game
