// The dialog screens: building the storylines from the story table, the line clock on real time,
// the picture and caption fades, skipping a line or the whole dialog, and the reset.
#include "campaign/Storyscreens.hpp"

#include "core/Game.hpp"
#include "menus/Menus.hpp"
#include "platform/Console.hpp"

#include <algorithm>

namespace game {

namespace {

// Plays story dialogs one line at a time while the game is paused. storylines_init makes the bands
// and caption and rebuilds the storylines from the table; show_storyline picks one and pauses the
// game. From then on storylines_update compares the real-time clock with the line's start and
// duration, showing the first unshown line and fading it out when its time is up. The steps share
// g.storyscreens, where storyscreen_active marks a standing line and transition_picture a fade.
// The last line, or a skip of the whole dialog, leads to remove_storyline, which unpauses.
constexpr double picture_band_height = 324;
constexpr double caption_band_height = 40;
constexpr double caption_y = 212; // the caption band's centre, 30 below the picture band
constexpr double band_alpha = 0.7;
constexpr double bottom_margin = 122; // least room below the caption band
constexpr double skip_size = 24;
constexpr double skip_padding = 25;
constexpr double skip_x = 120;
constexpr double skip_bottom = 50;

const platform::Color black{0, 0, 0, 1};
const platform::Color green{0, 1, 0, 1};

platform::Color rgb(int r, int g, int b) {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
            1};
}

platform::TweenOptions fade_to(double alpha) {
    platform::TweenOptions o;
    o.to.alpha = alpha;
    o.time = transition_time;
    return o;
}

const Character* find_character(std::string_view code) {
    for (const Character& c : characters())
        if (c.code == code) return &c;
    return nullptr;
}

// Null when no dialog is running or its name is not in the map. The pointer is good only until
// storylines_init clears the map, so it is looked up again on each update.
Storyline* running_storyline(Game& g) {
    const auto& name = g.storyscreens.current_storyline;
    if (!name) return nullptr;
    auto it = g.storylines.find(*name);
    return it == g.storylines.end() ? nullptr : &it->second;
}

std::string storyline_name(const Game& g) {
    return g.storyscreens.current_storyline.value_or("");
}

// True for a fade-in and a fade-out alike, since both keep their handle in transition_picture.
// While it holds, neither storylines_update nor a tap on the picture changes the line.
bool picture_fading(const Game& g) {
    return g.pf.tween_active(g.storyscreens.transition_picture);
}

// Removes the standing picture at once, with the state that belongs to it.
void drop_picture(Game& g) {
    Storyscreens& s = g.storyscreens;
    if (s.transition_picture) g.pf.tween_cancel(s.transition_picture);
    s.transition_picture = {};
    s.storyscreen_active = false;
    g.pf.remove(s.picture);
    s.picture.reset();
}

void remove_skip_button(Game& g) {
    Storyscreens& s = g.storyscreens;
    g.pf.remove(s.skip_all_button);
    s.skip_all_button.reset();
}

void make_skip_button(Game& g) {
    Storyscreens& s = g.storyscreens;
    // One button per dialog: a dialog started over another must not leave the old one behind.
    remove_skip_button(g);
    auto button = g.pf.new_group(g.layers.toplayergroup);
    platform::TextStyle style;
    style.text = std::string(skip_all_text);
    style.size = skip_size;
    style.color = green;
    auto text = g.pf.new_text(style);
    // The text is made outside the group because the box takes its size from it: a text 150 wide
    // gives a box 175 wide. It joins the group after the box so that it is drawn on top.
    auto box = g.pf.new_rounded_rect(text->width() + skip_padding, text->height() + skip_padding, 10, button);
    box->set_fill_color(black);
    box->set_alpha(band_alpha);
    button->insert(text);
    button->set_position(skip_x, g.screen.disp_height - box->height() / 2 - skip_bottom);
    button->on_tap([&g](const platform::TapEvent&) {
        skip_whole_storyline(g);
        return true;
    });
    s.skip_all_button = button;
}

} // namespace

