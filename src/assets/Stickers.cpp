/*
 * Lists the SVG files of a sheet's resource folder by name and loads a clip from each, so both
 * lists run in the same order.
 */
#include "assets/Stickers.h"

#include "platform/display/ArtClip.h"

#include <QDir>

namespace brimlux::assets {

QStringList Sheet::paths() const {
    const QDir directory(QString(":/art/") + folder);
    QStringList paths;
    for (const QString& name : directory.entryList({"*.svg"}, QDir::Files, QDir::Name))
        paths.append(directory.filePath(name));
    // Empty when the folder is missing or holds no SVG.
    return paths;
}

std::vector<Ref<ArtClip>> Sheet::load() const {
    std::vector<Ref<ArtClip>> clips;
    for (const QString& path : paths())
        clips.push_back(ArtClip::load(path));
    return clips;
}

}
