/*
 * Filters and orders the promoted apps, taking the list by value and returning a new one. The
 * remote sort drops empty entries, picks and orders the rest by the remote map, then passes the
 * result to the installed-apps sort. As that second step splits the list in two, the remote order
 * holds within the installed apps and within the others, but not across them.
 */
#include "engagement/promotion/providers/SortingProviders.h"

#include <algorithm>
#include <utility>

#include "base/Log.h"
#include "core/native/DeviceApps.h"
#include "engine/app/Application.h"
#include "framework/contracts/remoteconfig/RemoteConfigExtensions.h"

namespace Tessora::Modules::CrossPromotion::SortingProviders {

using TessoraCore::DeviceApps::DeviceApps;
using namespace TessoraCore::Firebase::RemoteConfig;

namespace {

void DropEmpty(std::vector<GameEntry>& entries, std::string_view warning) {
    std::erase_if(entries, [warning](const GameEntry& entry) {
        if (entry.IsEmpty()) Log::Warning(warning);
        return entry.IsEmpty();
    });
}

}  // namespace

std::vector<GameEntry> InstalledAppsSortingProvider::Sort(std::vector<GameEntry> entries) const {
    DropEmpty(entries, "Null game entry id was found when sorting.");
    // Both lists keep the order of the input. From A, B, C, D, with B installed and C the running
    // app, the result is A, D, B.
    std::vector<GameEntry> sorted;
    std::vector<GameEntry> installed;
    for (GameEntry& entry : entries) {
        if (entry.Id == Application::Facts().Identifier) continue;
        (DeviceApps::IsInstalled(entry.Id) ? installed : sorted).push_back(std::move(entry));
    }
    sorted.insert(sorted.end(), installed.begin(), installed.end());
    return sorted;
}

RemoteConfigSortingProvider::RemoteConfigSortingProvider(const IRemoteConfig& remoteConfig)
    : _remoteData(RemoteConfigExtensions::Deserialize<SortingProviderRemoteData>(
          remoteConfig, SortingProviderRemoteData::RemoteConfigKey, "CP_SORT")) {}

std::vector<GameEntry> RemoteConfigSortingProvider::Sort(std::vector<GameEntry> entries) const {
    // Has to come before the matching below, so that the lookups and the warnings there deal only
    // with entries that have content.
    DropEmpty(entries, "Null game entry Id was found in local database");
    return InstalledAppsSortingProvider::Sort(InRemoteOrder(std::move(entries)));
}

std::vector<std::string> RemoteConfigSortingProvider::RemoteIds() const {
    std::vector<std::string> ids;
    for (const auto& [id, isShown] : _remoteData.Games) {
        // An app set to false is left out of the result just like one that the remote value does
        // not name.
        if (!isShown) continue;
        if (id.empty()) {
            Log::Warning("Null game entry was found in remote config");
        } else {
            ids.push_back(id);
        }
    }
    return ids;
}

std::vector<GameEntry> RemoteConfigSortingProvider::InRemoteOrder(std::vector<GameEntry> local) const {
    // Only a map with no keys falls back to the local list; one whose values are all false is not
    // empty and yields no apps.
    if (_remoteData.Games.empty()) {
        Log::Warning("Remote config sorting providers aren't set, use local values");
        return local;
    }
    const std::vector<std::string> ids = RemoteIds();
    std::vector<GameEntry> ordered;
    for (const std::string& id : ids) {
        if (const auto found = std::ranges::find(local, id, &GameEntry::Id); found != local.end()) {
            // Copied and not moved, because the loop below still reads the ids in local. The
            // search stops at the first match, so a repeated local id adds one entry.
            ordered.push_back(*found);
        } else {
            Log::Warning(RemoteValueIsNotPresentedInLocalWarningFormat, id);
        }
    }
    for (const GameEntry& entry : local) {
        if (std::ranges::count(ids, entry.Id) == 0)
            Log::Warning(LocalValueIsNotPresentedInRemoteWarningFormat, entry.Id);
    }
    return ordered;
}

}  // namespace Tessora::Modules::CrossPromotion::SortingProviders
