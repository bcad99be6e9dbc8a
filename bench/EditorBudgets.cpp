// The previews, results and thumbnails of the looks, the adjustments and the frames, on the largest device.

#include "Fixtures.h"
#include "FrameBudget.h"
#include "app/MainContext.h"
#include "app/MainModel.h"
#include "app/commands/events/OpenImageEvent.h"
#include "app/editors/AbstractEditor.h"
#include "app/menus/thumbnails/ThumbnailMenu.h"
#include "driver/Screen.h"
#include "lib/data/TweenConstants.h"
#include "platform/display/Stage.h"

namespace brimlux::bench {
namespace {

constexpr double COPIES_PER_PREVIEW = 40;
constexpr double COPIES_PER_RESULT = 250;
constexpr double COPIES_PER_GRID = 60;
/// With the art still to be decoded.
constexpr double COPIES_PER_FIRST_GRID = 100;

/// Longer than any editor waits between two previews.
constexpr Duration PREVIEW_PAUSE = 300ms;

struct Tool {
    QString menu;
    QString tile;
    /// Makes the editor do the most work that it can.
    QString moves{};
};

/// Every editor; of the looks and the art frames, those that cost most.
std::vector<Tool> costliestTools() {
    return {
        {"Edits", "AutoFix", "tap Brightness\ntap Contrast"},
        {"Edits", "Brightness", "slide 1 Brightness"},
        {"Edits", "Color", "slide 1 Hue"},
        {"Edits", "Sharpness", "slide 0 Sharpness"},
        {"Edits", "Focal Point", "slide 1 Blur Amount\nslide 1 Color Shift"},
        {"Edits", "Tilt & Shift", "slide 1 Blur Strength\nslide 1 Color Shift"},
        {"Edits", "Fish Eye", "slide 1 Size"},
        {"Extras", "Colorize", "slide 0.3 Red"},
        {"Extras", "Color Fill"},
        {"Filters", "Awake"},
        {"Filters", "Lomo 2"},
        {"Filters", "Emboss"},
        {"Filters", "Textures"},
        {"Filters", "Noise"},
        {"Frames", "Colors & Patterns", "tap Patterns\ntap @swatch2\nslide 1 Fade to White"},
        {"Frames", "Aura"},
        {"Frames", "Painted"},
        {"Frames", "Grunge 3"},
        {"Frames", "Polaroid"},
    };
}

/// The first node of a class inside a container, hidden or not; null when there is none.
template <class T>
T* findIn(Container& container) {
    T* found = dynamic_cast<T*>(&container);
    for (const Ref<Node>& child : container.children()) {
        if (auto* inner = dynamic_cast<Container*>(child.get()); inner && !found)
            found = findIn<T>(*inner);
    }
    return found;
}

const Bitmap& pictureShown() {
    return *dynamic_cast<BitmapNode&>(*tools::screen::nodeNamed("picture")).bitmapData();
}

/// Leaves the settings as they are, but nothing that an editor keeps from one preview to the next.
void touchEveryControl(app::EditorControls& controls) {
    for (const Ref<Node>& control : controls.children()) {
        if (auto* slider = dynamic_cast<Slider*>(control.get()))
            slider->setPosition(slider->position());
    }
    controls.changed.emit();
}

/// The app with the photograph open, kept from one measurement to the next while they start alike.
class Workbench {
public:
    void goTo(const QString& lines) {
        if (lines != lines_)
            startAfresh(lines);
    }

    void startAfresh(const QString& lines) {
        lines_ = lines;
        running_.emplace();
        rig().context().bus().dispatch(app::OpenImageEvent{app::OpenImageEvent::BITMAP_DATA, photo_});
        rig().settle();
        running_->run(lines);
    }

    [[nodiscard]] tools::Rig& rig() { return running_->rig(); }

    /// Asks the open grid for its tiles again, and waits until they are about to be made.
    void postponeThumbs() {
        findIn<app::ThumbnailMenu>(Stage::current())->createThumbs(*rig().model().sourceData());
        rig().wait(TweenConstants::NORMAL - 1ms);
    }

