// What the autoplayer reads off the screen to decide, and only that: the enemies drawn in the view
// (not cloaked, not faded, not still beyond the right edge), a crowd judged by the kinds of their
// pictures, how many and how close, the tesla's reach as the build ring draws it, and whether the
// pause overlay's "Paused" stands or is fading away.
#pragma once

#include "core/Enemy_types.hpp"
#include "core/Game.hpp"

#include <optional>

namespace testing_support {

// The opacity an object is drawn with: its own times every parent's; 0 when it or a parent is
// hidden or gone.
double drawn_alpha(const platform::DisplayObject& d);

// The enemy's picture stands in the view, opaque enough to make out: a cloaked or cloaking vessel,
// one still off the screen and one exploding are not seen.
bool enemy_seen(const game::Game& g, const game::Enemy& e);

// How much a vessel of this kind takes to bring down, as a player learns it from watching the towers
// work on its picture: in small scouts. The large variants are drawn twice the size.
double picture_weight(game::Etype t);

// The heaviest crowd on the screen: the seen enemies, civilians left out (the story says the towers
// do not shoot them), summed by their pictures' weights within a radius of one of them, and where it
// stands. None when no enemy is seen.
struct Crowd {
    double weight = 0;
    double x = 0, y = 0;
};
std::optional<Crowd> heaviest_crowd(const game::Game& g);

// The level the HUD shows; none while it shows none.
std::optional<int> hud_level(const game::Game& g);

// A large vessel (or the final enemy) is seen on the screen.
bool large_vessel_seen(const game::Game& g);

// The tesla's range ring as the open build ring draws it: the radius, in screen units, of the ring
// that carries the tesla's icon. None while no build ring is open.
std::optional<double> drawn_tesla_reach(const game::Game& g);

// Watches the pause overlay's "Paused" from frame to frame: it stands while it is drawn, readable and
// not fading away (its opacity not falling since the last look). A word the player has tapped is
// given the time of its fade-out to go (the fade shows only a frame later); if it still stands after
// that, the tap did not take and it stands again.
class PausedWatch {
  public:
    void look(const game::Game& g);
    bool stands() const { return stands_; }
    void tapped(const game::Game& g);

  private:
    const platform::DisplayObject* seen_ = nullptr;
    double alpha_ = 0;
    bool fading_ = false, stands_ = false;
    std::optional<double> tapped_at_;
};

} // namespace testing_support
