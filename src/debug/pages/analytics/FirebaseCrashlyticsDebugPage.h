// The developer page that gives the crash reporter something to report, from a breadcrumb to a real crash.
#pragma once

#include <string>
#include <string_view>

#include "debug/menu/DebugMenuPage.h"
#include "framework/bus/IMediator.h"

namespace Tessora::Modules::Firebase::Crashlytics {

class FirebaseCrashlyticsDebugPage final : public TessoraCore::DebugSystem::Pages::DebugMenuPage {
public:
    FirebaseCrashlyticsDebugPage(TessoraCore::DebugSystem::DebugMenuSystem& debugSystem,
                                 TessoraCore::DebugSystem::Pages::DebugPageRefs& refs,
                                 TessoraCore::Mediator::IMediator& mediator)
        : DebugMenuPage(debugSystem, refs), _mediator(mediator) {}

    static constexpr std::string_view Title = "Firebase Crashlytics";

private:
    void BuildPage() override;
    void AddErrors();
    void AddNativeCrashes();

    void AskForKeyName();
    void AskForKeyValue(const std::string& name);
    void AskForUserId();
    void LogVersion();

    TessoraCore::Mediator::IMediator& _mediator;
    int _logNumber = 0;
};

}  // namespace Tessora::Modules::Firebase::Crashlytics
