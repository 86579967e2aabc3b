#include "ads/statistics/AdsStatsMigrator.h"

#include <filesystem>
#include <optional>
#include <stdexcept>

#include "ads/statistics/AdsStats.h"
#include "base/Files.h"
#include "core/storage/DataCache.h"
#include "engine/app/Application.h"

namespace Tessora::Modules::Advertisement {
namespace {

using OldCounts = OrderedMap<TKAdType, int>;

constexpr std::string_view VersionKey = "AdsStatsVersion";

AdType ToAdType(TKAdType v2) {
    switch (v2) {
        case TKAdType::Interstitial: return AdType::Interstitial;
        case TKAdType::RewardedVideo: return AdType::Rewarded;
        case TKAdType::MediumRect: return AdType::Mrec;
        case TKAdType::Banner: return AdType::Footer;
    }
    throw std::out_of_range(Format("v2 is out of range: {0}", v2));
}

/// A file wins over a key, and is deleted once it has been read.
std::optional<OldCounts> TakeOldCounts(std::string_view fileName, std::string_view oldKey) {
    const auto file = Application::Facts().PersistentDataPath / fileName;
    if (!std::filesystem::exists(file)) return DataCache::LoadData<OldCounts>(oldKey);

    const std::string text = ReadFile(file);
    OldCounts counts;
    if (!text.empty()) counts = DeserializeJson<DictionaryOfTKAdTypeInt>(text);
    std::filesystem::remove(file);
    return counts;
}

void MigrateCounts(std::string_view fileName, std::string_view oldKey, std::string_view newKey) {
    const auto oldCounts = TakeOldCounts(fileName, oldKey);
    // A migration that failed halfway runs again, and must not undo what has been counted since.
    if (oldCounts || !DataCache::HasData(newKey)) {
        CountsByAdType counts;
        for (const auto& [type, count] : oldCounts.value_or(OldCounts())) counts[ToAdType(type)] = count;
        DataCache::SaveData(newKey, counts);
    }
    DataCache::RemoveData(oldKey);
}

}  // namespace

void AdsStatsMigrator::Migrate(std::string_view desiredImpressionsKeyv3, std::string_view impressionKeyv3) {
    if (DataCache::GetInt(VersionKey) == AdsStatsVersion) return;
    MigrateCounts("desiredImpressionsData.json", "desired_impressions_data", desiredImpressionsKeyv3);
    MigrateCounts("impressionsData.json", "impressions_data", impressionKeyv3);
    DataCache::SaveInt(VersionKey, AdsStatsVersion);
}

}  // namespace Tessora::Modules::Advertisement
