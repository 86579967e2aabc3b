// The facts about the device and the app with which a session's first events are filled.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "base/time/TimeSpan.h"

namespace Farrowby::WendrixEvents {

class WendrixDefaults {
public:
    static constexpr std::string_view SdkVersion = "6.5.0.0";

    static std::string BundleId();
    static std::string ClientGameVersion();
    static std::string ClientModuleVersion();
    static std::string DeviceArchitecture();
    static double DeviceDisplayHeight();
    static double DeviceDisplayWidth();
    /// "??" for a language that the service has no code for.
    static std::string DeviceLanguage();
    static std::string DeviceName();
    static int DeviceNrCores();
    /// In megabytes.
    static std::int64_t DeviceRam();
    static std::string OsVersion();
    static std::string Platform();
    static std::string Timezone();
    /// As in "GMT+05:30".
    static std::string Timezone(TimeSpan utcOffset);
    static std::string VendorId();

    // These call back on another thread, and not at all when Android's answer cannot be read. On any other platform
    // there is no advertising id: tracking is off and the id is empty.
    static void AdvertisingTrackingEnabled(std::function<void(bool)> callback);
    static void DeviceId(std::function<void(const std::string&)> callback);
};

}  // namespace Farrowby::WendrixEvents
