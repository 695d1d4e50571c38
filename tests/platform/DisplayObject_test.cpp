// The display tree: z-order, re-parenting, objects made without a parent, dead handles, tags and
// coordinate conversion.
#include "platform/Rng.hpp"
#include "support/HeadlessPlatform.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using testing_support::HeadlessPlatform;

TEST(DisplayTree, InsertOrdersByChildOrderAndReparents) {
    HeadlessPlatform hp;
    auto& p = hp.get();
    auto a = p.new_group();
    auto b = p.new_group();
    auto r1 = p.new_rect(10, 10, a);
    auto r2 = p.new_rect(10, 10, a);
    auto r3 = p.new_rect(10, 10);
    // Without a parent the object goes on top of the stage, above every layer.
    EXPECT_EQ(p.stage()->children().back(), r3);
    EXPECT_EQ(a->index_of(r1.get()), 0u);
    EXPECT_EQ(a->index_of(r2.get()), 1u);
    a->insert(0, r2);
    EXPECT_EQ(a->index_of(r2.get()), 0u);
    b->insert(r1); // re-parenting takes it out of a
    EXPECT_EQ(a->num_children(), 1u);
    EXPECT_EQ(r1->parent(), b.get());
    a->insert(99, r3); // index clamps to the top
    EXPECT_EQ(a->children().back(), r3);
    r2->to_front();
    EXPECT_EQ(a->children().back(), r2);
    // A group cannot be put inside its own descendant.
    auto inner = p.new_group(a);
    inner->insert(a);
    EXPECT_EQ(a->parent(), p.stage().get());
}

TEST(DisplayTree, RemovedObjectsAndDescendantsAreDeadAndHarmless) {
    HeadlessPlatform hp;
    auto& p = hp.get();
    auto g = p.new_group();
    auto r = p.new_rect(20, 10, g);
    r->set_position(5, 6);
    r->set_alpha(0.5);
    r->set_id(77);
    g->remove();
    EXPECT_FALSE(g->alive());
    EXPECT_FALSE(r->alive());
    EXPECT_EQ(g->parent(), nullptr);
    // Setters and inserts do nothing; getters answer the last values.
    r->set_position(100, 100);
    r->set_alpha(1);
    r->set_width(99);
    r->set_id(5);
    r->set_tag("slot_id", 3.0);
    EXPECT_EQ(r->x(), 5);
    EXPECT_EQ(r->y(), 6);
    EXPECT_EQ(r->alpha(), 0.5);
    EXPECT_EQ(r->width(), 20);
    EXPECT_EQ(r->id(), 77);
    EXPECT_FALSE(r->has_tag("slot_id"));
    auto other = p.new_group();
    other->insert(r);
    EXPECT_EQ(other->num_children(), 0u);
    g->insert(p.new_rect(1, 1));
    EXPECT_EQ(g->num_children(), 1u);
    g->remove(); // twice: nothing
    r->remove();
    p.remove(nullptr);
    hp.step(16);
}

