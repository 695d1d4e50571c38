// The table of every resource file the game loads: path, kind, pixel or frame size, frame
// count, pass time and what it shows. Shared by the generator, the game and their tests.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace game {

// The kind picks the rendering path. render_picture sends a `sheet` through the painter's `frame`
// function, once per cell. `image` and `particle` rows share the other branch, which calls the
// painter's `image` function once for the full picture, so the two are drawn alike. `sound` and
// `song` rows have no pixels; render_audio looks both up in the same map of makers. A sprite with
// a single pose, such as images/Sheets/scout.png, is still a `sheet` with one frame and needs a
// frame painter: with only an `image` function registered, it would come out as nullptr.
enum class Kind : std::uint8_t { image, sheet, particle, sound, song };

// How a sheet's frames sit in its image: `grid` fills rows left to right, as many frames per
// row as fit in 2048 px; `rows` stacks one frame per row (beam strips, whose row k is step k).
enum class Layout : std::uint8_t { grid, rows };

// The limit is on width alone: more frames add rows, and the height grows without a cap.
// render_sheet places its cells by this value through sheet_columns, and whoever cuts the PNG must
// use the same columns, so a new value means drawing the sheets again. At 1024, for example, the
// 60 frames of angrymob.png, each 72 px wide, would go from 28 per row to 14. It is not a hard
// bound either: a frame wider than this still gets one column, and strips in `rows` layout are not
// tested against it.
inline constexpr int max_sheet_width = 2048;

// `width` x `height`: pixel size of an image or particle, frame size of a sheet, 0 for sounds.
// `frames` and `frame_ms` (the pass time of the sheet's main animation, 0 for stills) apply to
// sheets only. `source` names the file this one is derived from: the animated sheet of a
// "-noanim" still twin, the live icon of a "_grey" copy. `duration_ms` is a sound's length.
struct Resource {
    // The path is the key that ties everything together: find_resource compares it, and
    // render_picture and render_audio use it to find the painter or maker. The match is exact,
    // with folder, extension and upper or lower case, so a rename here must be repeated in the
    // registry and in any `source` that names it. The start of the path matters too: a grey copy
    // under "images/spell_" is desaturated with 0.7, others with 1.0. The view does not own its
    // text; the rows below point at string literals, which live as long as the program.
    std::string_view path;
    // The size and frame fields are read according to this one. For a `sheet`, `width` and
    // `height` describe one cell and the image size has to be worked out; for an `image` or
    // `particle` they already are the image size, and `frames` is 0. Changing a row from `image`
    // to `sheet` therefore also calls for a frame count of at least 1 and a painter with a `frame`
    // function. A derived row has the kind of its source in this table: still twins are sheets
    // like their originals, and grey copies are images.
    Kind kind;
    // For a sheet this is the distance from one column to the next as well as the width of the
    // clip around each frame, so the cells touch with no gap between them. It also decides how
    // many columns fit: 36 px frames allow 56 in a row, 202 px frames only 10. A still twin is
    // drawn at its own width, but by the painter of its source, so the two rows should agree. A
    // grey copy is drawn at the width of its live icon, and the value in its own row has to match
    // that.
    std::int32_t width;
    // In a sheet this is also the distance from one row of cells to the next: frame f starts at (f
    // / columns) * height. It plays no part in choosing the columns, so making frames taller
    // stretches the PNG but leaves each frame in its column. The ion beam, 61 x 801 with 16
    // frames, fits in one row and makes an image 976 x 801; the strip projectile2_leech0.png has
    // 10 rows of 97 and comes to 970. As with the width, a derived row repeats the height of its
    // source.
    std::int32_t height;
    // A sheet needs at least 1 here: for a grid, sheet_columns hands back the smaller of this and
    // the number that fits, and both render_sheet and image_height divide by the result. Rows of
    // other kinds carry 0 and do not get that far, because sheet_columns answers 1 for them. A
    // still twin has 1, which gives an image of a single cell, while its painter is told the count
    // of the source sheet. Raising the count can move frames that are already there: growing from
    // 5 to 6 columns changes the image width, and past a full row a new row begins.
    std::int32_t frames;
    // This is the time for one pass through all the frames, not for a single frame: 29 frames in
    // 4000 ms give each about 138 ms, and 60 frames in 200 ms only about 3.3 ms. Zero does not
    // imply a single frame. projectile1.png has 6 frames and 0 here because its frames are looks
    // to choose from, and mothership-lifering.png has 11 that stand for degrees of damage. Neither
    // the layout functions nor render_picture read the value, and painters are not given it, so
    // changing it leaves the PNG as it was.
    std::int32_t frame_ms;
    // The flag applies to sheets and to audio; plain images and particles have false. Every song
    // has it set, and so do two effects, the fleet beam hum and the ion beam hum. render_audio
    // passes a maker nothing but the number of samples, so the maker is not told about this flag:
    // setting it on another sound does not make the end lead smoothly into the start, and the
    // maker itself has to be written for that. In the same way a frame painter gets only the frame
    // number and the count, and must close the cycle by itself.
    bool loops;
    // Only sheets are affected; the other rows say `grid` because the field has to hold something.
    // Four beam strips use `rows`. For projectile2_leech0.png, with 10 frames of 1024 x 97, that
    // gives one column and an image of 1024 x 970, where `grid` would put two frames side by side
    // and make it 2048 x 485. Code that takes row k of the image as step k would then find two
    // steps in each row. For focusedbeam.png the choice makes no difference to the image, since it
    // has one frame.
    Layout layout;
    // Empty means the row has a painter or maker of its own. Otherwise the text must equal the
    // `path` of another row, or render_picture returns nullptr. The two kinds follow it
    // differently. A sheet takes one step, to the painter registered under the source's path, and
    // does not look at the source's own `source`. An image renders the source row in full, by
    // recursion, and then greys it, so a chain would be followed to its end and a circle would
    // never finish. In this table each named source has an empty `source` itself, so one step is
    // enough.
    std::string_view source;
    // audio_samples turns this into a sample count at 44100 per second and rounds down: 90 ms give
    // 3969 samples, 700 ms give 30870. The durations in the table are multiples of 10 ms, and
    // since 10 ms are exactly 441 samples, nothing is lost to rounding; a value such as 125 ms
    // would give 5512 in place of 5512.5. The maker must produce just that many samples, so a
    // change here alters the length of the finished sound without touching the maker. Pictures
    // have 0.
    std::int32_t duration_ms;
    // This is a note for people: the layout functions and the renderers do not read it, so
    // rewording it cannot change a picture or a sound. The offsets, radii, speeds and volumes
    // mentioned in the texts are not taken from here by that code either. Where a text repeats
    // something the fields also hold, the fields decide. The strip texts, for instance, give the
    // image size 1024x970, which really follows from `width`, `height`, `frames` and `layout`, so
    // after changing one of those the wording needs to be brought into line.
    std::string_view depicts;
};

