// The other apps on the device. No answer is cached.
#pragma once

#include <string>
#include <string_view>

namespace TessoraCore::DeviceApps {

class DeviceApps {
public:
    static bool IsInstalled(std::string_view bundleId);
    static void OpenInNativeStore(std::string_view bundleId);
    /// Whether the app could be started.
    static bool Run(std::string_view bundleId);

    /// The app whose presence marks a test device: the setting "test_app_id".
    static std::string TestAppId();
};

}  // namespace TessoraCore::DeviceApps
