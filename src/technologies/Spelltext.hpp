// The technologies' texts: the Buy pop-up's titles and descriptions with the description panel that
// shows them, and the instruction banner shown while a technology is aimed.
#pragma once

#include "technologies/Spell_record.hpp"

#include <memory>
#include <optional>
#include <string_view>

namespace platform {
class Group;
class RectShape;
class Text;
} // namespace platform

namespace game {

struct Game;

struct SpellDescription {
    SpellId id;
    std::string_view title;
    std::string_view description;
};

// The five priced technologies; fleet and battleship have no pop-up.
inline constexpr SpellDescription spell_descriptions[] = {
    {SpellId::repair,    "Repair",
     "Provides an immediate and substantial boost to the mothership's hitpoints. \nGood for not dying, "
     "and certainly more effective than collecting those energy balls some enemies drop!"},
    {SpellId::emp,       "EMP Shockwave",
     "An expanding ring of electromagnetic energy, damaging and stunning all enemies on the screen. "
     "\nGood in emergencies and against a large number of small targets!"                },
    {SpellId::ioncannon, "Ion Cannon",
     "Tap to mark the initial aim, then drag around slowly to draw a path of unparalleled destruction. "
     "\nGood against strong, slow enemies, especially those hiding in the rear!"         },
    {SpellId::icbm,      "ICBM Missiles",
     "Unleash a flurry of highly potent, unguided missiles for slow area bombardment with random impact "
     "sites. \nGood for randomly thinning out enemy lines in heated battles!"            },
    {SpellId::minefield, "Minefield",
     "Tap several times into your enemies' attack paths to place a number of explosive mines, "
     "detonating on contact. \nGood for focused damage against selected strong targets!" },
};

// The entry of id; none for fleet and battleship.
const SpellDescription* spell_description(SpellId id);

inline constexpr std::string_view ion_aim_text = "Click and drag on enemy/ground to fire Ion Cannon";
inline constexpr std::string_view mines_aim_text = "Place all mines on ground to activate";

// The banner: its text and band while one is shown.
struct Spelltext {
    std::shared_ptr<platform::Text> infotext_floating;
    std::shared_ptr<platform::RectShape> infoback;
    double y_loc_ = 0; // 0 on tablets, -128 on phones
};

inline constexpr double infotext_y = 580;
inline constexpr double infotext_phone_offset = -128;
inline constexpr double infotext_band_height = 50;
inline constexpr double infotext_size = 36;

// The description panel of id inside a Buy pop-up whose button stands at button_x in the bar:
// every technology's panel opens at the same spot. None for a technology without a text.
std::shared_ptr<platform::Group> setup_spell_info(Game& g, SpellId id, double button_x,
                                                  const std::shared_ptr<platform::Group>& parent);

// One banner at a time: the newer text replaces the older.
void set_infotext(Game& g, std::string_view text);
void delete_infotext(Game& g);

} // namespace game
