// The remote switches of the group events service. They act from the next launch on.
#pragma once

#include <string_view>

#include "base/Describe.h"
#include "framework/contracts/remoteconfig/ARemoteConfigData.h"

namespace Tessora::Modules::Wendrix {

struct WendrixData : TessoraCore::Firebase::RemoteConfig::ARemoteConfigData {
    static constexpr std::string_view RemoteConfigKey = "WendrixData";

    bool ShouldInitialize = true;
    bool IsProd = true;
};
BOOST_DESCRIBE_STRUCT(WendrixData, (TessoraCore::Firebase::RemoteConfig::ARemoteConfigData), (ShouldInitialize, IsProd))

}  // namespace Tessora::Modules::Wendrix
