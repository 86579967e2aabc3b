// The remote settings of the remote settings themselves.
#pragma once

#include <string_view>

#include "base/Describe.h"
#include "framework/contracts/remoteconfig/ARemoteConfigData.h"

namespace Tessora::Modules::Firebase::RemoteConfig_ {

struct RemoteConfigRcData : TessoraCore::Firebase::RemoteConfig::ARemoteConfigData {
    static constexpr std::string_view Key = "RemoteConfigRcData";

    /// Takes effect from the next launch on.
    int ProductionConfigCacheHours = 8;
};
BOOST_DESCRIBE_STRUCT(RemoteConfigRcData, (TessoraCore::Firebase::RemoteConfig::ARemoteConfigData),
                      (ProductionConfigCacheHours))

}  // namespace Tessora::Modules::Firebase::RemoteConfig_
