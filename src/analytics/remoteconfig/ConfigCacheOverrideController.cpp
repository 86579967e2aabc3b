/*
 * Reads, writes and removes one small text file, `cacheoverride.txt`, in the app's persistent data
 * folder, so that a number of hours outlives the run.
 */
#include "analytics/remoteconfig/ConfigCacheOverrideController.h"

#include <string>

#include "base/Files.h"
#include "base/text/Parse.h"
#include "engine/app/Application.h"

namespace Tessora::Modules::Firebase::RemoteConfig_ {

ConfigCacheOverrideController::ConfigCacheOverrideController()
    : _filePath(Application::Facts().PersistentDataPath / "cacheoverride.txt") {}

std::optional<int> ConfigCacheOverrideController::TryLoadValue() const {
    const auto text = TryReadFile(_filePath);
    return text ? TryParseInt(*text) : std::nullopt;
}

// The number is written as plain decimal text, 12 as `12`, which TryLoadValue can parse back.
void ConfigCacheOverrideController::SaveValue(int hours) const {
    WriteFile(_filePath, std::to_string(hours));
}

void ConfigCacheOverrideController::DeleteValue() const {
    RemoveFile(_filePath);
}

}  // namespace Tessora::Modules::Firebase::RemoteConfig_
