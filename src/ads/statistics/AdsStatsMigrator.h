// Brings the impression counts that older versions stored into the present format.
#pragma once

#include <string_view>

#include "ads/statistics/SerialDic.h"
#include "base/Describe.h"

namespace Tessora::Modules::Advertisement {

/// The ad types of formats 1 and 2, which share their names and numbers, and so one reader.
enum class TKAdType { Interstitial, RewardedVideo, MediumRect, Banner };
BOOST_DESCRIBE_ENUM(TKAdType, Interstitial, RewardedVideo, MediumRect, Banner)

using DictionaryOfTKAdTypeInt = Tessora::Advertisement::SerialDic<TKAdType, int>;

class AdsStatsMigrator {
public:
    static constexpr int AdsStatsVersion = 3;

    /// Does nothing once it has succeeded. Throws for old counts that cannot be read, and may then be called again.
    static void Migrate(std::string_view desiredImpressionsKeyv3, std::string_view impressionKeyv3);
};

}  // namespace Tessora::Modules::Advertisement
