#pragma once

#include <QSize>
#include <QStringList>

#include <optional>

/// The choices of the "Image Size" dialog.
namespace brimlux::app::SaveQuality {

inline const QString ADVANCED = "Custom...";

/// The presets from small to large, then `ADVANCED`.
[[nodiscard]] QStringList labels();

/// The size at which a preset writes a picture, be that larger or smaller; none for any other label.
[[nodiscard]] std::optional<QSize> presetSize(const QString& label, QSize picture);

}

/// The rules of a size that the user types.
namespace brimlux::app::CustomSize {

inline constexpr int MIN_SIZE = 10;
inline constexpr int MAX_SIZE = 4000;

/// The size that is proposed for a picture.
[[nodiscard]] QSize startingSize(QSize picture);

/// What becomes of the typed size when the user leaves the field of the `edited` side. Both sides end in
/// range. With a `lockedRatio`, width over height, the other side follows, and where the range stops that
/// one the edited side follows back.
[[nodiscard]] QSize settled(QSizeF typed, Qt::Orientation edited, std::optional<double> lockedRatio);

}
