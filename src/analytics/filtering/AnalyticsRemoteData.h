// The remote settings that thin out the analytics events.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Describe.h"
#include "framework/contracts/remoteconfig/ARemoteConfigData.h"

namespace TessoraCore::Analytics {

struct AnalyticsRemoteData : Firebase::RemoteConfig::ARemoteConfigData {
    static constexpr std::string_view ConfigKey = "analytics_config";

    std::vector<std::string> IgnoreGroups;
    /// The share of all devices that send their sampled events.
    float SampleRate = 1;
};
BOOST_DESCRIBE_STRUCT(AnalyticsRemoteData, (Firebase::RemoteConfig::ARemoteConfigData), (IgnoreGroups, SampleRate))

}  // namespace TessoraCore::Analytics
