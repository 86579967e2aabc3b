/*
 * Shows the tracking provider's name and version with the current status, composed by a lambda and
 * not fixed when the page is built.
 */
#include "debug/pages/privacy/AttDebugMenu.h"

#include "core/utilities/text/ValueLines.h"

namespace Tessora::Modules::ATT {

using namespace TessoraCore::Utilities;

void AttDebugMenu::BuildPage() {
    AddLongText("", [this] {
        std::string lines = Format("{0} ({1})\n", _att.ProviderName(), _att.ProviderVersion());
        return ColorUtilities::ToGray(UiUtilities::AppendValue(lines, "Status", _att.CurrentAttStatus()));
    });
}

}  // namespace Tessora::Modules::ATT
