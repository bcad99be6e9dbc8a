/*
 * Runs the same checks against each tool in a table, started by an event just as the app would
 * start it. An edit is ended in several ways, and the stage, the picture view, the clock and the
 * history must then look as they did before or show exactly one applied step. Further checks use
 * pictures one pixel thick and look at the labels on each known device. A new tool joins by a row
 * in the table.
 */
#include "app/MainContext.h"
#include "app/MainModel.h"
#include "app/MainView.h"
#include "app/commands/events/StartEditEvent.h"
#include "app/views/EditView.h"
#include "app/views/ImageView.h"
#include "assets/Stickers.h"
#include "driver/DeviceProfile.h"
#include "lib/utils/DeviceUtils.h"
#include "platform/core/Runtime.h"
#include "platform/display/ArtClip.h"
#include "platform/display/Stage.h"
#include "support/Journey.h"
#include "support/LabelCheck.h"

namespace brimlux {
namespace {

using namespace app;

struct Tool {
    StartEditEvent::Type type;
    // The label names the tool in the event and also becomes the test's name.
    const char* label;
};

// The test library finds this by its name and prints the label in place of the raw bytes of the
// struct.
void PrintTo(const Tool& tool, std::ostream* out) {
    *out << tool.label;
}

int countNodes(const Node& node) {
    // The node itself counts too, so a container with two leaves gives 3.
    int count = 1;
    if (const auto* container = dynamic_cast<const Container*>(&node)) {
        for (const Ref<Node>& child : container->children())
            count += countNodes(*child);
    }
    return count;
}

/// What the framework promises, held against each editor.
class EveryEditor : public Journey, public testing::WithParamInterface<Tool> {
protected:
    void SetUp() override { start("small-phone"); }

    void startEdit() {
        rig().context().bus().dispatch(
            StartEditEvent{GetParam().type, GetParam().label, assets::Stickers::AllSpeech.load().front()});
        // A fatal assertion returns from this helper alone, and the calling test goes on.
        ASSERT_TRUE(model().currentEditor());
    }

    ImageView& imageView() { return rig().context().get<MainView>().editView().imageView(); }
};

TEST_P(EveryEditor, LeavesNoTraceHoweverItEnds) {
    open(*photograph({120, 90}));
    // Counted with the picture open and no edit begun, so a node that any editor leaves on the
    // stage shows up as a difference.
    const int nodes = countNodes(Stage::current());
    for (const QString ending :
         {"back", "wait 700\nback", "wait 700\npinch 1.5\nresize 480 320\nresize 320 480",
          "wait 1500\ndrag 0.3 0.3 0.6 0.4\ntap Apply\nback\nresize 320 481"}) {
        SCOPED_TRACE(ending.toStdString());
        startEdit();
        // Without a pace the ending strikes at once or in mid-transition, and the long wait lets
        // each timer run out before the clock is checked.
        run("pace 0\n" + ending + "\nwait 8000");
        EXPECT_FALSE(model().currentEditor());
        EXPECT_EQ(countNodes(Stage::current()), nodes);
        EXPECT_EQ(imageView().currentBitmap(), model().sourceData());
        EXPECT_TRUE(imageView().isVisible() && imageView().isZoomEnabled() && imageView().isPanEnabled());
        EXPECT_FALSE(Runtime::current().clock().nextDue());
    }
    // Of the four endings the last alone applies, so the history has moved by one step.
    EXPECT_EQ(model().historyIndex(), 1);
}

TEST_P(EveryEditor, AppliesToTheThinnestPictures) {
    for (const QSize size : {QSize(1, 1), QSize(1, 5000), QSize(5000, 1)}) {
        open(*photograph(size));
        startEdit();
        run("wait 1500\ndrag 0.3 0.3 0.6 0.4\ntap Apply");
        // Each picture opened starts its own history, so the index is 1 in every round and not 1,
        // 2, 3.
        EXPECT_EQ(model().historyIndex(), 1);
    }
}

// The labels of its controls, such as the check box "Vertical", keep their words whole on every device.
TEST_P(EveryEditor, KeepsItsLabelsWholeAndLegibleOnEveryDevice) {
    for (const tools::DeviceProfile& device : tools::DEVICE_PROFILES) {
        SCOPED_TRACE(device.name);
        // Starting again replaces the small phone that the fixture had started.
        start(device.name);
        open(*photograph());
        startEdit();
        run("wait 1500");
        EXPECT_TRUE(test::labelsAreWholeAndLegible(DeviceUtils::smallestLabelSize()));
    }
}

constexpr auto BASIC = StartEditEvent::BASIC;
constexpr auto FILTER = StartEditEvent::FILTER;
constexpr auto BORDER = StartEditEvent::BORDER;
constexpr auto EXTRAS = StartEditEvent::EXTRAS;

constexpr Tool TOOLS[]{
    {BASIC, "AutoFix"},      {BASIC, "Crop"},        {BASIC, "Straighten"},
    {BASIC, "Brightness"},   {BASIC, "Color"},       {BASIC, "Teeth Whitener"},
    {BASIC, "Blemishes"},    {BASIC, "Red Eye"},     {BASIC, "Focal Point"},
    {BASIC, "Tilt & Shift"}, {BASIC, "Fish Eye"},    {BASIC, "Sharpness"},
    {BASIC, "Rotate"},       {FILTER, "Lomo"},       {FILTER, "Textures"},
    {FILTER, "Noise"},       {BORDER, "Polaroid"},   {BORDER, "Colors & Patterns"},
    {EXTRAS, "Image Layer"}, {EXTRAS, "Stickers"},   {EXTRAS, "Sketch"},
    {EXTRAS, "Text"},        {EXTRAS, "Meme Maker"}, {EXTRAS, "Colorize"},
    {EXTRAS, "Speech"},      {EXTRAS, "Color Fill"},
};

INSTANTIATE_TEST_SUITE_P(Tools, EveryEditor, testing::ValuesIn(TOOLS), [](const auto& each) {
    std::string name = each.param.label;
    // Test names may hold no spaces or signs, so "Tilt & Shift" becomes TiltShift. Labels must
    // still differ once only their letters are left.
    std::erase_if(name, [](char letter) { return !std::isalpha(letter); });
    return name;
});

}
}
