// The remote settings that say which custom events there are.
#pragma once

#include <string_view>
#include <vector>

#include "analytics/customevents/rules/ComposedRule.h"
#include "base/Describe.h"
#include "framework/contracts/remoteconfig/ARemoteConfigData.h"

namespace Tessora::CustomEvents {

struct CustomEventsRcData : TessoraCore::Firebase::RemoteConfig::ARemoteConfigData {
    static constexpr std::string_view RemoteConfigKey = "custom_events_config";

    /// Whether a rule's event tells the analytics service the ad revenue so far.
    bool ShouldSendLtvParam = false;
    std::vector<ComposedRule> Conditions;
};
BOOST_DESCRIBE_STRUCT(CustomEventsRcData, (TessoraCore::Firebase::RemoteConfig::ARemoteConfigData),
                      (ShouldSendLtvParam, Conditions))

}  // namespace Tessora::CustomEvents
