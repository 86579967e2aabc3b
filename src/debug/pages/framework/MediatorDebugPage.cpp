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
    });
}

}  // namespace TessoraCore::Mediator
