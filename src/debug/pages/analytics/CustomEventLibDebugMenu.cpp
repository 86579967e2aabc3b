#include "debug/pages/analytics/CustomEventLibDebugMenu.h"

#include <algorithm>

#include "analytics/customevents/ios/CustomEventsIosMigrator.h"
#include "core/native/Native.h"
#include "core/utilities/text/ValueLines.h"
#include "framework/bus/messages/AnalyticsEvent.h"

namespace Tessora::CustomEvents {
namespace {

using namespace TessoraCore::Utilities;
using namespace TessoraCore::Utilities::ColorUtilities;
using TessoraCore::Analytics::AnalyticsEvent;
using TessoraCore::Analytics::TargetProviders;
using UiUtilities::Bold;

constexpr int PlaytimeStepSeconds = 600;

template <class T>
std::string CounterLine(std::string_view name, const T& value) {
    return Format("{0} {1}\n", ToGray(name), Bold(ToText(value)));
}

}  // namespace

void CustomEventLibDebugMenu::BuildPage() {
    DebugMenuPage::BuildPage();
    AddText("Status", [this] { return StatusText(); });
    AddDualButtons(
        "Clear Data", [this] { _library.ClearData(); },  //
        "Send Test Event", [this] { _mediator.Send(AnalyticsEvent("test_event", TargetProviders::All)); });
    AddCounterButtons();
    AddButton("Force Check Triggers", [this] { _library.CheckTriggers(); });
    AddLongText("Data", [this] { return CounterLines(); });
    AddLongText("Events", [this] { return EventLines(); }).SetValuePlain();  // the names come with the remote settings
    if (Native::IsIos()) AddIosMigration();
}

void CustomEventLibDebugMenu::AddCounterButtons() {
    for (const CustomEventTrigger trigger : EnumValues<CustomEventTrigger>) {
        if (trigger == CustomEventTrigger::SecondsPlayed) {
            AddButton(Format("Add {0} {1}", PlaytimeStepSeconds, trigger),
                      [this] { _library.IncreasePlaytime(PlaytimeStepSeconds); });
        } else {
            AddButton(Format("Add {0}", trigger),
                      [this, trigger] { _library.IncreaseEventInternal(trigger, 1, true); });
        }
    }
}

void CustomEventLibDebugMenu::AddIosMigration() {
    CustomEventsIosMigrator::Initialize(_library);
    auto& migrator = *CustomEventsIosMigrator::Instance();
    AddLongText("iOS Migration", [&migrator] { return migrator.GetStateString(); });
    AddButton("Delete Migration Key", [&migrator] { migrator.ClearMigrationKey(); });
    AddButton("Force Migration", [&migrator] { migrator.Migrate(/*deleteKey=*/false, /*force=*/true); });
}

std::string CustomEventLibDebugMenu::StatusText() const {
    const auto count = [](const auto& items) { return ToWhite(ToText(items.size())); };
    return ToGray(Format("Events {0}\nTriggered {1}\nPending {2}", count(_library.Configuration().Conditions),
                         count(_library.Data().TriggeredConditions), count(_library.Data().WaitingToBeSentEvents)));
}

std::string CustomEventLibDebugMenu::CounterLines() const {
    const CustomEventLib::Record& data = _library.Data();
    std::string lines;
    for (const auto& [trigger, count] : data.Events) lines += CounterLine(EnumName(trigger), count);
    UiUtilities::AppendValue(lines, "Interstitial Ratio", _library.InterstitialRatio());
    UiUtilities::AppendValue(lines, "All Ads Ratio", _library.AllAdsRatio());
    return lines + CounterLine("Installation Date", data.InstalationDate) +
           CounterLine("Daily Session Time Stamp", data.DailySessionTimeStamp);
}

std::string CustomEventLibDebugMenu::EventLines() const {
    const auto& waiting = _library.Data().WaitingToBeSentEvents;
    const auto& fired = _library.Data().TriggeredConditions;
    const std::string pending = "Pending";
    const std::string triggered = "Triggered";

    std::string lines;
    const auto add = [&lines](const std::string& name, const std::string& state) {
        lines += Format("{0} {1}\n", name, state);
    };
    for (const std::string& name : waiting) add(name, pending);
    for (const std::string& name : fired) add(name, triggered);
    for (const ComposedRule& rule : _library.Configuration().Conditions) {
        const auto isAmong = [&rule](const auto& names) { return std::ranges::count(names, rule.Name) > 0; };
        add(rule.Name, isAmong(waiting) ? pending : isAmong(fired) ? triggered : "Not Triggered");
    }
    return lines;
}

}  // namespace Tessora::CustomEvents
