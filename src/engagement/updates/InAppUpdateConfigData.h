// The remote settings of in-app updates.
#pragma once

#include <string_view>
#include <vector>

#include "base/Describe.h"
#include "framework/contracts/remoteconfig/ARemoteConfigData.h"

namespace Tessora::Modules::InAppUpdates {

struct InAppUpdateConfigData : TessoraCore::Firebase::RemoteConfig::ARemoteConfigData {
    static constexpr std::string_view RemoteConfigKey = "InAppUpdatesConfig";

    bool ShouldInitialize = true;
    /// The days before each offer of an update, counted from the offer before it.
    std::vector<int> DaysToShow{3, 7, 7};
};
BOOST_DESCRIBE_STRUCT(InAppUpdateConfigData, (TessoraCore::Firebase::RemoteConfig::ARemoteConfigData),
                      (ShouldInitialize, DaysToShow))

}  // namespace Tessora::Modules::InAppUpdates
