// The first-launch question about the terms. It shows the view for the device's country until there is an answer.
#pragma once

#include "engine/scene/Component.h"
#include "framework/bus/messages/AnalyticsMessages.h"
#include "privacy/consent/ui/ConsentViews.h"

namespace Tessora::Modules::Consent::Ui {

class ConsentPanelView final : public Component {
public:
    Handle<AConsentView> _optInCountryConsentView;
    Handle<AConsentView> _optOutCountryConsentView;

private:
    void OnStart() override;
    void OnConsentAccepted(const TessoraCore::Consent::ConsentAcceptedEvent& message);
};

}  // namespace Tessora::Modules::Consent::Ui
