// What one kind of particle looks like and how it moves, fades and scales. Rates are per second,
// times in ms, angles in degrees; "rand" fields add a uniform random extra up to their value.
#pragma once

#include "platform/Geometry.hpp"

#include <string>

namespace platform {

enum class Emission { point, ring, disc };

struct ParticleType {
    std::string image; // resource path of the PNG
    double width = 16;
    double height = 16;
    double life = 1000; // dies at the latest this long after birth

    double alpha = 1, alpha_rand = 0; // at birth, capped at 1
    double fade_in = 0;               // opacity per s until the fade-out starts (all life without one)
    double fade_out = 0;              // opacity per s (negative); 0: none
    double fade_out_after = 0;

    double scale = 1, scale_rand = 0;
    double scale_in = 0; // size factor per s until the scale-out starts (all life without one)
    double scale_out = 0;
    double scale_out_after = 0;

    double speed = 0, speed_rand = 0; // units per s at birth
    double speed_change = 0;          // relative per s: speed *= 1 + change * dt
    double spread = 0;                // launch directions, centred on the emitter's (0 = up)
    double weight = 0;                // downward speed grows by weight * 980 units/s each second

    double rotation = 0, rotation_rand = 0; // at birth; the random extra is a whole number
    double spin = 0;                        // degrees per s
    bool faces_motion = false;              // turned along the motion; rotation and spin unused

    Emission emission = Emission::point;
    double emission_radius = 0; // ring: on the circle; disc: anywhere within

    bool kill_off_screen = false; // dies once outside the 1024 x 768 content area
    Vec2 pivot;                   // the point placed and turned about, from the image centre
};

} // namespace platform
