// Touch and tap dispatch: order, pass-on, listeners of the other kind, re-entrant handlers, taps
// after short touches, transparency, touch focus and cancellation.
#include "support/HeadlessPlatform.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::TouchEvent;
using platform::TouchPhase;
using testing_support::HeadlessPlatform;

// Collects one line per listener call, so a test can compare the calls and their order in one go.
// The listeners capture this, so the Log must stay in place while events are dispatched.
struct Log {
    std::vector<std::string> lines;
    platform::TouchListener touch(const std::string& name, bool consume) {
        return [this, name, consume](const TouchEvent& e) {
            // Indexed by the numeric value of the phase, so the order of the names must match the
            // order of TouchPhase.
            static const char* phases[] = {"began", "moved", "ended", "cancelled"};
            lines.push_back(name + ":" + phases[int(e.phase)]);
            // True consumes the event and ends its way down; false passes it on to the next object
            // beneath.
            return consume;
        };
    }
    platform::TapListener tap(const std::string& name, bool consume) {
        return [this, name, consume](const platform::TapEvent&) {
            lines.push_back(name + ":tap");
            return consume;
        };
    }
};

using Lines = std::vector<std::string>;

TEST(Input, TopmostFirstPassingDownWhileUnconsumedGroupBelowItsChildren) {
    HeadlessPlatform hp;
    auto& p = hp.get();
    Log log;
    auto root = p.new_group();
    auto bottom = p.new_rect(100, 100, root);
    auto top = p.new_rect(100, 100, root);
    for (auto& o : {bottom, top}) o->set_position(50, 50);
    auto aside = p.new_rect(10, 10, root);
    // Far from the first touch, this object plays no part until the ended phase is sent to its own
    // position.
    aside->set_position(500, 500);
    root->on_touch(log.touch("root", false));
    bottom->on_touch(log.touch("bottom", true));
    top->on_touch(log.touch("top", false));
    aside->on_touch(log.touch("aside", true));
    hp.touch(TouchPhase::began, 50, 50);
    hp.step(16);
    // root is missing because bottom consumed the event; a group is asked after its children.
    EXPECT_EQ(log.lines, (Lines{"top:began", "bottom:began"}));
    log.lines.clear();
    // Setting a listener again replaces the earlier one: the next event gives a single "bottom"
    // line, and it now passes on to root.
    bottom->on_touch(log.touch("bottom", false));
    hp.touch(TouchPhase::moved, 60, 60);
    hp.step(32);
    EXPECT_EQ(log.lines, (Lines{"top:moved", "bottom:moved", "root:moved"}));
    log.lines.clear();
    // Each phase is hit-tested at its own point: no implicit capture.
    hp.touch(TouchPhase::ended, 500, 500);
    hp.step(48);
    EXPECT_EQ(log.lines, (Lines{"aside:ended"}));
}

TEST(Input, TapOnlyListenerDoesNotBlockTouchesBeneath) {
    HeadlessPlatform hp;
    auto& p = hp.get();
    Log log;
    auto socket = p.new_rect(50, 50);
    auto background = p.new_rect(1024, 768);
    socket->set_position(100, 100);
    // Centred at (512, 384), the background covers 1024x768 and so lies under the socket at (100,
    // 100).
    background->set_position(512, 384);
    socket->on_touch(log.touch("socket", true));
    background->on_tap(log.tap("background", true));
    hp.press(100, 100);
    hp.step(16);
    // The socket consumes both touches, yet the tap reaches the background: the socket has no tap
    // listener, and consuming a touch does not consume the tap made from it.
    EXPECT_EQ(log.lines, (Lines{"socket:began", "socket:ended", "background:tap"}));
}

