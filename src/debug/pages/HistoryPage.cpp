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
    const auto addSwitch = [this](std::string label, bool& flag) {
        AddToggle(std::move(label), flag, [&flag](bool isOn) { flag = isOn; });
    };
    addSwitch("Show all existing events", Formatter.ShowAllExistingEvents);
    addSwitch("Show data", Formatter.ShouldLogEventData);
    addSwitch("Group by type", Formatter.ShouldGroupByType);
    AddInput<std::string>(
        Utilities::InputValidations::None, [this](const std::string& text) { Formatter.SearchFilter = text; },
        "Search for event name");
}

}  // namespace TessoraCore::DebugSystem::Pages