const std::vector<Character>& characters() {
    static const std::vector<Character> table = {
        {"K",  'l', "K.png",  76,  180, 249},
        {"A1", 'r', "A1.png", 0,   255, 0  },
        {"A2", 'r', "A2.png", 0,   255, 0  },
        {"A3", 'r', "A3.png", 0,   255, 0  },
        {"R1", 'r', "R1.png", 234, 234, 234},
        {"R2", 'r', "R2.png", 234, 234, 234},
    };
    return table;
}

double caption_size(const Game& g) {
    return g.screen.iPhone ? 28 : 30;
}

void storylines_init(Game& g) {
    Storyscreens& s = g.storyscreens;
    const double W = g.screen.disp_width, H = g.screen.disp_height;
    if (!s.group) s.group = g.pf.new_group(g.layers.toplayergroup);
    s.group->to_front();
    // On short screens the caption band keeps 122 clear below it for the buttons and the bar.
    double y = H / 2;
    const double band_bottom = caption_y + caption_band_height / 2;
    // Only screens less than 708 high are shifted. At 640 the caption band would end at 320 + 232
    // = 552, past the limit of 518, so the group moves up from 320 to 286.
    if (H / 2 + band_bottom > H - bottom_margin) y = H - bottom_margin - band_bottom;
    s.group->set_position(0, y);
    if (!s.picture_backdrop) {
        s.picture_backdrop = g.pf.new_rect(W, picture_band_height, s.group);
        s.picture_backdrop->set_anchor(0, 0.5);
        s.picture_backdrop->set_position(0, 0);
        s.picture_backdrop->set_fill_color(black);
        s.picture_backdrop->set_alpha(0);
    }
    if (!s.dialog_backdrop) {
        s.dialog_backdrop = g.pf.new_rect(W, caption_band_height, s.group);
        s.dialog_backdrop->set_anchor(0, 0.5);
        s.dialog_backdrop->set_position(0, caption_y);
        s.dialog_backdrop->set_fill_color(black);
        s.dialog_backdrop->set_alpha(0);
    }
    if (!s.caption) {
        platform::TextStyle style;
        style.size = caption_size(g);
        style.color = green;
        s.caption = g.pf.new_text(style, s.group);
        s.caption->set_position(W / 2, caption_y);
        s.caption->set_alpha(0);
    }
    // The rebuilt lines start with shown unset, so a storyline that has already run can play
    // again.
    g.storylines.clear();
    for (const StorylineRow& row : storyline_table()) {
        add_storyline(g, row.name);
        for (const StoryLineRow& line : row.lines) add_storyscreen(g, line.code, line.text);
    }
}

void add_storyline(Game& g, std::string_view name) {
    g.storyscreens.building = std::string(name);
    g.storylines[g.storyscreens.building] = Storyline{};
}

// Appends to the storyline last started with add_storyline, taking side, picture and colour from
// the speaker's entry. A line with an unknown speaker is logged and left out; the others still
// load.
void add_storyscreen(Game& g, std::string_view code, std::string_view text) {
    const Character* c = find_character(code);
    auto it = g.storylines.find(g.storyscreens.building);
    if (!c || it == g.storylines.end()) {
        platform::console("add_storyscreen: no speaker " + std::string(code) +
                          " or no storyline being built");
        return;
    }
    DialogLine line;
    line.picture = std::string(c->picture);
    line.text = std::string(text);
    line.position = c->position;
    line.r = c->r;
    line.g = c->g;
    line.b = c->b;
    it->second.push_back(std::move(line));
}

// An unknown name or the debug switch returns before any state changes, so the game is not paused
// without a dialog that would later unpause it.
void show_storyline(Game& g, std::string_view name) {
    track(g, "Show Storyline: " + std::string(name));
    if (g.switches.STORYLINE_DEBUG) return;
    if (g.storylines.find(name) == g.storylines.end()) {
        platform::console("Ungueltige Storyline aufgerufen: " + std::string(name));
        return;
    }
    close_menus2(g);
    Storyscreens& s = g.storyscreens;
    s.storyline_active = true;
    // Only this dialog's own last line ends it: a line still standing from a dialog it replaced
    // must not end it before its first line.
    s.last_storyscreen = false;
    g.pf.tween_to(s.picture_backdrop, fade_to(band_alpha));
    g.pf.tween_to(s.dialog_backdrop, fade_to(band_alpha));
    s.storyline_appeared_time = g.clock.current_time;
    s.current_storyline = std::string(name);
    storylines_update(g);
    make_skip_button(g);
    pause(g);
}

