/*
 * Keeps the player's ad statistics: counts by ad type, the lifetime ad revenue and how rewarded
 * ads ended. The constructor first migrates and loads the stored values, then subscribes to the ad
 * messages. From then on each message raises a value in memory and stores it at once, so a kill
 * loses no more than the cache has yet to write. The show ratios are worked out from the counts on
 * request and are not stored.
 */
#include "ads/statistics/AdsStats.h"

#include "ads/configuration/AdsConstants.h"
#include "ads/statistics/AdsStatsMigrator.h"
#include "base/Log.h"
#include "base/Maths.h"
#include "core/storage/StoredRecords.h"
#include "framework/bus/MediatorExtensions.h"
#include "framework/contracts/ads/AdMessages.h"

namespace Tessora::Modules::Advertisement {
namespace {

using namespace TessoraCore::Ads;

template <class T>
void Store(std::string_view key, const T& value, std::string_view typeTag) {
    // The tag goes into the stored JSON beside the value. The two overloads below fix it for each
    // kind of value, so callers need not name it.
    DataCache::SaveData(key, WithTypeTag(ToJson(value), typeTag));
}

void Store(std::string_view key, const CountsByAdType& counts) {
    Store(key, counts, "CountsByAdType");
}

// Counts of type int are widened to this overload, so they are stored under the same tag as the
// 64-bit revenue.
void Store(std::string_view key, std::int64_t number) {
    Store(key, number, "Integer");
}

void Count(CountsByAdType& counts, AdType type, std::string_view key) {
    counts[type] = SaturatingAdd(counts[type], 1);
    Store(key, counts);
}

template <class Integer>
void Add(Integer& total, Integer amount, std::string_view key) {
    // Saturation keeps a total that has reached the type's limit there, where plain addition would
    // overflow, which is undefined for signed integers.
    total = SaturatingAdd(total, amount);
    Store(key, total);
}

/// A number that `isSound` refuses is logged, and stored as 0 at once, so that it is told once.
template <class Integer>
Integer LoadNumber(std::string_view key, bool (*isSound)(Integer)) {
    Integer number = 0;
    try {
        // A key that was never stored gives 0, as on a first launch.
        number = DataCache::LoadData<Integer>(key).value_or(0);
    } catch (const FormatError&) {
        // Nothing is stored here: the unreadable record stays until the next change of this number
        // overwrites it.
        return 0;
    }
    if (isSound(number)) return number;
    Log::Warning("The stored \"{}\" holds {}, which it cannot, and starts again from 0.", key, number);
    Store(key, 0);
    return 0;
}

CountsByAdType LoadCounts(IMediator& mediator, std::string_view key) {
    auto counts = TessoraCore::Storage::LoadOrEmpty<CountsByAdType>(mediator, key);
    // Puts in the types that the record lacks and leaves those it has, since emplace does not
    // overwrite. SumOf relies on this, as its at() throws for a missing type.
    for (const AdType type : EnumValues<AdType>) counts.emplace(type, 0);
    return counts;
}

int SumOf(const CountsByAdType& counts) {
    int sum = 0;
    for (const AdType type : EnumValues<AdType>) sum = SaturatingAdd(sum, counts.at(type));
    return sum;
}

float ShowRatio(int impressions, int desired) {
    // Three impressions of four desired give 0.75. A zero on either side gives 0, which also
    // avoids the division by zero. The result is not capped: five of four give 1.25.
    return impressions > 0 && desired > 0 ? static_cast<float>(impressions) / static_cast<float>(desired) : 0;
}

}  // namespace

AdsStats::AdsStats(IMediator& mediator) : _mediator(mediator) {
    // Loading must come before subscribing, or the loaded values would overwrite what a message
    // had just added.
    Load();
    Subscribe();
}

int AdsStats::GetDesiredImpressionOfAllAds() const {
    return SumOf(_desiredImpressionsByAdType);
}

int AdsStats::GetImpressionsOfAllAds() const {
    return SumOf(_impressionsByAdType);
}

float AdsStats::GetSuccessShowRatioOfAdType(AdType type) const {
    return ShowRatio(GetImpressionsOfAdType(type), GetDesiredImpressionsOfAdType(type));
}

float AdsStats::GetSuccessShowRatioOfAllAds() const {
    return ShowRatio(GetImpressionsOfAllAds(), GetDesiredImpressionOfAllAds());
}

void AdsStats::ResetShowRatioOfAdType(AdType type) {
    // Both sides of the ratio start over together, since clearing one alone would skew it. The
    // other ad types keep their counts, though the two records are stored whole.
    _desiredImpressionsByAdType[type] = 0;
    _impressionsByAdType[type] = 0;
    Store(DesiredImpressionsPrefs, _desiredImpressionsByAdType);
    Store(ImpressionsPrefs, _impressionsByAdType);
}

void AdsStats::StoreEverything() const {
    Store(ClicksPrefs, _clicksByAdType);
    Store(LoadedCountPrefs, _loadedCountByAdType);
    Store(ImpressionsPrefs, _impressionsByAdType);
    Store(DesiredImpressionsPrefs, _desiredImpressionsByAdType);
    Store(CumulativeLtvKey, _cumulativeLtv);
    Store(UserRewardedCountKey, _userRewardedCount);
    Store(UserCancelledRewardedCountKey, _userCancelledRewardedCount);
}

void AdsStats::Load() {
    try {
        // Comes before the loads below, as it works on the keys of two records that they read. If
        // it fails, the error is reported and loading goes on with what is stored.
        AdsStatsMigrator::Migrate(DesiredImpressionsPrefs, ImpressionsPrefs);
    } catch (const std::exception& error) {
        Log::Error("The ad statistics were not migrated: {}", error.what());
        // std::current_exception gives the error only while it is being handled, so the call
        // belongs inside the catch.
        TessoraCore::Mediator::MediatorExtensions::LogException(_mediator, std::current_exception());
    }
    // Each number has its own check: revenue in micro-dollars may be far larger than a believable
    // count.
    _cumulativeLtv = LoadNumber<std::int64_t>(CumulativeLtvKey, TessoraCore::Ads::AdsConstants::IsSoundRevenue);
    _userRewardedCount = LoadNumber<int>(UserRewardedCountKey, IsSoundCount);
    _userCancelledRewardedCount = LoadNumber<int>(UserCancelledRewardedCountKey, IsSoundCount);
    _clicksByAdType = LoadCounts(_mediator, ClicksPrefs);
    _loadedCountByAdType = LoadCounts(_mediator, LoadedCountPrefs);
    _impressionsByAdType = LoadCounts(_mediator, ImpressionsPrefs);
    _desiredImpressionsByAdType = LoadCounts(_mediator, DesiredImpressionsPrefs);
}

void AdsStats::Subscribe() {
    _mediator.Listen(this, [this](const AdPaid& ad) { Add(_cumulativeLtv, ad.MicroDollars, CumulativeLtvKey); });
    _mediator.Listen(this, [this](const AdLoaded& ad) { Count(_loadedCountByAdType, ad.AdType, LoadedCountPrefs); });
    // An ad counts as an impression when it opens, not when it loads. The ratio compares this
    // count with that of the DesiredImpression messages, so a wanted ad that never opens lowers
    // it.
    _mediator.Listen(this, [this](const AdOpened& ad) { Count(_impressionsByAdType, ad.AdType, ImpressionsPrefs); });
    _mediator.Listen(this, [this](const AdClicked& ad) { Count(_clicksByAdType, ad.AdType, ClicksPrefs); });
    _mediator.Listen(this, [this](const RewardedAdClosed& ad) {
        // A closed rewarded ad raises exactly one of the two counts, so together they give the
        // number of closings.
        if (ad.WasUserRewarded) {
            Add(_userRewardedCount, 1, UserRewardedCountKey);
        } else {
            Add(_userCancelledRewardedCount, 1, UserCancelledRewardedCountKey);
        }
    });
    _mediator.Listen(this, [this](const DesiredImpression& ad) {
        Count(_desiredImpressionsByAdType, ad.AdType, DesiredImpressionsPrefs);
    });
}

}  // namespace Tessora::Modules::Advertisement
