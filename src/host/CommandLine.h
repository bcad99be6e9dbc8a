#pragma once

#include <QStringList>

#include <optional>

namespace brimlux::host {

/// The picture that the program's arguments name, as a path or as a file URL as a file manager may pass it,
/// given as an absolute, clean path; none when they name none. `arguments` start with the program; Qt has
/// taken its own options out of them.
[[nodiscard]] std::optional<QString> launchPathOf(const QStringList& arguments, const QString& workingFolder);

}
