/*
 * Looks for a plugin's library by name in two folders, loads it and calls its exported function
 * for the instance.
 */
#include "host/PluginLoader.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace brimlux::host {

QString PluginLoader::pathOf(const QString& name) {
    const QDir programFolder(QCoreApplication::applicationDirPath());
    // The program's own folder comes first, so a plugin there wins over an installed one.
    for (const char* folder : {".", BRIMLUX_PLUGIN_DIR}) {
        const QString path = programFolder.filePath(QString("%1/brimlux-%2.so").arg(folder, name));
        if (QFileInfo::exists(path))
            return QDir::cleanPath(path);
    }
    return {};
}

Result<Plugin*> PluginLoader::load(const QString& name) {
    const QString path = pathOf(name);
    if (path.isEmpty())
        return Error{"The " + name + " plugin is not installed"};
    QLibrary library(path);
    // The threads and exit handlers of what it links outlive any moment at which it could be unloaded.
    library.setLoadHints(QLibrary::PreventUnloadHint);
    // Resolving also loads the library, so a missing dependency shows up here as null.
    const auto instance = reinterpret_cast<Plugin* (*)()>(library.resolve("brimluxPlugin"));
    if (!instance)
        return Error{library.errorString()};
    return instance();
}

}
