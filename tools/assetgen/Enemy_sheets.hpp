// Sprite sheets of every enemy type: paths, frame sizes and frame counts, shared by the
// asset generator (which draws them) and the enemy templates (which load them).
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace game {

// One row per enemy type key. Sizes are px of one frame; sheets are row-major grids of
// equal frames at most 2048 px wide. `frames` is the sheet's frame total (it covers every
// animation played from it); the shadow sheet always has the same frame count as the
// sprite. An empty path means the type has no such file. `still` and `shadow_still` are
// the one-frame "-noanim" twins shown when animations are off. The frame ranges name
// what the templates play: `deploy_*` and `evade_*` are start frame and frame count
// (0 when the type has no such animation). `height` is the px a wave reserves for one
// enemy of the type, which follows the sprite's height.
struct EnemySheet {
    std::string_view type;
    std::string_view sheet;
    std::string_view shadow;
    std::string_view still;
    std::string_view shadow_still;
    std::string_view low; // angry mob only: one-frame still sheet of the unanimated mobs
    std::int32_t frame_w;
    std::int32_t frame_h;
    std::int32_t shadow_w;
    std::int32_t shadow_h;
    std::int32_t frames;
    std::int32_t deploy_startframe;
    std::int32_t deploy_endframe;
    std::int32_t evade_startframe;
    std::int32_t evade_endframe;
    std::int32_t height;
};

// clang-format off
inline constexpr std::array<EnemySheet, 19> enemy_sheets{{
  // type               sheet                                 shadow                                        still                                 shadow still                                  low                                     w    h   sw   sh  frames dep  n  ev  n  height
  {"robot_plane",       "images/Sheets/plane.png",            "images/Sheets/plane-shadow.png",             "images/Sheets/plane-noanim.png",     "",                                           "",                                    36,  66,  36,  66, 34,    0,  0,  5, 30,  66},
  {"super_plane",       "images/Sheets/plane.png",            "images/Sheets/plane-shadow.png",             "images/Sheets/plane-noanim.png",     "",                                           "",                                    36,  66,  36,  66, 34,    0,  0,  5, 30,  66},
  {"stealth_plane",     "images/Sheets/plane.png",            "images/Sheets/plane-shadow.png",             "images/Sheets/plane-noanim.png",     "",                                           "",                                    36,  66,  36,  66, 34,    0,  0,  0,  0,  66},
  {"evade_plane",       "images/Sheets/evade_plane.png",      "images/Sheets/evade_plane-shadow.png",       "",                                   "",                                           "",                                    40,  50,  40,  50, 25,    0,  0,  2, 24,  50},
  {"scout",             "images/Sheets/scout.png",            "images/Sheets/scout-shadow.png",             "",                                   "",                                           "",                                    61,  61,  61,  61,  1,    0,  0,  0,  0,  61},
  {"specialball_scout", "images/Sheets/scout.png",            "images/Sheets/scout-shadow.png",             "",                                   "",                                           "",                                    61,  61,  61,  61,  1,    0,  0,  0,  0,  61},
  {"large_scout",       "images/Sheets/large_scout.png",      "images/Sheets/large_scout-shadow.png",       "",                                   "",                                           "",                                    80,  80,  61,  61,  1,    0,  0,  0,  0,  80},
  {"bomber",            "images/Sheets/bomber.png",           "images/Sheets/bomber-shadow.png",            "",                                   "",                                           "",                                    72,  72,  72,  72,  1,    0,  0,  0,  0,  72},
  {"large_bomber",      "images/Sheets/bomber_BIG.png",       "images/Sheets/bomber_BIG-shadow.png",        "",                                   "",                                           "",                                   112, 112, 112, 112,  1,    0,  0,  0,  0, 112},
  {"tank",              "images/Sheets/tank.png",             "images/Sheets/tank-shadow.png",              "",                                   "",                                           "",                                    72,  56,  72,  56,  1,    0,  0,  0,  0,  56},
  {"large_tank",        "images/Sheets/tank_BIG.png",         "images/Sheets/tank_BIG-shadow.png",          "",                                   "",                                           "",                                   112,  88, 112,  88,  1,    0,  0,  0,  0,  88},
  {"artillery",         "images/Sheets/artillery.png",        "images/Sheets/artillery-shadow.png",         "images/Sheets/artillery-noanim.png", "images/Sheets/artillery-shadow-noanim.png",  "",                                   150, 112, 150, 112, 13,    2, 12,  0,  0, 112},
  {"large_artillery",   "images/Sheets/artillery_BIG.png",    "images/Sheets/artillery_BIG-shadow.png",     "",                                   "",                                           "",                                   192, 144, 192, 144, 13,    2, 12,  0,  0, 144},
  {"mine",              "images/Sheets/mine.png",             "images/Sheets/mine-shadow.png",              "",                                   "",                                           "",                                    30,  30,  30,  30,  2,    0,  0,  0,  0,  30},
  {"tutorial_mine",     "images/Sheets/mine.png",             "",                                           "",                                   "",                                           "",                                    30,  30,   0,   0,  2,    0,  0,  0,  0,  30},
  {"angrymob",          "images/Sheets/angrymob.png",         "images/Sheets/angrymob-shadow.png",          "images/Sheets/angrymob-noanim.png",  "images/Sheets/angrymob-shadow-noanim.png",   "images/Sheets/angrymob_low.png",      72,  60,  72,  60, 60,    0,  0,  0,  0,  60},
  {"stealth_gen",       "images/Sheets/stealth.png",          "images/Sheets/stealth-shadow.png",           "images/Sheets/stealth-noanim.png",   "images/Sheets/stealth-shadow-noanim.png",    "",                                    72,  72,  72,  72, 40,    0,  0,  0,  0,  72},
  {"shield",            "images/Sheets/shield.png",           "images/Sheets/shield-shadow.png",            "images/Sheets/shield-noanim.png",    "images/Sheets/shield-shadow-noanim.png",     "",                                    80,  80,  80,  80, 40,    0,  0,  0,  0,  80},
  {"final_enemy",       "images/Sheets/boss-tank.png",        "images/Sheets/boss-tank-shadow.png",         "",                                   "",                                           "",                                   240, 160, 240, 160,  1,    0,  0,  0,  0, 160},
}};
// clang-format on

// The row of a type key, or nullptr for a key no enemy carries.
constexpr const EnemySheet* find_enemy_sheet(std::string_view type) {
    for (const EnemySheet& row : enemy_sheets) {
        if (row.type == type) return &row;
    }
    return nullptr;
}

} // namespace game