// clang-format off
inline constexpr std::array resources{
    Resource{"images/starfield1.png", Kind::image, 1024, 768, 0, 0, false, Layout::grid, "", 0, "deep-space star field"},
    Resource{"images/ice.png", Kind::image, 1024, 768, 0, 0, false, Layout::grid, "", 0, "icy planet surface (levels 4, 5, 19)"},
    Resource{"images/step1.png", Kind::image, 1024, 768, 0, 0, false, Layout::grid, "", 0, "planet-surface ground, step 1 of a rocky-to-frozen progression"},
    Resource{"images/step2.png", Kind::image, 1024, 768, 0, 0, false, Layout::grid, "", 0, "planet-surface ground, step 2 of a rocky-to-frozen progression (levels 7, 17)"},
    Resource{"images/step3.png", Kind::image, 1024, 768, 0, 0, false, Layout::grid, "", 0, "planet-surface ground, step 3 of a rocky-to-frozen progression (levels 8, 15, 16)"},
    Resource{"images/step4.png", Kind::image, 1024, 768, 0, 0, false, Layout::grid, "", 0, "planet-surface ground, step 4 of a rocky-to-frozen progression (levels 9, 14)"},
    Resource{"images/step5.png", Kind::image, 1024, 768, 0, 0, false, Layout::grid, "", 0, "planet-surface ground, step 5 of a rocky-to-frozen progression"},
    Resource{"images/step6.png", Kind::image, 1024, 768, 0, 0, false, Layout::grid, "", 0, "planet-surface ground, step 6 of a rocky-to-frozen progression (levels 11-13)"},
    Resource{"images/planet.png", Kind::image, 400, 400, 0, 0, false, Layout::grid, "", 0, "a planet seen from space"},
    Resource{"images/m-t7.png", Kind::image, 440, 740, 0, 0, false, Layout::grid, "", 0, "the mothership hull seen from above, stranded at the left edge"},
    Resource{"images/crash-traces.png", Kind::image, 720, 620, 0, 0, false, Layout::grid, "", 0, "crash traces / skid marks on the ground behind the hull, at hull+(30,-20), bottom of the ship back group"},
    Resource{"images/Sheets/mothership-shadow.png", Kind::image, 440, 740, 0, 0, false, Layout::grid, "", 0, "drop shadow of the hull at hull+(12,6)"},
    Resource{"images/mothership-damage.png", Kind::image, 440, 740, 0, 0, false, Layout::grid, "", 0, "burn mark over the hull (alpha 1 on planet backgrounds after a hit, else 0)"},
    Resource{"images/bs_spell_shield1.png", Kind::image, 440, 440, 0, 0, false, Layout::grid, "", 0, "round shield glow, high (life >70%)"},
    Resource{"images/bs_spell_shield2.png", Kind::image, 440, 440, 0, 0, false, Layout::grid, "", 0, "round shield glow, mid (30-70%)"},
    Resource{"images/bs_spell_shield3.png", Kind::image, 440, 440, 0, 0, false, Layout::grid, "", 0, "round shield glow, low (<=30%)"},
    Resource{"images/Sheets/ring.png", Kind::image, 72, 72, 0, 0, false, Layout::grid, "", 0, "slot marker ring on tablets"},
    Resource{"images/Sheets/ring2.png", Kind::image, 90, 90, 0, 0, false, Layout::grid, "", 0, "slot marker ring on phones (same role as ring.png)"},
    Resource{"images/socket.png", Kind::image, 64, 64, 0, 0, false, Layout::grid, "", 0, "tower-slot socket"},
    Resource{"images/turret3.png", Kind::image, 96, 96, 0, 0, false, Layout::grid, "", 0, "cannon tower seen from above, barrel/emitter pointing right at rotation 0 (towers turn, except tesla)"},
    Resource{"images/turret1.png", Kind::image, 96, 96, 0, 0, false, Layout::grid, "", 0, "laser tower seen from above, barrel/emitter pointing right at rotation 0 (towers turn, except tesla)"},
    Resource{"images/turret4.png", Kind::image, 96, 96, 0, 0, false, Layout::grid, "", 0, "missile tower seen from above, barrel/emitter pointing right at rotation 0 (towers turn, except tesla)"},
    Resource{"images/turret2.png", Kind::image, 96, 96, 0, 0, false, Layout::grid, "", 0, "tesla tower seen from above, barrel/emitter pointing right at rotation 0 (towers turn, except tesla)"},
    Resource{"images/turret5.png", Kind::image, 40, 40, 0, 0, false, Layout::grid, "", 0, "battleship laser turret (3 on the hull at (-13,-57),(13,-57),(17,90)), pointing right at rotation 0, scale as"},
    Resource{"images/shield1.png", Kind::image, 85, 85, 0, 0, false, Layout::grid, "", 0, "generic enemy shield bubble, high (life >70%)"},
    Resource{"images/shield2.png", Kind::image, 85, 85, 0, 0, false, Layout::grid, "", 0, "generic enemy shield bubble, mid (30-70%)"},
    Resource{"images/shield3.png", Kind::image, 85, 85, 0, 0, false, Layout::grid, "", 0, "generic enemy shield bubble, low (<=30%)"},
    Resource{"images/big_shield.png", Kind::image, 100, 100, 0, 0, false, Layout::grid, "", 0, "shield of the shield-generator enemy, used for all three life levels, scaled 2"},
    Resource{"images/Sheets/bomber_BIG-shield1.png", Kind::image, 132, 132, 0, 0, false, Layout::grid, "", 0, "large bomber shield, level 1 (1 high ... 3 low)"},
    Resource{"images/Sheets/bomber_BIG-shield2.png", Kind::image, 132, 132, 0, 0, false, Layout::grid, "", 0, "large bomber shield, level 2 (1 high ... 3 low)"},
    Resource{"images/Sheets/bomber_BIG-shield3.png", Kind::image, 132, 132, 0, 0, false, Layout::grid, "", 0, "large bomber shield, level 3 (1 high ... 3 low)"},
    Resource{"images/Sheets/tank_shield.png", Kind::image, 115, 115, 0, 0, false, Layout::grid, "", 0, "tank shield, level 1 (note: first file has no \"1\")"},
    Resource{"images/Sheets/tank_shield2.png", Kind::image, 115, 115, 0, 0, false, Layout::grid, "", 0, "tank shield, level 2 (note: first file has no \"1\")"},
    Resource{"images/Sheets/tank_shield3.png", Kind::image, 115, 115, 0, 0, false, Layout::grid, "", 0, "tank shield, level 3 (note: first file has no \"1\")"},
    Resource{"images/Sheets/tank_BIG-shield1.png", Kind::image, 132, 132, 0, 0, false, Layout::grid, "", 0, "large tank shield, level 1"},
    Resource{"images/Sheets/tank_BIG-shield2.png", Kind::image, 132, 132, 0, 0, false, Layout::grid, "", 0, "large tank shield, level 2"},
    Resource{"images/Sheets/tank_BIG-shield3.png", Kind::image, 132, 132, 0, 0, false, Layout::grid, "", 0, "large tank shield, level 3"},
    Resource{"images/Sheets/boss-tank-shield1.png", Kind::image, 272, 208, 0, 0, false, Layout::grid, "", 0, "final enemy shield, level 1"},
    Resource{"images/Sheets/boss-tank-shield2.png", Kind::image, 272, 208, 0, 0, false, Layout::grid, "", 0, "final enemy shield, level 2"},
    Resource{"images/Sheets/boss-tank-shield3.png", Kind::image, 272, 208, 0, 0, false, Layout::grid, "", 0, "final enemy shield, level 3"},
    Resource{"images/mob_dust.png", Kind::image, 96, 64, 0, 0, false, Layout::grid, "", 0, "dust cloud under every angry mob, at (7,7), alpha 0.7, bottom of its back group"},
    Resource{"images/Sheets/angrymob_low.png", Kind::image, 72, 60, 0, 0, false, Layout::grid, "", 0, "angry-mob split half in flight: plain image in groundgroup, grows from scale 0.3 to 1 over divide_time"},
    Resource{"images/laser-blue-double-256-4.png", Kind::image, 256, 4, 0, 0, false, Layout::grid, "", 0, "enemy blue double laser bolt, flies along +x at rotation 0 (turned to 180), collision radius 32, speed 20"},
    Resource{"images/laser-16-8.png", Kind::image, 16, 8, 0, 0, false, Layout::grid, "", 0, "enemy red laser bolt (red_laser), +x at rotation 0, radius 3, speed 50"},
    Resource{"images/laser-double-16-8.png", Kind::image, 16, 8, 0, 0, false, Layout::grid, "", 0, "enemy red double laser bolt (red_double_laser, ptype red_laser), +x at rotation 0, radius 3"},
    Resource{"images/pause.png", Kind::image, 40, 40, 0, 0, false, Layout::grid, "", 0, "pause icon (two bars), shown while the game runs"},
    Resource{"images/pause-iphone.png", Kind::image, 60, 60, 0, 0, false, Layout::grid, "", 0, "pause icon (two bars), shown while the game runs"},
    Resource{"images/play.png", Kind::image, 40, 40, 0, 0, false, Layout::grid, "", 0, "play/resume icon, shown while paused"},
    Resource{"images/play-iphone.png", Kind::image, 60, 60, 0, 0, false, Layout::grid, "", 0, "play/resume icon, shown while paused"},
    Resource{"images/sound_on.png", Kind::image, 40, 40, 0, 0, false, Layout::grid, "", 0, "speaker on"},
    Resource{"images/sound_on-iphone.png", Kind::image, 60, 60, 0, 0, false, Layout::grid, "", 0, "speaker on"},
    Resource{"images/sound_off.png", Kind::image, 40, 40, 0, 0, false, Layout::grid, "", 0, "speaker muted"},
    Resource{"images/sound_off-iphone.png", Kind::image, 60, 60, 0, 0, false, Layout::grid, "", 0, "speaker muted"},
    Resource{"images/info.png", Kind::image, 40, 40, 0, 0, false, Layout::grid, "", 0, "info \"i\" button, tablets only, centre (W-113,25)"},
    Resource{"images/overlay.png", Kind::image, 1024, 768, 0, 0, false, Layout::grid, "", 0, "help overlay explaining the controls (text in the art), tablets only"},
    Resource{"images/menubar-level.png", Kind::image, 28, 28, 0, 0, false, Layout::grid, "", 0, "HUD level icon"},
    Resource{"images/menubar-life.png", Kind::image, 28, 28, 0, 0, false, Layout::grid, "", 0, "HUD life/shield icon"},
    Resource{"images/menubar-dollars.png", Kind::image, 28, 28, 0, 0, false, Layout::grid, "", 0, "HUD money icon"},
    Resource{"images/enemycounter.png", Kind::image, 312, 23, 0, 0, false, Layout::grid, "", 0, "frame of the enemies-left bar, centred on x 0 of the bar group"},
    Resource{"images/enemycounter_glare.png", Kind::image, 300, 15, 0, 0, false, Layout::grid, "", 0, "glossy highlight over the enemies-left bar"},
    Resource{"images/menue.png", Kind::image, 640, 96, 0, 0, false, Layout::grid, "", 0, "game title / logo picture (text in the art)"},
    Resource{"images/game_over.png", Kind::image, 560, 80, 0, 0, false, Layout::grid, "", 0, "Game Over title picture (text in the art)"},
    Resource{"images/star_background.png", Kind::image, 1536, 768, 0, 0, false, Layout::grid, "", 0, "scrolling star field of the load menu"},
    Resource{"images/mothership_bg.png", Kind::image, 520, 196, 0, 0, false, Layout::grid, "", 0, "mothership picture of the load menu, at (-10, -H/7) from the centre, above both buttons"},
    Resource{"images/blue.png", Kind::image, 300, 96, 0, 0, false, Layout::grid, "", 0, "blue button glow (idle) of the Resume and New game buttons"},
    Resource{"images/green.png", Kind::image, 300, 96, 0, 0, false, Layout::grid, "", 0, "green button glow (chosen), fades in over 600 ms when the button is chosen"},
    Resource{"images/weiss.png", Kind::image, 300, 96, 0, 0, false, Layout::grid, "", 0, "white glow layer (\"weiss\" = white) of the load-menu buttons"},
    Resource{"images/weiss2.png", Kind::image, 300, 96, 0, 0, false, Layout::grid, "", 0, "second white glow layer"},
    Resource{"images/resume_level.png", Kind::image, 280, 54, 0, 0, false, Layout::grid, "", 0, "caption \"Resume level\" (text in the art), scale 0.9, centre (0,80) in the Resume group"},
    Resource{"images/new_game.png", Kind::image, 240, 54, 0, 0, false, Layout::grid, "", 0, "caption \"New game\" (text in the art), centred halfway between its group origin and the view bottom"},
    Resource{"images/menu_marker.png", Kind::image, 22, 30, 0, 0, false, Layout::grid, "", 0, "level-chooser drum marker (arrow/bracket), two copies at (-35,15) and (35,15)"},
    Resource{"images/0.png", Kind::image, 24, 34, 0, 0, false, Layout::grid, "", 0, "digit 0 of the level-chooser drum"},
    Resource{"images/1.png", Kind::image, 24, 34, 0, 0, false, Layout::grid, "", 0, "digit 1 of the level-chooser drum"},
    Resource{"images/2.png", Kind::image, 24, 34, 0, 0, false, Layout::grid, "", 0, "digit 2 of the level-chooser drum"},
    Resource{"images/3.png", Kind::image, 24, 34, 0, 0, false, Layout::grid, "", 0, "digit 3 of the level-chooser drum"},
    Resource{"images/4.png", Kind::image, 24, 34, 0, 0, false, Layout::grid, "", 0, "digit 4 of the level-chooser drum"},
    Resource{"images/5.png", Kind::image, 24, 34, 0, 0, false, Layout::grid, "", 0, "digit 5 of the level-chooser drum"},
    Resource{"images/6.png", Kind::image, 24, 34, 0, 0, false, Layout::grid, "", 0, "digit 6 of the level-chooser drum"},
    Resource{"images/7.png", Kind::image, 24, 34, 0, 0, false, Layout::grid, "", 0, "digit 7 of the level-chooser drum"},
    Resource{"images/8.png", Kind::image, 24, 34, 0, 0, false, Layout::grid, "", 0, "digit 8 of the level-chooser drum"},
    Resource{"images/9.png", Kind::image, 24, 34, 0, 0, false, Layout::grid, "", 0, "digit 9 of the level-chooser drum"},
    Resource{"images/disk-256-256.png", Kind::image, 256, 256, 0, 0, false, Layout::grid, "", 0, "ring-menu disk behind the entries, shown at 256x256, scale 1.1, centred on the slot"},
    Resource{"images/slot.png", Kind::image, 66, 66, 0, 0, false, Layout::grid, "", 0, "ring entry backing, live (entries 80 from the slot centre)"},
    Resource{"images/slot_grey.png", Kind::image, 66, 66, 0, 0, false, Layout::grid, "images/slot.png", 0, "ring entry backing, grey (not affordable / not available)"},
    Resource{"images/slot_gold.png", Kind::image, 66, 66, 0, 0, false, Layout::grid, "", 0, "ring entry backing of an upgrade path at level 5 (full)"},
    Resource{"images/slot_upgrade_ring.png", Kind::image, 88, 88, 0, 0, false, Layout::grid, "", 0, "one level mark: short arc segment drawn up to 5 times around an upgrade entry, centred 3 from the entry"},
    Resource{"images/dollar_sign.png", Kind::image, 48, 48, 0, 0, false, Layout::grid, "", 0, "sell icon: upgrade-ring sell entry and sell row (centre (40,50) in a 100-high row)"},
    Resource{"images/button_cannon.png", Kind::image, 72, 72, 0, 0, false, Layout::grid, "", 0, "cannon tower icon, live: build-ring entry and build-panel row icon (row 115 high, text from x 80)"},
    Resource{"images/button_cannon_grey.png", Kind::image, 72, 72, 0, 0, false, Layout::grid, "images/button_cannon.png", 0, "cannon tower icon, greyed (desaturated copy): grey build-ring entry"},
    Resource{"images/button_laser.png", Kind::image, 72, 72, 0, 0, false, Layout::grid, "", 0, "laser tower icon, live: build-ring entry and build-panel row icon (row 115 high, text from x 80)"},
    Resource{"images/button_laser_grey.png", Kind::image, 72, 72, 0, 0, false, Layout::grid, "images/button_laser.png", 0, "laser tower icon, greyed (desaturated copy): grey build-ring entry"},
    Resource{"images/button_missile.png", Kind::image, 72, 72, 0, 0, false, Layout::grid, "", 0, "missile tower icon, live: build-ring entry and build-panel row icon (row 115 high, text from x 80)"},
    Resource{"images/button_missile_grey.png", Kind::image, 72, 72, 0, 0, false, Layout::grid, "images/button_missile.png", 0, "missile tower icon, greyed (desaturated copy): grey build-ring entry"},
    Resource{"images/button_tesla.png", Kind::image, 72, 72, 0, 0, false, Layout::grid, "", 0, "tesla tower icon, live: build-ring entry and build-panel row icon (row 115 high, text from x 80)"},
    Resource{"images/button_tesla_grey.png", Kind::image, 72, 72, 0, 0, false, Layout::grid, "images/button_tesla.png", 0, "tesla tower icon, greyed (desaturated copy): grey build-ring entry"},
    Resource{"images/button_spelltower.png", Kind::image, 72, 72, 0, 0, false, Layout::grid, "", 0, "tech tower icon, live: build-ring entry and build-panel row icon (row 115 high, text from x 80)"},
    Resource{"images/button_spelltower_grey.png", Kind::image, 72, 72, 0, 0, false, Layout::grid, "images/button_spelltower.png", 0, "tech tower icon, greyed (desaturated copy): grey build-ring entry"},
    Resource{"images/upgrade/cannon_sniper.png", Kind::image, 72, 72, 0, 0, false, Layout::grid, "", 0, "ability icon, live: cannon path 1 \"Sniper\" (damage, range)"},
    Resource{"images/upgrade/cannon_sniper_grey.png", Kind::image, 72, 72, 0, 0, false, Layout::grid, "images/upgrade/cannon_sniper.png", 0, "ability icon, greyed: cannon path 1 \"Sniper\" (damage, range)"},
    Resource{"images/upgrade/cannon_frequency.png", Kind::image, 72, 72, 0, 0, false, Layout::grid, "", 0, "ability icon, live: cannon path 2 \"Rate of Fire\" AND laser path 2 \"Rate of Fire\" (shared file)"},
    Resource{"images/upgrade/cannon_frequency_grey.png", Kind::image, 72, 72, 0, 0, false, Layout::grid, "images/upgrade/cannon_frequency.png", 0, "ability icon, greyed: cannon path 2 \"Rate of Fire\" AND laser path 2 \"Rate of Fire\" (shared file)"},
    Resource{"images/upgrade/cannon_shotgun.png", Kind::image, 72, 72, 0, 0, false, Layout::grid, "", 0, "ability icon, live: cannon path 3 \"Spread\" (bullets)"},
    Resource{"images/upgrade/cannon_shotgun_grey.png", Kind::image, 72, 72, 0, 0, false, Layout::grid, "images/upgrade/cannon_shotgun.png", 0, "ability icon, greyed: cannon path 3 \"Spread\" (bullets)"},
    Resource{"images/upgrade/laser_piercing.png", Kind::image, 72, 72, 0, 0, false, Layout::grid, "", 0, "ability icon, live: laser path 1 \"Pierce\""},
    Resource{"images/upgrade/laser_piercing_grey.png", Kind::image, 72, 72, 0, 0, false, Layout::grid, "images/upgrade/laser_piercing.png", 0, "ability icon, greyed: laser path 1 \"Pierce\""},
    Resource{"images/upgrade/laser_stun.png", Kind::image, 72, 72, 0, 0, false, Layout::grid, "", 0, "ability icon, live: laser path 3 \"Stun\" (stun, pushback)"},
    Resource{"images/upgrade/laser_stun_grey.png", Kind::image, 72, 72, 0, 0, false, Layout::grid, "images/upgrade/laser_stun.png", 0, "ability icon, greyed: laser path 3 \"Stun\" (stun, pushback)"},
    Resource{"images/upgrade/missile_splash.png", Kind::image, 72, 72, 0, 0, false, Layout::grid, "", 0, "ability icon, live: missile path 1 \"Splashdamage\""},
    Resource{"images/upgrade/missile_splash_grey.png", Kind::image, 72, 72, 0, 0, false, Layout::grid, "images/upgrade/missile_splash.png", 0, "ability icon, greyed: missile path 1 \"Splashdamage\""},
    Resource{"images/upgrade/missile_numbers.png", Kind::image, 72, 72, 0, 0, false, Layout::grid, "", 0, "ability icon, live: missile path 2 \"Missile Count\""},
    Resource{"images/upgrade/missile_numbers_grey.png", Kind::image, 72, 72, 0, 0, false, Layout::grid, "images/upgrade/missile_numbers.png", 0, "ability icon, greyed: missile path 2 \"Missile Count\""},
    Resource{"images/upgrade/missile_homing.png", Kind::image, 72, 72, 0, 0, false, Layout::grid, "", 0, "ability icon, live: missile path 3 \"Homingness\""},
    Resource{"images/upgrade/missile_homing_grey.png", Kind::image, 72, 72, 0, 0, false, Layout::grid, "images/upgrade/missile_homing.png", 0, "ability icon, greyed: missile path 3 \"Homingness\""},
    Resource{"images/upgrade/tesla_chain.png", Kind::image, 72, 72, 0, 0, false, Layout::grid, "", 0, "ability icon, live: tesla path 1 \"Chain Lightning\""},
    Resource{"images/upgrade/tesla_chain_grey.png", Kind::image, 72, 72, 0, 0, false, Layout::grid, "images/upgrade/tesla_chain.png", 0, "ability icon, greyed: tesla path 1 \"Chain Lightning\""},
    Resource{"images/upgrade/tesla_burstlength.png", Kind::image, 72, 72, 0, 0, false, Layout::grid, "", 0, "ability icon, live: tesla path 2 \"Duration of Spark\""},
    Resource{"images/upgrade/tesla_burstlength_grey.png", Kind::image, 72, 72, 0, 0, false, Layout::grid, "images/upgrade/tesla_burstlength.png", 0, "ability icon, greyed: tesla path 2 \"Duration of Spark\""},
    Resource{"images/upgrade/tesla_leech.png", Kind::image, 72, 72, 0, 0, false, Layout::grid, "", 0, "ability icon, live: tesla path 3 \"Life Leech\""},
    Resource{"images/upgrade/tesla_leech_grey.png", Kind::image, 72, 72, 0, 0, false, Layout::grid, "images/upgrade/tesla_leech.png", 0, "ability icon, greyed: tesla path 3 \"Life Leech\""},
    Resource{"images/upgrade/special_effectstrength.png", Kind::image, 72, 72, 0, 0, false, Layout::grid, "", 0, "ability icon, live: tech tower path 1 \"Effect strength\""},
    Resource{"images/upgrade/special_effectstrength_grey.png", Kind::image, 72, 72, 0, 0, false, Layout::grid, "images/upgrade/special_effectstrength.png", 0, "ability icon, greyed: tech tower path 1 \"Effect strength\""},
    Resource{"images/upgrade/special_cooldown.png", Kind::image, 72, 72, 0, 0, false, Layout::grid, "", 0, "ability icon, live: tech tower path 2 \"Duration\" (!) - the file named cooldown is shown for the DURATION path"},
    Resource{"images/upgrade/special_cooldown_grey.png", Kind::image, 72, 72, 0, 0, false, Layout::grid, "images/upgrade/special_cooldown.png", 0, "ability icon, greyed: tech tower path 2 \"Duration\" (!) - the file named cooldown is shown for the DURATION"},
    Resource{"images/upgrade/special_effectlength.png", Kind::image, 72, 72, 0, 0, false, Layout::grid, "", 0, "ability icon, live: tech tower path 3 \"Cooldown\" (!) - the file named effectlength is shown for the COOLDOWN"},
    Resource{"images/upgrade/special_effectlength_grey.png", Kind::image, 72, 72, 0, 0, false, Layout::grid, "images/upgrade/special_effectlength.png", 0, "ability icon, greyed: tech tower path 3 \"Cooldown\" (!) - the file named effectlength is shown for the"},
    Resource{"images/spell_repair.png", Kind::image, 76, 72, 0, 0, false, Layout::grid, "", 0, "technology button \"Repair\", normal look"},
    Resource{"images/spell_repair_active.png", Kind::image, 76, 72, 0, 0, false, Layout::grid, "", 0, "technology button \"Repair\", active look (aimed or running), highlighted"},
    Resource{"images/spell_repair_grey.png", Kind::image, 76, 72, 0, 0, false, Layout::grid, "images/spell_repair.png", 0, "technology button \"Repair\", grey overlay (unbought or cooling), masked by spell_mask"},
    Resource{"images/spell_emp.png", Kind::image, 76, 72, 0, 0, false, Layout::grid, "", 0, "technology button \"EMP Shockwave\", normal look"},
    Resource{"images/spell_emp_active.png", Kind::image, 76, 72, 0, 0, false, Layout::grid, "", 0, "technology button \"EMP Shockwave\", active look (aimed or running), highlighted"},
    Resource{"images/spell_emp_grey.png", Kind::image, 76, 72, 0, 0, false, Layout::grid, "images/spell_emp.png", 0, "technology button \"EMP Shockwave\", grey overlay (unbought or cooling), masked by spell_mask"},
    Resource{"images/spell_ioncannon.png", Kind::image, 76, 72, 0, 0, false, Layout::grid, "", 0, "technology button \"Ion Cannon\", normal look"},
    Resource{"images/spell_ioncannon_active.png", Kind::image, 76, 72, 0, 0, false, Layout::grid, "", 0, "technology button \"Ion Cannon\", active look (aimed or running), highlighted"},
    Resource{"images/spell_ioncannon_grey.png", Kind::image, 76, 72, 0, 0, false, Layout::grid, "images/spell_ioncannon.png", 0, "technology button \"Ion Cannon\", grey overlay (unbought or cooling), masked by spell_mask"},
    Resource{"images/spell_icbm.png", Kind::image, 76, 72, 0, 0, false, Layout::grid, "", 0, "technology button \"ICBM Missiles\", normal look"},
    Resource{"images/spell_icbm_active.png", Kind::image, 76, 72, 0, 0, false, Layout::grid, "", 0, "technology button \"ICBM Missiles\", active look (aimed or running), highlighted"},
    Resource{"images/spell_icbm_grey.png", Kind::image, 76, 72, 0, 0, false, Layout::grid, "images/spell_icbm.png", 0, "technology button \"ICBM Missiles\", grey overlay (unbought or cooling), masked by spell_mask"},
    Resource{"images/spell_minefield.png", Kind::image, 76, 72, 0, 0, false, Layout::grid, "", 0, "technology button \"Minefield\", normal look"},
    Resource{"images/spell_minefield_active.png", Kind::image, 76, 72, 0, 0, false, Layout::grid, "", 0, "technology button \"Minefield\", active look (aimed or running), highlighted"},
    Resource{"images/spell_minefield_grey.png", Kind::image, 76, 72, 0, 0, false, Layout::grid, "images/spell_minefield.png", 0, "technology button \"Minefield\", grey overlay (unbought or cooling), masked by spell_mask"},
    Resource{"images/spell_fleet.png", Kind::image, 76, 72, 0, 0, false, Layout::grid, "", 0, "technology button \"Fleet\", normal look"},
    Resource{"images/spell_fleet_active.png", Kind::image, 76, 72, 0, 0, false, Layout::grid, "", 0, "technology button \"Fleet\", active look (aimed or running), highlighted"},
    Resource{"images/spell_fleet_grey.png", Kind::image, 76, 72, 0, 0, false, Layout::grid, "images/spell_fleet.png", 0, "technology button \"Fleet\", grey overlay (unbought or cooling), masked by spell_mask"},
    Resource{"images/spell_battleship.png", Kind::image, 76, 72, 0, 0, false, Layout::grid, "", 0, "technology button \"Battleship\", normal look"},
    Resource{"images/spell_battleship_active.png", Kind::image, 76, 72, 0, 0, false, Layout::grid, "", 0, "technology button \"Battleship\", active look (aimed or running), highlighted"},
    Resource{"images/spell_battleship_grey.png", Kind::image, 76, 72, 0, 0, false, Layout::grid, "images/spell_battleship.png", 0, "technology button \"Battleship\", grey overlay (unbought or cooling), masked by spell_mask"},
    Resource{"images/spell_mask.png", Kind::image, 76, 72, 0, 0, false, Layout::grid, "", 0, "mask for the grey overlays: a showing field the size of a button (outside hidden), moved up by h x progress"},
    Resource{"images/spellmenu_bg.png", Kind::image, 96, 170, 0, 0, false, Layout::grid, "", 0, "Buy pop-up background, slides up 75 from behind its button"},
    Resource{"images/buybutton.png", Kind::image, 92, 40, 0, 0, false, Layout::grid, "", 0, "Buy button of the pop-up, under a 57x25 black box with the text \"Buy\" (all centred at 0,0)"},
    Resource{"images/Screens/K.png", Kind::image, 300, 320, 0, 0, false, Layout::grid, "", 0, "dialog portrait: the ship's captain (caption colour 76,180,249)"},
    Resource{"images/Screens/A1.png", Kind::image, 300, 320, 0, 0, false, Layout::grid, "", 0, "dialog portrait: crew officer, communications and intelligence (caption 0,255,0)"},
    Resource{"images/Screens/A2.png", Kind::image, 300, 320, 0, 0, false, Layout::grid, "", 0, "dialog portrait: crew officer (caption 0,255,0)"},
    Resource{"images/Screens/A3.png", Kind::image, 300, 320, 0, 0, false, Layout::grid, "", 0, "dialog portrait: crew officer (caption 0,255,0)"},
    Resource{"images/Screens/R1.png", Kind::image, 300, 320, 0, 0, false, Layout::grid, "", 0, "dialog portrait: native robot (caption 234,234,234)"},
    Resource{"images/Screens/R2.png", Kind::image, 300, 320, 0, 0, false, Layout::grid, "", 0, "dialog portrait: native robot (caption 234,234,234)"},
    Resource{"images/Sheets/fleet.png", Kind::image, 26, 16, 0, 0, false, Layout::grid, "", 0, "small fleet fighter seen from above, nose right at rotation 0, hit radius 5"},
    Resource{"images/Sheets/fleet-shadow.png", Kind::image, 26, 16, 0, 0, false, Layout::grid, "", 0, "fleet fighter drop shadow at (18,18), only with enemy shadows on"},
    Resource{"images/Sheets/battleship-base.png", Kind::image, 220, 420, 0, 0, false, Layout::grid, "", 0, "battleship hull from above (rises vertically from below, leaves upward)"},
    Resource{"images/Sheets/battleship-shadow.png", Kind::image, 220, 420, 0, 0, false, Layout::grid, "", 0, "battleship shadow at (18,18), alpha 1 only with enemy shadows on"},
    Resource{"images/Sheets/plane.png", Kind::sheet, 36, 66, 34, 1000, false, Layout::grid, "", 0, "robot_plane, super_plane and stealth_plane sprite, from above, facing left"},
    Resource{"images/Sheets/plane-noanim.png", Kind::sheet, 36, 66, 1, 0, false, Layout::grid, "images/Sheets/plane.png", 0, "still twin of plane.png: frame 1 shown when animations are off"},
    Resource{"images/Sheets/plane-shadow.png", Kind::sheet, 36, 66, 34, 1000, false, Layout::grid, "", 0, "shadow of the three plane types (sheet_s_w x sheet_s_h = 36x66) at (18,18)"},
    Resource{"images/Sheets/ion.png", Kind::sheet, 61, 801, 16, 700, true, Layout::grid, "", 0, "ion cannon beam hanging from above onto its point (lower end 5 below the group origin), shimmering"},
    Resource{"images/Sheets/ion-noanim.png", Kind::sheet, 61, 801, 1, 0, false, Layout::grid, "images/Sheets/ion.png", 0, "still twin of ion.png: frame 1 shown when animations are off"},
    Resource{"images/Sheets/leuchtkugel.png", Kind::sheet, 33, 33, 24, 1000, true, Layout::grid, "", 0, "special ball (\"Leuchtkugel\" = flare): glowing energy ball, pulsing"},
    Resource{"images/Sheets/leuchtkugel-noanim.png", Kind::sheet, 33, 33, 1, 0, false, Layout::grid, "images/Sheets/leuchtkugel.png", 0, "still twin of leuchtkugel.png: frame 1 shown when animations are off"},
    Resource{"images/Sheets/mothership-animation.png", Kind::sheet, 202, 170, 29, 4000, true, Layout::grid, "", 0, "the ship's blinking running lights, overlay at hull+(91,-272)"},
    Resource{"images/Sheets/mothership-animation-noanim.png", Kind::sheet, 202, 170, 1, 0, false, Layout::grid, "images/Sheets/mothership-animation.png", 0, "still twin of mothership-animation.png: frame 1 shown when animations are off"},
    Resource{"images/Sheets/spelltower.png", Kind::sheet, 81, 81, 40, 1700, true, Layout::grid, "", 0, "tech tower: rotating, pulsing energy core"},
    Resource{"images/Sheets/spelltower-noanim.png", Kind::sheet, 81, 81, 1, 0, false, Layout::grid, "images/Sheets/spelltower.png", 0, "still twin of spelltower.png: frame 1 shown when animations are off"},
    Resource{"images/Sheets/angrymob.png", Kind::sheet, 72, 60, 60, 200, true, Layout::grid, "", 0, "angry mob (crowd of small angry ground robots marching left), animated mobs only: frames 1-60, 60/200 ms"},
    Resource{"images/Sheets/angrymob-noanim.png", Kind::sheet, 72, 60, 1, 0, false, Layout::grid, "images/Sheets/angrymob.png", 0, "still twin of angrymob.png: frame 1 shown when animations are off"},
    Resource{"images/Sheets/angrymob-shadow.png", Kind::sheet, 72, 60, 60, 200, true, Layout::grid, "", 0, "angry mob shadow at (9,9), only animated mobs with shadows on"},
    Resource{"images/Sheets/angrymob-shadow-noanim.png", Kind::sheet, 72, 60, 1, 0, false, Layout::grid, "images/Sheets/angrymob-shadow.png", 0, "still twin of angrymob-shadow.png: frame 1 shown when animations are off"},
    Resource{"images/Sheets/artillery.png", Kind::sheet, 150, 112, 13, 1000, false, Layout::grid, "", 0, "ground artillery robot facing left (artillery, and large_artillery if shared): frame 1 idle (1/1000 ms)"},
    Resource{"images/Sheets/artillery-noanim.png", Kind::sheet, 150, 112, 1, 0, false, Layout::grid, "images/Sheets/artillery.png", 0, "still twin of artillery.png: frame 1 shown when animations are off"},
    Resource{"images/Sheets/artillery-shadow.png", Kind::sheet, 150, 112, 13, 1000, false, Layout::grid, "", 0, "artillery shadow at (9,9)"},
    Resource{"images/Sheets/artillery-shadow-noanim.png", Kind::sheet, 150, 112, 1, 0, false, Layout::grid, "images/Sheets/artillery-shadow.png", 0, "still twin of artillery-shadow.png: frame 1 shown when animations are off"},
    Resource{"images/Sheets/shield.png", Kind::sheet, 80, 80, 40, 200, true, Layout::grid, "", 0, "shield-generator robot (type shield, ground, facing left): frames 1-40, 40/200 ms looping"},
    Resource{"images/Sheets/shield-noanim.png", Kind::sheet, 80, 80, 1, 0, false, Layout::grid, "images/Sheets/shield.png", 0, "still twin of shield.png: frame 1 shown when animations are off"},
    Resource{"images/Sheets/shield-shadow.png", Kind::sheet, 80, 80, 40, 200, true, Layout::grid, "", 0, "shield-generator shadow at (9,9), started at spawn"},
    Resource{"images/Sheets/shield-shadow-noanim.png", Kind::sheet, 80, 80, 1, 0, false, Layout::grid, "images/Sheets/shield-shadow.png", 0, "still twin of shield-shadow.png: frame 1 shown when animations are off"},
    Resource{"images/Sheets/stealth.png", Kind::sheet, 72, 72, 40, 200, true, Layout::grid, "", 0, "stealth (cloaking) generator robot (type stealth_gen, ground, facing left): frames 1-40, 40/200 ms looping"},
    Resource{"images/Sheets/stealth-noanim.png", Kind::sheet, 72, 72, 1, 0, false, Layout::grid, "images/Sheets/stealth.png", 0, "still twin of stealth.png: frame 1 shown when animations are off"},
    Resource{"images/Sheets/stealth-shadow.png", Kind::sheet, 72, 72, 40, 200, true, Layout::grid, "", 0, "stealth generator shadow at (9,9), started at spawn"},
    Resource{"images/Sheets/stealth-shadow-noanim.png", Kind::sheet, 72, 72, 1, 0, false, Layout::grid, "images/Sheets/stealth-shadow.png", 0, "still twin of stealth-shadow.png: frame 1 shown when animations are off"},
    Resource{"images/Sheets/mothership-lifering.png", Kind::sheet, 197, 193, 11, 0, false, Layout::grid, "", 0, "the ship's life ring at hull+(25,-90): frame 1 full life ... frame 11 at 95% lost or more"},
    Resource{"images/Sheets/mothership-shield-impact.png", Kind::sheet, 31, 84, 16, 400, false, Layout::grid, "", 0, "flash where an enemy shot hits the shield circle"},
    Resource{"images/Sheets/boss-tank.png", Kind::sheet, 240, 160, 1, 1000, false, Layout::grid, "", 0, "final enemy: heavy boss tank facing left, barrels at (-95,45),(-115,0),(-95,-45)"},
    Resource{"images/Sheets/boss-tank-shadow.png", Kind::sheet, 240, 160, 1, 1000, false, Layout::grid, "", 0, "final enemy shadow at (9,9)"},
    Resource{"images/Sheets/bossball.png", Kind::sheet, 49, 49, 30, 1000, true, Layout::grid, "", 0, "final enemy's tower-stealing energy ball, flies rotated along its path, with a red_trail particle trail"},
    Resource{"images/Sheets/projectile3.png", Kind::sheet, 17, 17, 6, 0, false, Layout::grid, "", 0, "cannon bullet (cannon_white), 6 looks not animated: a tower shows frame ability1+1 (1-6), an enemy cannon"},
    Resource{"images/Sheets/projectile1.png", Kind::sheet, 65, 17, 6, 0, false, Layout::grid, "", 0, "blue laser bolt of the laser tower, 6 looks (frame ability1+1)"},
    Resource{"images/Sheets/projectile4.png", Kind::sheet, 65, 25, 6, 0, false, Layout::grid, "", 0, "missile, 6 looks"},
    Resource{"images/Sheets/projectile4_full.png", Kind::sheet, 65, 25, 10, 700, true, Layout::grid, "", 0, "missile of a tower at damage-path step 5, animated (e.g. flaring exhaust)"},
    Resource{"images/Sheets/qualle.png", Kind::sheet, 51, 17, 20, 1000, true, Layout::grid, "", 0, "battleship homing drone (\"Qualle\" = jellyfish), +x at rotation 0, radius 3"},
    Resource{"images/Sheets/projectile2_leech0.png", Kind::sheet, 1024, 97, 10, 500, true, Layout::rows, "", 0, "STRIP (image 1024x970: 10 rows of 97 stacked vertically, one row per animation step)"},
    Resource{"images/Sheets/projectile2_leech3.png", Kind::sheet, 1024, 97, 10, 500, true, Layout::rows, "", 0, "STRIP (image 1024x970, 10 rows of 97)"},
    Resource{"images/Sheets/focusedlaser.png", Kind::sheet, 512, 5, 10, 1300, true, Layout::rows, "", 0, "STRIP (image 512x50: 10 rows of 5 px)"},
    Resource{"images/Sheets/focusedbeam.png", Kind::sheet, 512, 5, 1, 1000, false, Layout::rows, "", 0, "STRIP (image 512x5, one row)"},
    Resource{"images/Sheets/minefield.png", Kind::sheet, 33, 33, 10, 1000, true, Layout::grid, "", 0, "mine: spinning mine marker while placing (number beside it) and the armed mine projectile on the ground"},
    Resource{"images/Sheets/crosshair.png", Kind::sheet, 97, 97, 18, 2000, false, Layout::grid, "", 0, "ion cannon aiming crosshair at the tapped point, animating during the 2 s before the beam drops"},
    Resource{"images/Sheets/icbm.png", Kind::sheet, 97, 33, 4, 700, true, Layout::grid, "", 0, "ICBM rocket with exhaust, nose +x at rotation 0 (flies out at 105, back in turned)"},
    Resource{"Particle_Images/smoke_heavy_bright.png", Kind::particle, 64, 64, 0, 0, false, Layout::grid, "", 0, "dense bright grey-white smoke puff"},
    Resource{"Particle_Images/fireball_medium.png", Kind::particle, 64, 64, 0, 0, false, Layout::grid, "", 0, "orange fireball blob"},
    Resource{"Particle_Images/smoke_missile.png", Kind::particle, 40, 40, 0, 0, false, Layout::grid, "", 0, "light thin grey smoke puff (missile_smoke trail)"},
    Resource{"Particle_Images/goldenring.png", Kind::particle, 128, 128, 0, 0, false, Layout::grid, "", 0, "thin golden ring, transparent centre (Goldenring, Goldenring_spell: tutorial markers)"},
    Resource{"Particle_Images/pinkring.png", Kind::particle, 128, 128, 0, 0, false, Layout::grid, "", 0, "pink shock ring (Pinkring, pink explosion type 3)"},
    Resource{"Particle_Images/bluering.png", Kind::particle, 128, 128, 0, 0, false, Layout::grid, "", 0, "blue shock ring (Bluering, blue explosion type 2)"},
    Resource{"Particle_Images/empring.png", Kind::particle, 512, 512, 0, 0, false, Layout::grid, "", 0, "large electric-blue shock ring (EMPring)"},
    Resource{"Particle_Images/flare2.png", Kind::particle, 128, 128, 0, 0, false, Layout::grid, "", 0, "white-yellow radial flare with a bright core (EMP, ExplosionFlash, ExplosionFlashBigger)"},
    Resource{"Particle_Images/fireball_bright.png", Kind::particle, 64, 64, 0, 0, false, Layout::grid, "", 0, "bright yellow-white fireball (FireballBright)"},
    Resource{"Particle_Images/star.png", Kind::particle, 17, 16, 0, 0, false, Layout::grid, "", 0, "small gold/white star"},
    Resource{"Particle_Images/dollar.png", Kind::particle, 17, 16, 0, 0, false, Layout::grid, "", 0, "small green dollar sign (TransitionDollar: sell burst)"},
    Resource{"Particle_Images/spark_with_trail.png", Kind::particle, 8, 32, 0, 0, false, Layout::grid, "", 0, "orange-yellow spark with a trail"},
    Resource{"Particle_Images/electric_spark.png", Kind::particle, 8, 32, 0, 0, false, Layout::grid, "", 0, "blue-white jagged electric spark"},
    Resource{"Particle_Images/flare_fleet.png", Kind::particle, 20, 20, 0, 0, false, Layout::grid, "", 0, "small glow where a fleet beam meets its target (Spellflare)"},
    Resource{"Particle_Images/smoke_whispery_bright.png", Kind::particle, 64, 64, 0, 0, false, Layout::grid, "", 0, "wispy light smoke (LightSmoke, ion cannon sparks)"},
    Resource{"Particle_Images/smoke1_light_dark.png", Kind::particle, 64, 64, 0, 0, false, Layout::grid, "", 0, "dark grey smoke with lighter highlights (ExplosionSmoke)"},
    Resource{"Particle_Images/blue_trail.png", Kind::particle, 50, 50, 0, 0, false, Layout::grid, "", 0, "trail puff of the final enemy's ball, used by the particle type named \"red_trail\" (name/colour conflict)"},
    Resource{"sounds/auswahl.mp3", Kind::sound, 0, 0, 0, 0, false, Layout::grid, "", 90, "UI select click (\"Auswahl\" = selection): tower-slot touch (also when the menu refuses), \"skip dialog >>\", Buy"},
    Resource{"sounds/build_tower.mp3", Kind::sound, 0, 0, 0, 0, false, Layout::grid, "", 700, "construction clank / power-up: tower built from the build ring and every upgrade step"},
    Resource{"sounds/explosion.mp3", Kind::sound, 0, 0, 0, 0, false, Layout::grid, "", 1200, "medium boom: default enemy death sound (template without explosion_sound) at 0.2"},
    Resource{"sounds/laser1.mp3", Kind::sound, 0, 0, 0, 0, false, Layout::grid, "", 350, "short laser zap: laser tower firing sound at 0.3"},
    Resource{"sounds/life_alarm.mp3", Kind::sound, 0, 0, 0, 0, false, Layout::grid, "", 1400, "warning klaxon when ship life falls below 1250 (re-armed above 1350)"},
    Resource{"sounds/moep.mp3", Kind::sound, 0, 0, 0, 0, false, Layout::grid, "", 320, "refusal buzz for every refused action: 0.7 max_count 1"},
    Resource{"sounds/reload_done.mp3", Kind::sound, 0, 0, 0, 0, false, Layout::grid, "", 600, "technology ready chime: a grey overlay disappears (cooldown over, or the frame after a purchase)"},
    Resource{"sounds/rocket.mp3", Kind::sound, 0, 0, 0, 0, false, Layout::grid, "", 800, "missile launch whoosh: missile tower firing sound at 0.25, also each shot of a stream volley"},
    Resource{"sounds/sell_tower.mp3", Kind::sound, 0, 0, 0, 0, false, Layout::grid, "", 700, "cash register / coins: tower sold after a sell hold"},
    Resource{"sounds/shields_up.mp3", Kind::sound, 0, 0, 0, 0, false, Layout::grid, "", 1200, "shield power-up hum"},
    Resource{"sounds/silencer1.mp3", Kind::sound, 0, 0, 0, 0, false, Layout::grid, "", 300, "suppressed cannon \"thup\": cannon tower firing sound at 0.4"},
    Resource{"sounds/specialball.mp3", Kind::sound, 0, 0, 0, 0, false, Layout::grid, "", 700, "special-ball chime"},
    Resource{"sounds/spell_battleship.mp3", Kind::sound, 0, 0, 0, 0, false, Layout::grid, "", 2400, "battleship start: arrival / engine swell"},
    Resource{"sounds/spell_battleship_laser.mp3", Kind::sound, 0, 0, 0, 0, false, Layout::grid, "", 800, "battleship turret beam"},
    Resource{"sounds/spell_battleship_qualle.mp3", Kind::sound, 0, 0, 0, 0, false, Layout::grid, "", 600, "battleship drone launch, volume 0.5, 5 per wave"},
    Resource{"sounds/spell_emp.mp3", Kind::sound, 0, 0, 0, 0, false, Layout::grid, "", 1800, "EMP discharge, volume factor 2 (2 x 0.7 = 1.4 > 1)"},
    Resource{"sounds/spell_fleet.mp3", Kind::sound, 0, 0, 0, 0, false, Layout::grid, "", 600, "fleet fighter launch, volume 0.7, 12 per fleet"},
    Resource{"sounds/spell_fleet_attack.mp3", Kind::sound, 0, 0, 0, 0, true, Layout::grid, "", 2000, "fleet fighter beam hum while attacking"},
    Resource{"sounds/spell_icbm.mp3", Kind::sound, 0, 0, 0, 0, false, Layout::grid, "", 1500, "ICBM rocket launch, volume 0.7, one per rocket (impacts are silent)"},
    Resource{"sounds/spell_ion.mp3", Kind::sound, 0, 0, 0, 0, true, Layout::grid, "", 2000, "ion beam hum from its landing until removal"},
    Resource{"sounds/spell_mine.mp3", Kind::sound, 0, 0, 0, 0, false, Layout::grid, "", 420, "mine marker laid, volume 0.9"},
    Resource{"sounds/spell_repair.mp3", Kind::sound, 0, 0, 0, 0, false, Layout::grid, "", 1500, "repair start at volume 1.2"},
    Resource{"sounds/success.mp3", Kind::sound, 0, 0, 0, 0, false, Layout::grid, "", 1500, "objective-fulfilled jingle"},
    Resource{"sounds/tesla.mp3", Kind::sound, 0, 0, 0, 0, false, Layout::grid, "", 600, "electric arc crackle: tesla tower firing sound at 0.5"},
    Resource{"sounds/laser5.mp3", Kind::sound, 0, 0, 0, 0, false, Layout::grid, "", 400, "OPTIONAL: named only as an example of a lazily loaded effect"},
    Resource{"sounds/Sphere.mp3", Kind::song, 0, 0, 0, 0, true, Layout::grid, "", 100000, "song: level 1 (tutorial)"},
    Resource{"sounds/Synergy.mp3", Kind::song, 0, 0, 0, 0, true, Layout::grid, "", 96000, "song: levels 2, 19"},
    Resource{"sounds/EpicTitle.mp3", Kind::song, 0, 0, 0, 0, true, Layout::grid, "", 96000, "song: levels 3, 14, 20, 21 and the debug level \"All_units\""},
    Resource{"sounds/FinalMission.mp3", Kind::song, 0, 0, 0, 0, true, Layout::grid, "", 90000, "song: levels 4, 10, 17"},
    Resource{"sounds/Hidden.mp3", Kind::song, 0, 0, 0, 0, true, Layout::grid, "", 96000, "song: levels 5, 13, 18"},
    Resource{"sounds/AtomBomb.mp3", Kind::song, 0, 0, 0, 0, true, Layout::grid, "", 96000, "song: levels 6, 11"},
    Resource{"sounds/UltimateForce.mp3", Kind::song, 0, 0, 0, 0, true, Layout::grid, "", 80000, "song: levels 7, 12, 16"},
    Resource{"sounds/Armageddon.mp3", Kind::song, 0, 0, 0, 0, true, Layout::grid, "", 80000, "song: level 8"},
    Resource{"sounds/Didgeridoo.mp3", Kind::song, 0, 0, 0, 0, true, Layout::grid, "", 96000, "song: levels 9, 15"},
    Resource{"sounds/FinalEnemy.mp3", Kind::song, 0, 0, 0, 0, true, Layout::grid, "", 80000, "song: final-enemy music, set by play_final_enemy_sound at 16:12 and 19:9 (threatening)"},
    Resource{"sounds/ZediVavazud.mp3", Kind::song, 0, 0, 0, 0, true, Layout::grid, "", 96000, "song: load-menu music (start, game over, back to main menu)"},
    Resource{"images/Sheets/evade_plane.png", Kind::sheet, 40, 50, 25, 1000, false, Layout::grid, "", 0, "sprite of the evade_plane enemy, facing left"},
    Resource{"images/Sheets/evade_plane-shadow.png", Kind::sheet, 40, 50, 25, 1000, false, Layout::grid, "", 0, "shadow of the evade_plane enemy, facing left"},
    Resource{"images/Sheets/scout.png", Kind::sheet, 61, 61, 1, 1000, false, Layout::grid, "", 0, "sprite of the scout enemy, facing left"},
    Resource{"images/Sheets/scout-shadow.png", Kind::sheet, 61, 61, 1, 1000, false, Layout::grid, "", 0, "shadow of the scout enemy, facing left"},
    Resource{"images/Sheets/large_scout.png", Kind::sheet, 80, 80, 1, 1000, false, Layout::grid, "", 0, "sprite of the large_scout enemy, facing left"},
    Resource{"images/Sheets/large_scout-shadow.png", Kind::sheet, 61, 61, 1, 1000, false, Layout::grid, "", 0, "shadow of the large_scout enemy, facing left"},
    Resource{"images/Sheets/bomber.png", Kind::sheet, 72, 72, 1, 1000, false, Layout::grid, "", 0, "sprite of the bomber enemy, facing left"},
    Resource{"images/Sheets/bomber-shadow.png", Kind::sheet, 72, 72, 1, 1000, false, Layout::grid, "", 0, "shadow of the bomber enemy, facing left"},
    Resource{"images/Sheets/bomber_BIG.png", Kind::sheet, 112, 112, 1, 1000, false, Layout::grid, "", 0, "sprite of the large_bomber enemy, facing left"},
    Resource{"images/Sheets/bomber_BIG-shadow.png", Kind::sheet, 112, 112, 1, 1000, false, Layout::grid, "", 0, "shadow of the large_bomber enemy, facing left"},
    Resource{"images/Sheets/tank.png", Kind::sheet, 72, 56, 1, 1000, false, Layout::grid, "", 0, "sprite of the tank enemy, facing left"},
    Resource{"images/Sheets/tank-shadow.png", Kind::sheet, 72, 56, 1, 1000, false, Layout::grid, "", 0, "shadow of the tank enemy, facing left"},
    Resource{"images/Sheets/tank_BIG.png", Kind::sheet, 112, 88, 1, 1000, false, Layout::grid, "", 0, "sprite of the large_tank enemy, facing left"},
    Resource{"images/Sheets/tank_BIG-shadow.png", Kind::sheet, 112, 88, 1, 1000, false, Layout::grid, "", 0, "shadow of the large_tank enemy, facing left"},
    Resource{"images/Sheets/artillery_BIG.png", Kind::sheet, 192, 144, 13, 1000, false, Layout::grid, "", 0, "sprite of the large_artillery enemy, facing left"},
    Resource{"images/Sheets/artillery_BIG-shadow.png", Kind::sheet, 192, 144, 13, 1000, false, Layout::grid, "", 0, "shadow of the large_artillery enemy, facing left"},
    Resource{"images/Sheets/mine.png", Kind::sheet, 30, 30, 2, 1000, true, Layout::grid, "", 0, "sprite of the mine enemy, facing left"},
    Resource{"images/Sheets/mine-shadow.png", Kind::sheet, 30, 30, 2, 1000, true, Layout::grid, "", 0, "shadow of the mine enemy, facing left"},
    Resource{"images/logo.png", Kind::image, 180, 64, 0, 0, false, Layout::grid, "", 0, "maker's emblem in the load menu's back group, bottom-right corner"}
};
// clang-format on

