#include "debug/pages/HistoryPage.h"

#include "base/text/Format.h"
#include "core/utilities/text/ColorUtilities.h"
#include "framework/bus/Mediator.h"

namespace TessoraCore::DebugSystem::Pages {

using TessoraCore::Utilities::ColorUtilities::ToRed;

void HistoryPage::AddDataLossNotice() {
    const auto* bus = dynamic_cast<const Mediator::Mediator*>(&_mediator);
    if (bus) AddText(ToRed(Format("Data will be lost every {0} seconds", bus->CleanupIntervalInSeconds())), "");
}

void HistoryPage::AddFormatterOptions() {
    AddSwitch("Show all existing events", Formatter.ShowAllExistingEvents);
    AddSwitch("Show data", Formatter.ShouldLogEventData);
    AddSwitch("Group by type", Formatter.ShouldGroupByType);
    AddSearchField("Search for event name", Formatter.SearchFilter);
}

}  // namespace TessoraCore::DebugSystem::Pages
