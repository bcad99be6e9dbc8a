#pragma once

#include "platform/device/SecretStore.h"

#include <map>

namespace brimlux::host {

/// Keeps secrets in the system's keychain and, for want of one, only in memory: never in a file.
class DesktopSecrets final : public SecretStore, public Object {
public:
    void read(const QString& key, Answer answer) override;
    void write(const QString& key, const QString& secret) override;
    void remove(const QString& key) override;

private:
    /// What this run has written or removed.
    std::map<QString, std::optional<QString>> known_;
};

}
