// Takes events and aggregated ad revenue from the bus to the social network.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "analytics/ServiceHold.h"
#include "analytics/filtering/GroupAndSampleFilter.h"
#include "base/Decimal.h"
#include "framework/bus/IMediator.h"
#include "framework/bus/messages/AnalyticsEvent.h"
#include "framework/contracts/facebook/LogPurchase.h"
#include "platform/EventParameter.h"

namespace Tessora::Modules::Facebook::Analytics {

/// It hears from its creation on, and what the bus still has, but hands nothing on before `Start`. Names go as they
/// are.
class FacebookProvider : public Trackable {
public:
    using Parameters = std::vector<Platform::EventParameter>;

    FacebookProvider(TessoraCore::Mediator::IMediator& mediator,
                     const TessoraCore::Analytics::GroupAndSampleFilter& filter);

    void Start() { _hold.Open(); }
    bool IsStarted() const { return _hold.IsOpen(); }

    // Both add the app's version and the event's source, unless the parameters have them.
    static void LogAppEvent(std::string_view eventName, std::optional<float> valueToSum, Parameters parameters);
    static void LogPurchase(const Decimal& amount, std::string_view currency, Parameters parameters);

private:
    using TsParameter = TessoraCore::Analytics::TsParameter;

    static Parameters FillMandatoryParameters(Parameters parameters);
    void OnAnalyticsEvent(const TessoraCore::Analytics::AnalyticsEvent& event);
    void OnPurchase(const TessoraCore::Facebook::LogPurchase& purchase);
    void SendEvent(std::string_view eventName, std::span<const TsParameter> parameters);
    Platform::EventParameter ConvertToPair(const TsParameter& parameter);
    void Report(const std::string& text);

    TessoraCore::Mediator::IMediator& _mediator;
    const TessoraCore::Analytics::GroupAndSampleFilter& _filter;
    TessoraCore::Analytics::ServiceHold _hold;
};

}  // namespace Tessora::Modules::Facebook::Analytics