// Frames per row of a sheet's image.
constexpr int sheet_columns(const Resource& r) {
    // Three cases end here with one column: a row that is not a sheet, a strip, and a width of
    // zero or less. The width test has to come before the division below, which would otherwise
    // divide by zero. The strip test must also come first, because the number that would fit does
    // not matter for a strip: frames of 512 px would fit four times, yet focusedlaser.png has to
    // stay one column of ten rows. Answering 1, not 0, for sounds and images lets a caller divide
    // by the result without checking the kind.
    if (r.kind != Kind::sheet || r.layout == Layout::rows || r.width <= 0) return 1;
    // Whole-number division rounds down, so a frame is never cut at the right edge: 2048 / 72
    // gives 28, and 2048 / 150 gives 13. What is left over is not padded. image_width multiplies
    // the columns by the frame width, so a full row of 72 px frames makes an image 2016 px wide,
    // not 2048. A small change in frame width can therefore shift the whole grid: the 13 artillery
    // frames just fit in one row at 150 px, but at 160 px only 12 would fit and the last would
    // move to a second row.
    int fit = max_sheet_width / r.width;
    // A frame wider than the limit divides to 0, for example 2048 / 3000. Raising that to 1 gives
    // it a row of its own and an image as wide as the frame, and keeps the callers from dividing
    // by zero. No grid sheet in the table comes near this: the widest frame among them is 240 px,
    // of which 8 would fit.
    if (fit < 1) fit = 1;
    // Taking the smaller number keeps a short sheet from having empty columns at its right. The
    // ion beam has 16 frames of 61 px where 33 would fit, so its image is 976 px wide and not
    // 2013. With more frames than fit, the limit wins: 29 frames of 202 px get 10 columns. A
    // consequence is that for a sheet of less than one full row the column count follows `frames`,
    // so render_sheet first puts the number of cells it will draw into its copy of the row; a
    // still twin then gets one column.
    return r.frames < fit ? r.frames : fit;
}

