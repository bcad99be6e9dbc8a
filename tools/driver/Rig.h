#pragma once

#include "driver/Hand.h"
#include "driver/ScriptedDevice.h"
#include "platform/core/Runtime.h"

namespace brimlux::app {
class Brimlux;
class MainContext;
class MainModel;
}

namespace brimlux::tools {

struct RigOptions {
    const DeviceProfile* device = &DEVICE_PROFILES.front();
    /// Running twice with one home is a restart.
    QString home{};
    /// False starts a new home as a long-time user's: no tips, promotion or rating prompt.
    bool prompts = true;
    std::uint64_t seed = 1;
};

/// The whole app on a scripted device and a stepped clock: what the driver, the journeys and the
/// benchmarks run. The device and the build settings may be changed until `launch`.
class Rig {
public:
    explicit Rig(const RigOptions& options);
    Rig(const Rig&) = delete;
    Rig& operator=(const Rig&) = delete;
    ~Rig();

    /// Starts the app, with the path or file URL of a picture to open or none, and lets the pace pass.
    void launch(const QString& launchUrl = {});

    /// Lets time pass frame by frame. The clock waits a moment for requests on the network.
    void wait(Duration span);
    /// Lets the time pass that follows every action, and renders the screen.
    void settle();
    void setPace(Duration pace) { pace_ = pace; }

    [[nodiscard]] ScriptedDevice& device() { return device_; }
    [[nodiscard]] InputRouter& input() { return input_; }
    [[nodiscard]] Hand& hand() { return hand_; }
    /// These two exist once the app has started.
    [[nodiscard]] app::MainContext& context() const;
    [[nodiscard]] app::MainModel& model() const;

    /// The screen as it is now.
    [[nodiscard]] Ref<Bitmap> screenshot();
    /// The stage point at fractions of the picture as shown.
    [[nodiscard]] Result<QPointF> pointOnPicture(QPointF fractions) const;

    /// Sent after each frame's worth of time.
    Signal<> framePassed;

private:
    void awaitNetwork();

    Runtime runtime_;
    ScriptedDevice device_;
    InputRouter input_;
    Hand hand_;
    Ref<app::Brimlux> app_;
    Duration pace_ = 2500ms;
    bool hasGivenUpOnNetwork_ = false;
};

}
