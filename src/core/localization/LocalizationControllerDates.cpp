// The part of `LocalizationController` that words dates.
#include <iterator>
#include <span>

#include "base/text/Format.h"
#include "base/text/Strings.h"
#include "core/localization/LocalizationController.h"
#include "engine/time/Clock.h"

namespace Trelvok::Localization::Core {

namespace {

// Position carries the month's number: month n has its key at index n - 1, so an entry can't be
// moved or left out.
constexpr std::string_view MonthLocalizationKeys[] = {
    "lc_months_january",   "lc_months_february", "lc_months_march",    "lc_months_april",
    "lc_months_may",       "lc_months_june",     "lc_months_july",     "lc_months_august",
    "lc_months_september", "lc_months_october",  "lc_months_november", "lc_months_december",
};

// Day 4 is index 3, "lc_days_wednesday", because the row starts at Sunday.
constexpr std::string_view DayLocalizationKeys[] = {
    "lc_days_sunday",   "lc_days_monday", "lc_days_tuesday",  "lc_days_wednesday",
    "lc_days_thursday", "lc_days_friday", "lc_days_saturday",
};

constexpr std::string_view Short = "_short";

// Month 3 looks up "lc_months_march", or "lc_months_march_short" with the suffix. The range is
// checked before the array is indexed, and a number outside it returns without a lookup.
std::string GetNumbered(std::span<const std::string_view> keys, int number, std::string_view suffix = {}) {
    if (number < 1 || number > std::ssize(keys)) return {};
    return LocalizationController::Get(std::string(keys[number - 1]).append(suffix));
}

/// The key's text, with placeholders for the words that stand for the day, the month and the year.
std::string DateFormat(std::string_view key, std::string_view day, std::string_view month, std::string_view year) {
    // The text "dd/mm/yyyy" becomes "{0}/{1}/{2}". The numbers refer to the order of the
    // arguments, so a translation can put the parts in its own order while the callers pass day,
    // month and year.
    return Replace(Replace(Replace(LocalizationController::Get(key), day, "{0}"), month, "{1}"), year, "{2}");
}

}  // namespace

std::string LocalizationController::GetMonthLocalization(int month) {
    return GetNumbered(MonthLocalizationKeys, month);
}

std::string LocalizationController::GetShortMonthLocalization(int month) {
    return GetNumbered(MonthLocalizationKeys, month, Short);
}

std::string LocalizationController::GetDayLocalization(int day) {
    return GetNumbered(DayLocalizationKeys, day);
}

std::string LocalizationController::GetShortDayLocalization(int day) {
    return GetNumbered(DayLocalizationKeys, day, Short);
}

std::string LocalizationController::GetShortDateLocalization() {
    // One reading of the clock serves all three parts, so they belong to the same day even around
    // midnight.
    const DateTime today = Clock::LocalNow();
    return Format(DateFormat("lc_date_display_way_short", "dd", "mm", "yyyy"), ToText(today.Day(), "D2"),
                  ToText(today.Month(), "D2"), today.Year());
}

std::string LocalizationController::GetLongDateLocalization() {
    const DateTime today = Clock::LocalNow();
    // The month's name is passed to `Format` only after the placeholder words have been replaced,
    // so these replacements can't alter it.
    const std::string format = DateFormat("lc_date_display_way_long", "Day", "Month", "Year");
    return Format(format, today.Day(), GetMonthLocalization(today.Month()), today.Year());
}

}  // namespace Trelvok::Localization::Core
