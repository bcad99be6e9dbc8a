#include "driver/Screen.h"
#include "lib/ShownLabels.h"
#include "lib/dialogs/DialogManager.h"
#include "lib/dialogs/OptionsDialog.h"
#include "platform/display/Stage.h"
#include "support/Journey.h"

namespace brimlux {
namespace {

using namespace tools;

struct Device {
    const char* name;
    /// A stage of another shape, such as the tablet held upright.
    std::optional<QSize> turnedTo{};
};

const std::array DEVICES{
    Device{"phone"},  Device{"small-phone"}, Device{"tablet"},   Device{"tablet", QSize(800, 1280)},
    Device{"iphone"}, Device{"ipad"},        Device{"playbook"}, Device{"desktop"}};

std::string nameOf(const Device& device) {
    return std::string(device.name) + (device.turnedTo ? " upright" : "");
}

/// Whether the strip that holds the tile shows all the tiles in its row whole, or else whole tiles from its
/// start and then between a third and two thirds of the next one, and nothing beyond: a tile is hidden only
/// past one that is seen to be cut.
testing::AssertionResult endsAcrossATile(const Node& firstTile) {
    const auto& strip = dynamic_cast<const Container&>(*firstTile.parent());
    const QRectF window = screen::viewportOf(firstTile);
    const double row = screen::areaOf(firstTile).top();
    QStringList shares;
    int count = 0;
    int whole = 0;
    std::optional<double> cut;
    bool isFaulty = false;
    for (const Ref<Node>& tile : strip.children()) {
        const QRectF area = screen::areaOf(*tile);
        if (!screen::isControl(*tile) || area.top() != row)
            continue;
        ++count;
        const double share = (area & window).width() / area.width();
        shares << QString::number(share, 'f', 2);
        if (share == 1 && !cut)
            ++whole;
        else if (share > 0 && (cut || share < 0.3 || share > 0.7))
            isFaulty = true;
        else if (!cut)
            cut = share;
    }
    const bool hidesTiles = whole < count;
    auto result = isFaulty || (hidesTiles && cut.value_or(0) == 0) ? testing::AssertionFailure()
                                                                   : testing::AssertionSuccess();
    return result << whole << " whole, then " << cut.value_or(0)
                  << " of a tile: " << shares.join(' ').toStdString();
}

class ScrollEnds : public Journey {
protected:
    void startOn(const Device& device) {
        start(device.name);
        if (device.turnedTo)
            run(QString("resize %1 %2").arg(device.turnedTo->width()).arg(device.turnedTo->height()));
    }

    Node& tile(const QString& text) {
        const std::vector<Ref<Node>> found = screen::controlsCalled(text);
        EXPECT_FALSE(found.empty()) << text.toStdString();
        return *found.front();
    }
};

TEST_F(ScrollEnds, EveryStripThatHidesTilesEndsAcrossOne) {
    for (const Device& device : DEVICES) {
        SCOPED_TRACE(nameOf(device));
        startOn(device);
        open(*photograph());
        run("tap Edits");
        EXPECT_TRUE(endsAcrossATile(tile("AutoFix"))) << "tools";
        run("tap Extras");
        EXPECT_TRUE(endsAcrossATile(tile("Image Layer"))) << "extras";
        run("tap Stickers");
        EXPECT_TRUE(endsAcrossATile(tile("pixel"))) << "stickers";
        run("back\nback\ntap Frames\ntap COLORS & PATTERNS\ntap Patterns");
        EXPECT_TRUE(endsAcrossATile(tile("@swatch1"))) << "patterns";
        run("tap Discard\ntap @saveButton");
        EXPECT_TRUE(endsAcrossATile(tile("Save"))) << "save targets";
    }
}

TEST_F(ScrollEnds, TheSourceListShowsEveryChoiceOrEndsThroughOne) {
    for (const Device& device : DEVICES) {
        startOn(device);
        run("tap @imageButton\nexpect Gallery");
        const auto& list = dynamic_cast<OptionsDialog&>(*DialogManager::currentDialog());
        EXPECT_TRUE(test::showsEveryLabelOrEndsThroughOne(list.optionsMenu())) << nameOf(device);
        EXPECT_LE(screen::areaOf(list).bottom(), Stage::current().stageHeight()) << nameOf(device);
    }
}

}
}
