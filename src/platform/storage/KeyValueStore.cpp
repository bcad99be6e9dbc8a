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

}

KeyValueStore& KeyValueStore::named(const QString& name) {
    const QString path = Device::current().folders().applicationStorage + '/' + name + ".amf";
    return runState<OpenStores>().byName.try_emplace(name, path).first->second;
}

KeyValueStore::KeyValueStore(QString path) : path_(std::move(path)) {
    const Result<QByteArray> bytes = readFile(path_, MAX_STORE_BYTES);
    const Result<amf3::Value> stored = bytes ? amf3::decode(*bytes) : bytes.error();
    if (!stored)
        TRACE << "[KeyValueStore] " << stored.error().message;
    else if (const auto* record = stored->as<amf3::Record>(); record && record->alias.isEmpty())
        entries_ = *record;
}

Result<> KeyValueStore::flush() const {
    return replaceFile(path_, amf3::encode(entries_));
}

}
