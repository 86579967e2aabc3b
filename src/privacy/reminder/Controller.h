// Decides when the reminder shows its popup, its dot and its row in the settings.
#pragma once

#include "base/Handle.h"
#include "framework/contracts/remoteconfig/IRemoteConfig.h"
#include "framework/contracts/tracking/IAtt.h"
#include "privacy/reminder/DaysReminderManager.h"

namespace Tessora::Modules::PersonalizedAdsReminder::Controller {

class Controller : public Trackable {
public:
    /// A remote record, if there is one, replaces `data`.
    Controller(const TessoraCore::Att::IAtt& att, TessoraCore::Firebase::RemoteConfig::IRemoteConfig& remoteConfig,
               Data::PersonalizedAdsData data, DateTime installationDate);

    /// From the start of a day on which the popup is due, to the end of the day on which it was shown.
    bool CanShowIndicator() const;
    bool CanShowSettingButton() const { return TrackingStatus() == TessoraCore::Att::AttStatus::Declined; }
    bool IsPopupEligibleToShow() const { return _data.IsEnabled && _days.IsScheduledDueToday(); }
    /// An answer of true is recorded as a showing.
    bool CanShowPopup();

    TessoraCore::Att::AttStatus TrackingStatus() const { return _att.CurrentAttStatus(); }
    const Data::PersonalizedAdsData& CurrentData() const { return _data; }
    const DaysReminderManager& Days() const { return _days; }

private:
    void ApplyRemoteData(const Data::PersonalizedAdsData& data);

    const TessoraCore::Att::IAtt& _att;
    TimeProviders::SystemDateTimeProvider _clock;
    Data::PersonalizedAdsData _data;
    DaysReminderManager _days;
};

}  // namespace Tessora::Modules::PersonalizedAdsReminder::Controller