    /// Lets `span` pass, in which the signal must be sent.
    template <class... Args>
    void await(Signal<Args...>& signal, Duration span) {
        Object listener;
        bool isSent = false;
        signal.connect(listener, [&] { isSent = true; });
        rig().wait(span);
        if (!isSent)
            qFatal("The work to be measured did not happen");
    }

private:
    Ref<Bitmap> photo_ = photograph();
    QString lines_;
    std::optional<RunningApp> running_;
};

std::vector<Budget> editorBudgets() {
    const auto bench = std::make_shared<Workbench>();
    const Contender copy = oneCopy();
    std::vector<Budget> budgets;
    for (const auto& [menu, tile, moves] : costliestTools()) {
        const auto openEditor = [bench, lines = "tap " + menu + "\ntap " + tile + "\n" + moves] {
            bench->goTo(lines);
            bench->rig().wait(PREVIEW_PAUSE);
        };
        const auto preview = [bench] {
            touchEveryControl(*findIn<app::EditorControls>(Stage::current()));
            bench->await(pictureShown().changed, 1ms);
        };
        const auto result = [bench] { std::ignore = bench->rig().model().currentEditor()->applyToSource(); };
        budgets.push_back(
            {timed(tile.toStdString() + ", preview", preview, openEditor), {copy}, COPIES_PER_PREVIEW});
        budgets.push_back(
            {timed(tile.toStdString() + ", result", result, openEditor), {copy}, COPIES_PER_RESULT});
    }
    return budgets;
}

std::vector<Budget> thumbnailBudgets() {
    const auto bench = std::make_shared<Workbench>();
    const auto untilJustBefore = [bench] {
        bench->goTo("tap Filters");
        bench->postponeThumbs();
    };
    const auto makeTiles = [bench] { bench->await(Stage::current().nodeAdded, 2ms); };
    std::vector<Budget> budgets{
        {timed("the 25 tiles of the filters", makeTiles, untilJustBefore), {oneCopy()}, COPIES_PER_GRID}};
    for (const QString menu : {"Filters", "Frames"}) {
        const auto withNothingDecoded = [bench, menu] {
            bench->startAfresh("pace 0\ntap " + menu);
            bench->postponeThumbs();
        };
        budgets.push_back({timed(menu.toStdString() + ", first opening", makeTiles, withNothingDecoded),
                           {oneCopy()},
                           COPIES_PER_FIRST_GRID});
    }
    return budgets;
}

Action flickBetween(QPointF from, QPointF to) {
    return [=](RunningApp& running) {
        running.rig().hand().drag({from, to, from, to});
        running.rig().settle();
    };
}

std::vector<Budget> gridBudgets() {
    return {
        frameBudget("the thumbnails fade in", script("pace 600\ntap Filters"), script("wait 2400")),
        frameBudget("the filters scroll", script("tap Filters\nwait 1000"),
                    flickBetween({1000, 1200}, {1000, 400})),
        frameBudget("the patterns scroll", script("tap Frames\ntap Colors & Patterns\ntap Patterns"),
                    [](RunningApp& running) {
                        const double y =
                            tools::screen::areaOf(*tools::screen::nodeNamed("swatch1")).center().y();
                        flickBetween({1900, y}, {200, y})(running);
                    }),
        frameBudget("the focal ring is dragged", script("tap Edits\ntap Focal Point"),
                    script("pace 0\ndrag 0.2 0.2 0.8 0.3 0.5 0.8 0.2 0.2")),
        frameBudget("the focal ring is resized", script("tap Edits\ntap Focal Point"),
                    script("pace 0\nslide 1 Focal Size\nslide 0 Focal Size\nslide 1 Focal Size\n"
                           "slide 0.5 Focal Size")),
    };
}

const BudgetTable EDITOR_TABLE{"editors", editorBudgets};
const BudgetTable THUMBNAIL_TABLE{"thumbnails", thumbnailBudgets};
const BudgetTable GRID_TABLE{"looks", gridBudgets};

}
}
