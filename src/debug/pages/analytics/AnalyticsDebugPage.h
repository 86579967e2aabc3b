// The developer page of the analytics events: the sampling, the ignored groups, and what has been sent.
#pragma once

#include <string>

#include "analytics/filtering/SampleFiltering.h"
#include "debug/pages/HistoryPage.h"

namespace TessoraCore::Analytics {

class AnalyticsDebugPage final : public DebugSystem::Pages::HistoryPage {
public:
    AnalyticsDebugPage(DebugSystem::DebugMenuSystem& debugSystem, DebugSystem::Pages::DebugPageRefs& refs,
                       Mediator::IMediator& mediator, Firebase::RemoteConfig::IRemoteConfig& remoteConfig,
                       SampleFiltering& sampling)
        : HistoryPage(debugSystem, refs, mediator, {"Event"}), _remoteConfig(remoteConfig), _sampling(sampling) {}

private:
    void BuildPage() override;
    void AddOverride(std::string label, Handler<const float&> set);

    const Firebase::RemoteConfig::IRemoteConfig& _remoteConfig;
    SampleFiltering& _sampling;
};

}  // namespace TessoraCore::Analytics
