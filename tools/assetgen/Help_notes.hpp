// The help overlay's notes for the tablet's 1024 x 768 view: each label's box and lines, and the
// leaders from the labels to what they name. The generator draws them; the tests hold each leader's
// end against the live game's objects.
#pragma once

#include <algorithm>

namespace assetgen {

struct HelpLabel {
    double x, y, w, h; // the box, top left and size
    const char* line1;
    const char* line2; // "" for a one-line label
};

inline constexpr HelpLabel help_labels[] = {
    {440, 190, 250, 50, "Tap a tower to upgrade",       "or hold Sell to sell it"             },
    {440, 370, 230, 50, "Tap a ring on the ship",       "to build a tower"                    },
    {555, 270, 360, 50, "Enemies come from the right:", "stop them before they reach the ship"},
    {600, 490, 260, 30, "Tap an enemy for its info",    ""                                    },
    {560, 600, 270, 50, "Technologies: tap to aim,",    "then tap the field"                  },
    {850, 95,  170, 30, "Pause and sound",              ""                                    },
};

// What a leader's end names.
enum class HelpTarget {
    empty_slot,   // a slot ring with nothing built: tap to build
    tower_slot,   // a slot where a tower stands (the tutorial builds one there)
    pause_button, // the pause button at the top right
    sound_button, // the sound button beside it
    technology,   // a button of the technology bar
    battlefield,  // open ground right of the ship, where enemies walk and fire
    enemy_entry,  // the right edge, where enemies come in
};

struct HelpLeader {
    int label;   // index into help_labels
    double x, y; // where it ends
    HelpTarget target;
    int which;   // the slot number for slots, the button's place in the bar (1 at its left) for the bar
    double ring; // radius of a circle drawn round the target, which the leader meets; 0: a dot at the end
};

// Ends in content units: the slots are the hull's (186, 384) plus their offsets, the buttons stand at
// (W - 25, 25) and (W - 69, 25), the bar's button centres 40 above the bottom and 73 apart from 548.
inline constexpr HelpLeader help_leaders[] = {
    {0, 324, 227, HelpTarget::tower_slot,   5, 38},
    {1, 317, 395, HelpTarget::empty_slot,   6, 38},
    {2, 995, 295, HelpTarget::enemy_entry,  0, 0 },
    {3, 790, 430, HelpTarget::battlefield,  0, 0 },
    {4, 694, 702, HelpTarget::technology,   3, 0 },
    {5, 955, 25,  HelpTarget::sound_button, 0, 21},
    {5, 999, 25,  HelpTarget::pause_button, 0, 21},
};

struct HelpPoint {
    double x, y;
};

// A leader leaves its label at the point of the box nearest its end, so it never runs through the
// label's own lines.
constexpr HelpPoint leader_start(const HelpLeader& l) {
    const HelpLabel& b = help_labels[l.label];
    return {std::clamp(l.x, b.x, b.x + b.w), std::clamp(l.y, b.y, b.y + b.h)};
}

} // namespace assetgen
