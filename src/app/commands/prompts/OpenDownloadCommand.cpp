/*
 * Chooses a store link by request type and device, then hands it to the system. An empty link ends
 * the command before it is detained; otherwise the answer releases it, whether the link opened or
 * not.
 */
#include "app/commands/prompts/OpenDownloadCommand.h"

#include "lib/data/BuildSettings.h"
#include "lib/utils/DeviceUtils.h"
#include "platform/core/Trace.h"
#include "platform/device/Device.h"

namespace brimlux::app {
namespace {

// A device without a store of its own, the desktop among them, opens nothing.
QUrl reviewLink(const BuildSettings& build) {
    if (DeviceUtils::onIOS())
        return DeviceUtils::getITunesMarketURL(build.iosStoreId);
    if (DeviceUtils::onPlayBook())
        return DeviceUtils::getPlayBookMarketURL(build.appWorldId);
    // Amazon's devices run a system based on Android, so they are asked for before Android in
    // general.
    if (DeviceUtils::onAmazon())
        return DeviceUtils::getAmazonMarketURL(build.storePackageId);
    if (DeviceUtils::onAndroid())
        return DeviceUtils::getAndroidMarketURL(build.storePackageId);
    return {};
}

// Every device other than iOS gets the Android link, so unlike the review link this one does not
// depend on a known store.
QUrl promotedLink(const BuildSettings& build) {
    return DeviceUtils::onIOS() ? DeviceUtils::getITunesMarketURL(build.promotedIosStoreId)
                                : DeviceUtils::getAndroidMarketURL(build.promotedPackageId);
}

}

void OpenDownloadCommand::execute() {
    const BuildSettings& build = BuildSettings::current();
    const QUrl link =
        event().type() == CommandEvent::OPEN_REVIEW_LINK ? reviewLink(build) : promotedLink(build);
    if (link.isEmpty())
        return;
    TRACE << "[OpenDownloadCommand] Opening " << link.toString();
    // The user is told nothing either way; the command stays only to hear the answer.
    detain();
    Device::current().openUrl(link,
                              {*this, [this](const Result<>& opened) {
                                   if (!opened)
                                       TRACE << "[OpenDownloadCommand] Unable to openMarketLink on Desktop";
                                   release();
                               }});
}

}
