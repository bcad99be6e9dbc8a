/*
 * Converts the settings to and from the AMF3 record in which they are stored. One table of
 * counters drives both directions, while the other fields are handled one by one under member
 * names that reading and writing must share. Reading starts from a default object and overwrites a
 * field only with a value of the expected type, so an old or damaged record still yields usable
 * settings.
 */
#include "app/data/SettingsData.h"

#include "lib/data/colors/AccentColors.h"
#include "lib/data/colors/BgType.h"
#include "platform/storage/Amf3.h"

namespace brimlux::app {
namespace {

constexpr auto ALIAS = "brimlux.data::SettingsData";

// The member pointer lets one row serve for reading and writing. A new counter needs a field and a
// row here; without the row it is neither stored nor restored.
struct Counter {
    const char* name;
    int SettingsData::*field;
    /// Whether a stored value is taken as it is, because the app parks this counter at the largest `int`.
    bool mayBeParked = false;
};

constexpr Counter COUNTERS[]{
    {"numStartups", &SettingsData::numStartups},
    {"numOpenImage", &SettingsData::numOpenImage},
    {"numSaves", &SettingsData::numSaves},
    {"numUndo", &SettingsData::numUndo},
    {"numSettingsOpened", &SettingsData::numSettingsOpened},
    {"numCorvandelPrompts", &SettingsData::numCorvandelPrompts, true},
};

// Leaves room to count on from whatever a damaged store holds.
constexpr int MAX_COUNT = 1 << 30;

amf3::Value storedPoint(QPointF point) {
    return amf3::Record{.members = {{"x", point.x()}, {"y", point.y()}}};
}

amf3::Value storedState(const EditorState& state) {
    return amf3::Record{.members = {{"value1", state.value1},
                                    {"value2", state.value2},
                                    {"pt1", storedPoint(state.pt1)},
                                    {"pt2", storedPoint(state.pt2)},
                                    {"color1", static_cast<int>(state.color1)},
                                    {"color2", static_cast<int>(state.color2)}}};
}

// Returns a copy, so the result does not depend on the lifetime of `value`, which is often a
// temporary.
template <class T>
T valueOr(const amf3::Value& value, const T& fallback) {
    const T* content = value.as<T>();
    return content ? *content : fallback;
}

}

SettingsData::SettingsData() : accentColor(AccentColors::DEFAULT), bgType(BgType::defaultType()) {}

SettingsData SettingsData::fromStored(const amf3::Value& stored) {
    const amf3::Record record = valueOr(stored, amf3::Record{});
    SettingsData settings;
    for (const auto& [name, field, mayBeParked] : COUNTERS) {
        const int count = record[name].toInt().value_or(0);
        // A stored 2000000000 comes down to 1073741824, which leaves about as many steps again
        // before `int` overflows. A parked counter skips the cap, which would pull it off the
        // largest `int`.
        settings.*field = mayBeParked ? count : std::min(count, MAX_COUNT);
    }
    settings.reviewAccepted = valueOr(record["reviewAccepted"], settings.reviewAccepted);
    settings.bgType = valueOr(record["bgType"], settings.bgType);
    if (const auto color = record["accentColor"].toInt())
        settings.accentColor = rgbOf(static_cast<Argb>(*color));
    // The record is a named variable of the loop because its members are iterated by reference. If
    // a version occurs twice the last entry counts, and a value that is no bool reads as not
    // shown.
    for (const amf3::Record versions = valueOr(record["versionHash"], amf3::Record{});
         const auto& [version, isShown] : versions.members)
        settings.versionHash[version] = valueOr(isShown, false);
    return settings;
}

amf3::Value SettingsData::toStored() const {
    amf3::Record versions;
    for (const auto& [version, isShown] : versionHash)
        versions.members.push_back({version, isShown});

    amf3::Record record{ALIAS};
    for (const Counter& counter : COUNTERS)
        record.set(counter.name, this->*counter.field);
    record.set("reviewAccepted", reviewAccepted);
    // The member is written even without a state, then with an empty value.
    record.set("blemishState", blemishState ? storedState(*blemishState) : amf3::Value());
    record.set("accentColor", static_cast<int>(accentColor));
    record.set("bgType", bgType);
    record.set("versionHash", std::move(versions));
    return record;
}

}
