#include "assets/GeneratedPicture.h"

#include "platform/core/Trace.h"
#include "platform/graphics/Codecs.h"

#include <QResource>

namespace brimlux::assets {

Ref<Bitmap> loadGenerated(const QString& path) {
    const Result<Ref<Bitmap>> picture = decodePicture(QResource(":/generated/" + path).uncompressedData());
    if (!picture)
        qFatal("The embedded picture %s does not load: %s", qPrintable(path),
               qPrintable(picture.error().message));
    return *picture;
}

Ref<const Bitmap> RecentPictures::load(const QString& path) {
    if (const auto kept = std::ranges::find(entries_, path, &Entry::path); kept != entries_.end()) {
        std::rotate(kept, std::next(kept), entries_.end());
    } else {
        if (entries_.size() == capacity_)
            entries_.erase(entries_.begin());
        entries_.push_back({path, loadGenerated(path)});
        TRACE << "Create: " << path;
    }
    return entries_.back().picture;
}

}
