// Alerts as display groups on top of the stage, kept there each frame.
#include "platform/Alerts.hpp"

#include "platform/Platform.hpp"

#include <algorithm>

namespace platform {

namespace {

// Builds each alert as one display group with a shade, a box, texts and buttons, and lists the
// open ones from oldest to newest. A tapped button passes the alert's id and its 1-based index to
// press, which looks the alert up, takes it down and then runs its callback. A per-frame step
// restores the groups to the top when something else was put above them. The platform must outlive
// this object, whose destructor still calls it.
constexpr double box_width = 460;
constexpr double button_height = 44;
constexpr double margin = 24;

} // namespace

Alerts::Alerts(Platform& platform) : platform_(platform) {
    // The step captures this, so its id is kept for the destructor to unregister it; otherwise the
    // platform would go on calling a destroyed object.
    step_id_ = platform_.add_frame_step(FramePhase::animation, [this](double) { keep_on_top(); }).id;
}

Alerts::~Alerts() {
    platform_.remove_frame_step(StepHandle{step_id_});
    for (auto& a : open_) platform_.remove(a.group);
}

int Alerts::show(const std::string& title, const std::string& message, std::vector<std::string> buttons,
                 std::function<void(int)> on_press) {
    if (buttons.empty()) buttons.push_back("OK");
    if (buttons.size() > 3) buttons.resize(3);
    Alert a;
    // Ids count up and are not reused, so an old id can't hit a later alert. The buttons are
    // copied, not moved, because the layout below still reads them.
    a.info = {next_id_++, title, message, buttons};
    a.on_press = std::move(on_press);
    Platform& p = platform_;
    double vw = p.viewable_width(), vh = p.viewable_height();
    a.group = p.new_group();

    // The shade takes every touch and tap, so nothing beneath reacts while the alert is open.
    auto shade = p.new_rect(vw, vh, a.group);
    shade->set_anchor(0, 0);
    shade->set_fill_color(Color{0, 0, 0, 0.45f});
    shade->on_touch([](const TouchEvent&) { return true; });
    shade->on_tap([](const TapEvent&) { return true; });

    TextStyle title_style{
        title, 26, Color{1, 1, 1, 1},
          box_width - 2 * margin, true, TextAlign::center
    };
    TextStyle message_style{
        message, 20, Color{1, 1, 1, 1},
          box_width - 2 * margin, false, TextAlign::center
    };
    auto title_text = p.new_text(title_style, a.group);
    auto message_text = p.new_text(message_style, a.group);
    double th = title.empty() ? 0 : title_text->height();
    double mh = message.empty() ? 0 : message_text->height();
    // The gap of 12 counts only when both texts have height. A title 30 high and a message 48 high
    // give 24 + 30 + 12 + 48 + 24 + 44 + 24 = 206.
    double box_height = margin + th + (th > 0 && mh > 0 ? 12 : 0) + mh + margin + button_height + margin;
    double top = (vh - box_height) / 2, left = (vw - box_width) / 2;

    auto box = p.new_rounded_rect(box_width, box_height, 10, a.group);
    box->set_anchor(0, 0);
    box->set_position(left, top);
    box->set_fill_color(Color{0, 0, 0, 0.85f});
    box->set_stroke_color(Color{1, 1, 1, 0.9f});
    box->set_stroke_width(2);
    // The texts had to exist before the box so that their heights could size it, which leaves them
    // beneath it until they are raised here.
    title_text->to_front();
    message_text->to_front();
    title_text->set_anchor(0.5, 0);
    title_text->set_position(vw / 2, top + margin);
    message_text->set_anchor(0.5, 0);
    message_text->set_position(vw / 2, top + margin + th + (th > 0 && mh > 0 ? 12 : 0));

    double n = double(buttons.size());
    double gap = 12;
    // The buttons share the width inside the margins, less the gaps: one gets 412, two get (412 -
    // 12) / 2 = 200 each.
    double bw = (box_width - 2 * margin - gap * (n - 1)) / n;
    double by = top + box_height - margin - button_height;
    int id = a.info.id;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        auto b = p.new_rounded_rect(bw, button_height, 8, a.group);
        b->set_anchor(0, 0);
        b->set_position(left + margin + double(i) * (bw + gap), by);
        b->set_fill_color(Color{0.25f, 0.25f, 0.25f, 1});
        b->set_stroke_color(Color{1, 1, 1, 0.6f});
        b->set_stroke_width(1);
        int index = int(i) + 1;
        // Captures the id rather than a reference to the alert, since elements of open_ move when
        // the vector grows or an earlier one is erased.
        b->on_tap([this, id, index](const TapEvent&) {
            press(id, index);
            return true;
        });
        auto label = p.new_text(
            TextStyle{
                buttons[i], 22, Color{1, 1, 1, 1},
                  std::nullopt, false, TextAlign::center
        },
            a.group);
        label->set_position(b->x() + bw / 2, by + button_height / 2);
        a.buttons.push_back(b);
    }
    open_.push_back(std::move(a));
    return id;
}