// A layer loses many children from its middle in one frame while others come on top, go below,
// move to the front or back or to another group: the order of what stays (the drawing order) is
// always that of a list erased and inserted into at once, and a removed child is let go at once.
TEST(DisplayTree, ManyRemovalsKeepTheOrderOfTheRest) {
    HeadlessPlatform hp;
    auto& p = hp.get();
    auto layer = p.new_group();
    auto other = p.new_group();
    std::vector<platform::DisplayObject*> model;
    platform::Rng rng(11);
    auto add = [&] {
        auto r = p.new_rect(1, 1, layer);
        model.push_back(r.get());
    };
    for (int i = 0; i < 300; ++i) add();
    auto at = [&](std::size_t i) { return layer->child(i); };
    for (int step = 0; step < 3000; ++step) {
        SCOPED_TRACE(step);
        const std::int64_t what = rng.between(1, 20);
        const std::size_t n = model.size();
        const auto i = static_cast<std::size_t>(rng.between(0, static_cast<std::int64_t>(n) - 1));
        if (what <= 8 && n > 0) {
            std::weak_ptr<platform::DisplayObject> watch = layer->children()[i];
            // Several at once, as a flight pass removes them, before anything reads the list.
            std::vector<platform::DisplayObject*> gone;
            for (std::size_t k = i; k < n && gone.size() < 5; k += 3) gone.push_back(model[k]);
            for (platform::DisplayObject* o : gone) {
                o->remove();
                model.erase(std::find(model.begin(), model.end(), o));
            }
            EXPECT_TRUE(watch.expired());
        } else if (what <= 14) {
            add();
        } else if (what == 15 && n > 0) {
            auto r = p.new_rect(1, 1);
            layer->insert(i, r);
            model.insert(model.begin() + static_cast<std::ptrdiff_t>(i), r.get());
        } else if (what == 16 && n > 0) {
            at(i)->to_front();
            platform::DisplayObject* o = model[i];
            model.erase(model.begin() + static_cast<std::ptrdiff_t>(i));
            model.push_back(o);
        } else if (what == 17 && n > 0) {
            at(i)->to_back();
            platform::DisplayObject* o = model[i];
            model.erase(model.begin() + static_cast<std::ptrdiff_t>(i));
            model.insert(model.begin(), o);
        } else if (what == 18 && n > 0) {
            other->insert(at(i));
            model.erase(model.begin() + static_cast<std::ptrdiff_t>(i));
        } else if (what == 19 && n > 1) {
            // Within the group, to a place counted among the others.
            auto o = at(i);
            const auto j = static_cast<std::size_t>(rng.between(0, static_cast<std::int64_t>(n) - 2));
            layer->insert(j, o);
            model.erase(model.begin() + static_cast<std::ptrdiff_t>(i));
            model.insert(model.begin() + static_cast<std::ptrdiff_t>(j), o.get());
        }
        ASSERT_EQ(layer->num_children(), model.size());
        if (step % 7 == 0 && !model.empty()) {
            const std::size_t k =
                static_cast<std::size_t>(rng.between(0, static_cast<std::int64_t>(model.size()) - 1));
            EXPECT_EQ(layer->index_of(model[k]), k);
        }
        if (step % 5 == 0) {
            std::vector<platform::DisplayObject*> listed;
            for (const auto& c : layer->children()) listed.push_back(c.get());
            ASSERT_EQ(listed, model);
        }
    }
    for (const auto& c : layer->children()) EXPECT_EQ(c->parent(), layer.get());
    layer->remove();
    for (const auto& c : layer->children()) EXPECT_FALSE(c->alive());
}

TEST(DisplayTree, TagsHoldNumbersAndTexts) {
    HeadlessPlatform hp;
    auto r = hp->new_rect(1, 1);
    r->set_tag("upgrade_id", 2.0);
    r->set_tag("spell_id", std::string("emp"));
    EXPECT_EQ(r->tag_number("upgrade_id"), 2.0);
    EXPECT_EQ(r->tag_text("spell_id"), "emp");
    EXPECT_FALSE(r->tag_number("spell_id"));
    EXPECT_FALSE(r->tag_text("missing"));
}

TEST(DisplayTree, ContentAndLocalCoordinatesRoundTripThroughTransforms) {
    HeadlessPlatform hp;
    auto& p = hp.get();
    auto g = p.new_group();
    g->set_position(100, 50);
    g->set_rotation(90); // clockwise: local +x points down the screen
    g->set_scale(2);
    auto c = p.new_circle(5, g);
    c->set_position(10, 0);
    auto at = c->local_to_content(0, 0);
    EXPECT_NEAR(at.x, 100, 1e-9);
    EXPECT_NEAR(at.y, 70, 1e-9);
    auto back = g->content_to_local(at.x, at.y);
    EXPECT_NEAR(back.x, 10, 1e-9);
    EXPECT_NEAR(back.y, 0, 1e-9);
}

TEST(DisplayTree, AnchorAndPivotPlaceTheBox) {
    HeadlessPlatform hp;
    auto r = hp->new_rect(40, 20);
    EXPECT_EQ(r->local_bounds()->x, -20); // centre by default
    r->set_anchor(0, 0);
    EXPECT_EQ(r->local_bounds()->x, 0);
    EXPECT_EQ(r->local_bounds()->y, 0);
    r->set_anchor(0.5, 0.5);
    r->set_pivot_offset(4, 32);
    EXPECT_EQ(r->local_bounds()->x, -24);
    EXPECT_EQ(r->local_bounds()->y, -42);
}

} // namespace
