#pragma once

#include "host/plugins/Plugin.h"

#include <QString>

#include <functional>
#include <optional>

namespace brimlux::host {

/// The system's keychain. Requests are carried out later, in the order in which they were made.
class KeychainPlugin : public Plugin {
public:
    static constexpr const char* NAME = "keychain";

    /// Answers none when there is no such secret, or no keychain.
    virtual void read(const QString& key, std::function<void(const std::optional<QString>&)> answer) = 0;
    virtual void write(const QString& key, const QString& secret) = 0;
    virtual void remove(const QString& key) = 0;
};

}
