#include "app/utils/PictureFiles.h"

#include "lib/dialogs/DialogManager.h"
#include "lib/utils/DeviceUtils.h"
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
    const auto bytes = readFile(path);
    if (!bytes)
        return bytes.error();
    return decodePicture(*bytes, options);
}

void alertOpenFailure(bool isVideo) {
    DialogManager::alert("Woops...", failureMessage(isVideo));
}

}
