#include "debug/pages/framework/MediatorDebugPage.h"

#include <string>

namespace TessoraCore::Mediator {

void MediatorDebugPage::BuildPage() {
    AddDataLossNotice();
    AddFormatterOptions();
    AddLongText("All Data", [this] {
        std::string text;
        Formatter.AppendAllMediatorData(text);
        return text;
    }).SetValuePlain();  // the messages carry remote values, and event names of any text
}

}  // namespace TessoraCore::Mediator
