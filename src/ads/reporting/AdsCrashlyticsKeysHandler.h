// The module that tells the crash reporter which network and creative each ad type loaded last.
#pragma once

#include "ads/mediation/MediationManager.h"
#include "base/Handle.h"
#include "framework/bus/IMediator.h"
#include "framework/contracts/ads/AdMessages.h"

namespace Tessora::Modules::Advertisement::Events {

class AdsCrashlyticsKeysHandler : public Trackable {
public:
    AdsCrashlyticsKeysHandler(TessoraCore::Mediator::IMediator& mediator, Mediation::MediationManager& mediation);

private:
    void OnAdLoaded(const TessoraCore::Ads::AdLoaded& ad);

    TessoraCore::Mediator::IMediator& _mediator;
    const Mediation::MediationManager& _mediation;
};

}  // namespace Tessora::Modules::Advertisement::Events
