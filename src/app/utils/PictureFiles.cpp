#include "app/utils/PictureFiles.h"

#include "lib/dialogs/DialogManager.h"
#include "lib/utils/DeviceUtils.h"
#include "platform/core/Memory.h"
#include "platform/graphics/Codecs.h"
#include "platform/storage/Files.h"

namespace brimlux::app {
namespace {

constexpr std::array VIDEO_ENDINGS{u".mp4", u".3gp", u".webm", u".mkv", u".ts"};

QString failureMessage(bool isVideo) {
    if (isVideo)
        return "This looks like a video file. I can't edit videos :'( ";
    if (DeviceUtils::onBB10() || DeviceUtils::onPlayBook())
        return "This image failed to load. Check your BB10 Security Settings to make sure Brimlux has access "
               "to your Photos.";
    if (DeviceUtils::onAmazon() || DeviceUtils::onAndroid())
        return "This image failed to load... try again? Note that remote Albums (ie Picasa and Google+) are "
               "not currently supported.";
    return "Something went wrong when opening the image. Please try again.";
}

}

bool isVideoFile(const QString& path) {
    return std::ranges::any_of(
        VIDEO_ENDINGS, [&](QStringView ending) { return path.endsWith(ending, Qt::CaseInsensitive); });
}

Result<Ref<Bitmap>> loadPicture(const QString& path, const DecodeOptions& options) {
    // Read as the decoder needs it, so that no more of the file is held than the picture takes.
    const Result<std::unique_ptr<QIODevice>> file = openFile(path);
    if (!file)
        return file.error();
    Result<Ref<Bitmap>> picture = decodePicture(**file, options);
    // The decoder's buffers, just freed, would otherwise stay in the heap beside the picture while it is
    // first shown, which is when opening needs the most memory.
    giveBackFreeMemory();
    return picture;
}

void alertOpenFailure(bool isVideo) {
    DialogManager::alert("Woops...", failureMessage(isVideo));
}

}
