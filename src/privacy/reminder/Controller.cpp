/*
 * Weighs the tracking status, the reminder's data and the schedule of days to decide what may be
 * shown. A remote record can replace the data later, and it has to reach both `_data` and `_days`,
 * or the two would disagree.
 */
#include "privacy/reminder/Controller.h"

#include <utility>

#include "framework/contracts/remoteconfig/RemoteConfigExtensions.h"

namespace Tessora::Modules::PersonalizedAdsReminder::Controller {

using namespace TessoraCore::Att;
using namespace TessoraCore::Firebase::RemoteConfig;
using Data::PersonalizedAdsData;

// `_days` reads `_data`, not the parameter, which has been moved from by then. This relies on
// `_clock` and `_data` being declared before `_days`.
Controller::Controller(const IAtt& att, IRemoteConfig& remoteConfig, PersonalizedAdsData data,
                       DateTime installationDate)
    : _att(att), _data(std::move(data)), _days(_data.ReminderDaysIndexes, _clock, installationDate) {
    RemoteConfigExtensions::ExecuteAndHook<PersonalizedAdsData>(remoteConfig, PersonalizedAdsData::Key,
                                                                {this, &Controller::ApplyRemoteData});
}

bool Controller::CanShowIndicator() const {
    // Any status but `Accepted` will do here, while the popup asks for `Declined`.
    return TrackingStatus() != AttStatus::Accepted && _data.IsEnabled && _days.IsWithinScheduledDay();
}

bool Controller::CanShowPopup() {
    if (TrackingStatus() != AttStatus::Declined || !IsPopupEligibleToShow()) return false;
    // Comes after both checks, so that a refusal leaves the schedule untouched.
    _days.UpdateData();
    return true;
}

void Controller::ApplyRemoteData(const PersonalizedAdsData& data) {
    // Without this, an absent remote record would overwrite the data given at construction.
    if (!data.WasFound) return;
    _data = data;
    _days.UpdateDaysReminder(data.ReminderDaysIndexes);
}

}  // namespace Tessora::Modules::PersonalizedAdsReminder::Controller
