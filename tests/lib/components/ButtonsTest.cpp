/*
 * Checks how the buttons of the kit react to a finger and how they place their icon, label and
 * decorations. Tests of touch add the button to the root so that presses reach it, while two tests
 * of pure layout leave it off the stage. Expected positions depend on the padding and the text
 * size of the simulated device, so some tests begin a run of their own.
 */
#include "lib/KitTest.h"
#include "lib/components/buttons/CheckBoxButton.h"
#include "lib/components/buttons/ComboBoxButton.h"
#include "lib/data/colors/SharedBitmaps.h"

namespace brimlux::test {
namespace {

using ButtonsTest = KitTest;

TEST_F(ButtonsTest, HighlightFollowsThePressUnlessSelected) {
    const auto button = root().add<BaseButton>();
    button->setSize(100, 100);
    int clicks = 0;
    button->clicked.connect(*this, [&] { ++clicks; });

    press({50, 50});
    wait(400ms);
    EXPECT_EQ(button->bgDown().alpha(), 1);
    // The finger leaves the button before it lifts, which must fade the highlight and count as no
    // click.
    moveTo({500, 500});
    release();
    wait(400ms);
    EXPECT_EQ(button->bgDown().alpha(), 0);
    EXPECT_EQ(clicks, 0);

    button->setSelected(true);
    tap(*button);
    wait(400ms);
    // A selected button keeps its highlight after the tap and still reports the click.
    EXPECT_EQ(button->bgDown().alpha(), 1);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(isIdle());
}

TEST_F(ButtonsTest, PlacesIconAndLabel) {
    startRun({1024, 600}, {"Android", "", 160});
    // The positions below are worked out from a padding of 20, so another value stops the test
    // here.
    ASSERT_EQ(DeviceUtils::padding(), 20);
    struct Case {
        QString label;
        QSize button, picture;
        QRectF icon;
    };
    // With a label the picture is fitted to 40 x 40 and stands at the padding. Without one it is
    // centred: (300 - 40) / 2 = 130. Long shapes keep their proportions and may fill the button to
    // its edges: 500 x 50 shrinks to 100 x 10, and 10 x 100 doubles to 20 x 200.
    for (const Case& each : {
             Case{"Label", {300, 100}, {50, 50}, {20, 30, 40, 40}},
             Case{"", {100, 300}, {50, 50}, {30, 130, 40, 40}},
             Case{"", {100, 100}, {500, 50}, {0, 45, 100, 10}},
             Case{"", {100, 200}, {10, 100}, {40, 0, 20, 200}},
         }) {
        const auto button = make<LabelButton>(each.label, make<BitmapNode>(Bitmap::create(each.picture)));
        button->setSize(each.button.width(), each.button.height());
        EXPECT_EQ(placeOf(*button->icon()), each.icon);
        if (!each.label.isEmpty()) {
            // The label starts after the padding, the icon and another padding, 20 + 40 + 20 = 80,
            // and ends 20 before the edge, which leaves 200 of 300.
            EXPECT_EQ(std::pair(button->labelText().x(), button->labelText().width()),
                      std::pair(80.0, 200.0));
        }
    }
}

TEST_F(ButtonsTest, ComboBoxCornerStandsOnTheUnderline) {
    const auto combo = make<ComboBoxButton>("Brush: Fur");
    combo->setSize(400, 100);
    const double lineY = combo->underline().y();
    EXPECT_EQ(placeOf(combo->underline()), QRectF(20, lineY, 360, 1));
    // The corner ends where the line does, at 360 + 20 = 380, and its lower edge lies on the line.
    EXPECT_EQ(placeOf(combo->corner()), QRectF(360, lineY - 20, 20, 20));
    EXPECT_NEAR(combo->labelText().y() + combo->labelText().textHeight(), lineY - 5, 1);
}

// Set after the button was laid out, a label too long for its line shrinks to the smallest text of the device
// and wraps there, inside its button and, on a combo box, above the underline.
TEST_F(ButtonsTest, ALongLabelStaysLegibleAndInsideItsButton) {
    startRun({320, 480}, {"Android", "", 160});
    const QString path = "Location: ~/Pictures/" + QString("HolidayAtTheLake").repeated(5) + ".jpg";
    const Ref<LabelButton> buttons[] = {root().add<LabelButton>("Short"),
                                        root().add<ComboBoxButton>("Short")};
    for (const Ref<LabelButton>& button : buttons) {
        button->setSize(280, 70);
        button->setLabel(path);
        const TextField& label = button->labelText();
        ASSERT_GT(label.numLines(), 1);
        const QRectF shown = label.shownTextRect().translated(label.position());
        // The format keeps its full size while the text is drawn smaller. The ratio of the two
        // heights is therefore the scale, which must bring the text exactly to the smallest size.
        EXPECT_NEAR(shown.height() / label.textHeight(), double(label.smallestSize()) / label.format().size,
                    0.01);
        EXPECT_TRUE(button->viewRect().contains(shown)) << shown.y() << " " << shown.bottom();
        if (const auto* combo = dynamic_cast<const ComboBoxButton*>(button.get())) {
            EXPECT_LE(shown.bottom(), combo->underline().y());
        }
    }
}

TEST_F(ButtonsTest, CheckBoxTogglesBeforeItsOwnerHearsAndKeepsNoHighlight) {
    const auto box = root().add<CheckBoxButton>("Sharpen");
    box->setSize(400, 100);
    std::vector<bool> seen;
    // Records the state as the listener finds it: a first value of true shows that the box had
    // already toggled when the signal came.
    box->clicked.connect(*this, [&] { seen.push_back(box->isSelected()); });
    for (int count = 0; count < 3; ++count)
        tap(*box);
    wait(400ms);
    EXPECT_THAT(seen, testing::ElementsAre(true, false, true));
    // The box ends up selected and yet has no highlight, unlike the plain button in the first
    // test.
    EXPECT_EQ(box->bgDown().alpha(), 0);
}

// With the box at its usual 40 pixels from the edge, "Vertical" would have to shrink and wrap.
TEST_F(ButtonsTest, ANarrowCheckBoxMovesItsBoxOutwardSoThatItsLabelStaysWhole) {
    startRun({320, 480}, {"Android", "", 160});
    const auto box = root().add<CheckBoxButton>("Vertical");
    box->setSize(130, 70);
    const TextField& label = box->labelText();
    const auto isBox = [](const Ref<Node>& child) {
        const auto* bitmap = dynamic_cast<const BitmapNode*>(child.get());
        // The box is recognised by the accent bitmap that it shares with other nodes; the width
        // rules out those that are a single pixel wide.
        return bitmap && bitmap->bitmapData() == SharedBitmaps::backgroundAccent() && bitmap->width() > 1;
    };
    const auto frame = std::ranges::find_if(box->children(), isBox);
    ASSERT_NE(frame, box->children().end());
    EXPECT_EQ(label.numLines(), 1);
    // The label must fit through the room it gained, not through smaller text.
    EXPECT_EQ(label.format().size, DeviceUtils::fontSize());
    EXPECT_GE(label.width(), label.textWidth());
    EXPECT_LE(label.x() + label.width(), (*frame)->x());
    // The box may move outward, but at least 10 pixels must stay free beside it.
    EXPECT_GE(box->viewWidth() - (*frame)->x() - (*frame)->width(), 10);
}

TEST_F(ButtonsTest, BarSharesItsWidthAndReportsLabels) {
    const auto bar = root().add<ButtonBar>();
    // The second call has to replace this button; if it stayed, the indices and widths below would
    // be off.
    bar->setButtons({"Old"});
    bar->setButtons({"Discard", "Apply"});
    bar->setSize(301, 80);
    // Half of 301 is rounded down to 150, so both buttons are equally wide and the odd pixel is
    // left over at the end.
    EXPECT_EQ(placeOf(*bar->buttonList()[1]), QRectF(150, 0, 150, 80));
    EXPECT_TRUE(bar->buttonList()[0]->divider().isVisible());
    EXPECT_FALSE(bar->buttonList()[1]->divider().isVisible());

    QStringList heard;
    bar->buttonClicked.connect(*this, [&](const ButtonEvent& event) { heard << event.label; });
    // The right half is tapped first, so the labels must be heard in the order of the taps and not
    // of the buttons.
    tap({200, 40});
    tap({100, 40});
    EXPECT_EQ(heard, (QStringList{"Apply", "Discard"}));
}

}

}
