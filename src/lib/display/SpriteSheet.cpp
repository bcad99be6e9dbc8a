/*
 * Cuts a picture into equal cells and turns the labelled runs of its description into frame
 * numbers.
 */
#include "lib/display/SpriteSheet.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace brimlux::inline lib {

Result<Ref<const SpriteSheet>> SpriteSheet::cut(const Bitmap& picture, const QByteArray& description) {
    const QJsonDocument json = QJsonDocument::fromJson(description);
    const QSize cell(json["frames"]["width"].toInt(), json["frames"]["height"].toInt());
    // JSON that cannot be parsed gives a cell of 0 by 0 and fails here too. Past this check at
    // least one frame is cut, which the clamp below relies on.
    if (cell.isEmpty() || cell.width() > picture.width() || cell.height() > picture.height())
        return Error{"the sprite sheet holds no whole cell"};

    auto sheet = std::make_shared<SpriteSheet>();
    for (int y = 0; y + cell.height() <= picture.height(); y += cell.height()) {
        // A remainder narrower than a cell is dropped: a width of 100 holds three cells of 30.
        for (int x = 0; x + cell.width() <= picture.width(); x += cell.width())
            sheet->frames.push_back(Bitmap::fromImage(picture.image().copy({QPoint(x, y), cell})));
    }

    // On a sheet of 12 frames, index 3 becomes 4, 20 becomes 12 and a missing one becomes 1.
    const auto frameNumber = [&](const QJsonValue& index) {
        return std::clamp(index.toInt() + 1, 1, static_cast<int>(sheet->frames.size()));
    };
    const QJsonObject animations = json["animations"].toObject();
    for (const QString& label : animations.keys())
        sheet->labels[label] = {frameNumber(animations[label][0]), frameNumber(animations[label][1])};
    return Ref<const SpriteSheet>(std::move(sheet));
}

}
