/*
 * Moves the settings between the model and one key of a named store. Any type but SAVE loads,
 * replacing the model's record.
 */
#include "app/commands/SettingsCommand.h"

#include "app/MainModel.h"
#include "platform/core/Trace.h"
#include "platform/storage/KeyValueStore.h"

namespace brimlux::app {
namespace {

constexpr auto SETTINGS_KEY = "settings";

}

void SettingsCommand::execute() {
    auto& model = get<MainModel>();
    KeyValueStore& store = KeyValueStore::named(SettingsData::STORE_NAME);
    if (event().type() == SettingsEvent::SAVE) {
        store.setValue(SETTINGS_KEY, model.settings().toStored());
        // A failed flush is only traced, and the model keeps its values.
        if (const Result<> flushed = store.flush(); !flushed)
            TRACE << "[SettingsCommand] " << flushed.error().message;
        return;
    }
    const amf3::Value stored = store.value(SETTINGS_KEY);
    // Nothing stored under the key is what marks a first install.
    model.setFirstInstall(stored.isNull());
    model.settings() = SettingsData::fromStored(stored);
    TRACE << "Startup: " << model.settings().numStartups;
    ++model.settings().numStartups;
}

}
