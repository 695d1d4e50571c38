// Slider and on/off switch driven by injected touches on the headless platform.
#include "platform/Widgets.hpp"

#include "support/HeadlessPlatform.hpp"

#include <gtest/gtest.h>

namespace {

using platform::OnOffSwitch;
using platform::Slider;
using platform::SliderEvent;
using platform::SliderPhase;
using platform::TouchPhase;
using testing_support::HeadlessPlatform;

// Feeds touches to a slider and an on/off switch and checks the values they report, and that
// touches on them go no further. The fixture lays a large rectangle beneath the controls that
// counts the touches and taps reaching it. Input is queued with press or touch and then handled by
// frame, which moves the clock on by 16 ms, so expectations come after a frame call. The controls
// are made after the rectangle and therefore lie above it.
struct WidgetFixture : ::testing::Test {
    HeadlessPlatform p;
    double stamp = 0;
    int touches_below = 0, taps_below = 0;
    std::shared_ptr<platform::RectShape> below;

    void SetUp() override {
        // Something listening beneath the controls, as the battlefield is beneath the overlay.
        below = p->new_rect(1024, 768);
        below->set_anchor(0, 0);
        below->on_touch([this](const platform::TouchEvent&) { return ++touches_below, true; });
        below->on_tap([this](const platform::TapEvent&) { return ++taps_below, true; });
    }
    void frame() { p.step(stamp += 16); }
};

TEST_F(WidgetFixture, SliderFollowsTapsAndDragsAndSwallowsThem) {
    std::vector<SliderEvent> events;
    auto group = p->new_group();
    group->set_position(60, 150);
    auto s = Slider::create(
        *p, 40, 50, 200, 70, [&](const SliderEvent& e) { events.push_back(e); }, group);
    EXPECT_EQ(s->value(), 70);
    // The slider sits at 40, 50 inside a group at 60, 150, so on screen its track starts at x 100;
    // y is half way down its height.
    const double y = 150 + 50 + Slider::height / 2;

    // 50 of the 200 wide track gives 25. A tap reports began and ended with no moved between.
    p.press(100 + 50, y); // a tap a quarter of the way along
    frame();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].phase, SliderPhase::began);
    EXPECT_EQ(events[1].phase, SliderPhase::ended);
    EXPECT_EQ(events[1].value, 25);
    EXPECT_EQ(s->value(), 25);

    events.clear();
    p.touch(TouchPhase::began, 100 + 20, y);
    frame();
    p.touch(TouchPhase::moved, 100 + 150, y);
    frame();
    // Positions past the end clamp to 100, and the release out there is still reported to the
    // slider.
    p.touch(TouchPhase::moved, 600, 500); // far off the slider: it keeps the touch
    frame();
    p.touch(TouchPhase::ended, 600, 500);
    frame();
    std::vector<int> values;
    std::vector<SliderPhase> phases;
    for (const auto& e : events) {
        values.push_back(e.value);
        phases.push_back(e.phase);
    }
    EXPECT_EQ(values, (std::vector<int>{10, 75, 100, 100}));
    EXPECT_EQ(phases, (std::vector<SliderPhase>{SliderPhase::began, SliderPhase::moved, SliderPhase::moved,
                                                SliderPhase::ended}));
    EXPECT_EQ(touches_below, 0);
    EXPECT_EQ(taps_below, 0);
    below->set_fill_color(platform::Color{0.1f, 0.1f, 0.2f, 1});
    // Made only for the picture, after the counts were checked; a switch takes a null listener.
    OnOffSwitch::create(*p, 100, 300, true, nullptr);
    OnOffSwitch::create(*p, 200, 300, false, nullptr);
    p.snapshot("slider_and_switches");

    // Setting the value from code clamps it to 100 and adds no event, so the list stays at four.
    s->set_value(130);
    EXPECT_EQ(s->value(), 100);
    EXPECT_EQ(events.size(), 4u);
    p.press(900, 700); // elsewhere the touch reaches what is beneath
    frame();
    EXPECT_EQ(taps_below, 1);
}

TEST_F(WidgetFixture, SwitchTogglesOnTapAndTellsTheNewState) {
    std::vector<bool> told;
    auto sw = OnOffSwitch::create(*p, 300, 400, true, [&](bool on) { told.push_back(on); });
    EXPECT_TRUE(sw->is_on());
    const double cx = 300 + OnOffSwitch::width / 2, cy = 400 + OnOffSwitch::height / 2;
    p.press(cx, cy);
    frame();
    EXPECT_FALSE(sw->is_on());
    // Off the centre but still on the switch, so it toggles as well.
    p.press(cx + 30, cy);
    frame();
    EXPECT_TRUE(sw->is_on());
    EXPECT_EQ(told, (std::vector<bool>{false, true}));
    EXPECT_EQ(touches_below + taps_below, 0);

    // Replaced in place by a new one, as the settings do when the effects slider flips it.
    sw->set_on(false);
    // set_on changes the state without telling the listener; only taps add entries.
    EXPECT_EQ(told.size(), 2u);
    // The old switch goes first, so the next tap at this spot adds a single entry, from the
    // replacement.
    p->remove(sw);
    auto replacement = OnOffSwitch::create(*p, 300, 400, false, [&](bool on) { told.push_back(on); });
    p.press(cx, cy);
    frame();
    EXPECT_TRUE(replacement->is_on());
    EXPECT_EQ(told, (std::vector<bool>{false, true, true}));
}

} // namespace
