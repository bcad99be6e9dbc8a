#pragma once

#include "platform/storage/Amf3.h"

namespace brimlux::inline platform {

/// Named values that outlast the run, kept as one AMF3 map in a file.
class KeyValueStore {
public:
    /// The run's store of that name, in the device's application storage.
    [[nodiscard]] static KeyValueStore& named(const QString& name);

    /// Reads the file. One that is missing or damaged gives an empty store.
    explicit KeyValueStore(QString path);

    /// Null when nothing is stored under the key.
    [[nodiscard]] amf3::Value value(const QString& key) const { return entries_[key]; }
    void setValue(const QString& key, amf3::Value value) { entries_.set(key, std::move(value)); }

    /// Writes the store out, unless what it would write could not be read again: then, as on any failure, the
    /// old file and the values in memory stay as they are.
    Result<> flush() const;

private:
    QString path_;
    amf3::Record entries_;
};

}
