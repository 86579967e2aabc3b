// The base of the records that are read from a remote value. A record's initialisers are its defaults.
#pragma once

#include "base/Describe.h"

namespace TessoraCore::Firebase::RemoteConfig {

struct ARemoteConfigData {
    /// False when the key had no value, or one that did not parse.
    bool WasFound = false;
};
BOOST_DESCRIBE_STRUCT(ARemoteConfigData, (), (WasFound))

}  // namespace TessoraCore::Firebase::RemoteConfig
