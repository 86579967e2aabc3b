// The remote value that chooses and orders the promoted apps: {"com.example.one": true, "com.example.two": false}.
#pragma once

#include <string>
#include <string_view>

#include "base/OrderedMap.h"
#include "base/json/JsonFwd.h"
#include "framework/contracts/remoteconfig/ARemoteConfigData.h"

namespace Tessora::Modules::CrossPromotion::SortingProviders {

struct SortingProviderRemoteData : TessoraCore::Firebase::RemoteConfig::ARemoteConfigData {
    static constexpr std::string_view RemoteConfigKey = "cp_sorting_provider";

    /// Whether to show each app, in display order.
    OrderedMap<std::string, bool> Games;

    /// Throws JsonError for anything but an object of booleans.
    static SortingProviderRemoteData FromStored(const Json& json);
    /// Throws JsonError: the record is only ever read.
    Json ToStored() const;
};

}  // namespace Tessora::Modules::CrossPromotion::SortingProviders
