#pragma once

#include <QtGlobal>

namespace brimlux::host {

/// The base of a plugin's interface. A plugin keeps a heavy library out of the program until it is needed.
///
/// An interface names its plugin in `static constexpr const char* NAME`, as given to `brimlux_plugin` in
/// the build, and speaks only in Qt's and the standard library's types.
class Plugin {
public:
    virtual ~Plugin() = default;
};

}

// NOLINTBEGIN(bugprone-macro-parentheses): it expands to a definition.
/// Makes a class the plugin's one instance, which is constructed at the first load.
#define BRIMLUX_EXPORT_PLUGIN(Class)                                                                         \
    extern "C" Q_DECL_EXPORT brimlux::host::Plugin* brimluxPlugin() {                                        \
        static Class instance;                                                                               \
        return &instance;                                                                                    \
    }
// NOLINTEND(bugprone-macro-parentheses)
