#include "core/native/DeviceApps.h"

#include "base/Global.h"
#include "core/native/apps/AndroidDeviceApps.h"

namespace TessoraCore::DeviceApps {
namespace {

Common::IDeviceApps& Implementation() {
    return Global<Android::DeviceApps>::Get();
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
