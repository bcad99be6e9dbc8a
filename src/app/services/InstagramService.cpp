/*
 * Looks once, at construction, whether Instagram can be used, and keeps the answer in the run's
 * state, where the static isSupported finds it without an instance.
 */
#include "app/services/InstagramService.h"

#include "platform/core/Runtime.h"
#include "platform/core/Trace.h"
#include "platform/device/Device.h"
#include "platform/device/SocialSharing.h"

namespace brimlux::app {
namespace {

struct InstagramState {
    bool isInstalled = false;
};

}

InstagramService::InstagramService() {
    const InstagramFacility* instagram = Device::current().instagram();
    runState<InstagramState>().isInstalled = instagram && instagram->isInstalled();
}

bool InstagramService::isSupported() {
    return runState<InstagramState>().isInstalled;
}

void InstagramService::share(const Bitmap& picture, const QString& caption) {
    // The flag is true only if the facility existed at construction, so this check also guards the
    // pointer used below.
    if (isSupported())
        Device::current().instagram()->share(picture, caption, {*this, [] { TRACE << "Share Complete!"; }});
}

}
