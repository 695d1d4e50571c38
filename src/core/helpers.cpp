// Small functions every module uses: circle tests, distances, rounding, the evasion predictor and
// the option sets of fades, sounds and endless sprites.
#include "core/helpers.hpp"

#include "core/Game.hpp"

#include <cmath>
#include <numbers>

namespace game {

namespace {

double rad(double degrees) {
    return degrees * std::numbers::pi / 180;
}

} // namespace

bool collision(double x1, double y1, double r1, double x2, double y2, double r2) {
    return get_distance(x1, y1, x2, y2) < r1 + r2;
}

bool in_range(double x1, double y1, double r1, double x2, double y2, double r2, double range) {
    return get_distance(x1, y1, x2, y2) - (r1 + r2) < range;
}

double get_distance(double x1, double y1, double x2, double y2) {
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    return std::sqrt(dx * dx + dy * dy);
}

// std::round sends halves away from zero (-2.5 to -3); the game's rounding sends them up.
double round(double x) {
    return std::floor(x + 0.5);
}

double n4(double x) {
    const double r = std::ceil(x / 4) * 4;
    // ceil of a small negative is -0, which would print as "-0" in a text box size.
    return r == 0 ? 0.0 : r;
}

bool do_nothing(const platform::TouchEvent&) {
    return true;
}
bool do_nothing(const platform::TapEvent&) {
    return true;
}

// Kept exactly as the enemies have always evaded: the slope is read as an angle and its tangent
// read as an angle again, and yi leaves out the projectile's x. The result predicts a hit for
// almost every projectile flying towards the enemy; infinite tolerance (same height) is a hit and
// a NaN anywhere (same x, parallel paths) is no hit, so this needs IEEE arithmetic.
bool will_projectile_hit(double px, double py, double pdir, double pspeed, double pradius, double ex,
                         double ey, double edir, double espeed, double eradius) {
    const double tp = std::tan(rad(pdir));
    const double te = std::tan(rad(-edir));
    const double xi = px + (ey - py + te * (ex - px)) / (tp + te);
    const double yi = tp * xi + py;
    const double t = get_distance(xi, yi, px, py) / (pspeed * 100);
    const double xe = ex + t * std::cos(rad(edir)) * espeed;
    const double ye = ey + t * std::sin(rad(edir)) * espeed;
    const double s = std::fabs((ey - py) / (ex - px));
    const double a = std::tan(rad(s));
    const double tolerance = std::fabs((pradius + eradius) / std::tan(rad(a)));
    return std::cos(rad(a)) * get_distance(xi, yi, xe, ye) <= 1.25 * tolerance;
}

void game_over(Game& g) {
    open_load_menu(g, LoadMenuMode::game_over, g.campaign.current_level);
}

platform::TweenOptions
alpha_tween(double alpha, double time, double delay,
            std::function<void(const std::shared_ptr<platform::DisplayObject>&)> done) {
    platform::TweenOptions o;
    o.to.alpha = alpha;
    o.time = time;
    o.delay = delay;
    o.on_complete = std::move(done);
    return o;
}

SoundOptions at_volume(double volume) {
    SoundOptions o;
    o.volume = volume;
    return o;
}

SpriteOptions looping() {
    SpriteOptions o;
    o.repetitions = 0;
    return o;
}

} // namespace game