void Alerts::press(int id, int index) {
    auto it = std::find_if(open_.begin(), open_.end(), [id](const Alert& a) { return a.info.id == id; });
    if (it == open_.end()) return;
    // Moved out first, because the erase below destroys the alert that owns the callback.
    std::function<void(int)> fn = std::move(it->on_press);
    platform_.remove(it->group);
    open_.erase(it);
    // Closed first, so the callback may open the next alert.
    if (fn) fn(index);
}

// An unknown id is ignored, so closing an alert that a button press has already taken down does
// nothing.
void Alerts::close(int id) {
    auto it = std::find_if(open_.begin(), open_.end(), [id](const Alert& a) { return a.info.id == id; });
    if (it == open_.end()) return;
    platform_.remove(it->group);
    open_.erase(it);
}

std::vector<Alerts::Open> Alerts::open_alerts() const {
    std::vector<Open> out;
    for (const auto& a : open_) out.push_back(a.info);
    return out;
}

// Measured from the middle of the button's own box, then converted to content coordinates. With
// two buttons, index 0 or 3 gives nullopt, as does having no alert open.
std::optional<Vec2> Alerts::button_position(int index) const {
    if (open_.empty() || index < 1 || index > int(open_.back().buttons.size())) return std::nullopt;
    const auto& b = open_.back().buttons[std::size_t(index - 1)];
    return b->local_to_content(b->width() / 2, b->height() / 2);
}

// Objects made after an alert went up land above it; the alerts move back to the top, oldest
// first so the newest stays uppermost.
void Alerts::keep_on_top() {
    const auto& kids = platform_.stage()->children();
    std::size_t n = open_.size();
    // Also keeps the unsigned kids.size() - n below from wrapping round.
    if (n == 0 || kids.size() < n) return;
    bool in_place = true;
    for (std::size_t i = 0; i < n; ++i) {
        // The last n children must be the alerts in list order: with 10 children and 2 alerts,
        // child 8 must be open_[0] and child 9 open_[1].
        if (kids[kids.size() - n + i] != open_[i].group) in_place = false;
    }
    if (in_place) return;
    for (auto& a : open_) a.group->to_front();
}

int Alerts::show_rate_popup(const RateOptions& options) {
    std::string store = options.supported_stores.empty() ? "apple" : options.supported_stores.front();
    // An iPhone OS device overrides the listed preference. A store other than the three below
    // leaves the id empty, and the message then speaks of this game's page instead.
    if (platform_.device().platform_name == "iPhone OS") store = "apple";
    std::string id;
    if (store == "apple") id = options.ios_app_id;
    if (store == "amazon") id = options.amazon_app_id;
    if (store == "nook") id = options.nook_ean;
    std::string message = "This would open the " + store + " store";
    message += id.empty() ? " page of this game." : " page of application " + id + ".";
    return show("Rate this app", message, {"OK"});
}

} // namespace platform
