#include "host/CommandLine.h"

#include <QDir>
#include <QUrl>

namespace brimlux::host {

std::optional<QString> launchPathOf(const QStringList& arguments, const QString& workingFolder) {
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
