/*
 * Works out the pixel sizes at which a picture can be saved, from a preset's longer side or from
 * what the user typed. Each result keeps the picture's or the locked proportions as far as whole
 * pixels and the limits allow.
 */
#include "app/data/SaveSizes.h"

namespace brimlux::app::SaveQuality {
namespace {

struct Preset {
    const char* label;
    int longSide;
};

constexpr Preset PRESETS[]{{"Low", 800}, {"Medium", 1200}, {"High", 1600}, {"Ultra High", 2000}};

}

QStringList labels() {
    QStringList all;
    for (const Preset& preset : PRESETS)
        all << preset.label;
    return all << ADVANCED;
}

std::optional<QSize> presetSize(const QString& label, QSize picture) {
    const auto* preset =
        std::ranges::find(PRESETS, label, [](const Preset& each) { return QString(each.label); });
    if (preset == std::end(PRESETS))
        return {};
    // 3000 x 2000 at 800 gives 800 x 533. A strip of 4000 x 2 would come out 0 high, so each side
    // is raised to at least 1.
    return picture.scaled(preset->longSide, preset->longSide, Qt::KeepAspectRatio).expandedTo({1, 1});
}

}

namespace brimlux::app::CustomSize {
namespace {

constexpr int STARTING_LONG_SIDE = 2400;

// Clamps before the cast, since a huge typed number would not fit an `int`; fractions are cut off.
int inRange(double side) {
    return static_cast<int>(std::clamp<double>(side, MIN_SIZE, MAX_SIZE));
}

}

QSize startingSize(QSize picture) {
    const int longSide = std::max(picture.width(), picture.height());
    const double factor = static_cast<double>(longSide) / STARTING_LONG_SIDE;
    const auto scaled = [&](int side) {
        // The longer side is set outright, so rounding cannot make it 2399: 4000 x 3000 gives 2400
        // x 1800. An empty picture gives 2400 x 2400 without using the zero factor.
        return side == longSide ? STARTING_LONG_SIDE : std::max(1, static_cast<int>(side / factor));
    };
    return {scaled(picture.width()), scaled(picture.height())};
}

QSize settled(QSizeF typed, Qt::Orientation edited, std::optional<double> lockedRatio) {
    if (!lockedRatio)
        return {inRange(typed.width()), inRange(typed.height())};
    const bool isWidthEdited = edited == Qt::Horizontal;
    const auto widthFor = [&](int height) { return std::round(height * *lockedRatio); };
    const auto heightFor = [&](int width) { return std::round(width / *lockedRatio); };

    int leader = inRange(isWidthEdited ? typed.width() : typed.height());
    const double wanted = isWidthEdited ? heightFor(leader) : widthFor(leader);
    const int follower = inRange(wanted);
    // With ratio 2 and a typed width of 15, the height would be 8, is raised to 10, and the width
    // becomes 20.
    if (follower != wanted)
        leader = inRange(isWidthEdited ? widthFor(follower) : heightFor(follower));
    return isWidthEdited ? QSize(leader, follower) : QSize(follower, leader);
}

}
