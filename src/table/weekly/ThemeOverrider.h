// Holds the two theme popups for the whole run, and says which week it is.
#pragma once

#include <string_view>

#include "base/Describe.h"
#include "base/Random.h"
#include "base/time/DateTime.h"
#include "table/themes/pickers/DynamicChangePopup.h"
#include "table/weekly/WeeklyChangePopup.h"

namespace EuchreGame::ThemeOverrider {

inline constexpr std::string_view DynamicPopupTemplate = "DynamicPopup";
inline constexpr std::string_view WeeklyPopupTemplate = "WeeklyPopup";

/// The start-up step: makes both popups from the app's templates. A missing template throws.
void InitialiseWeeklyEvents();

/// Empty before the start-up step.
Handle<DynamicChangePopup>& DynamicChangeController();
Handle<WeeklyChangePopup>& WeeklyChangeController();

/// From 1 to 52. Week 1 starts on the year's first Monday, and a 53rd week counts as the first.
int GetWeekNumberOfYear(DateTime date);
int GetCurrentWeekIndex();

template <DescribedEnum T>
T GetRandomEnumValue() {
    return EnumValues<T>[Random::Shared().Range(0, static_cast<int>(EnumValues<T>.size()))];
}

}  // namespace EuchreGame::ThemeOverrider
