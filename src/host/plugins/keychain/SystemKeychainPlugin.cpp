/*
 * Keeps secrets in the system's keychain by means of QtKeychain jobs. Each request makes its own
 * job on the heap, sets it up and starts it without waiting. Only read passes an outcome back,
 * through its callback.
 */
#include "host/plugins/KeychainPlugin.h"

#include <qt6keychain/keychain.h>

#include <memory>

namespace brimlux::host {
namespace {

/// A job deletes itself when it has finished.
template <class Job>
Job& makeJob(const QString& key) {
    Job& job = *std::make_unique<Job>("Brimlux").release();
    job.setKey(key);
    // The fallback is a file in the clear.
    job.setInsecureFallback(false);
    return job;
}

class SystemKeychainPlugin final : public KeychainPlugin {
public:
    void read(const QString& key, std::function<void(const std::optional<QString>&)> answer) override {
        auto& job = makeJob<QKeychain::ReadPasswordJob>(key);
        // The job can be captured by reference, as it deletes itself only after this signal. Any
        // error, not just a missing key, answers none.
        QObject::connect(&job, &QKeychain::Job::finished, [&job, answer = std::move(answer)] {
            answer(job.error() == QKeychain::NoError ? std::optional(job.textData()) : std::nullopt);
        });
        job.start();
    }

    void write(const QString& key, const QString& secret) override {
        auto& job = makeJob<QKeychain::WritePasswordJob>(key);
        job.setTextData(secret);
        job.start();
    }

    void remove(const QString& key) override { makeJob<QKeychain::DeletePasswordJob>(key).start(); }
};

}
}

BRIMLUX_EXPORT_PLUGIN(brimlux::host::SystemKeychainPlugin)
