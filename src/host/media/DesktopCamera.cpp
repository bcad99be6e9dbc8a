/*
 * Takes a photograph through a dialog and answers with a file path. pick gets the media plugin,
 * opens the dialog and returns at once; the answer comes later, from the event loop or the
 * dialog's finished signal. No value means that the user cancelled, an empty path that something
 * failed, and any other path names the stored PNG.
 */
#include "host/media/DesktopCamera.h"

#include "host/PluginLoader.h"
#include "host/media/CameraDialog.h"
#include "platform/core/Trace.h"
#include "platform/graphics/Codecs.h"
#include "platform/storage/Files.h"

#include <QDir>
#include <QTimer>

#include <linux/videodev2.h>
#include <sys/ioctl.h>

namespace brimlux::host {
namespace {

// Video devices are also encoders, tuners and the metadata of cameras.
bool capturesVideo(const QFileInfo& node) {
    QFile device(node.filePath());
    v4l2_capability answer{};
    // device_caps describes this node alone, while the capabilities field covers the whole device
    // with its other nodes.
    return device.open(QIODevice::ReadOnly | QIODevice::Unbuffered) &&
           ioctl(device.handle(), VIDIOC_QUERYCAP, &answer) == 0 &&
           (answer.device_caps & V4L2_CAP_VIDEO_CAPTURE) != 0;
}

}

bool DesktopCamera::isPresent() {
    return std::ranges::any_of(QDir("/dev").entryInfoList({"video*"}, QDir::System), capturesVideo) &&
           PluginLoader::isInstalled<MediaPlugin>();
}

void DesktopCamera::requestPermission(Callback<bool> answered) {
    // Deferred, so that the callback does not run inside the call that asked. With the window as
    // context, it is dropped if the window goes first.
    QTimer::singleShot(0, &window_, [answered = std::move(answered)] { answered(true); });
}

// A failure is answered with a path that cannot be read, so that the user is told, as a cancel would not be.
void DesktopCamera::pick(PathCallback picked) {
    const Result<MediaPlugin*> media = media_ ? media_ : PluginLoader::load<MediaPlugin>();
    if (!media) {
        TRACE << "[Camera] " << media.error().message;
        QTimer::singleShot(0, &window_, [picked = std::move(picked)] { picked(QString()); });
        return;
    }

    CameraDialog* dialog = std::make_unique<CameraDialog>(window_, **media).release();
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Deletion on close is deferred, so the dialog and its photograph still exist while this
    // handler runs.
    QObject::connect(
        dialog, &QDialog::finished, dialog, [this, dialog, picked = std::move(picked)](int outcome) {
            picked(outcome == QDialog::Accepted ? std::optional(store(dialog->photograph())) : std::nullopt);
        });
    dialog->open();
}

QString DesktopCamera::store(const QImage& photograph) {
    if (!folder_)
        folder_.emplace();
    // The name is fixed, so a new photograph replaces the last one under the same path.
    const QString path = folder_->filePath("photograph.png");
    const Result<QByteArray> bytes = encodePng(*Bitmap::fromImage(photograph));
    return folder_->isValid() && bytes && replaceFile(path, *bytes) ? path : QString();
}

}