// Takes a line through fade-in, standing and fade-out. A new line needs the time to be up, no line
// standing and no fade running; a removal needs the time to be up and the line standing. Removal
// leaves the start time alone, so the next line follows once the fade-out is over.
void storylines_update(Game& g) {
    Storyscreens& s = g.storyscreens;
    Storyline* story = running_storyline(g);
    if (!story) return;
    if (g.clock.button_pause) {
        // The player's own pause holds the line: its full time starts again on resume.
        s.storyscreen_appeared_time = g.clock.current_time;
        return;
    }
    const bool time_up = g.clock.current_time > s.storyscreen_appeared_time + s.storyscreen_duration;
    if (time_up && !s.storyscreen_active && !picture_fading(g)) {
        for (std::size_t i = 0; i < story->size(); ++i) {
            DialogLine& line = (*story)[i];
            if (line.shown) continue;
            show_storyscreen(g, line, i + 1 == story->size());
            break;
        }
    }
    if (s.storyscreen_active && g.clock.current_time > s.storyscreen_appeared_time + s.storyscreen_duration &&
        !picture_fading(g))
        remove_storyscreen(g);
}

// The line must be the stored one, not a copy: its shown flag is set here so that later updates
// pass over it.
void show_storyscreen(Game& g, DialogLine& line, bool last) {
    Storyscreens& s = g.storyscreens;
    const double W = g.screen.disp_width;
    s.storyscreen_appeared_time = g.clock.current_time;
    drop_picture(g);
    s.picture = g.pf.new_image("images/Screens/" + line.picture, s.group);
    if (s.picture) {
        s.picture->set_alpha(0);
        s.picture->set_position(line.position == 'l' ? W / 4 : 3 * W / 4, 0);
        s.picture->on_tap([&g](const platform::TapEvent&) {
            skip_storyscreen(g);
            return true;
        });
        platform::TweenOptions in = fade_to(1);
        in.on_complete = [&g](const std::shared_ptr<platform::DisplayObject>& obj) {
            Storyscreens& st = g.storyscreens;
            // A picture replaced in the meantime must not mark the newer line as standing.
            if (obj.get() != st.picture.get()) return;
            st.storyscreen_active = true;
            st.transition_picture = {};
        };
        s.transition_picture = g.pf.tween_to(s.picture, std::move(in));
    } else {
        // Without its picture the line still runs its time, as if the fade had ended.
        platform::console("Dialog picture images/Screens/" + line.picture + " could not be loaded!");
        s.storyscreen_active = true;
    }
    s.caption->set_text(line.text);
    s.caption->set_color(rgb(line.r, line.g, line.b));
    g.pf.tween_to(s.caption, fade_to(1));
    // Two seconds plus 50 ms per byte of text, counted from the start of the fade-in: 40 bytes
    // give 2000 + 2000 = 4000 ms.
    s.storyscreen_duration = 2000 + 50 * static_cast<double>(line.text.size());
    line.shown = true;
    if (last) s.last_storyscreen = true;
}

// Fades the current line out. With a picture, storyscreen_active stays as it is until the fade
// completes and drop_picture clears it; without one it is cleared at once, so the next line need
// not wait.
void remove_storyscreen(Game& g) {
    Storyscreens& s = g.storyscreens;
    if (s.picture) {
        // A fade-in still running would otherwise mark the line standing under its fade-out.
        if (s.transition_picture) g.pf.tween_cancel(s.transition_picture);
        platform::TweenOptions out = fade_to(0);
        out.on_complete = [&g](const std::shared_ptr<platform::DisplayObject>& obj) {
            if (obj.get() == g.storyscreens.picture.get()) drop_picture(g);
        };
        s.transition_picture = g.pf.tween_to(s.picture, std::move(out));
    } else {
        s.storyscreen_active = false;
    }
    platform::TweenOptions out = fade_to(0);
    out.on_complete = [&g](const std::shared_ptr<platform::DisplayObject>& obj) {
        // A line that began meanwhile keeps its text.
        if (obj->alpha() == 0) g.storyscreens.caption->set_text("");
    };
    g.pf.tween_to(s.caption, std::move(out));
    // Ends the dialog without waiting for the fades just started, which run on after the unpause.
    if (s.last_storyscreen) remove_storyline(g);
}

