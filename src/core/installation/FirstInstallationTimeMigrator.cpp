/*
 * Reads the installation date from the custom-events record, and gives none if its key was absent
 * at launch or the record cannot be loaded.
 */
#include "core/installation/FirstInstallationTimeMigrator.h"

#include "base/Log.h"
#include "core/storage/DataCache.h"
#include "engine/storage/PreferenceStore.h"
#include "framework/contracts/customevents/Data.h"

namespace TessoraCore::InstallationInfo {

std::optional<DateTime> FirstInstallationTimeMigrator::MigrateInstallationTime(
    const CustomEventsLib::ICustomEventLib& cel) {
    if (!PreferenceStore::HadKeyAtLaunch(cel.DataId())) return std::nullopt;
    // An unreadable record is logged and then treated like a missing one, so InfoProvider does not
    // adopt the installation as an older one.
    try {
        if (const auto data = DataCache::LoadData<CustomEventsLib::Data>(cel.DataId())) return data->InstalationDate;
    } catch (const FormatError& error) {
        Log::Error("The date of installation is unreadable: {}", error.what());
    }
    return std::nullopt;
}

}  // namespace TessoraCore::InstallationInfo
