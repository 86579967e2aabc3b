// A developer page that launches other apps, looks for them and opens their store pages.
#pragma once

#include <string>
#include <string_view>

#include "base/OrderedMap.h"
#include "debug/menu/DebugMenuPage.h"

namespace TessoraCore::DebugSystem::Pages {

class DeviceAppsDebugPage final : public DebugMenuPage {
public:
    DeviceAppsDebugPage(DebugMenuSystem& debugSystem, DebugPageRefs& refs) : DebugMenuPage(debugSystem, refs) {}

    static constexpr std::string_view Title = "Device Apps";

private:
    void BuildPage() override;
    void PollApplication();
    std::string DisplayPolledApplications() const;

    OrderedMap<std::string, bool> _pollMap;
};

}  // namespace TessoraCore::DebugSystem::Pages
