#include "platform/storage/KeyValueStore.h"

#include "platform/core/Runtime.h"
#include "platform/core/Trace.h"
#include "platform/device/Device.h"
#include "platform/storage/Files.h"

namespace brimlux::inline platform {
namespace {

/// The app's settings take a few hundred bytes.
constexpr qint64 MAX_STORE_BYTES = 1 << 20;

struct OpenStores {
    std::map<QString, KeyValueStore> byName;
};

/// The entries that the bytes hold, as the store reads them.
Result<amf3::Record> entriesIn(const Result<QByteArray>& bytes) {
    if (!bytes)
        return bytes.error();
    if (bytes->size() > MAX_STORE_BYTES)
        return Error{"The store's bytes are more than it reads"};
    const Result<amf3::Value> stored = amf3::decode(*bytes);
    if (!stored)
        return stored.error();
    const auto* record = stored->as<amf3::Record>();
    if (!record || !record->alias.isEmpty())
        return Error{"The store holds no map"};
    return *record;
}

}

KeyValueStore& KeyValueStore::named(const QString& name) {
    const QString path = Device::current().folders().applicationStorage + '/' + name + ".amf";
    return runState<OpenStores>().byName.try_emplace(name, path).first->second;
}

KeyValueStore::KeyValueStore(QString path) : path_(std::move(path)) {
    Result<amf3::Record> stored = entriesIn(readFile(path_, MAX_STORE_BYTES));
    if (stored)
        entries_ = std::move(*stored);
    else
        TRACE << "[KeyValueStore] " << stored.error().message;
}

Result<> KeyValueStore::flush() const {
    const Result<QByteArray> bytes = amf3::encode(entries_);
    if (!bytes)
        return bytes.error();
    // The file is read again at the next start: one that would be refused there must not replace the last.
    if (const Result<amf3::Record> again = entriesIn(bytes); !again)
        return Error{"The store is not written, as it could not be read again: " + again.error().message};
    return replaceFile(path_, *bytes);
}

}
