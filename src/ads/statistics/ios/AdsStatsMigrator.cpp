/*
 * Copies the native app's revenue and its desired and actual impressions for three ad types into
 * `AdsStats`, all within the constructor. The setters change memory only, so `StoreEverything` has
 * to follow them.
 */
#include "ads/statistics/ios/AdsStatsMigrator.h"

#include <cstdint>
#include <string_view>

#include "ads/statistics/ios/TkAdsStatsBridge.h"
#include "engine/storage/PreferenceStore.h"
#include "framework/configuration/IosConfiguration.h"

namespace Tessora::Modules::Advertisement::Migration {

using TessoraCore::Configuration::IConfigurationManager;
using TessoraCore::CoreConfigurations::IosConfiguration;

constexpr std::string_view DoneKey = "ios_ads_stats_migrator";

AdsStatsMigrator::AdsStatsMigrator(AdsStats& stats, IConfigurationManager& configurations) {
    // The setters replace counts, so a second run would wipe out what was counted since the first;
    // the stored key prevents that. While migration is disabled the key stays unset, and a later
    // launch can still migrate.
    if (!configurations.Get<IosConfiguration>().IsMigrationEnabled || PreferenceStore::HasKey(DoneKey)) return;

    using Bridge = TkAdsStatsBridge;
    const auto takeOver = [&stats](AdType type, std::int64_t desired, std::int64_t shown) {
        stats.SetDesiredImpressionsOfAdType(type, static_cast<int>(desired));
        stats.SetImpressionsOfAdType(type, static_cast<int>(shown));
    };
    stats.SetCumulativeLtv(Bridge::GetCumulativeLtv());
    takeOver(AdType::Mrec, Bridge::GetMrecDesiredImpressions(), Bridge::GetMrecImpressions());
    takeOver(AdType::Interstitial, Bridge::GetInterstitialDesiredImpressions(), Bridge::GetInterstitialImpressions());
    takeOver(AdType::Rewarded, Bridge::GetRewardedDesiredImpressions(), Bridge::GetRewardedImpressions());
    stats.StoreEverything();
    // Set last: if storing throws, the key is absent and the next launch tries again.
    PreferenceStore::SetInt(DoneKey, 1);
}

}  // namespace Tessora::Modules::Advertisement::Migration
