/*
 * Holds a compile-time table of the devices that the driver can imitate, and looks one up by name.
 * Rig takes the stage size, dpi and device override from the chosen profile and gives the whole
 * profile to its scripted device. RigOptions falls back on the table's first entry, so reordering
 * the table changes the default device. Profiles are passed around as pointers into the table.
 */
#pragma once

#include <QSize>

#include <array>
#include <string_view>

namespace brimlux::tools {

/// One of the devices that the driver can play.
struct DeviceProfile {
    std::string_view name;
    const char* operatingSystem;
    QSize stageSize;
    // Rig turns this into the touch slop, 0.05 inches: 320 dpi gives 16 stage pixels.
    double dpi;
    // The flags default to what most entries share, and an entry names the ones where it differs.
    bool hasCamera = true;
    bool hasSocialSharing = false;
    /// The generic share sheet, besides the sheets that come with social sharing.
    bool hasShareSheet = false;
    bool hasInstagram = false;
    bool hasPhotoLibrary = false;
    bool hasGalleryIndex = false;
    bool hasGallery = true;
    bool isDebugger = false;
    const char* deviceOverride = "";
};

// clang-format off
inline constexpr std::array<DeviceProfile, 7> DEVICE_PROFILES{{
    {.name = "phone", .operatingSystem = "Android", .stageSize = {720, 1280}, .dpi = 320,
     .hasSocialSharing = true, .hasShareSheet = true, .hasInstagram = true, .hasGalleryIndex = true},
    {.name = "small-phone", .operatingSystem = "Android", .stageSize = {320, 480}, .dpi = 160,
     .hasSocialSharing = true, .hasShareSheet = true, .hasGalleryIndex = true},
    {.name = "tablet", .operatingSystem = "Android", .stageSize = {1280, 800}, .dpi = 160,
     .hasSocialSharing = true, .hasShareSheet = true, .hasGalleryIndex = true},
    {.name = "iphone", .operatingSystem = "iPhone OS", .stageSize = {640, 1136}, .dpi = 326,
     .hasSocialSharing = true, .hasPhotoLibrary = true},
    {.name = "ipad", .operatingSystem = "iPhone OS iPad", .stageSize = {2048, 1536}, .dpi = 264,
     .hasSocialSharing = true, .hasPhotoLibrary = true},
    {.name = "playbook", .operatingSystem = "PlayBook", .stageSize = {1024, 600}, .dpi = 170},
    {.name = "desktop", .operatingSystem = "Linux", .stageSize = {1280, 800}, .dpi = 96,
     .hasCamera = false, .deviceOverride = "Desktop"},
}};
// clang-format on

/// Null when no device has that name.
constexpr const DeviceProfile* findDeviceProfile(std::string_view name) {
    // Names must match exactly, case included: "Phone" finds nothing.
    for (const DeviceProfile& profile : DEVICE_PROFILES) {
        if (profile.name == name)
            return &profile;
    }
    return nullptr;
}

}
