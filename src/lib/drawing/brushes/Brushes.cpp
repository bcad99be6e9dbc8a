/*
 * Finds a brush by name in a constant table that pairs each name with a function to build it. The
 * functions share one signature, so whatever a brush needs beyond canvas and random numbers is
 * supplied inside them. Every call builds a new brush, and nothing is kept between calls.
 */
#include "lib/drawing/brushes/Brushes.h"

#include "lib/drawing/brushes/GeometricBrushes.h"
#include "lib/drawing/brushes/LinkingBrushes.h"
#include "lib/drawing/brushes/PainterBrushes.h"
#include "lib/utils/DeviceUtils.h"
#include "platform/display/Stage.h"

namespace brimlux::inline lib {
namespace {

// `extras` are constructor arguments fixed at compile time: the entry for `SquaresBrush` passes
// BLACK and so overrides its default white fill.
template <class Brush, auto... extras>
std::unique_ptr<AbstractBrush> create(Graphics& canvas, Random random) {
    return std::make_unique<Brush>(canvas, random, extras...);
}

std::unique_ptr<AbstractBrush> createWeb(Graphics& canvas, Random random) {
    return std::make_unique<WebBrush>(canvas, random, DeviceUtils::screenScale());
}

// The painters rest, until the first stroke, in the middle of half the stage's width and its whole height.
template <class Brush>
std::unique_ptr<AbstractBrush> createPainter(Graphics& canvas, Random random) {
    // Read once, at creation: a stage of 800 x 600 gives an area of 400 x 600 and a resting point
    // of (200, 300), which a later resize leaves alone.
    const Stage& stage = Stage::current();
    return std::make_unique<Brush>(canvas, random, QSize(stage.stageWidth() / 2, stage.stageHeight()));
}

struct Entry {
    QLatin1String name;
    std::unique_ptr<AbstractBrush> (*create)(Graphics&, Random);
};

constexpr Entry CATALOGUE[]{
    {Brushes::SIMPLE, create<SimpleBrush>},
    {Brushes::CHROME, create<ChromeBrush>},
    {Brushes::CIRCLES, create<CirclesBrush>},
    {Brushes::FAN, createPainter<FanBrush>},
    {Brushes::FUR, create<FurBrush>},
    {Brushes::GRID, create<GridBrush>},
    {Brushes::LONG_FUR, create<LongFurBrush>},
    {Brushes::RIBBON, createPainter<RibbonBrush>},
    {Brushes::SHADED, create<ShadedBrush>},
    {Brushes::SKETCHY, create<SketchyBrush>},
    {Brushes::SQUARES, create<SquaresBrush, BLACK>},
    {Brushes::WEB, createWeb},
};

}

std::unique_ptr<AbstractBrush> Brushes::getBrush(const QString& name, Graphics& canvas, Random random) {
    for (const Entry& entry : CATALOGUE) {
        // The comparison is case-sensitive, so "fur" finds nothing.
        if (entry.name == name)
            return entry.create(canvas, random);
    }
    return nullptr;
}

}
