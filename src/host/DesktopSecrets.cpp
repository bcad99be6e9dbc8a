/*
 * Answers from what this run has written or removed before it asks the keychain, so a read sees
 * the latest change even where no keychain can be loaded.
 */
#include "host/DesktopSecrets.h"

#include "host/PluginLoader.h"
#include "host/plugins/KeychainPlugin.h"
#include "platform/core/Timer.h"
#include "platform/core/Trace.h"

namespace brimlux::host {
namespace {

KeychainPlugin* loadKeychain() {
    const Result<KeychainPlugin*> plugin = PluginLoader::load<KeychainPlugin>();
    if (plugin)
        return *plugin;
    TRACE << "[Secrets] " << plugin.error().message;
    return nullptr;
}

}

void DesktopSecrets::read(const QString& key, Answer answer) {
    // Without a keychain, or for a known key, the answer comes from memory through `after`.
    if (KeychainPlugin* keychain = known_.contains(key) ? nullptr : loadKeychain())
        keychain->read(key, std::move(answer));
    else
        after(0ms, *this, [answer, secret = known_[key]] { answer(secret); });
}

void DesktopSecrets::write(const QString& key, const QString& secret) {
    known_[key] = secret;
    if (KeychainPlugin* keychain = loadKeychain())
        keychain->write(key, secret);
}

void DesktopSecrets::remove(const QString& key) {
    // Keeps an empty entry rather than erasing it, so that a later read answers "none" without
    // asking the keychain.
    known_[key].reset();
    if (KeychainPlugin* keychain = loadKeychain())
        keychain->remove(key);
}

}
