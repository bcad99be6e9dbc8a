/*
 * Reads the program's arguments: first for an option that replaces the normal run, then for the
 * picture to open.
 */
#include "host/CommandLine.h"

#include <QDir>
#include <QUrl>

namespace brimlux::host {

CommandLineRequest requestOf(const QStringList& arguments) {
    // Skips the program's own name. The first option found decides, so "--version --help" prints
    // the version.
    for (const QString& argument : arguments.mid(1)) {
        if (argument == "--")
            break;
        if (argument == "--help" || argument == "-h")
            return CommandLineRequest::printHelp;
        if (argument == "--version")
            return CommandLineRequest::printVersion;
    }
    return CommandLineRequest::run;
}

QString helpText(const QString& program) {
    return QString("Usage: %1 [PICTURE]\n"
                   "A touch photo editor. Opens PICTURE, a JPEG, PNG, GIF or WebP file given as a path or a "
                   "file\n"
                   "URL; without one, the picture that was being edited when it last closed.\n"
                   "\n"
                   "  -h, --help  print this and exit\n"
                   "  --version   print the version and exit\n")
        .arg(program);
}

std::optional<QString> launchPathOf(const QStringList& arguments, const QString& workingFolder) {
    // `value` gives an empty string where there is no such argument.
    const QString named = arguments.value(1);
    if (named.isEmpty())
        return std::nullopt;
    const QUrl url(named);
    if (url.isLocalFile())
        return QDir::cleanPath(url.toLocalFile());
    // Anything else is a path, even where it could be read as an address.
    return QDir::cleanPath(QDir(workingFolder).absoluteFilePath(named));
}

}
