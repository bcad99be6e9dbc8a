#pragma once

#include <QStringList>

namespace brimlux::host {

/// The picture that the program's arguments name, as a path, or a file URL as a file manager may pass it:
/// an absolute path, or empty when they name none. `arguments` start with the program; Qt has taken its own
/// options out of them.
[[nodiscard]] QString launchUrlOf(const QStringList& arguments, const QString& workingFolder);

}
