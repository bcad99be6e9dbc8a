#pragma once

#include "platform/core/Callback.h"
#include "platform/graphics/Bitmap.h"

#include <optional>

namespace brimlux::inline lib {

/// Writes a picture to a chosen file, or to where the platform keeps pictures. A file's content always
/// matches its ending, and a file that is replaced is replaced atomically.
class ImageWriter final : public Object {
public:
    static constexpr int BEST_QUALITY = 100;

    /// Carries the words that tell the user where the picture went: the file's path, or the photo library.
    using Completion = Callback<const Result<QString>&>;

    /// `productFolder` is where pictures go on Android.
    explicit ImageWriter(QString productFolder) : productFolder_(std::move(productFolder)) {}

    /// `quality`, 0 to 100, is that of a JPEG target. `done` runs once: within the call for a file, later for
    /// the photo library.
    void write(const Bitmap& picture, const std::optional<QString>& target, int quality,
               const Completion& done);

    static Result<> writePNG(const Bitmap& picture, const QString& path);
    static Result<> writeJPG(const Bitmap& picture, const QString& path, int quality);

    /// Where a picture goes without a target on a device that has neither a product folder nor a photo
    /// library.
    [[nodiscard]] static QString imagesFolder();

    /// "Brimlux-" and that many random hexadecimal digits, at most 32.
    [[nodiscard]] static QString uniqueBaseName(int numDigits = 32);

private:
    QString productFolder_;
};

}
