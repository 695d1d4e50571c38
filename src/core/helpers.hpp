// Small functions every module uses: circle tests and distances, rounding, the next multiple of
// four, the listener that swallows events, the evasion predictor, the game-over step and the option
// sets of fades, sounds and endless sprites.
#pragma once

#include <functional>
#include <memory>

namespace platform {
class DisplayObject;
struct TouchEvent;
struct TapEvent;
struct TweenOptions;
} // namespace platform

namespace game {

struct Game;
struct SoundOptions;
struct SpriteOptions;

// The circles overlap: centre distance below r1 + r2 (touching circles do not collide).
bool collision(double x1, double y1, double r1, double x2, double y2, double r2);
// The gap between the circles, centre distance - (r1 + r2), is below range.
bool in_range(double x1, double y1, double r1, double x2, double y2, double r2, double range);
double get_distance(double x1, double y1, double x2, double y2);
// floor(x + 0.5): halves go up, also below zero (-2.5 gives -2).
double round(double x);
// The smallest multiple of 4 not below x.
double n4(double x);
// A touch or tap listener that consumes the event, so nothing beneath an overlay gets it.
bool do_nothing(const platform::TouchEvent& event);
bool do_nothing(const platform::TapEvent& event);

// Whether an evading enemy expects this projectile to hit it. Angles in degrees, 0 right, y down.
bool will_projectile_hit(double px, double py, double pdir, double pspeed, double pradius, double ex,
                         double ey, double edir, double espeed, double eradius);

// Opens the load menu on the lost level.
void game_over(Game& g);

// A tween of the opacity to alpha over time ms after delay ms, calling done when it ends.
platform::TweenOptions
alpha_tween(double alpha, double time, double delay = 0,
            std::function<void(const std::shared_ptr<platform::DisplayObject>&)> done = {});
// A sound at this volume, a factor on the effects volume.
SoundOptions at_volume(double volume);
// A sprite that plays its frames without end.
SpriteOptions looping();

} // namespace game
