#pragma once

#include "app/commands/events/OpenImageEvent.h"
#include "platform/device/Facilities.h"
#include "platform/mvc/Command.h"

namespace brimlux::app {

/// Takes a picture from the camera, the gallery, a file or a ready bitmap, and makes it the model's picture
/// with a fresh history. A failure ends in an alert and leaves the model as it was.
class OpenImageCommand final : public Command<OpenImageEvent> {
public:
    using Command::Command;

    void execute() override;

private:
    void openFile(const QString& pathOrUrl);
    /// The gallery reports every attempt to analytics, the camera only one that has the permission.
    void pickFrom(PictureSource& source, bool isReported);
    void onPhotoSelected(const std::optional<QString>& path);
    void loadPhotoBitmap(const QString& path);
    void setSource(Ref<Bitmap> picture);
    void offerTips();
    void photoFailed(const Error& error, bool isVideo = false);
    void releaseCommand();
};

}
