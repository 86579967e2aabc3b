// The remote record that switches the revenue aggregators on and gives their thresholds.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "base/Decimal.h"
#include "base/Describe.h"
#include "framework/contracts/remoteconfig/ARemoteConfigData.h"

namespace Tessora::Modules::Advertisement::Events::PaidEvents {

/// Amounts are in dollars.
struct AggregatorsRcData : TessoraCore::Firebase::RemoteConfig::ARemoteConfigData {
    static constexpr std::string_view KeyName = "ad_revenue_params";

    enum class PaidEventAggregatorType { FacebookIap = 1, Inter25, InterLtv };
    BOOST_DESCRIBE_NESTED_ENUM(PaidEventAggregatorType, FacebookIap, Inter25, InterLtv)

    Decimal FirebaseThreshold{1, 1};
    std::optional<Decimal> FbAggregatorThreshold;
    std::optional<Decimal> Inter25Threshold;
    int Inter25MaxHours = 24;  ///< Only older versions of the app have a time window.
    int Inter25TriggerCount = 25;
    bool Inter25ToFacebook = false;
    int InterLtvTriggerCount = 10;
    std::vector<PaidEventAggregatorType> EnabledAggregators;
};
BOOST_DESCRIBE_STRUCT(AggregatorsRcData, (TessoraCore::Firebase::RemoteConfig::ARemoteConfigData),
                      (FirebaseThreshold, FbAggregatorThreshold, Inter25Threshold, Inter25MaxHours, Inter25TriggerCount,
                       Inter25ToFacebook, InterLtvTriggerCount, EnabledAggregators))

}  // namespace Tessora::Modules::Advertisement::Events::PaidEvents
