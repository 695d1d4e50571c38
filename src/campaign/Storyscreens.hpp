// The dialog screens: storylines of spoken lines shown over the paused battlefield on real time,
// one line at a time with the speaker's picture, skippable by line or as a whole.
#pragma once

#include "platform/Timers.hpp"
#include "platform/Tweens.hpp"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Group;
class Image;
class RectShape;
class Text;
} // namespace platform

namespace game {

struct Game;

// One spoken line. `position` is 'l' or 'r'; the caption colour is r, g, b in 0..255.
struct DialogLine {
    std::string picture;
    std::string text;
    char position = 'r';
    int r = 0, g = 255, b = 0;
    bool shown = false;
};
using Storyline = std::vector<DialogLine>;
using Storylines = std::map<std::string, Storyline, std::less<>>;

// A speaker of the story, by code ("K", "A1", ...).
struct Character {
    std::string_view code;
    char position;
    std::string_view picture;
    int r, g, b;
};

// The authored story: every storyline by name with its lines as (speaker code, text).
struct StoryLineRow {
    std::string_view code;
    std::string_view text;
};
struct StorylineRow {
    std::string_view name;
    std::vector<StoryLineRow> lines;
};
const std::vector<StorylineRow>& storyline_table();
const std::vector<Character>& characters();

inline constexpr double transition_time = 500; // fades of pictures, caption, bands and skip button
inline constexpr double skip_guard_ms = 800;   // no single-line skip this soon after the start
inline constexpr std::string_view skip_all_text = "skip dialog >>";

// One dialog at a time; the display objects below the line are made once and kept for the run.
struct Storyscreens {
    bool storyline_active = false;
    // The running storyline's name; "" after a reset, none after "skip dialog >>" or the end.
    std::optional<std::string> current_storyline = std::string();
    double storyline_appeared_time = 0;
    double storyscreen_appeared_time = 0;
    double storyscreen_duration = 4000;
    bool storyscreen_active = false;
    bool last_storyscreen = false;
    platform::TweenHandle transition_picture; // the picture fade in progress
    std::string building;                     // the storyline add_storyscreen appends to

    std::shared_ptr<platform::Group> group; // in toplayergroup
    std::shared_ptr<platform::RectShape> picture_backdrop;
    std::shared_ptr<platform::RectShape> dialog_backdrop;
    std::shared_ptr<platform::Text> caption;
    std::shared_ptr<platform::Image> picture; // the standing left_picture or right_picture
    std::shared_ptr<platform::Group> skip_all_button;
};

void storylines_init(Game& g);
void add_storyline(Game& g, std::string_view name);
void add_storyscreen(Game& g, std::string_view code, std::string_view text);
void show_storyline(Game& g, std::string_view name);
void storylines_update(Game& g);
void show_storyscreen(Game& g, DialogLine& line, bool last);
void remove_storyscreen(Game& g);
void remove_storyline(Game& g);
void skip_storyscreen(Game& g);
void skip_whole_storyline(Game& g);
void reset_storylines(Game& g);
bool is_storyscreen_open(const Game& g);
// The caption's font size on this device.
double caption_size(const Game& g);

} // namespace game
