#include "core/native/apps/PackageManager.h"

#include "base/Global.h"
#include "core/native/utils/NativeAndroid.h"
#include "platform/java/Java.h"

namespace TessoraCore::DeviceApps::Android::Bridge {
namespace {

struct Plugin {
    Platform::JavaClass Class{"com.trelvok.tscore.deviceapps.NativePackageManager"};
};

template <class Result>
Result Call(std::string_view method, std::string_view bundleId) {
    return Global<Plugin>::Get().Class.Call<Result>(method, Utilities::Android::NativeAndroid::CurrentActivity(),
                                                    bundleId);
}

}  // namespace

bool PackageManager::IsAppInstalled(std::string_view bundleId) {
    return Call<bool>("isPackageInstalled", bundleId);
}

void PackageManager::LaunchStoreForApp(std::string_view bundleId) {
    Call<void>("launchStoreForApp", bundleId);
}

bool PackageManager::LaunchApp(std::string_view bundleId) {
    return Call<bool>("launchApp", bundleId);
}

}  // namespace TessoraCore::DeviceApps::Android::Bridge
