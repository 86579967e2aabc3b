#include "debug/pages/analytics/AnrWatchCatDebugPage.h"

#include "base/text/Format.h"

namespace Tessora::Modules::AnrWatchCat {

void AnrWatchCatDebugPage::BuildPage() {
    DebugMenuPage::BuildPage();
    AddText("Is the WatchCat currently running?", ToText(_controller.IsRunning()));
    if (!_controller.IsRunning()) return;
    AddButton("Crash instantly", [this] { _controller.TestAnr(0); });
    AddButton("Crash after 5 seconds", [this] { _controller.TestAnr(5); });
}

void AnrWatchCatDebugPage::RefreshPage() {
    DebugMenuPage::RefreshPage();
    RebuildPage();
}

}  // namespace Tessora::Modules::AnrWatchCat
