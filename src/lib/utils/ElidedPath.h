#pragma once

#include <QString>

#include <functional>

namespace brimlux::inline lib {

/// The path with folders taken out of its middle, the nearest to its start first, until `fits` takes it:
/// an ellipsis stands for them, and the first part, the last folder's own name and the file's name stay
/// whole. The path itself when it fits; when nothing that keeps those parts fits, the shortest such form.
[[nodiscard]] QString elidedPath(const QString& path, const std::function<bool(const QString&)>& fits);

}
