/*
 * Looks up the names of the month and the weekday through the controller and joins them with the
 * day and the year in a fixed order, so a change of language alters the words but not the layout.
 */
#include "core/localization/LocalizationDate.h"

#include "base/text/Format.h"
#include "core/localization/LocalizationController.h"

namespace Trelvok::Localization::Helpers::LocalizationDate {

using Core::LocalizationController;

std::string LocalizedMonth(DateTime date) {
    return LocalizationController::Get(date.ToString("MMMM"));
}

std::string LocalizedDay(DateTime date) {
    return LocalizationController::Get(date.DayOfWeek());
}

std::string LocalizedLongDate(DateTime date) {
    return Format("{0}, {1} {2}, {3}", LocalizedDay(date), date.ToString("dd"), LocalizedMonth(date),
                  date.ToString("yyyy"));
}

}  // namespace Trelvok::Localization::Helpers::LocalizationDate
