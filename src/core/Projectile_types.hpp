// Projectile kinds: the enum and its one table of what each kind's record starts with (picture,
// frames, speed, sounds, splash). One constructor, make_projectile in Projectile.cpp, reads it.
#pragma once

#include <optional>
#include <string_view>

namespace game {

enum class ProjectileKind {
    cannon_white,
    blue_laser,
    blue_double_laser,
    red_laser,
    red_double_laser,
    missile,
    qualle,
    tesla,
    focused_laser,
    focused_beam,
    mine,
};

// How the picture is made: a sprite from a sheet outside the cache (its first still look unless it
// plays), a plain image, an empty group a beam's strip goes into later, that group with a strip cut
// now through the cache (strip), or a cached, endlessly playing sprite (cached).
enum class ProjectilePicture { sheet, image, beam, strip, cached };

// Sizes in pixels, times in ms, speed in units per frame at TIME_FACTOR 1 (0: beams and mines),
// radius in units. loops: passes of the animation, 0 endless. sheet_width: a beam's strip sheet.
// scaled: damage and splash damage are multiplied by the technology strength when made (drones, mines).
struct ProjectileKindRow {
    ProjectileKind kind;
    std::string_view name;
    ProjectilePicture picture;
    std::string_view source;
    double frame_w, frame_h;
    int frames;
    double time;
    int loops;
    bool playing;
    double speed, radius;
    std::optional<std::string_view> sound, impact_sound;
    double damage, splashradius, splashdamage;
    bool scaled;
    std::optional<double> homingness;
    double sheet_width;
    std::optional<std::string_view> source_full; // the missile's look at the top splash step
};

// clang-format off
inline constexpr ProjectileKindRow projectile_kinds[] = {
    // kind                              name                 picture                      source                                  w     h   frames time  loops playing speed radius sound        impact       damage splashr splashd scaled homing sheet_w source_full
    {ProjectileKind::cannon_white,      "cannon_white",      ProjectilePicture::sheet,  "images/Sheets/projectile3.png",        17,   17, 6,     1000, 1,    false,  50,   6,     "silencer1", {},          0,     0,      0,      false, {},    0,      {}},
    {ProjectileKind::blue_laser,        "blue_laser",        ProjectilePicture::sheet,  "images/Sheets/projectile1.png",        65,   17, 6,     1000, 1,    false,  50,   3,     {},          {},          0,     0,      0,      false, {},    0,      {}},
    {ProjectileKind::blue_double_laser, "blue_double_laser", ProjectilePicture::image,  "images/laser-blue-double-256-4.png",   0,    0,  0,     0,    0,    false,  20,   32,    "laser1",    {},          0,     0,      0,      false, {},    0,      {}},
    {ProjectileKind::red_laser,         "red_laser",         ProjectilePicture::image,  "images/laser-16-8.png",                0,    0,  0,     0,    0,    false,  50,   3,     "silencer1", {},          0,     0,      0,      false, {},    0,      {}},
    {ProjectileKind::red_double_laser,  "red_double_laser",  ProjectilePicture::image,  "images/laser-double-16-8.png",         0,    0,  0,     0,    0,    false,  50,   3,     "silencer1", {},          0,     0,      0,      false, {},    0,      {}},
    {ProjectileKind::missile,           "missile",           ProjectilePicture::sheet,  "images/Sheets/projectile4.png",        65,   25, 6,     1000, 1,    false,  15,   3,     {},          "explosion", 0,     100,    250,    false, {},    0,      "images/Sheets/projectile4_full.png"},
    {ProjectileKind::qualle,            "qualle",            ProjectilePicture::sheet,  "images/Sheets/qualle.png",             51,   17, 20,    1000, 0,    true,   10,   3,     {},          {},          1500,  0,      0,      true,  5,     0,      {}},
    {ProjectileKind::tesla,             "tesla",             ProjectilePicture::beam,   "images/Sheets/projectile2_leech0.png", 1024, 97, 10,    500,  0,    false,  0,    3,     {},          {},          0,     0,      0,      false, {},    1024,   {}},
    {ProjectileKind::focused_laser,     "focused_laser",     ProjectilePicture::strip,  "images/Sheets/focusedlaser.png",       401,  5,  10,    1300, 0,    true,   0,    3,     {},          {},          0,     0,      0,      false, {},    512,    {}},
    {ProjectileKind::focused_beam,      "focused_beam",      ProjectilePicture::strip,  "images/Sheets/focusedbeam.png",        40,   5,  1,     1000, 1,    true,   0,    3,     {},          {},          0,     0,      0,      false, {},    512,    {}},
    {ProjectileKind::mine,              "mine",              ProjectilePicture::cached, "images/Sheets/minefield.png",          33,   33, 10,    1000, 0,    true,   0,    50,    {},          {},          0,     110,    6000,   true,  {},    0,      {}},
};
// clang-format on

// The tesla's strip once its tower has a leech step.
inline constexpr std::string_view tesla_leech_source = "images/Sheets/projectile2_leech3.png";

const ProjectileKindRow& projectile_kind(ProjectileKind kind);
std::string_view projectile_kind_name(ProjectileKind kind);

} // namespace game
