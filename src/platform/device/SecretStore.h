#pragma once

#include "platform/core/Callback.h"

#include <QString>

#include <optional>

namespace brimlux::inline platform {

/// The one place in which tokens and passwords are kept.
class SecretStore {
public:
    using Answer = Callback<const std::optional<QString>&>;

    virtual ~SecretStore() = default;

    /// Answers later; none when there is no such secret.
    virtual void read(const QString& key, Answer answer) = 0;
    virtual void write(const QString& key, const QString& secret) = 0;
    virtual void remove(const QString& key) = 0;
};

}
