#pragma once

#include <QStringList>

#include <optional>

namespace brimlux::host {

/// What the program's arguments ask of it before it opens a window.
enum class CommandLineRequest { run, printHelp, printVersion };

/// `arguments` start with the program. An option is read wherever it stands, up to a "--".
[[nodiscard]] CommandLineRequest requestOf(const QStringList& arguments);

/// What `--help` prints, ending in a newline.
[[nodiscard]] QString helpText(const QString& program);

/// The picture that the program's arguments name, as a path or as a file URL as a file manager may pass it,
/// given as an absolute, clean path; none when they name none. `arguments` start with the program; Qt has
/// taken its own options out of them.
[[nodiscard]] std::optional<QString> launchPathOf(const QStringList& arguments, const QString& workingFolder);

}
