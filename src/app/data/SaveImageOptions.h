#pragma once

#include <QSize>
#include <QString>

#include <optional>

namespace brimlux::app {

/// How a picture is to be saved.
struct SaveImageOptions {
    /// Of the written picture, in pixels.
    QSize size;
    /// Of a JPEG, from 0 to 1.
    double quality = 1;
    /// The file to write; none leaves the place to the platform.
    std::optional<QString> location{};
};

}
