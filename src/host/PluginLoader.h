#pragma once

#include "host/plugins/Plugin.h"
#include "platform/core/Result.h"

#include <concepts>

namespace brimlux::host {

/// Finds plugins beside the program or in the installation's library folder, and nowhere else.
class PluginLoader {
public:
    /// Loads nothing.
    template <std::derived_from<Plugin> Interface>
    [[nodiscard]] static bool isInstalled() {
        return !pathOf(Interface::NAME).isEmpty();
    }

    /// The plugin's one instance, which stays until the program ends. An error when the plugin or a library
    /// that it needs is missing.
    template <std::derived_from<Plugin> Interface>
    static Result<Interface*> load() {
        const Result<Plugin*> plugin = load(Interface::NAME);
        if (!plugin)
            return plugin.error();
        return static_cast<Interface*>(*plugin);
    }

private:
    [[nodiscard]] static QString pathOf(const QString& name);
    static Result<Plugin*> load(const QString& name);
};

}
