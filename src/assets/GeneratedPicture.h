#pragma once

#include "platform/graphics/Bitmap.h"

namespace brimlux::assets {

/// Decodes a picture that the art generator made, such as "frames/Torn1.png". The pictures are part of the
/// program, so a missing one is a fault of the build and ends the run.
[[nodiscard]] Ref<Bitmap> loadGenerated(const QString& path);

/// Keeps the generated pictures that were last asked for decoded, and no more than `capacity` of them.
class RecentPictures {
public:
    explicit RecentPictures(std::size_t capacity) : capacity_(capacity) {}

    [[nodiscard]] Ref<const Bitmap> load(const QString& path);

private:
    struct Entry {
        QString path;
        Ref<const Bitmap> picture;
    };

    std::size_t capacity_;
    /// The most recent last.
    std::vector<Entry> entries_;
};

}
