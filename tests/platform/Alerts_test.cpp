// Alerts driven by injected touches: the pressed button's index, nothing beneath reacting, staying
// on top, and the rate pop-up's notice.
#include "platform/Alerts.hpp"

#include "support/HeadlessPlatform.hpp"

#include <gtest/gtest.h>

namespace {

using platform::Alerts;
using testing_support::HeadlessPlatform;

// Drives Alerts with touches on a headless platform. A rectangle of 1024 by 768 lies beneath and
// counts the taps that reach it, so a test can tell whether an alert kept a touch to itself.
// press_button asks the alerts where a button is, presses there and steps one frame, after which
// the tests expect the callback to have run.
struct AlertFixture : ::testing::Test {
    HeadlessPlatform p;
    std::unique_ptr<Alerts> alerts;
    double stamp = 0;
    int taps_below = 0;

    void SetUp() override {
        alerts = std::make_unique<Alerts>(*p);
        auto below = p->new_rect(1024, 768);
        below->set_anchor(0, 0);
        below->on_tap([this](const platform::TapEvent&) { return ++taps_below, true; });
    }
    // Alerts was built on the platform, so it goes first, while p still stands.
    void TearDown() override { alerts.reset(); }
    void frame() { p.step(stamp += 16); }
    void press_button(int index) {
        auto at = alerts->button_position(index);
        // A button that isn't there ends the helper here, before its position is read.
        ASSERT_TRUE(at);
        p.press(at->x, at->y);
        frame();
    }
};

TEST_F(AlertFixture, PressCallsBackWithTheButtonIndexAndNothingLeaksBeneath) {
    std::vector<int> pressed;
    alerts->show("Please rate the game", "Do you want to rate now?", {"Yes, I do!", "No, mabye later."},
                 [&](int i) { pressed.push_back(i); });
    bool fired = false;
    p->timer_after(50, [&] { fired = true; });
    // Both this press and the one at the centre miss the buttons. The four frames bring the stamp
    // to 64, past the timer's 50.
    p.press(20, 20);
    frame();
    p.press(512, 384);
    frame();
    frame();
    frame();
    EXPECT_TRUE(fired); // the frame loop goes on while the alert is up
    p.snapshot("alert_two_buttons");
    EXPECT_EQ(taps_below, 0);
    EXPECT_TRUE(pressed.empty());
    ASSERT_EQ(alerts->open_count(), 1u);

    // Buttons count from 1, so 2 is the second label.
    press_button(2);
    EXPECT_EQ(pressed, (std::vector<int>{2}));
    EXPECT_EQ(alerts->open_count(), 0u);
    EXPECT_EQ(taps_below, 0);
    // The same spot as before now reaches the rectangle, which shows that the alert had held the
    // earlier touch back.
    p.press(20, 20);
    frame();
    EXPECT_EQ(taps_below, 1);
}

TEST_F(AlertFixture, StaysAboveObjectsMadeLaterAndStacks) {
    std::vector<int> first, second;
    alerts->show("Data transmission..", "Starting download ", {"OK"}, [&](int i) { first.push_back(i); });
    auto at = alerts->button_position(1);
    ASSERT_TRUE(at);
    // Made after the alert, right over its button.
    int covered = 0;
    auto late = p->new_rect(200, 200);
    late->set_position(at->x, at->y);
    late->on_tap([&](const platform::TapEvent&) { return ++covered, true; });
    frame();
    // An alert opened from the callback comes up at once.
    alerts->show("Data transmission..", "Network error! ", {"A", "B", "C"},
                 [&](int i) { second.push_back(i); });
    frame();
    // Index 3 exists only on the second alert, so this press shows that the newest alert is the
    // one asked. Once it closes, index 1 belongs to the first alert again, whose button lies under
    // the late rectangle.
    press_button(3);
    EXPECT_EQ(second, (std::vector<int>{3}));
    EXPECT_TRUE(first.empty());
    press_button(1);
    EXPECT_EQ(first, (std::vector<int>{1}));
    EXPECT_EQ(covered, 0);
    EXPECT_EQ(alerts->open_count(), 0u);
}

TEST_F(AlertFixture, RatePopupNamesTheChosenStoresIdentifier) {
    platform::RateOptions amazon{"", "", "B00AMAZONID", {"amazon"}};
    alerts->show_rate_popup(amazon);
    platform::RateOptions nook{
        "123456789", "2940000000001", "", {"google", "samsung", "nook"}
    };
    alerts->show_rate_popup(nook);
    // The list is in order of opening: the amazon notice is at 0, the nook options at 1.
    auto open = alerts->open_alerts();
    ASSERT_EQ(open.size(), 2u);
    EXPECT_NE(open[0].message.find("amazon"), std::string::npos);
    EXPECT_NE(open[0].message.find("B00AMAZONID"), std::string::npos);
    // Of the three names given, the first is the one looked for.
    EXPECT_NE(open[1].message.find("google"), std::string::npos);
    EXPECT_EQ(open[1].buttons, (std::vector<std::string>{"OK"}));
    // Closes one alert and leaves the other open, so the count goes from 2 to 1.
    press_button(1);
    EXPECT_EQ(alerts->open_count(), 1u);
}

} // namespace
