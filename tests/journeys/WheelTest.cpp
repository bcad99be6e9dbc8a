/*
 * Turns the mouse wheel over lists, a sideways strip, a grid of tiles and the picture, and
 * measures how far things move or grow. The fixture opens a picture first; its helper compares a
 * control's place before and after the turn, once the movement has settled. Expected distances are
 * taken from the rows and tiles on show, not from fixed numbers.
 */
#include "app/MainContext.h"
#include "app/MainView.h"
#include "app/views/EditView.h"
#include "app/views/ImageView.h"
#include "driver/Screen.h"
#include "support/Journey.h"

namespace brimlux {
namespace {

using tools::screen::areaOf;

class Wheel : public Journey {
protected:
    void SetUp() override {
        start();
        open(*photograph());
    }

    [[nodiscard]] static Ref<Node> control(const QString& text) {
        return tools::screen::controlsCalled(text).front();
    }

    /// Turns the wheel over the control, as far as `notches` say, and tells how far the control moved.
    QPointF turnOver(const QString& text, QPointF notches) {
        const Ref<Node> node = control(text);
        const QPointF before = areaOf(*node).topLeft();
        const auto point = tools::screen::touchPointOf(*node);
        // An assertion that returns cannot be used in a function with a result, so a missing point
        // is reported here and the turn goes on from the origin.
        EXPECT_TRUE(point) << text.toStdString();
        rig().input().wheelAt(point.value_or(QPointF()), notches);
        rig().settle();
        return areaOf(*node).topLeft() - before;
    }

    QRectF pictureArea() {
        return areaOf(rig().context().get<app::MainView>().editView().imageView().bitmap());
    }
};

TEST_F(Wheel, ScrollsEveryListARowANotchWithinItsBoundsAndStartsNothing) {
    run("tap Filters\nexpect Awake");
    const double row = areaOf(*control("Awake")).height();
    EXPECT_EQ(turnOver("Husk", {0, -1}), QPointF(0, -row));
    // Three notches up move the list by one row, because it was just one row away from its top.
    EXPECT_EQ(turnOver("Husk", {0, 3}), QPointF(0, row));
    // Far more notches than there are rows: the list has to stop with its last row on the lower
    // edge of the viewport.
    turnOver("Husk", {0, -50});
    const Ref<Node> last = control("Negative");
    EXPECT_EQ(areaOf(*last).bottom(), tools::screen::viewportOf(*last).bottom());
    run("absent Apply");
    // The empty part of the last row takes the wheel too.
    const QRectF end = areaOf(*last);
    const QPointF beside(tools::screen::viewportOf(*last).right() - 1, end.center().y());
    // Makes sure that the point really lies beside the row's control and not on it.
    ASSERT_GT(beside.x(), end.right());
    rig().input().wheelAt(beside, {0, 1});
    rig().settle();
    EXPECT_EQ(areaOf(*last).top(), end.top() + row);

    // A strip that scrolls sideways takes the usual turn of the wheel too.
    run("tap @closeButton\ntap Edits");
    const double tile = areaOf(*control("Crop")).width();
    EXPECT_EQ(turnOver("Brightness", {0, -2}), QPointF(-2 * tile, 0));

    run("tap Extras\ntap Attention\nexpect Cancel");
    // The distance between the tops of these two tiles is one row of the grid, gap included.
    const double side = areaOf(*control("@tile4")).top() - areaOf(*control("@tile1")).top();
    EXPECT_EQ(turnOver("@tile4", {0, -1}), QPointF(0, -side));
    EXPECT_EQ(turnOver("@tile4", {0, 1}), QPointF(0, side));
    run("absent Apply\nexpect Cancel");
}

TEST_F(Wheel, ZoomsThePictureAboutThePointer) {
    const QRectF before = pictureArea();
    rig().input().wheelAt(before.center(), {0, 2});
    rig().settle();
    // Each notch enlarges by 1.15, so two give a factor of 1.3225. The pointer is at the picture's
    // centre, which must therefore stay where it is.
    EXPECT_NEAR(pictureArea().width(), before.width() * 1.15 * 1.15, 1);
    EXPECT_NEAR(pictureArea().center().x(), before.center().x(), 1);
}

}
}
