/*
 * Tests how a slider turns set values, drags and taps into positions from 0 to 1, and when it
 * announces them. The track runs from x = 100 to 500 on the stage, so a touch at x gives (x - 100)
 * / 400.
 */
#include "lib/components/Slider.h"

#include "lib/KitTest.h"

namespace brimlux::test {
namespace {

using testing::ElementsAre;

class SliderTest : public KitTest {
protected:
    SliderTest() {
        slider->setPosition(100, 100);
        slider->setWidth(400);
        slider->changed.connect(
            *this, [this](const ChangeEvent<double>& change) { heard.push_back(change.newValue); });
    }

    Ref<Slider> slider = root().add<Slider>(0.5, "Strength");
    std::vector<double> heard;
};

// Setting 0 after -3 is announced again, although the clamped value has not changed.
TEST_F(SliderTest, ClampsAndAnnouncesEveryValueThatIsSet) {
    for (const double value : {1.7, -3.0, 0.0})
        slider->setPosition(value);
    EXPECT_THAT(heard, ElementsAre(1, 0, 0));
}

TEST_F(SliderTest, FollowsADragOnceAFrameUntilAReleaseAnywhere) {
    press({200, 130});
    wait(100ms);
    moveTo({250, 130});
    moveTo({700, 900});
    wait(100ms);
    release();
    // 250 is never heard: 700 follows it within the same frame and is clamped to 1.
    EXPECT_THAT(heard, ElementsAre(0.25, 1));
    EXPECT_TRUE(isIdle());
}

TEST_F(SliderTest, ATapWithinOneFrameIsTakenBeforeTheOwnerHearsOfTheRelease) {
    double atRelease = 0;
    slider->on(PointerEvent::RELEASE, *this, [&] { atRelease = slider->position(); });
    tap({400, 130});
    EXPECT_EQ(atRelease, 0.75);

    slider->setPosition(0);
    tap({400, 130});
    EXPECT_THAT(heard, ElementsAre(0.75, 0, 0.75));
}

}

}
