#include "driver/Screen.h"
#include "lib/ShownLabels.h"
#include "lib/components/scrolling/TileGridLayer.h"
#include "lib/dialogs/DialogManager.h"
#include "lib/dialogs/OptionsDialog.h"
#include "lib/utils/DeviceUtils.h"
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

// Scrolled to its end, a grid takes a touch below its last row as the start of a scroll, and opens nothing:
// a look or a frame tile's face ends a margin above its cell, a sticker tile at its cell.
TEST_F(ScrollEnds, ATouchBelowTheLastRowOfAGridOpensNothing) {
    struct Grid {
        const char* opening;
        double margin;
        const char* stillShown;
    };
    start("phone");
    open(*photograph());
    const double margin = DeviceUtils::padding();
    for (const Grid& grid : {Grid{"tap Frames", margin, "Grunge 4"}, Grid{"tap Filters", margin, "Emboss"},
                             Grid{"tap Extras\ntap Attention", 0, "Cancel"}}) {
        SCOPED_TRACE(grid.opening);
        run(QString(grid.opening) + "\nwait 3000");
        for (int turn = 0; turn < 10; ++turn)
            run("drag 0.5 0.9 0.5 0.1");
        run("wait 2000");
        // The lowest tile that can be touched; a grid's backing, which takes touches wherever the grid shows,
        // is none.
        Ref<Node> last;
        for (const Ref<Node>& node : screen::visibleNodes()) {
            const auto* layer = dynamic_cast<const TileGridLayer*>(node->parent());
            const bool isBacking = layer && layer->children().front() == node;
            if (screen::isControl(*node) && screen::scrolledAround(*node) && screen::touchPointOf(*node) &&
                !isBacking && (!last || screen::areaOf(*node).bottom() > screen::areaOf(*last).bottom()))
                last = node;
        }
        ASSERT_TRUE(last);
        const QRectF area = screen::areaOf(*last);
        const double face = area.bottom() - grid.margin;
        for (const double below : {1.0, 4.0, 16.0, 31.0}) {
            if (face + below >= screen::viewportOf(*last).bottom())
                continue;
            SCOPED_TRACE(below);
            rig().hand().tap({area.center().x(), face + below});
            run("wait 1000\nabsent Apply\nexpect " + QString(grid.stillShown));
        }
        rig().hand().tap({area.center().x(), face - 4});
        run("wait 1000\nexpect Apply\ntap Discard");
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