TEST(Input, ShortTouchTapsButLongOrFarTouchDoesNot) {
    HeadlessPlatform hp;
    auto& p = hp.get();
    Log log;
    auto r = p.new_rect(400, 400);
    r->set_position(200, 200);
    r->on_tap(log.tap("r", false));
    hp.touch(TouchPhase::began, 100, 100);
    hp.step(100);
    // Moves by (5, 4), which is the square root of 41, about 6.4 units. The duration comes from
    // the step stamps, began at 100 and ended at 300.
    hp.touch(TouchPhase::ended, 105, 104);
    hp.step(300); // 200 ms, 6.4 units: a tap
    EXPECT_EQ(log.lines, (Lines{"r:tap"}));
    log.lines.clear();
    hp.touch(TouchPhase::began, 100, 100);
    hp.step(400);
    // The end point equals the start, so the 600 ms alone must rule out the tap.
    hp.touch(TouchPhase::ended, 100, 100);
    hp.step(1000); // held 600 ms: a hold, not a tap
    hp.touch(TouchPhase::began, 100, 100);
    hp.step(1016);
    // The touch is short and ends where it began, so this detour of 50 units is the one thing that
    // rules out a tap; comparing just the start with the end would miss it.
    hp.touch(TouchPhase::moved, 150, 100);
    hp.touch(TouchPhase::ended, 100, 100);
    hp.step(1032); // dragged away and back: not a tap
    EXPECT_TRUE(log.lines.empty());
}

TEST(Input, HandlerRemovingItsTargetOrRebuildingTheTree) {
    HeadlessPlatform hp;
    auto& p = hp.get();
    Log log;
    auto menu = p.new_group();
    auto under = p.new_rect(100, 100, menu);
    auto button = p.new_rect(100, 100, menu);
    for (auto& o : {under, button}) o->set_position(50, 50);
    // Declared outside the handler so that the test keeps a handle to the object built during
    // dispatch.
    std::shared_ptr<platform::RectShape> rebuilt;
    under->on_touch(log.touch("under", false));
    button->on_touch([&](const TouchEvent& e) {
        log.lines.push_back("button");
        e.target->remove(); // removes itself and the object beneath, then builds a new button
        under->remove();
        rebuilt = p.new_rect(100, 100);
        rebuilt->set_position(50, 50);
        rebuilt->on_touch(log.touch("rebuilt", false));
        // Passing the event on matters here: it would go to under next, which has just been
        // removed and must be skipped.
        return false;
    });
    hp.touch(TouchPhase::began, 50, 50);
    hp.step(16);
    // The removed candidate is skipped; the object made during dispatch is not offered this event.
    EXPECT_EQ(log.lines, (Lines{"button"}));
    hp.touch(TouchPhase::ended, 50, 50);
    hp.step(32);
    EXPECT_EQ(log.lines, (Lines{"button", "rebuilt:ended"}));
}

TEST(Input, TransparentOrHiddenObjectsAreNotHitUnlessHitTestable) {
    HeadlessPlatform hp;
    auto& p = hp.get();
    Log log;
    auto below = p.new_rect(100, 100);
    auto faded = p.new_rect(100, 100);
    auto hidden_group = p.new_group();
    auto in_hidden = p.new_rect(100, 100, hidden_group);
    for (auto& o : {below, faded, in_hidden}) o->set_position(50, 50);
    below->on_tap(log.tap("below", false));
    faded->on_tap(log.tap("faded", false));
    in_hidden->on_tap(log.tap("in_hidden", false));
    faded->set_alpha(0);
    // The child keeps its own alpha and visibility; hiding its group is enough to take it out of
    // hit testing.
    hidden_group->set_visible(false);
    hp.tap(50, 50);
    hp.step(16);
    EXPECT_EQ(log.lines, (Lines{"below:tap"}));
    log.lines.clear();
    // Makes an object with alpha 0 catch taps again without showing it; the tap then also passes
    // down to below, since faded does not consume it.
    faded->set_hit_testable(true);
    hp.tap(50, 50);
    hp.step(32);
    EXPECT_EQ(log.lines, (Lines{"faded:tap", "below:tap"}));
    // A transparent child does not make its listening group hit where nothing shows.
    log.lines.clear();
    auto group = p.new_group();
    auto shown = p.new_rect(20, 20, group);
    auto clear = p.new_rect(20, 20, group);
    shown->set_position(400, 400);
    clear->set_position(500, 400);
    clear->set_alpha(0);
    group->on_tap(log.tap("group", true));
    hp.tap(500, 400);
    hp.tap(400, 400);
    hp.step(48);
    // Two taps give one line: the one at (500, 400) meets just the transparent child, the one at
    // (400, 400) meets the visible child.
    EXPECT_EQ(log.lines, (Lines{"group:tap"}));
}

