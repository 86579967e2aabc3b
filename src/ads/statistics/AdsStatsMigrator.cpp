#include "ads/statistics/AdsStatsMigrator.h"

#include <array>
#include <filesystem>
#include <optional>
#include <stdexcept>

#include "ads/statistics/AdsStats.h"
#include "base/Files.h"
#include "base/Log.h"
#include "core/storage/DataCache.h"
#include "engine/app/Application.h"
#include "engine/storage/PreferenceStore.h"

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

constexpr std::array OldFiles = {"desiredImpressionsData.json", "impressionsData.json"};

std::filesystem::path OldFile(std::string_view name) {
    return Application::Facts().PersistentDataPath / name;
}

/// The files go only once what replaced them is on disk. That is so once the version is, as the two are written
/// together; a file that is left over then goes at a later launch.
void RemoveOldFiles() {
    for (const char* name : OldFiles) {
        try {
            RemoveFile(OldFile(name));
        } catch (const std::filesystem::filesystem_error& error) {
            Log::Error("The migrated ad statistics file {} was not deleted: {}", name, error.code().message());
        }
    }
}

/// A file wins over a key.
std::optional<OldCounts> TakeOldCounts(std::string_view fileName, std::string_view oldKey) {
    const auto file = OldFile(fileName);
    if (!IsThere(file)) return DataCache::LoadData<OldCounts>(oldKey);

    std::string text;
    try {
        text = ReadFile(file);
    } catch (const std::filesystem::filesystem_error& error) {
        // A link of either kind is none of the app's files, is never followed, and goes with them.
        if (error.code() != std::errc::too_many_symbolic_link_levels) throw;
        return DataCache::LoadData<OldCounts>(oldKey);
    }
    OldCounts counts;
    if (!text.empty()) counts = DeserializeJson<DictionaryOfTKAdTypeInt>(text);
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
    if (DataCache::GetInt(VersionKey, {.Min = 0}) == AdsStatsVersion) {
        if (PreferenceStore::HadKeyAtLaunch(VersionKey)) RemoveOldFiles();
        return;
    }
    MigrateCounts(OldFiles[0], "desired_impressions_data", desiredImpressionsKeyv3);
    MigrateCounts(OldFiles[1], "impressions_data", impressionKeyv3);
    DataCache::SaveInt(VersionKey, AdsStatsVersion);
    if (DataCache::WriteToDisk()) RemoveOldFiles();
}

}  // namespace Tessora::Modules::Advertisement
