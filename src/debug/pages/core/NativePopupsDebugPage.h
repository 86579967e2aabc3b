// A developer page that tries the device's own dialogs.
#pragma once

#include <string>
#include <string_view>

#include "debug/menu/DebugMenuPage.h"

namespace TessoraCore::DebugSystem::Pages {

class NativePopupsDebugPage final : public DebugMenuPage {
public:
    NativePopupsDebugPage(DebugMenuSystem& debugSystem, DebugPageRefs& refs) : DebugMenuPage(debugSystem, refs) {}

    static constexpr std::string_view Title = "Native Popups";

private:
    void BuildPage() override;
    Handler<> Respond(std::string response);

    void StartNotices();
    /// Each answer adds a digit of its own to the sum, so the total shows that every one came exactly once.
    void ShowNotice(int number, int digit);
    std::string NoticesStatus() const;

    std::string _response;
    int _noticesResponseSum = -1;
    int _noticesResponseCount = 0;
};

}  // namespace TessoraCore::DebugSystem::Pages
