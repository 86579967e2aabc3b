// Works out from the schedule and the record whether today is a day for the reminder.
#pragma once

#include <utility>
#include <vector>

#include "privacy/reminder/DateTimeProvider.h"
#include "privacy/reminder/ReminderData.h"

namespace Tessora::Modules::PersonalizedAdsReminder::Controller {

class DaysReminderHandler {
public:
    DaysReminderHandler(std::vector<int> days, const TimeProviders::IDateTimeProvider& clock,
                        const Data::PopupTrackingInfo& record)
        : _days(std::move(days)), _clock(clock), _record(record) {}

    /// Days of the calendar, however many hours each of them had.
    double ElapsedDays() const { return (_clock.Now().Date() - _record.LastPopupShownTime).TotalDays(); }
    bool IsMaxDisplayLimitReached() const { return _record.PopupShownCount >= std::ssize(_days); }
    /// The days from the last showing to the next. Only below the limit.
    int GetDayOffset() const { return _days.at(_record.PopupShownCount); }

    bool IsScheduledDueToday() const { return !IsMaxDisplayLimitReached() && ElapsedDays() >= GetDayOffset(); }
    bool IsPopupAlreadyShownToday() const { return _record.PopupShownCount > 0 && ElapsedDays() == 0; }
    bool IsWithinScheduledDay() const { return IsScheduledDueToday() || IsPopupAlreadyShownToday(); }

    void UpdateDaysReminder(std::vector<int> days) { _days = std::move(days); }

private:
    std::vector<int> _days;
    const TimeProviders::IDateTimeProvider& _clock;
    const Data::PopupTrackingInfo& _record;
};

}  // namespace Tessora::Modules::PersonalizedAdsReminder::Controller
