/*
 * Keeps the latest analytics settings and checks event groups against their ignore list. Until
 * settings arrive the list is empty, so no group is silenced.
 */
#include "analytics/filtering/GroupFiltering.h"

#include <algorithm>

#include "framework/contracts/remoteconfig/RemoteConfigExtensions.h"

namespace TessoraCore::Analytics {

using Firebase::RemoteConfig::RemoteConfigExtensions;

GroupFiltering::GroupFiltering(Firebase::RemoteConfig::IRemoteConfig& remoteConfig) {
    RemoteConfigExtensions::ExecuteAndHook<AnalyticsRemoteData>(
        remoteConfig, AnalyticsRemoteData::ConfigKey,
        {this, [this](const AnalyticsRemoteData& data) { _data = data; }});
}

bool GroupFiltering::IsGroupIgnored(std::string_view group) const {
    return !group.empty() && std::ranges::find(_data.IgnoreGroups, group) != _data.IgnoreGroups.end();
}

}  // namespace TessoraCore::Analytics
