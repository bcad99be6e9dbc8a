/*
 * Builds fonts from embedded files, keeping one face per name and boldness and setting the size on
 * a copy, so that all sizes share an entry.
 */
#include "platform/display/text/TextFormat.h"

#include <QFile>
#include <QFontDatabase>
#include <QRawFont>

#include <map>

namespace brimlux::inline platform {
namespace {

QFont loadFace(const QString& path) {
    QFont font;
    if (const int id = QFontDatabase::addApplicationFont(path); id >= 0) {
        constexpr double ANY_SIZE = 12;
        // The weight and style name come from the file itself and do not depend on the size given
        // here.
        const QRawFont file(path, ANY_SIZE);
        font.setFamilies(QFontDatabase::applicationFontFamilies(id));
        font.setWeight(static_cast<QFont::Weight>(file.weight()));
        font.setStyleName(file.styleName());
    }
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

}

QFont fontFor(const TextFormat& format) {
    // Like Qt's font database, which it mirrors, this belongs to the process rather than to a run.
    static std::map<std::pair<QString, bool>, QFont> faces;
    auto [face, isNew] = faces.try_emplace({format.face, format.bold});
    if (isNew) {
        const QString path = ":/fonts/" + format.face;
        // A bold request without a "-bold" file gets the regular one, under its own key.
        face->second = loadFace(format.bold && QFile::exists(path + "-bold") ? path + "-bold" : path);
    }
    QFont font = face->second;
    // Qt refuses a pixel size of 0 or less.
    font.setPixelSize(std::max(format.size, 1));
    return font;
}

}
