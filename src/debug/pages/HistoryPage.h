// The base of the developer pages that list what the bus remembers.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "debug/menu/DebugMenuPage.h"
#include "debug/text/MediatorDataFormatter.h"

namespace TessoraCore::DebugSystem::Pages {

class HistoryPage : public DebugMenuPage {
protected:
    /// The filters are taken out of every message's name.
    HistoryPage(DebugMenuSystem& debugSystem, DebugPageRefs& refs, const Mediator::IMediator& mediator,
                std::vector<std::string> nameFilters = {})
        : DebugMenuPage(debugSystem, refs), Formatter(mediator, std::move(nameFilters)), _mediator(mediator) {}

    /// Adds nothing for a bus that does not tell how long it remembers.
    void AddDataLossNotice();
    /// The formatter's three switches and its search field.
    void AddFormatterOptions();

    /// A live list of one family of messages.
    template <class Family>
    void AddTracker(std::string label) {
        // The messages carry remote values, and event names of any text.
        AddLongText(std::move(label), [this] {
            std::string text;
            Formatter.AppendData<Family>(text);
            return text;
        }).SetValuePlain();
    }

    Mediator::Debug::MediatorDataFormatter Formatter;

private:
    const Mediator::IMediator& _mediator;
};

}  // namespace TessoraCore::DebugSystem::Pages