// Pixel size of the PNG that holds a resource (0 x 0 for sounds).
constexpr int image_width(const Resource& r) {
    // For a sheet the result is the width of a full row of cells, even when the last row is not
    // filled. mothership-lifering.png has 11 frames of 197 px: 10 columns fit, so the image is
    // 1970 px wide, and the second row holds a single frame at its left end. Strips come out one
    // frame wide, because sheet_columns gives 1 for them. render_sheet creates its surface with
    // this width and places frames by the same column count, so the two must go on using the same
    // function or cells would fall outside the surface.
    return r.kind == Kind::sheet ? sheet_columns(r) * r.width : r.width;
}
// The height follows from the number of rows needed, and that from the columns, so any change to
// the frame width can alter the height as well. It has to be asked with the frame count that will
// really be drawn. For plane-noanim.png that is 1, which gives 66 px; asking with the count of a
// longer source sheet could reserve rows that stay empty. Being constexpr, this can be used in
// compile-time checks of the table, along with the width and the column count.
constexpr int image_height(const Resource& r) {
    // For an image or particle the stored height is already the whole picture, and sounds have 0.
    // Leaving early is necessary and not a shortcut: these rows have `frames` 0, and with one
    // column the formula below would give (0 + 1 - 1) / 1 = 0 rows, so a 768 px background would
    // be reported as 0 px high.
    if (r.kind != Kind::sheet) return r.height;
    // The count comes from sheet_columns and is not worked out again here, so that width, height
    // and the placing of cells rest on one rule. It is at least 1 as long as the sheet has a
    // frame, which the division in the next step depends on.
    int cols = sheet_columns(r);
    // Adding cols - 1 before dividing rounds the number of rows up, so a row that is only partly
    // filled still counts. For 29 frames in 10 columns, 38 / 10 gives 3 rows, and 3 * 170 makes
    // 510 px, with the thirtieth cell left clear. A full grid gets no extra row: 13 frames in 13
    // columns give 25 / 13 = 1. The order matters, because the division must drop its remainder
    // before the height is applied; 38 * 170 / 10 would give 646 px, which is no whole number of
    // rows.
    return (r.frames + cols - 1) / cols * r.height;
}

