/*
 * Follows tweens of a node's properties through a clock moved by hand: their delay, easing,
 * takeover, early end and the loss of their target. The fixture shares one node and a completion
 * counter, and pass() is what lets time run.
 */
#include "platform/core/Runtime.h"
#include "platform/display/NodeTween.h"
#include "platform/display/Shape.h"

#include <gtest/gtest.h>

namespace brimlux {
namespace {

class TweenTest : public testing::Test {
protected:
    void pass(Duration span) { runtime.clock().advance(span); }

    Runtime runtime;
    Object owner;
    Ref<Node> node = make<Shape>();
    int completions = 0;
    std::function<void()> countCompletion = [this] { ++completions; };
};

TEST_F(TweenTest, WaitsEasesCompletesAndLetsTheAppRest) {
    tween(*node, {.x = 100}, {.duration = 1s, .delay = 500ms}).onComplete(owner, countCompletion);
    // During the delay nothing is due until it ends, so the app needn't wake for each frame.
    EXPECT_EQ(runtime.clock().nextDue(), 500ms);
    // Moved during the delay, so the tween must start from 20, the value found when it begins.
    // Half a second in, the default easing has covered 0.75 of the remaining 80.
    node->setX(20);

    pass(1s);
    EXPECT_NEAR(node->x(), 20 + 80 * 0.75, 1e-6);
    EXPECT_EQ(completions, 0);

    pass(500ms);
    EXPECT_EQ(node->x(), 100);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(runtime.clock().nextDue());
}

TEST_F(TweenTest, ALaterTweenTakesOverOnlyItsOwnProperties) {
    tween(*node, {.x = 100, .y = 100}, {.duration = 1s}).onComplete(owner, countCompletion);
    pass(100ms);
    // Takes x away from the first tween, which still brings y to 100 and completes once.
    tween(*node, {.x = -5}, {.duration = 100ms});
    pass(2s);

    EXPECT_EQ(node->position(), QPointF(-5, 100));
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, RetargetingDropsTheOldCompletionAndEndingIsImmediate) {
    ScopedTween slide;
    slide = tween(*node, {.x = 100}, {1s, easing::linear}).onComplete(owner, [this] { completions += 10; });
    pass(500ms);
    // Starts from 50, where the first tween had got to, and is at 25 half a second later. The old
    // completion would add 10 to the count.
    slide = tween(*node, {.x = 0}, {1s, easing::linear}).onComplete(owner, countCompletion);
    pass(500ms);
    EXPECT_NEAR(node->x(), 25, 1e-6);

    slide.end();
    EXPECT_EQ(node->x(), 0);
    pass(2s);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, EndsWithItsTargetEvenFromItsOwnStep) {
    const WeakRef<Node> watch = node;
    tween(*node, {.alpha = 0}, {.duration = 1s})
        .onStep(owner, [this] { node.reset(); })
        .onComplete(owner, countCompletion);
    pass(2s);

    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(completions, 0);
}

}
}
