/*
 * Turns a few preference entries from integer text into integers, then stores a marker through the
 * data cache so that later calls return at once.
 */
#include "core/storage/DataCacheIntMigrator.h"

#include <string_view>

#include "base/text/Parse.h"
#include "core/storage/DataCache.h"
#include "engine/storage/PreferenceStore.h"

namespace TessoraCore::Storage::DataCache::Scripts {

void DataCacheIntMigrator::MigrateData() {
    constexpr std::string_view Marker = "DataCacheIntLongMigration";
    if (DataCache::HasData(Marker)) return;
    for (const std::string_view key : {"consent3_terms", "targeted_ads", "notifications_endround_events"}) {
        // An entry whose text does not parse stays untouched.
        if (const auto value = TryParseInt(PreferenceStore::GetString(key))) PreferenceStore::SetInt(key, *value);
    }
    // Set last, so that a run cut short is repeated.
    DataCache::SaveInt(Marker, 1);
}

}  // namespace TessoraCore::Storage::DataCache::Scripts
