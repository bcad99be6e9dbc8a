// Any bytes as AMF3, as the scratch file and as the settings store.

#include "Fuzzer.h"
#include "app/data/ScratchData.h"
#include "app/data/SettingsData.h"
#include "driver/ScriptedDevice.h"
#include "platform/core/Runtime.h"
#include "platform/storage/KeyValueStore.h"

#include <QFile>
#include <QTemporaryDir>

#include <sys/mman.h>

namespace brimlux::fuzz {
namespace {

/// The loaders take a path. This one leads to memory, so the disk does not set the pace.
QString fileHolding(const QByteArray& bytes) {
    static const int DESCRIPTOR = memfd_create("input", 0);
    QFile file(QString("/proc/self/fd/%1").arg(DESCRIPTOR));
    require(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size(), "the input is written");
    return file.fileName();
}

/// A value written takes no more than a few times the bytes it was read from: none is written twice that was
/// read once, however often the data referred to it. The app's own record of settings takes 200 besides.
constexpr qsizetype WRITTEN_PER_BYTE_READ = 4;
constexpr qsizetype WRITTEN_BESIDES = 512;

// The store writes back whatever it read, so all that the reader accepts must survive the writer, round after
// round: the first writing may settle the form, and writing what it gives again changes nothing.
void rewrite(const amf3::Value& value, qsizetype numBytesRead) {
    const Result<QByteArray> once = amf3::encode(value);
    require(static_cast<bool>(once), "what is read can be written");
    require(once->size() <= WRITTEN_PER_BYTE_READ * numBytesRead + WRITTEN_BESIDES,
            "what is written takes a few times what was read at most");
    const Result<amf3::Value> again = amf3::decode(*once);
    require(static_cast<bool>(again), "what is written can be read");
    const Result<QByteArray> twice = amf3::encode(*again);
    require(twice && *twice == *once, "what is written is written the same once more");
}

}

// Two readings of the input are held at once, as the writer's check reads what was written while the first
// is kept; the reader refuses to build more than 32 bytes for each byte that it reads, and 64 KiB besides.
// Two writings are held besides, of a few times the input each. The device, the store and the temporary file
// take some 26 KiB more.
const Allowance ALLOWANCE{.perInputByte = 2 * 32 + 2 * WRITTEN_PER_BYTE_READ, .besides = (2 * 64 + 32) << 10};

void consume(const QByteArray& input) {
    // The default settings depend on the device.
    static const QTemporaryDir HOME;
    static const Runtime RUNTIME;
    static const tools::ScriptedDevice DEVICE(tools::DEVICE_PROFILES.front(), HOME.path());

    const Result<amf3::Value> value = amf3::decode(input);
    if (!value)
        return;
    rewrite(*value, input.size());
    // As the store writes it back at every start.
    if (const auto* entries = value->as<amf3::Record>(); entries && entries->alias.isEmpty()) {
        amf3::Record store = *entries;
        store.set("history", amf3::Array{});
        rewrite(store, input.size());
    }

    const QString path = fileHolding(input);
    if (const Result<Ref<Bitmap>> picture = app::ScratchData::read(path, 2048))
        require((*picture)->pixels().size_bytes() < static_cast<std::size_t>(input.size()),
                "every pixel comes from the file");
    rewrite(app::SettingsData::fromStored(KeyValueStore(path).value("settings")).toStored(), input.size());
}

}
