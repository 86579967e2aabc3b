#include "core/native/apps/AndroidDeviceApps.h"

#include "core/native/apps/PackageManager.h"
#include "platform/Settings.h"

namespace TessoraCore::DeviceApps::Android {

using Bridge::PackageManager;

bool DeviceApps::IsInstalled(std::string_view bundleId) const {
    return PackageManager::IsAppInstalled(bundleId);
}

void DeviceApps::OpenInNativeStore(std::string_view bundleId) {
    if (!bundleId.empty()) PackageManager::LaunchStoreForApp(bundleId);
}

bool DeviceApps::Run(std::string_view bundleId) {
    return !bundleId.empty() && PackageManager::LaunchApp(bundleId);
}

std::string DeviceApps::TestAppId() const {
    return Platform::Setting("test_app_id", "org.pelvunak.dragwi.zoqfyxe");
}

}  // namespace TessoraCore::DeviceApps::Android
