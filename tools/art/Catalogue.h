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
    /// Where a small copy of the picture goes, if it is to have one.
    QString miniaturePath{};
};

using Catalogue = std::vector<Artwork>;

/// A picture stored as PNG or JPEG, whichever its path ends in.
[[nodiscard]] Artwork picture(const QString& path, std::function<QImage()> draw);

inline constexpr QSize MINIATURE_SIZE(360, 360);

/// The small copy of a stored picture, in the format that `path` ends in.
[[nodiscard]] QByteArray miniature(const QString& path, const QByteArray& stored);

/// Adds pictures that thumbnails are drawn with, each with a small copy.
void addWithMiniatures(Catalogue& catalogue, Catalogue pictures);

void addInterfacePictures(Catalogue& catalogue, const QString& photographPath);
void addTextures(Catalogue& catalogue);
void addFrames(Catalogue& catalogue);
void addPatterns(Catalogue& catalogue);

}
