#pragma once

#include "platform/device/SecretStore.h"

namespace brimlux::tools {

/// Plays a keychain with a folder of plain files, so that a restart finds them and a test can look.
class ScriptedSecrets final : public SecretStore, public Object {
public:
    explicit ScriptedSecrets(QString folder) : folder_(std::move(folder)) {}

    void read(const QString& key, Answer answer) override;
    void write(const QString& key, const QString& secret) override;
    void remove(const QString& key) override;

private:
    [[nodiscard]] QString pathOf(const QString& key) const;

    QString folder_;
};

}
