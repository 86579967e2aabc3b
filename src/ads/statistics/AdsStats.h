// The lasting tally of the app's ads: how often each type was wanted, shown, clicked and loaded, and what they earned.
#pragma once

#include <cstdint>
#include <map>
#include <string_view>

#include "base/Counts.h"
#include "base/Handle.h"
#include "framework/bus/IMediator.h"
#include "framework/contracts/ads/AdTypes.h"

namespace Tessora::Modules::Advertisement {

using TessoraCore::Ads::Types::AdType;
using TessoraCore::Mediator::IMediator;

/// A stored count that cannot be is left out, as one that cannot be read.
struct CountsByAdType : std::map<AdType, int> {
    static bool Accepts(AdType /*type*/, int count) { return IsSoundCount(count); }
};

/// Counts what it hears on the bus, and stores each change at once. The setters change only the memory.
class AdsStats : public Trackable {
public:
    static constexpr std::string_view ImpressionsPrefs = "impressions_data_v3";
    static constexpr std::string_view DesiredImpressionsPrefs = "desired_impressions_data_v3";
    static constexpr std::string_view LoadedCountPrefs = "loaded_count_data";
    static constexpr std::string_view ClicksPrefs = "clicks_data";
    static constexpr std::string_view CumulativeLtvKey = "cumulative_ltv";
    static constexpr std::string_view UserRewardedCountKey = "user_rewarded_count";
    static constexpr std::string_view UserCancelledRewardedCountKey = "user_cancelled_rewarded_count";

    explicit AdsStats(IMediator& mediator);

    /// The revenue of all impressions since the installation, in micro-dollars.
    std::int64_t CumulativeLtv() const { return _cumulativeLtv; }
    void SetCumulativeLtv(std::int64_t microDollars) { _cumulativeLtv = microDollars; }
    int UserRewardedCount() const { return _userRewardedCount; }
    void SetUserRewardedCount(int count) { _userRewardedCount = count; }
    int UserCancelledRewardedCount() const { return _userCancelledRewardedCount; }
    void SetUserCancelledRewardedCount(int count) { _userCancelledRewardedCount = count; }

    int GetDesiredImpressionsOfAdType(AdType type) const { return _desiredImpressionsByAdType.at(type); }
    void SetDesiredImpressionsOfAdType(AdType type, int count) { _desiredImpressionsByAdType[type] = count; }
    int GetImpressionsOfAdType(AdType type) const { return _impressionsByAdType.at(type); }
    void SetImpressionsOfAdType(AdType type, int count) { _impressionsByAdType[type] = count; }
    int GetClicksOfAdType(AdType type) const { return _clicksByAdType.at(type); }
    int GetLoadedAdCount(AdType type) const { return _loadedCountByAdType.at(type); }
    int GetDesiredImpressionOfAllAds() const;
    int GetImpressionsOfAllAds() const;

    /// Impressions over desired impressions; 0 unless there are some of each.
    float GetSuccessShowRatioOfAdType(AdType type) const;
    float GetSuccessShowRatioOfAllAds() const;
    void ResetShowRatioOfAdType(AdType type);

    void StoreEverything() const;

private:
    void Load();
    void Subscribe();

    CountsByAdType _clicksByAdType;
    CountsByAdType _loadedCountByAdType;
    CountsByAdType _impressionsByAdType;
    CountsByAdType _desiredImpressionsByAdType;
    IMediator& _mediator;
    std::int64_t _cumulativeLtv = 0;
    int _userRewardedCount = 0;
    int _userCancelledRewardedCount = 0;
};

}  // namespace Tessora::Modules::Advertisement
