// A date's words in the current language. Their keys are the English words themselves.
#pragma once

#include <string>

#include "base/time/DateTime.h"

namespace Trelvok::Localization::Helpers::LocalizationDate {

std::string LocalizedMonth(DateTime date);
std::string LocalizedDay(DateTime date);
/// "Wednesday, 05 March, 2031".
std::string LocalizedLongDate(DateTime date);

}  // namespace Trelvok::Localization::Helpers::LocalizationDate
