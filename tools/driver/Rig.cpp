/*
 * Sets up the app on a scripted device and drives its clock. Time moves on only through `wait`,
 * one frame after another, and the launch, the settling and the hand's gestures all go through it.
 * Each frame first gives real network replies a chance to arrive, then advances the clock and
 * tells the listeners.
 */
#include "driver/Rig.h"

#include "app/Brimlux.h"
#include "app/MainContext.h"
#include "app/MainModel.h"
#include "driver/Screen.h"
#include "lib/data/BuildSettings.h"
#include "platform/display/Stage.h"
#include "platform/net/HttpClient.h"
#include "platform/storage/KeyValueStore.h"

#include <QCoreApplication>
#include <QTimer>

namespace brimlux::tools {
namespace {

constexpr double TOUCH_SLOP_INCHES = 0.05;
// Real time that the stepped clock holds still for an answer, before it runs on towards the time-out.
constexpr auto NETWORK_PATIENCE = 5s;

void storeLongTimeUser() {
    constexpr int MANY = 100;
    KeyValueStore& store = KeyValueStore::named("data");
    // Existing settings stay as they are, so a restart with the same home keeps what the app
    // saved.
    if (!store.value("settings").isNull())
        return;
    store.setValue("settings", amf3::Record{{},
                                            {{"numSaves", MANY},
                                             {"numOpenImage", MANY},
                                             {"numSettingsOpened", MANY},
                                             {"numCorvandelPrompts", MANY},
                                             {"reviewAccepted", true}}});
}

}

// The hand's callback holds `this`, so a rig has to stay where it was built.
Rig::Rig(const RigOptions& options)
    : runtime_(options.seed), device_(*options.device, options.home),
      input_(Stage::current(), options.device->dpi * TOUCH_SLOP_INCHES),
      hand_(input_, [this](Duration span) { wait(span); }) {
    Stage::current().resize(options.device->stageSize);
    BuildSettings::current().deviceOverride = options.device->deviceOverride;
    if (!options.prompts)
        storeLongTimeUser();
}

Rig::~Rig() {
    // Runs before the members are destroyed, so the stage closes while the runtime and the device
    // still exist.
    Stage::current().close();
}

void Rig::launch(const QString& launchUrl) {
    app_ = Stage::current().add<app::Brimlux>(launchUrl);
    while (!app_->context())
        wait(FRAME_INTERVAL);
    settle();
}

void Rig::wait(Duration span) {
    // The last frame is cut to what remains of the span. Leftovers up to a microsecond are
    // dropped, so rounding in the subtraction adds no extra frame.
    for (; span > 1us; span -= FRAME_INTERVAL) {
        awaitNetwork();
        runtime_.clock().advance(std::min(span, FRAME_INTERVAL));
        framePassed.emit();
    }
}

void Rig::settle() {
    wait(pace_);
    Stage::current().render();
}

app::MainContext& Rig::context() const {
    return *app_->context();
}

app::MainModel& Rig::model() const {
    return context().get<app::MainModel>();
}

Ref<Bitmap> Rig::screenshot() {
    Stage::current().render();
    return Stage::current().screen().clone();
}

Result<QPointF> Rig::pointOnPicture(QPointF fractions) const {
    const Ref<Node> picture = screen::nodeNamed("picture");
    const QRectF area = picture ? screen::areaOf(*picture) : QRectF();
    if (area.isEmpty())
        return Error{"no picture is shown"};
    // With the picture 600 by 800 at (60, 100), the fractions (0.5, 0.25) give (360, 300).
    return area.topLeft() + QPointF(area.width() * fractions.x(), area.height() * fractions.y());
}

void Rig::awaitNetwork() {
    const HttpClient& http = HttpClient::current();
    QCoreApplication::processEvents();
    if (http.hasRequestsInFlight() && !hasGivenUpOnNetwork_) {
        // The event loop below sleeps until something happens; without the alarm, a silent server
        // would leave it asleep.
        QTimer alarm;
        alarm.setSingleShot(true);
        alarm.start(NETWORK_PATIENCE);
        while (http.hasRequestsInFlight() && alarm.isActive())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    // Stays set until no request is in flight, so a request that hangs costs the patience once and
    // not again on each frame.
    hasGivenUpOnNetwork_ = http.hasRequestsInFlight();
    // `processEvents` leaves deferred deletions alone, so objects given to `deleteLater` would
    // pile up without this.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}
