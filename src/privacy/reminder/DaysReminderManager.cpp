/*
 * Loads the stored record, or starts one from the installation date, and saves it again after each
 * showing. The handler reads this same record by reference, so an update here changes its answers
 * at once.
 */
#include "privacy/reminder/DaysReminderManager.h"

#include <exception>

#include "base/Log.h"
#include "base/Maths.h"
#include "core/storage/DataCache.h"

namespace Tessora::Modules::PersonalizedAdsReminder::Controller {
namespace {

using Data::PopupTrackingInfo;

PopupTrackingInfo LoadRecord(DateTime installationDate) {
    try {
        if (const auto record = DataCache::LoadData<PopupTrackingInfo>(DaysReminderManager::DataKey)) return *record;
    } catch (const std::exception& error) {
        Log::Error("The reminder's record is unreadable: {}", error.what());
    }
    // The count stays 0, so the first entry of the schedule is measured from the installation day.
    return {.LastPopupShownTime = installationDate};
}

}  // namespace

DaysReminderManager::DaysReminderManager(std::vector<int> days, const TimeProviders::IDateTimeProvider& clock,
                                         DateTime installationDate)
    : _record(LoadRecord(installationDate)), _handler(std::move(days), clock, _record), _clock(clock) {}

void DaysReminderManager::UpdateData() {
    _record.PopupShownCount = SaturatingAdd(_record.PopupShownCount, 1);
    // Only the date is kept, so ElapsedDays is 0 for the rest of that day.
    _record.LastPopupShownTime = _clock.Now().Date();
    DataCache::SaveData(DataKey, _record);
}

}  // namespace Tessora::Modules::PersonalizedAdsReminder::Controller
