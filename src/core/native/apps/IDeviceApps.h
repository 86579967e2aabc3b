// What `DeviceApps` needs of each platform.
#pragma once

#include <string>
#include <string_view>

namespace TessoraCore::DeviceApps::Common {

class IDeviceApps {
public:
    virtual ~IDeviceApps() = default;

    virtual bool IsInstalled(std::string_view bundleId) const = 0;
    virtual void OpenInNativeStore(std::string_view bundleId) = 0;
    virtual bool Run(std::string_view bundleId) = 0;
    virtual std::string TestAppId() const = 0;
};

}  // namespace TessoraCore::DeviceApps::Common
