/*
 * Looks up a replacement card back, by the week its holiday falls in this year or by its id, and
 * logs the id of the entry it picks.
 */
#include "table/weekly/SpecialEvents.h"

#include <algorithm>

#include "base/Log.h"
#include "engine/time/Clock.h"
#include "table/weekly/ThemeOverrider.h"

namespace EuchreGame {

namespace {
constexpr std::string_view OverrideNotice = "[VEXTHEME] overriding theme to {}";
}

Sprite SpecialEvents::GetAssetBasedOnCurrentWeek(int weekOfYear) const {
    const int year = Clock::LocalNow().Year();
    const auto found = std::ranges::find_if(holidays, [&](const SpecialEvent& holiday) {
        // The day is checked before the date is built: 29 February is dropped in a year with 28
        // days in that month. A holiday in a 53rd week is compared as week 1.
        return holiday.day <= DateTime::DaysInMonth(year, holiday.month) &&
               ThemeOverrider::GetWeekNumberOfYear(DateTime(year, holiday.month, holiday.day)) == weekOfYear;
    });
    if (found == holidays.end()) return {};
    Log::Error(OverrideNotice, found->eventId);
    return found->asset;
}

Sprite SpecialEvents::GetAssetBasedOnID(std::string_view eventID) const {
    const auto found = std::ranges::find(holidays, eventID, &SpecialEvent::eventId);
    if (found == holidays.end()) return {};
    Log::Info(OverrideNotice, found->eventId);
    return found->asset;
}

}  // namespace EuchreGame
