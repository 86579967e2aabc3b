#include "privacy/reminder/ReminderData.h"

#include "base/Errors.h"

namespace Tessora::Modules::PersonalizedAdsReminder::Data {

PopupTrackingInfo PopupTrackingInfo::FromStored(const Stored& stored) {
    if (stored.PopupShownCount < 0) throw FormatError("The number of showings is negative.");
    // In another time zone that instant is no midnight, but the nearest one still begins the same day.
    const DateTime shown = DateTime::FromUnixSeconds(stored.LastPopupShownTime).ToLocalTime();
    return {stored.PopupShownCount, shown.AddHours(12).Date()};
}

}  // namespace Tessora::Modules::PersonalizedAdsReminder::Data
