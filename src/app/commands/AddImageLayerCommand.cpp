#include "app/commands/AddImageLayerCommand.h"

#include "app/utils/PictureFiles.h"
#include "app/views/FullscreenCropView.h"
#include "app/views/MainViewBase.h"
#include "assets/Bitmaps.h"
#include "lib/dialogs/DialogManager.h"
#include "platform/core/Trace.h"
#include "platform/device/Device.h"

namespace brimlux::app {
namespace {

void showCropScreen(Ref<Bitmap> picture) {
    MainViewBase::instance().addOverlay(make<FullscreenCropView>(std::move(picture)));
}

}

void AddImageLayerCommand::execute() {
    Device& device = Device::current();
    if (PictureSource* gallery = device.gallery()) {
        detain();
        gallery->pick({*this, &AddImageLayerCommand::onPicked});
    } else if (device.facts().isDebugger) {
        showCropScreen(assets::Bitmaps::transparent.load());
    } else {
        DialogManager::alert(
            "Error", "This device doesn't seem to support browsing for files. Possible permission issue?");
    }
}

void AddImageLayerCommand::onPicked(const std::optional<QString>& path) {
    release();
    if (!path)
        return;
    // A camera's photograph is read whole, so that a small crop of it keeps its detail when it is enlarged.
    // A larger picture, or a small file that claims one, is shrunk to one while it is read.
    if (const auto picture = loadPicture(*path, {.maxKeptPixels = PHOTOGRAPH_PIXELS})) {
        showCropScreen(*picture);
    } else {
        TRACE << "[AddImageLayer] Unable to load image: " << picture.error().message;
        DialogManager::alert("Woops", "Something went wrong...");
    }
}

}
