/*
 * Runs single components without the app around them: a device that does nothing, a stage, a root
 * container and a finger. Time passes only when a test advances the clock, so animations can be
 * stopped at a chosen moment. A test may call startRun again for another screen or device, which
 * discards the earlier run with its root and nodes.
 */
#pragma once

#include "lib/data/BuildSettings.h"
#include "lib/data/colors/AccentColors.h"
#include "lib/dialogs/DialogManager.h"
#include "lib/utils/DeviceUtils.h"
#include "platform/core/Runtime.h"
#include "platform/device/Device.h"
#include "platform/display/Stage.h"
#include "platform/input/InputRouter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace brimlux::test {

/// A run with a bare device, a root view that hosts dialogs, and a finger. It starts out as a 720 x 1280
/// phone.
class KitTest : public testing::Test, public Object {
protected:
    KitTest() { startRun({720, 1280}, {"Android", "", 320}); }

    void startRun(QSize size, const DeviceFacts& facts) {
        // The old run is destroyed first. Assigning alone would build the new one while the old
        // one still existed, with both behind the same Stage::current().
        run_.reset();
        run_ = std::make_unique<AppRun>(facts);
        BuildSettings::current().deviceOverride.clear();
        // The stage gets its size before DeviceUtils is set up from it.
        stage().resize(size);
        DeviceUtils::init(stage());
        DialogManager::init(root());
        DialogManager::setSize(size.width(), size.height());
        // As start-up applies the stored accent.
        AccentColors::setCurrentColor(AccentColors::DEFAULT);
    }

    [[nodiscard]] static Stage& stage() { return Stage::current(); }
    [[nodiscard]] Container& root() const { return *run_->root; }
    void wait(Duration span) { run_->runtime.clock().advance(span); }
    // True when no timer is waiting, which lets a test prove that an animation has ended and left
    // nothing running.
    [[nodiscard]] bool isIdle() { return !run_->runtime.clock().nextDue(); }

    // Press, move and release share touch number 0, so together they act as one finger.
    void press(QPointF point) { run_->router.touchBegan({0, point}); }
    void moveTo(QPointF point) { run_->router.touchesMoved(std::array{Touch{0, point}}); }
    void release() { run_->router.touchEnded(0); }
    void tap(QPointF point) {
        press(point);
        release();
    }
    void tap(const Node& node) { tap(centreOf(node)); }
    void wheel(QPointF point, QPointF notches, QPointF pixels = {}) {
        run_->router.wheelAt(point, notches, pixels);
    }

    // Measured on the stage, where touches land, whereas placeOf below gives the position within
    // the node's parent.
    [[nodiscard]] static QPointF centreOf(const Node& node) { return node.boundsIn(stage()).center(); }
    [[nodiscard]] static QRectF placeOf(const Node& node) {
        return {node.x(), node.y(), node.width(), node.height()};
    }
    [[nodiscard]] static Rgb shownAt(QPointF point) {
        // Draws first, since the screen would otherwise still hold the previous picture. The point
        // is cut down to whole pixels and has to lie on the screen.
        stage().render();
        return rgbOf(stage().screen().pixel(static_cast<int>(point.x()), static_cast<int>(point.y())));
    }

private:
    // Both requests are ignored and their callbacks are never called, so code under test that
    // waits for an answer gets none.
    struct BareDevice final : Device {
        explicit BareDevice(const DeviceFacts& facts)
            : Device(facts, {"/user", "/user/documents", "/user/shared/desktop", "/user/storage"}) {}
        void browseForSave(const QString&, const QString&, PathCallback) override {}
        void openUrl(const QUrl&, Callback<const Result<>&>) override {}
    };

    // Members are built from the top down and destroyed from the bottom up, so the runtime is
    // there before the device, the router and the root, and outlives them.
    struct AppRun {
        explicit AppRun(const DeviceFacts& facts) : device(facts) {}

        Runtime runtime;
        BareDevice device;
        InputRouter router{Stage::current(), 10};
        Ref<Container> root = Stage::current().add<Container>();
    };

    std::unique_ptr<AppRun> run_;
};

}
