// The values that the remote settings have until others are fetched.
#pragma once

#include <string>

#include "base/Describe.h"
#include "base/OrderedMap.h"
#include "framework/configuration/AConfigurationScriptable.h"

namespace TessoraCore::Firebase {

using RemoteConfigDefaults = OrderedMap<std::string, std::string>;

struct RemoteConfigConfiguration : Configuration::AConfigurationScriptable {
    RemoteConfigDefaults Defaults() const { return defaults; }

    RemoteConfigDefaults defaults;
};
BOOST_DESCRIBE_STRUCT(RemoteConfigConfiguration, (Configuration::AConfigurationScriptable), (defaults))

}  // namespace TessoraCore::Firebase
