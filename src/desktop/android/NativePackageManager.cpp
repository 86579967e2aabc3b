/*
 * Answers whether an app is installed from the profile's list, and replaces switching to an app or
 * its store page with a journal entry and a dialog. Launching depends on the same check as the
 * query, so the two cannot disagree about a package.
 */
#include "desktop/android/NativePackageManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "desktop/android/StorePage.h"
#include "engine/app/Application.h"

namespace Desktop {

NativePackageManager::NativePackageManager(const Device& device) : _device(device) {
    using Context = const Platform::JavaObject&;
    device.Java.Class("com.trelvok.tscore.deviceapps.NativePackageManager")
        .Method("isPackageInstalled", [this](Context, const std::string& package) { return IsInstalled(package); })
        .Method("launchApp", [this](Context, const std::string& package) { return Launch(package); })
        .Method("launchStoreForApp", [this](Context, const std::string& package) { ShowStorePage(_device, package); });
}

bool NativePackageManager::IsInstalled(const std::string& package) const {
    // The game counts as installed even if the profile does not list it. Other packages need an
    // exact match.
    return package == Application::Facts().Identifier || std::ranges::count(_device.Profile.InstalledApps, package) > 0;
}

bool NativePackageManager::Launch(const std::string& package) const {
    // An app that is not installed leaves no journal entry and no dialog: the caller learns of it
    // only from the false result.
    if (!IsInstalled(package)) return false;
    _device.Journal.Record("apps", "launch", {{"package", package}});
    _device.Dialogs.Show({
        .Title = "Another app",
        .Message = fmt::format("A phone would now switch to {}.", package),
        .Footnote = KeptInJournal,
        .Buttons = {{"OK"}},
    });
    return true;
}

}  // namespace Desktop
