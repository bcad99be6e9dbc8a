// Every filter recipe and every border, in copies of the picture.

#include "Fixtures.h"
#include "lib/image/ImageBorders.h"
#include "lib/image/ImageFilters.h"
#include "platform/core/Runtime.h"

namespace brimlux::bench {
namespace {

// A limit in units of one copy of the photograph. The clone that every run starts with is inside
// the measured time and uses up part of it.
constexpr double COPIES_PER_FILTER = 50;
constexpr double COPIES_PER_BORDER = 200;
constexpr QSize TILE_SIZE{256, 256};

// Kept by hand: a filter gets a budget only if its name is listed here.
constexpr QLatin1String FILTERS[]{ImageFilters::WAKE,           ImageFilters::ROMA,
                                  ImageFilters::FAIRA,          ImageFilters::MORA,
                                  ImageFilters::HUSK,           ImageFilters::GO_PRO,
                                  ImageFilters::LOMO,           ImageFilters::LOMO2,
                                  ImageFilters::VINTAGE,        ImageFilters::SEPIA,
                                  ImageFilters::STRONG_YELLOW,  ImageFilters::STRONG_RED,
                                  ImageFilters::DARK_POP,       ImageFilters::DEEP_PURPLE,
                                  ImageFilters::STRONG_BLUE,    ImageFilters::HIGH_CONTRAST,
                                  ImageFilters::LOW_SATURATION, ImageFilters::HIGH_SATURATION,
                                  ImageFilters::EMBOSS,         ImageFilters::BW,
                                  ImageFilters::INVERT};

// `PATTERNS` is not in the list because it needs a tile to draw with; `borderBudgets` adds it
// separately.
constexpr QLatin1String BORDERS[]{
    ImageBorders::THIN,          ImageBorders::THICK,         ImageBorders::FEATHERED,
    ImageBorders::AURA,          ImageBorders::CARTOON,       ImageBorders::CLASSIC_WHITE,
    ImageBorders::CLASSIC_RED,   ImageBorders::CLASSIC_BLACK, ImageBorders::TORN,
    ImageBorders::TORN_2,        ImageBorders::TORN_3,        ImageBorders::TORN_4,
    ImageBorders::GRUNGE,        ImageBorders::GRUNGE_2,      ImageBorders::GRUNGE_3,
    ImageBorders::GRUNGE_4,      ImageBorders::LEAVES,        ImageBorders::BALLOONS,
    ImageBorders::OLD_PAPER1,    ImageBorders::OLD_PAPER2,    ImageBorders::POLAROID_CLEAN,
    ImageBorders::POLAROID_DIRTY};

/// Makes budgets of edits. As in an editor, each run starts from a fresh clone of the photograph, and the
/// textures stay decoded from one run to the next.
class Workbench {
public:
    using Edit = std::function<void(Bitmap& target, const Bitmap& source)>;

    // The work holds its own references to the runtime and the photograph, so a budget stays
    // usable after the workbench that made it is gone.
    [[nodiscard]] Budget budget(QLatin1String name, double copies, Edit edit) const {
        const auto work = [runtime = runtime_, photo = photo_, edit = std::move(edit)] {
            edit(*photo->clone(), *photo);
        };
        // `latin1()` passes on a bare pointer without the length, so the names must end in a null
        // character, as string literals do.
        return {timed(name.latin1(), work), {copy_}, copies};
    }

private:
    // Members are built in the order of declaration, so the runtime exists before the photograph
    // and the yardstick are made.
    Ref<Runtime> runtime_ = std::make_shared<Runtime>();
    Ref<const Bitmap> photo_ = photograph();
    // Made once and handed to every budget of this workbench, so that they are all held against
    // the same yardstick.
    Contender copy_ = oneCopy();
};

// The workbench ends with this function, but the budgets share its runtime and photograph. Each
// edit captures its name by value, since the loop variable is gone by the time the edit runs.
std::vector<Budget> filterBudgets() {
    const Workbench workbench;
    std::vector<Budget> budgets;
    for (const QLatin1String name : FILTERS)
        budgets.push_back(
            workbench.budget(name, COPIES_PER_FILTER, [name](Bitmap& target, const Bitmap& source) {
                ImageFilters::apply(name, target, source);
            }));
    return budgets;
}

std::vector<Budget> borderBudgets() {
    const Workbench workbench;
    // The tile is made here, once, and captured, so that creating it does not count towards the
    // border's time.
    const auto drawPattern = [tile = photograph(TILE_SIZE)](Bitmap& target, const Bitmap&) {
        ImageBorders::borderUnderlay(target, *tile, 0.5, 0.65, 0.25);
    };
    // The pattern border comes first, drawn by `borderUnderlay` itself instead of being looked up
    // by name through `apply`.
    std::vector budgets{workbench.budget(ImageBorders::PATTERNS, COPIES_PER_BORDER, drawPattern)};
    for (const QLatin1String name : BORDERS)
        budgets.push_back(workbench.budget(name, COPIES_PER_BORDER, [name](Bitmap& target, const Bitmap&) {
            ImageBorders::apply(name, target);
        }));
    return budgets;
}

// Two tables, so that filters and borders each go by a name of their own. Each is given the
// function, not a finished list.
const BudgetTable FILTER_TABLE{"filters", filterBudgets};
const BudgetTable BORDER_TABLE{"borders", borderBudgets};

}
}
