// What the phone is. The shipped profiles are the files of assets/devices, and state only what differs from the
// defaults.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/Describe.h"
#include "base/json/Json.h"
#include "engine/app/Application.h"
#include "engine/app/Screen.h"

namespace Desktop {

struct DeviceProfile {
    std::string Model = "Desktop Phone";
    ScreenShape Screen;
    int ApiLevel = 34;
    int MemoryMegabytes = 4096;
    int ProcessorCount = 8;

    /// Two upper-case letters, and two lower-case ones. An empty one is taken from the user's locale.
    std::string Country;
    std::string Language;

    /// Package names, besides the app's own.
    std::vector<std::string> InstalledApps;
    NetworkReachability Network = NetworkReachability::ReachableViaLocalAreaNetwork;

    RuntimePlatform Platform = RuntimePlatform::Android;
    bool IsDebugBuild = false;
    bool IsEditor = false;

    /// How the outside services behave: an object for each stand-in that has a `Behaviour`, under its `Section`.
    Json Services = Json::object();
};
BOOST_DESCRIBE_STRUCT(DeviceProfile, (),
                      (Model, Screen, ApiLevel, MemoryMegabytes, ProcessorCount, Country, Language, InstalledApps,
                       Network, Platform, IsDebugBuild, IsEditor, Services))

/// Reads a shipped profile by its name, or else a file. Throws SetupError for one that is missing or malformed.
DeviceProfile LoadDeviceProfile(const std::string& nameOrFile, const std::filesystem::path& assets);

/// Fills an empty country and language from a locale such as "de_AT.UTF-8"; what that does not say is "US" and "en".
void ApplyLocale(DeviceProfile& profile, std::string_view locale);
std::string UserLocale();

}  // namespace Desktop
