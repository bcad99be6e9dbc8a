/*
 * Brings a picture from any of the request's sources into the model. Paths from a file, the camera
 * or the gallery meet in onPhotoSelected, which loads them a frame later, while a ready bitmap
 * goes straight to setSource. Since picking and loading outlast execute, the command detains
 * itself on those routes and must be released on each way out.
 */
#include "app/commands/OpenImageCommand.h"

#include "app/MainModel.h"
#include "app/MainView.h"
#include "app/commands/DelayedTip.h"
#include "app/commands/events/SettingsEvent.h"
#include "app/menus/EditMenu.h"
#include "app/menus/TopMenu.h"
#include "app/utils/AnalyticsManager.h"
#include "app/utils/PictureFiles.h"
#include "app/views/EditView.h"
#include "assets/Bitmaps.h"
#include "platform/core/Trace.h"
#include "platform/device/Device.h"
#include "platform/storage/Files.h"

namespace brimlux::app {
namespace {

constexpr Duration FIRST_TIP_DELAY = 1ms;
constexpr Duration FIRST_TIP_DELAY_IN_DEBUGGER = 3s;

}

void OpenImageCommand::execute() {
    Device& device = Device::current();
    TRACE << "Open Image! " << (device.camera() != nullptr);

    // A bitmap or a path needs no device, so both are tested before the gallery. Without a gallery
    // the built-in test image is opened, even for a camera request. With one, a camera request on
    // a device without a camera falls through to the gallery, as do the remaining types.
    const auto type = event().type();
    if (type == OpenImageEvent::BITMAP_DATA)
        setSource(event().data);
    else if (type == OpenImageEvent::URL)
        openFile(event().url);
    else if (!device.gallery())
        setSource(assets::Bitmaps::testImage.load());
    else if (type == OpenImageEvent::CAMERA && device.camera())
        pickFrom(*device.camera(), device.camera()->hasPermission());
    else
        pickFrom(*device.gallery(), true);
}

void OpenImageCommand::openFile(const QString& pathOrUrl) {
    const QUrl url(pathOrUrl);
    const QString path = url.isLocalFile() ? url.toLocalFile() : pathOrUrl;
    detain();
    // A file that was named and is not there is as much a failure as one that cannot be read.
    if (!fileExists(path))
        photoFailed({"No file at " + path});
    else
        onPhotoSelected(path);
}

void OpenImageCommand::pickFrom(PictureSource& source, bool isReported) {
    detain();
    if (isReported)
        AnalyticsManager::imageOpened();

    if (source.hasPermission()) {
        source.pick({*this, &OpenImageCommand::onPhotoSelected});
        return;
    }
    // A grant runs execute again, which comes back here and now finds the permission. The camera
    // is therefore reported on that second pass and not on the first. A refusal ends the command
    // without an alert.
    source.requestPermission({*this, [this](bool isGranted) { isGranted ? execute() : release(); }});
}

void OpenImageCommand::onPhotoSelected(const std::optional<QString>& path) {
    // No path means that nothing was picked, which is no failure and raises no alert.
    if (!path) {
        releaseCommand();
    } else if (isVideoFile(*path)) {
        photoFailed({"The file is a video"}, true);
    } else {
        // The spinner gets a frame in which to show before the decoder takes the thread.
        get<MainView>().setLoading(true);
        // The path is copied into the callback, because the caller's reference need not last until
        // the next frame.
        after(FRAME_INTERVAL, *this, [this, file = *path] { loadPhotoBitmap(file); });
    }
}

void OpenImageCommand::loadPhotoBitmap(const QString& path) {
    TRACE << "[OpenImage] Loading " << path;
    // The model takes the picture over, so that it is converted without a copy.
    if (auto picture = loadPicture(path, {.maxLongSide = get<MainModel>().maxSourceSize()}))
        setSource(std::move(*picture));
    else
        photoFailed(picture.error());
}

void OpenImageCommand::setSource(Ref<Bitmap> picture) {
    MainModel& model = get<MainModel>();
    get<MainView>().closeMenus();
    // The old history goes before the new picture becomes the first entry. That entry is read back
    // from the model, since the parameter has been moved from by then.
    model.clearHistory();

    TRACE << "[OpenImage] Started @" << now().count();
    model.setSourceData(std::move(picture));
    model.addHistory(model.sourceData());
    // Counted before offerTips, which looks for a count of 1, and before the save, which stores
    // it.
    ++model.settings().numOpenImage;
    offerTips();
    dispatch(SettingsEvent{SettingsEvent::SAVE});
    TRACE << "[OpenImage] Completed @" << now().count();

    model.updateScratchFile();
    releaseCommand();
}

void OpenImageCommand::offerTips() {
    const SettingsData& settings = get<MainModel>().settings();
    MainView& mainView = get<MainView>();
    // The first picture ever opened brings the edit menu's tip. From the second on, the settings
    // tip shows at each opening until the settings have been opened once.
    if (settings.numOpenImage == 1) {
        const bool isDebugger = Device::current().facts().isDebugger;
        showTipAfter(isDebugger ? FIRST_TIP_DELAY_IN_DEBUGGER : FIRST_TIP_DELAY, context(),
                     ShowTipEvent::EDIT_MENU, mainView.editView().editMenu().buttonContainer());
    } else if (settings.numSettingsOpened < 1) {
        dispatch(ShowTipEvent{ShowTipEvent::SETTINGS, refTo<Node>(mainView.topMenu().logo())});
    }
}

void OpenImageCommand::photoFailed(const Error& error, bool isVideo) {
    TRACE << "[LoadImage] Unable to load image: " << error.message;
    alertOpenFailure(isVideo);
    releaseCommand();
}

void OpenImageCommand::releaseCommand() {
    get<MainView>().setLoading(false);
    release();
}

}
