// Keeps the reminder's record from one launch to the next.
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "privacy/reminder/DaysReminderHandler.h"

namespace Tessora::Modules::PersonalizedAdsReminder::Controller {

class DaysReminderManager {
public:
    static constexpr std::string_view DataKey = "DayReminderDataKey";

    /// Without a readable record it counts from the installation, and stores nothing until the first showing.
    DaysReminderManager(std::vector<int> days, const TimeProviders::IDateTimeProvider& clock,
                        DateTime installationDate);
    DaysReminderManager(const DaysReminderManager&) = delete;
    DaysReminderManager& operator=(const DaysReminderManager&) = delete;

    bool IsScheduledDueToday() const { return _handler.IsScheduledDueToday(); }
    bool IsWithinScheduledDay() const { return _handler.IsWithinScheduledDay(); }

    /// Records a showing today.
    void UpdateData();
    void UpdateDaysReminder(std::vector<int> days) { _handler.UpdateDaysReminder(std::move(days)); }

    const Data::PopupTrackingInfo& Record() const { return _record; }
    const DaysReminderHandler& Schedule() const { return _handler; }

private:
    Data::PopupTrackingInfo _record;
    DaysReminderHandler _handler;
    const TimeProviders::IDateTimeProvider& _clock;
};

}  // namespace Tessora::Modules::PersonalizedAdsReminder::Controller