TEST(Input, GroupIsHitWhereItsChildrenAreAndThroughItsTransform) {
    HeadlessPlatform hp;
    auto& p = hp.get();
    Log log;
    auto g = p.new_group();
    g->set_position(300, 300);
    g->set_rotation(90);
    auto part = p.new_rect(40, 10, g); // after the turn it spans y 280..320, x 295..305
    // The part has no listener of its own. It gives the group its hit area, and the tap is
    // answered by the group.
    part->set_position(0, 0);
    g->on_tap(log.tap("group", true));
    hp.tap(300, 315);
    // This point would be inside the unturned rectangle, x 280..320, y 295..305, so a hit test
    // that ignores the rotation would log it.
    hp.tap(315, 300);
    hp.step(16);
    EXPECT_EQ(log.lines, (Lines{"group:tap"}));
}

TEST(Input, FocusTakesTheRestOfTheTouchUntilReleasedOrDead) {
    HeadlessPlatform hp;
    auto& p = hp.get();
    Log log;
    auto drum = p.new_rect(100, 100);
    drum->set_position(50, 50);
    auto other = p.new_rect(100, 100);
    other->set_position(300, 50);
    other->on_touch(log.touch("other", true));
    drum->on_touch([&](const TouchEvent& e) {
        log.lines.push_back(std::string("drum:") + (e.phase == TouchPhase::began ? "began" : "more"));
        // The focus is taken from inside the began handler, by touch id, so the later phases of
        // that touch go to the drum wherever they are.
        if (e.phase == TouchPhase::began) p.set_focus(e.id, e.target);
        return true;
    });
    hp.touch(TouchPhase::began, 50, 50);
    hp.step(16);
    hp.touch(TouchPhase::moved, 300, 50); // over the other object, yet the drum has the focus
    hp.step(32);
    EXPECT_EQ(log.lines, (Lines{"drum:began", "drum:more"}));
    // Releases touch 1, the id that touches sent without one carry; the next move is hit-tested
    // again and finds other.
    p.release_focus(1);
    hp.touch(TouchPhase::moved, 301, 50);
    hp.step(48);
    EXPECT_EQ(log.lines.back(), "other:moved");
    // Focus again, then the drum dies: hit testing resumes.
    hp.touch(TouchPhase::began, 50, 50);
    hp.step(64);
    // The focus is not released first: a dead target must not swallow the rest of the touch, so
    // the end goes to the object under it.
    drum->remove();
    hp.touch(TouchPhase::ended, 300, 50);
    hp.step(80);
    EXPECT_EQ(log.lines.back(), "other:ended");
}

TEST(Input, LostFocusOrSuspendCancelsTouchesStillDown) {
    HeadlessPlatform hp;
    auto& p = hp.get();
    Log log;
    auto r = p.new_rect(100, 100);
    r->set_position(50, 50);
    r->on_touch(log.touch("r", true));
    r->on_tap(log.tap("r", true));
    hp.touch(TouchPhase::began, 50, 50);
    hp.step(16);
    p.post_cancel_touches();
    hp.step(32);
    // A second touch with another id, so that the cancel by suspend is checked apart from the
    // cancel posted above.
    hp.touch(TouchPhase::began, 50, 50, 2);
    hp.step(48);
    hp.app_event(platform::AppEvent::suspend);
    hp.step(64);
    // No "r:tap" appears although both touches were still: a cancelled touch does not turn into a
    // tap.
    EXPECT_EQ(log.lines, (Lines{"r:began", "r:cancelled", "r:began", "r:cancelled"}));
    EXPECT_FALSE(p.input().is_down(1));
    EXPECT_FALSE(p.input().is_down(2));
}

} // namespace
