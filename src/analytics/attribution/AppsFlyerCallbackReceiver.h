// Takes the attribution service's answers.
#pragma once

#include <string_view>

#include "analytics/attribution/AppsFlyerConversionData.h"
#include "engine/scene/Component.h"
#include "framework/bus/IMediator.h"
#include "platform/IAttributionService.h"

namespace Tessora::Modules::AppsFlyer {

class AppsFlyerCallbackReceiver final : public Component, public Platform::IAttributionListener {
public:
    explicit AppsFlyerCallbackReceiver(TessoraCore::Mediator::IMediator& mediator) : _mediator(mediator) {}

    /// Data that cannot be read counts as a failure, so that the next launch asks again.
    void onConversionDataSuccess(std::string_view json) override;
    void onConversionDataFail(std::string_view error) override;
    void onAppOpenAttribution(std::string_view) override {}
    void onAppOpenAttributionFailure(std::string_view error) override;
    void onInviteLinkGenerated(std::string_view) override {}
    void onInviteLinkGeneratedFailure(std::string_view error) override;
    void onOpenStoreLinkGenerated(std::string_view link) override;

private:
    void ReportAttribution(const AppsFlyerConversionData& data);

    TessoraCore::Mediator::IMediator& _mediator;
};

}  // namespace Tessora::Modules::AppsFlyer
