// The remote record that spaces out the rating view.
#pragma once

#include <string_view>

#include "base/Describe.h"
#include "framework/contracts/remoteconfig/ARemoteConfigData.h"

namespace Tessora::Modules::AppRating {

struct AppRatingConfigData : TessoraCore::Firebase::RemoteConfig::ARemoteConfigData {
    static constexpr std::string_view RemoteConfigKey = "AppRatingConfig";

    /// The days after a showing of the view before it may be shown again.
    int AppRatingDaysInterval = 7;
};
BOOST_DESCRIBE_STRUCT(AppRatingConfigData, (TessoraCore::Firebase::RemoteConfig::ARemoteConfigData),
                      (AppRatingDaysInterval))

}  // namespace Tessora::Modules::AppRating
