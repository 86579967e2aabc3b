/*
 * Reports the state of the personalized-ads reminder and opens its popup on demand. Report
 * composes the text from the rules, and ShowingLines supplies the part about past and coming
 * showings. The page passes both the ready flag and the report as lambdas, so neither text is
 * fixed when the page is built.
 */
#include "debug/pages/privacy/PersonalizedAdsDebugPage.h"

#include "core/utilities/text/ValueLines.h"
#include "debug/menu/DebugMenuSystem.h"
#include "engine/time/Clock.h"

namespace Tessora::Modules::PersonalizedAdsReminder::DebugPage {
namespace {

using namespace TessoraCore::Utilities;
using UiUtilities::AppendValue;

std::string ShowingLines(const Controller::DaysReminderManager& days) {
    const Data::PopupTrackingInfo& record = days.Record();
    // This text stays in both the days and the date when the display limit has been reached.
    std::string daysRemaining = "There is not next time";
    std::string nextDate = daysRemaining;
    if (!days.Schedule().IsMaxDisplayLimitReached()) {
        const int offset = days.Schedule().GetDayOffset();
        daysRemaining = ToText(offset);
        // Counted from the last showing, not from today: last shown on 3 May with an offset of 7
        // gives 10 May.
        nextDate = record.LastPopupShownTime.AddDays(offset).ToString("d MMMM yyyy");
    }
    return Format(
        "Number of popup times appeared: {0}\nThe last time the popup appeared: {1:d MMMM yyyy}\n"
        "Days remaining until next time: {2}\nDate of popup will appear: {3}\n",
        record.PopupShownCount, record.LastPopupShownTime, daysRemaining, nextDate);
}

std::string Report(const Controller::Controller& rules) {
    std::string lines = Format("ATT Status: {0}\n", rules.TrackingStatus());
    // With tracking accepted, the report is the status line alone, without the reminder's rules
    // and schedule.
    if (rules.TrackingStatus() == TessoraCore::Att::AttStatus::Accepted) return lines;

    lines += '\n';
    AppendValue(lines, "Can Show Popup", rules.IsPopupEligibleToShow());
    AppendValue(lines, "Can Show Indicator", rules.CanShowIndicator()) += '\n';
    AppendValue(lines, "Could Show Popup", rules.IsPopupEligibleToShow()) += '\n';

    AppendValue(lines, "Is Enabled Module", rules.CurrentData().IsEnabled);
    // Indexes 1, 3 and 7 read as [1, 3, 7].
    lines += Format("Days Reminder: [{0}]\n\n", Join(", ", rules.CurrentData().ReminderDaysIndexes));

    const auto& days = rules.Days();
    lines += ShowingLines(days) + '\n';
    AppendValue(lines, "Is Scheduled For Today", days.IsScheduledDueToday());
    lines += Format("Number of days elapsed: {0}\n", days.Schedule().ElapsedDays());
    lines += Format("Datetime Now: {0:d MMMM yyyy h:mm:ss}\n\n", Clock::LocalNow());
    // The plus makes a new string to return, while the += in the lines above extends the report in
    // place.
    return AppendValue(lines, "Is Within Scheduled Day", days.IsWithinScheduledDay()) + '\n';
}

}  // namespace

void PersonalizedAdsDebugPage::BuildPage() {
    DebugMenuPage::BuildPage();
    AddButton("Show Popup", [this] {
        // The menu goes away before the popup opens, so the two do not overlap.
        MenuSystem.CloseMenu();
        _reminder.Popup().ShowPopup();
    });
    AddText("Module Initialize", [this] { return ToText(_reminder.IsReady()); });
    AddLongText("Info", [this] { return ColorUtilities::ToGray(Report(_reminder.Rules())); });
}

}  // namespace Tessora::Modules::PersonalizedAdsReminder::DebugPage
