// The developer page that shows the player's privacy answers, and gives them as the consent screen would.
#pragma once

#include <string_view>

#include "debug/menu/DebugMenuPage.h"
#include "framework/bus/IMediator.h"
#include "framework/contracts/consent/IConsent.h"

namespace Tessora::Modules::Consent {

class ConsentDebugMenu final : public TessoraCore::DebugSystem::Pages::DebugMenuPage {
public:
    ConsentDebugMenu(TessoraCore::Consent::IConsent& consent, TessoraCore::Mediator::IMediator& mediator,
                     TessoraCore::DebugSystem::DebugMenuSystem& debugSystem,
                     TessoraCore::DebugSystem::Pages::DebugPageRefs& refs)
        : DebugMenuPage(debugSystem, refs), _consent(consent), _mediator(mediator) {}

    static constexpr std::string_view Title = "Consent";

private:
    void BuildPage() override;
    void AddTargetedAds();

    TessoraCore::Consent::IConsent& _consent;
    TessoraCore::Mediator::IMediator& _mediator;
};

}  // namespace Tessora::Modules::Consent
