/*
 * Carries analytics events and purchases from the bus to the social service. Both kinds arrive
 * through one hold, which lets nothing on until `Start`, and leave through the static log methods,
 * which add the mandatory parameters. An event is first put to the filter and has its parameters
 * converted one by one; a purchase skips the filter and the conversion. A parameter that causes
 * trouble is reported on the bus and does not keep its event from going out.
 */
#include "analytics/social/FacebookProvider.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "analytics/ProviderSupport.h"
#include "base/text/Format.h"
#include "engine/app/Application.h"
#include "framework/bus/MediatorExtensions.h"
#include "platform/ISocialService.h"
#include "platform/Platform.h"

namespace Tessora::Modules::Facebook::Analytics {

using namespace TessoraCore::Analytics;
using Platform::EventParameter;
using Platform::ISocialService;

namespace {

/// False, and nothing added, when the name is taken.
bool TryAdd(FacebookProvider::Parameters& parameters, EventParameter parameter) {
    if (std::ranges::find(parameters, parameter.Name, &EventParameter::Name) != parameters.end()) return false;
    parameters.push_back(std::move(parameter));
    return true;
}

}  // namespace

FacebookProvider::FacebookProvider(TessoraCore::Mediator::IMediator& mediator, const GroupAndSampleFilter& filter)
    : _mediator(mediator), _filter(filter) {
    _hold.Follow(mediator, this, &FacebookProvider::OnAnalyticsEvent);
    _hold.Follow(mediator, this, &FacebookProvider::OnPurchase);
}

void FacebookProvider::LogAppEvent(std::string_view eventName, std::optional<float> valueToSum, Parameters parameters) {
    Platform::Get<ISocialService>().LogAppEvent(eventName, valueToSum, FillMandatoryParameters(std::move(parameters)));
}

void FacebookProvider::LogPurchase(const Decimal& amount, std::string_view currency, Parameters parameters) {
    Platform::Get<ISocialService>().LogPurchase(amount, currency, FillMandatoryParameters(std::move(parameters)));
}

FacebookProvider::Parameters FacebookProvider::FillMandatoryParameters(Parameters parameters) {
    // These come after the caller's parameters, so a caller's own app_version or evt_source wins:
    // `TryAdd` leaves the list as it is when the name is there.
    TryAdd(parameters, {"app_version", Application::Facts().Version});
    TryAdd(parameters, {"evt_source", "ts_facebook_manager"});
    return parameters;
}

void FacebookProvider::OnAnalyticsEvent(const AnalyticsEvent& event) {
    if (_filter.ShouldSendTo(TargetProviders::Facebook, event)) SendEvent(event.EventId, event.Parameters);
}

void FacebookProvider::OnPurchase(const TessoraCore::Facebook::LogPurchase& purchase) {
    Parameters parameters;
    for (const auto& [name, value] : purchase.Parameters) parameters.push_back({name, value});
    LogPurchase(purchase.Amount, purchase.Currency, std::move(parameters));
}

void FacebookProvider::SendEvent(std::string_view eventName, std::span<const TsParameter> parameters) {
    Parameters converted;
    for (const TsParameter& parameter : parameters) {
        // The first parameter of a name is kept and a later one is reported and dropped: level = 3
        // followed by level = 4 sends level = 3.
        if (TryAdd(converted, ConvertToPair(parameter))) continue;
        Report(Format("FacebookProvider: event {0} already contains a parameter {1}", eventName, parameter.Id));
    }
    LogAppEvent(eventName, std::nullopt, std::move(converted));
}

EventParameter FacebookProvider::ConvertToPair(const TsParameter& parameter) {
    // A parameter that cannot be converted still yields a pair, so its name reaches the service
    // with a placeholder text instead of vanishing from the event.
    if (auto converted = ToEventParameter(parameter)) return *std::move(converted);
    Report(Format("FacebookProvider: Can't convert parameter {0} to known type", parameter.Id));
    return {parameter.Id, "conversion_failed"};
}

void FacebookProvider::Report(const std::string& text) {
    // The exception is built to be logged, not thrown, so the loop in `SendEvent` goes on with the
    // next parameter.
    TessoraCore::Mediator::MediatorExtensions::LogException(_mediator, std::runtime_error(text));
}

}  // namespace Tessora::Modules::Facebook::Analytics
