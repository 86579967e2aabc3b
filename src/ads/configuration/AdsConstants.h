// The names under which ads are reported to the analytics services.
#pragma once

#include <string_view>

#include "framework/contracts/ads/AdTypes.h"

namespace TessoraCore::Ads::AdsConstants {

/// Both are empty for `None`.
std::string_view AdPlatformMap(Types::AdsMediationType type);
std::string_view MediationAnalyticsName(Types::AdsMediationType type);

std::string_view TypeToString(Types::AdType type);

}  // namespace TessoraCore::Ads::AdsConstants
