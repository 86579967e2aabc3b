// The Android implementation behind `DeviceApps`.
#pragma once

#include "core/native/apps/IDeviceApps.h"

namespace TessoraCore::DeviceApps::Android {

class DeviceApps final : public Common::IDeviceApps {
public:
    bool IsInstalled(std::string_view bundleId) const override;
    void OpenInNativeStore(std::string_view bundleId) override;
    bool Run(std::string_view bundleId) override;
    std::string TestAppId() const override;
};

}  // namespace TessoraCore::DeviceApps::Android
