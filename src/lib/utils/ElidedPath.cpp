#include "lib/utils/ElidedPath.h"

#include <QStringList>

namespace brimlux::inline lib {

QString elidedPath(const QString& path, const std::function<bool(const QString&)>& fits) {
    constexpr QChar ELLIPSIS(0x2026);
    // The first part, the last folder and the file.
    constexpr qsizetype KEPT_PARTS = 3;
    const QStringList parts = path.split('/');
    QString shortened = path;
    for (qsizetype dropped = 1; !fits(shortened) && dropped <= parts.size() - KEPT_PARTS; ++dropped)
        shortened =
            QStringList{parts.first(), ELLIPSIS}.join('/') + '/' + parts.sliced(1 + dropped).join('/');
    return shortened;
}

}