void remove_storyline(Game& g) {
    Storyscreens& s = g.storyscreens;
    track(g, "Remove Storyline");
    s.last_storyscreen = false;
    // The lines left unshown of an interrupted dialog must not go on over the game.
    s.current_storyline.reset();
    // The button leaves the shared state first, so a new dialog can make its own while this one
    // fades. Its tap is replaced so that the fading button cannot skip that new dialog.
    if (auto button = s.skip_all_button) {
        s.skip_all_button.reset();
        button->on_tap([](const platform::TapEvent&) { return true; });
        platform::TweenOptions out = fade_to(0);
        out.on_complete = [&g](const std::shared_ptr<platform::DisplayObject>& obj) { g.pf.remove(obj); };
        g.pf.tween_to(button, std::move(out));
    }
    // The picture of this dialog, not whatever stands when the timer fires.
    std::weak_ptr<platform::Image> picture = s.picture;
    // Fires 50 ms after the 500 ms fade-out should have ended and removes the picture if that fade
    // did not. The weak pointer does not keep the picture alive, so normally nothing is left to
    // do.
    g.pf.timer_after(transition_time + 50, [&g, picture] {
        auto p = picture.lock();
        if (!p || !p->alive()) return;
        if (p == g.storyscreens.picture)
            drop_picture(g);
        else
            g.pf.remove(p);
    });
    g.pf.tween_to(s.picture_backdrop, fade_to(0));
    g.pf.tween_to(s.dialog_backdrop, fade_to(0));
    s.storyline_active = false;
    unpause(g);
}

// Ends the standing line early. Nothing is removed during the player's own pause, in the first 800
// ms of the dialog or while the picture is fading.
void skip_storyscreen(Game& g) {
    Storyscreens& s = g.storyscreens;
    if (g.clock.button_pause) return;
    if (g.clock.current_time < s.storyline_appeared_time + skip_guard_ms) return;
    track(g, "Skip Storyscreen in Storyline: " + storyline_name(g));
    if (picture_fading(g)) return;
    // Backdates the line so that its time counts as over; otherwise the next line would wait out
    // the rest of this one. With the clock at 10000 and a duration of 4000 the start becomes 6000.
    s.storyscreen_appeared_time = g.clock.current_time - s.storyscreen_duration;
    remove_storyscreen(g);
}

void skip_whole_storyline(Game& g) {
    Storyscreens& s = g.storyscreens;
    if (g.clock.button_pause) return;
    if (!s.storyline_active) return;
    track(g, "Skip Whole Storyline: " + storyline_name(g));
    if (s.skip_all_button) s.skip_all_button->on_tap([](const platform::TapEvent&) { return true; });
    // With no running storyline, storylines_update returns early and the remaining lines are never
    // shown.
    s.current_storyline.reset();
    s.last_storyscreen = true;
    remove_storyscreen(g);
    play_sound(g, "auswahl");
}

void reset_storylines(Game& g) {
    Storyscreens& s = g.storyscreens;
    track(g, "Reset Storylines");
    s.storyscreen_appeared_time = 0;
    s.storyline_appeared_time = 0;
    s.storyscreen_active = false;
    s.storyline_active = false;
    // Cleared before remove_storyscreen below, so that call only fades the line away and does not
    // go on to remove_storyline and its unpause.
    s.last_storyscreen = false;
    s.current_storyline = std::string();
    remove_storyscreen(g);
    storylines_init(g);
}

bool is_storyscreen_open(const Game& g) {
    return g.storyscreens.storyline_active;
}

} // namespace game
