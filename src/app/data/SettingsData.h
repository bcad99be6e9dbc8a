#pragma once

#include "app/data/EditorState.h"

#include <QString>

#include <map>
#include <optional>

namespace brimlux::inline platform::amf3 {
class Value;
}

namespace brimlux::app {

/// The user's choices, and the counters that decide when tips and prompts appear.
struct SettingsData {
    /// Of the key-value store that holds the record.
    static constexpr auto STORE_NAME = "data";

    /// Starts with the default accent and the platform's default background.
    SettingsData();

    /// A field that is missing or of the wrong type keeps its default. `blemishState` is never read back.
    [[nodiscard]] static SettingsData fromStored(const amf3::Value& stored);
    [[nodiscard]] amf3::Value toStored() const;

    int numStartups = 0;
    int numOpenImage = 0;
    int numSaves = 0;
    int numUndo = 0;
    int numSettingsOpened = 0;
    int numCorvandelPrompts = 0;
    bool reviewAccepted = false;
    std::optional<EditorState> blemishState;
    Rgb accentColor;
    QString bgType;
    /// The versions whose news have been shown.
    std::map<QString, bool> versionHash;
};

}
