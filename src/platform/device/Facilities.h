#pragma once

#include "platform/core/Callback.h"
#include "platform/core/Result.h"

#include <optional>

namespace brimlux::inline platform {

class Bitmap;

/// The path of the file that the user chose; none when they cancelled.
using PathCallback = Callback<const std::optional<QString>&>;

/// The camera's capture screen or the gallery's picker. Answers always come later, never within the call.
class PictureSource {
public:
    virtual ~PictureSource() = default;

    [[nodiscard]] virtual bool hasPermission() const = 0;
    /// Answers whether it was granted.
    virtual void requestPermission(Callback<bool> answered) = 0;
    virtual void pick(PathCallback picked) = 0;
};

/// The system's store of photographs, on devices that hide their folders.
class PhotoLibrary {
public:
    virtual ~PhotoLibrary() = default;

    virtual void add(const Bitmap& picture, Callback<const Result<>&> added) = 0;
};

/// Makes a newly written picture file show up in the gallery.
class GalleryIndex {
public:
    virtual ~GalleryIndex() = default;

    virtual void index(const QString& path) = 0;
};

/// Where usage reports go.
class AnalyticsClient {
public:
    virtual ~AnalyticsClient() = default;

    virtual void trackPageView(const QString& path) = 0;
    virtual void trackEvent(const QString& category, const QString& action, const QString& label) = 0;
};

}
