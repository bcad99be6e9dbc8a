/*
 * Tests a stack of screens that slides one in while the other leaves, and a row that lays its
 * children out on whole pixels. The fixture pushes the first screen without a transition. A test
 * then waits for a slide to end or calls finishTransition(), because until then the stack refuses
 * another push or pop.
 */
#include "lib/components/ViewStack.h"

#include "lib/KitTest.h"
#include "lib/components/layouts/HBox.h"
#include "lib/data/colors/SharedBitmaps.h"

namespace brimlux::test {
namespace {

class ViewStackTest : public KitTest {
protected:
    ViewStackTest() {
        // The fraction is deliberate: the screens are given whole pixels, 300 of the 300.9.
        stack->setSize(300.9, 200);
        stack->push(first, false);
    }

    Ref<ViewStack> stack = root().add<ViewStack>();
    Ref<SizableView> first = make<SizableView>();
    Ref<SizableView> second = make<SizableView>();
};

TEST_F(ViewStackTest, SlidesAScreenInAndOutAgain) {
    stack->push(second);
    EXPECT_EQ(second->viewRect(), QRectF(0, 0, 300, 200));
    wait(235ms);
    EXPECT_NEAR(second->x(), 75, 3);
    // Both screens move as one strip, so the leaving one stays exactly a width behind.
    EXPECT_NEAR(first->x(), second->x() - 300, 1e-9);
    EXPECT_FALSE(stack->isPointerEnabled());
    wait(250ms);
    EXPECT_THAT(stack->children(), testing::ElementsAre(second));

    stack->setSize(400, 200);
    EXPECT_EQ(stack->pop(), second);
    // The returning screen starts one new width to the left, not at the -300 where it was taken
    // off.
    EXPECT_EQ(first->x(), -400);
    wait(450ms);
    EXPECT_THAT(stack->children(), testing::ElementsAre(first));
    EXPECT_EQ(std::pair(first->x(), first->viewWidth()), std::pair(0.0, 400.0));
    EXPECT_TRUE(stack->isPointerEnabled());
}

TEST_F(ViewStackTest, AnnouncesWhereEachTransitionStands) {
    QStringList heard;
    stack->stateChanged.connect(*this, [&](const QString& state) { heard << state; });
    stack->push(second);
    EXPECT_EQ(stack->state(), ViewStack::TRANSITION_STARTED);
    wait(500ms);
    stack->pop();
    wait(500ms);
    stack->push(make<SizableView>(), false);
    const QStringList oneTransition{"transitionStarted", "hideComplete", "transitionComplete"};
    // The last push is made without a transition and adds no states.
    EXPECT_EQ(heard, oneTransition + oneTransition);
}

TEST_F(ViewStackTest, RefusesToChangeCourseUntilTheTransitionIsFinished) {
    stack->push(second);
    stack->push(make<SizableView>());
    // Refused without a word: the push does nothing and the pop returns null.
    EXPECT_EQ(stack->pop(false), nullptr);
    EXPECT_EQ(stack->currentView(), second);

    stack->finishTransition();
    EXPECT_EQ(stack->pop(), second);
    wait(1s);
    EXPECT_THAT(stack->children(), testing::ElementsAre(first));
    EXPECT_EQ(first->x(), 0);
    // The last screen can be popped too; null comes back once the stack is empty.
    EXPECT_EQ(stack->pop(false), first);
    EXPECT_EQ(stack->pop(false), nullptr);
}

// Notes whether it was on the display when its entrance began.
class Entrance final : public SizableView {
public:
    void transitionIn() override { shownAtEntrance.push_back(parent() != nullptr); }

    std::vector<bool> shownAtEntrance;
};

TEST_F(ViewStackTest, APushedScreenBeginsItsEntranceBeforeItIsShown) {
    const auto entering = make<Entrance>();
    stack->push(entering);
    EXPECT_THAT(entering->shownAtEntrance, testing::ElementsAre(false));
    EXPECT_EQ(entering->parent(), stack.get());

    stack->finishTransition();
    stack->push(second);
    stack->finishTransition();
    stack->pop();
    // When a pop brings the screen back it already has its parent as its entrance begins, unlike
    // when it was pushed.
    EXPECT_THAT(entering->shownAtEntrance, testing::ElementsAre(false, true));
}

using HBoxTest = KitTest;

TEST_F(HBoxTest, LinesChildrenUpOnWholePixels) {
    const auto box = make<HBox>();
    for (const double width : {10.6, 20.7, 5.0})
        box->add<BitmapNode>(SharedBitmaps::black())->setWidth(width);
    box->setSize(100, 10);
    EXPECT_EQ(box->children()[1]->x(), 10);
    // Each width loses its fraction before it is added: 10 + 20 = 30, where the sum of 31.3 would
    // give 31.
    EXPECT_EQ(box->children()[2]->x(), 30);
}

}

}
