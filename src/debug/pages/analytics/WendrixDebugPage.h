// The developer page of the group events service: how it was started, and what it has been told.
#pragma once

#include <string_view>

#include "analytics/group/modules/WendrixModule.h"
#include "debug/pages/HistoryPage.h"

namespace Tessora::Modules::Wendrix::Debug {

class WendrixDebugPage final : public TessoraCore::DebugSystem::Pages::HistoryPage {
public:
    WendrixDebugPage(TessoraCore::DebugSystem::DebugMenuSystem& debugSystem,
                     TessoraCore::DebugSystem::Pages::DebugPageRefs& refs, TessoraCore::Mediator::IMediator& mediator,
                     TessoraCore::Firebase::RemoteConfig::IRemoteConfig& remoteConfig, Wendrix& wendrix)
        : HistoryPage(debugSystem, refs, mediator, {"Wendrix", "Event", "General", "Special"}),
          _rc(remoteConfig),
          _wendrix(wendrix) {}

    static constexpr std::string_view Title = "Wendrix";

private:
    void BuildPage() override;
    void CheckForRestart();

    TessoraCore::Firebase::RemoteConfig::IRemoteConfig& _rc;
    const Wendrix& _wendrix;
};

}  // namespace Tessora::Modules::Wendrix::Debug
