#pragma once

#include <QImage>
#include <QString>

#include <functional>
#include <vector>

namespace brimlux::tools {

/// One file of generated art. `make` depends on nothing that changes, so it gives the same bytes on any
/// thread and in any order.
struct Artwork {
    QString path;
    std::function<QByteArray()> make;
};

using Catalogue = std::vector<Artwork>;

/// A picture stored as PNG or JPEG, whichever its path ends in.
[[nodiscard]] Artwork picture(const QString& path, std::function<QImage()> draw);

void addInterfacePictures(Catalogue& catalogue, const QString& photographPath);
void addTextures(Catalogue& catalogue);
void addFrames(Catalogue& catalogue);
void addPatterns(Catalogue& catalogue);

}
