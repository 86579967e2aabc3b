#include "core/native/DeviceApps.h"

#include <memory>

#include "base/Global.h"
#include "core/native/apps/AndroidDeviceApps.h"

namespace TessoraCore::DeviceApps {
namespace {

struct DeviceAppsFactory {
    static std::unique_ptr<Common::IDeviceApps> CreateInstance() { return std::make_unique<Android::DeviceApps>(); }
};

struct Facade {
    std::unique_ptr<Common::IDeviceApps> Implementation = DeviceAppsFactory::CreateInstance();
};

Common::IDeviceApps& Implementation() {
    return *Global<Facade>::Get().Implementation;
}

}  // namespace

bool DeviceApps::IsInstalled(std::string_view bundleId) {
    return Implementation().IsInstalled(bundleId);
}

void DeviceApps::OpenInNativeStore(std::string_view bundleId) {
    Implementation().OpenInNativeStore(bundleId);
}

bool DeviceApps::Run(std::string_view bundleId) {
    return Implementation().Run(bundleId);
}

std::string DeviceApps::TestAppId() {
    return Implementation().TestAppId();
}

}  // namespace TessoraCore::DeviceApps
