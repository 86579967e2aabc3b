// The bridge to the Java plug-in that finds and starts other apps.
#pragma once

#include <string_view>

namespace TessoraCore::DeviceApps::Android::Bridge {

class PackageManager {
public:
    static bool IsAppInstalled(std::string_view bundleId);
    static void LaunchStoreForApp(std::string_view bundleId);
    static bool LaunchApp(std::string_view bundleId);
};

}  // namespace TessoraCore::DeviceApps::Android::Bridge