// The row of a path relative to res/, or nullptr.
constexpr const Resource* find_resource(std::string_view path) {
    // The rows are searched from the top, as the table is grouped by subject and not sorted by
    // path, so a binary search would not work on it. The time grows with the length of the table,
    // which is worth knowing before calling this in a loop that runs every frame; keeping the
    // returned pointer avoids repeated searches. The loop variable must remain a reference: with a
    // copy, the address returned below would belong to a local that is gone once the function
    // ends.
    for (const Resource& r : resources) {
        // The first match wins, so if a path were entered twice the later row could never be
        // reached this way, and its size or source would have no effect on a lookup. The
        // comparison covers the whole text: "images/Sheets/shield.png" is the shield-generator
        // robot, and neither "images/shield.png" nor "shield.png" would find it. The pointer leads
        // into the constant table itself, so it stays usable for the whole run and nobody has to
        // free it. Being inline, the table is one object across all source files, and the same
        // path gives the same address everywhere.
        if (r.path == path) return &r;
    }
    // An unknown path is an ordinary answer here, not an error, so callers have to test the
    // pointer before using it. render_picture does this for both kinds of derived row and passes
    // nullptr on as its own result, which means a misspelt `source` shows up as a picture that
    // cannot be made. An empty path ends here too, since no row has one; render_picture checks for
    // an empty `source` beforehand because there it means that the row is not derived from
    // anything.
    return nullptr;
}

} // namespace game
