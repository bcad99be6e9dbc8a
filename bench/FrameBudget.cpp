/*
 * Turns an action in the app into a budget: the 95th percentile of its frame costs against one
 * smoothed draw of the photograph. Each measurement launches its own app, opens the picture and
 * runs the set-up, and only then attaches a recorder for the action. The rig's clock drives the
 * recorder, which renders the stage itself.
 */
#include "FrameBudget.h"

#include "Fixtures.h"
#include "app/MainContext.h"
#include "app/commands/events/OpenImageEvent.h"
#include "driver/Script.h"
#include "platform/display/Stage.h"

#include <QPainter>

namespace brimlux::bench {
namespace {

constexpr double DRAWS_PER_FRAME = 4;
constexpr double PERCENTILE = 0.95;

/// Paints after every frame of the rig's clock, and notes what each frame cost.
class FrameRecorder final : public Object {
public:
    explicit FrameRecorder(tools::Rig& rig) { rig.framePassed.connect(*this, &FrameRecorder::onFrame); }

    // Nearest rank, for a share above 0 and up to 1: of 30 costs, 0.95 gives index ceil(28.5) - 1
    // = 28, the second dearest; of 10, index 9, the dearest.
    [[nodiscard]] Duration percentile(double share) {
        if (costs_.empty())
            qFatal("The action repainted nothing");
        std::ranges::sort(costs_);
        return costs_[static_cast<std::size_t>(std::ceil(share * costs_.size())) - 1];
    }

private:
    using RealClock = std::chrono::steady_clock;

    // A cost runs from the end of the last call to the end of this render, so it includes the
    // app's work in between. A frame that repaints nothing is left out, but still restarts the
    // clock.
    void onFrame() {
        if (!Stage::current().render().isEmpty())
            costs_.emplace_back(RealClock::now() - frameStart_);
        frameStart_ = RealClock::now();
    }

    RealClock::time_point frameStart_ = RealClock::now();
    std::vector<Duration> costs_;
};

// A pixel short of the stage, since a draw at exactly the picture's size would be a copy with nothing to
// smooth.
Contender oneSmoothedDraw(const Ref<Bitmap>& picture) {
    const auto stage = Bitmap::create(WORKING_SIZE, Alpha::Opaque);
    return timed("a smoothed draw", [picture, stage] {
        QPainter painter(&stage->editImage());
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(stage->rect().adjusted(0, 0, -1, -1), picture->image());
    });
}

}

RunningApp::RunningApp()
    : rig_({.device = tools::findDeviceProfile("ipad"), .home = home_.path(), .prompts = false}) {
    rig_.launch();
}

void RunningApp::run(const QString& script) {
    if (const Result<> outcome = tools::runScript(rig_, script); !outcome)
        qFatal("%s", qPrintable(outcome.error().message));
}

Action script(QString lines) {
    return [lines = std::move(lines)](RunningApp& running) { running.run(lines); };
}

Budget frameBudget(std::string name, Action setUp, Action action) {
    const Ref<Bitmap> picture = photograph();
    const auto measure = [picture, setUp = std::move(setUp), action = std::move(action)] {
        RunningApp running;
        running.rig().context().bus().dispatch(
            app::OpenImageEvent{app::OpenImageEvent::BITMAP_DATA, picture});
        running.rig().settle();
        setUp(running);
        // Paints what the set-up left to repaint, so that the first recorded frame does not pay
        // for it.
        Stage::current().render();

        FrameRecorder recorder(running.rig());
        action(running);
        return recorder.percentile(PERCENTILE).count();
    };
    return {{std::move(name), measure}, {oneSmoothedDraw(picture)}, DRAWS_PER_FRAME};
}

}
