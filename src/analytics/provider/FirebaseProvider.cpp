/*
 * Turns user properties, analytics events and ad payments from the bus into calls on the
 * platform's analytics service. The constructor subscribes to all three through the hold, which
 * passes nothing on until it is opened. Properties and events have the characters in their names
 * replaced, are then truncated and are validated last; whatever still breaks a rule is reported
 * and dropped. Ad payments take a shorter path: their parameter names are fixed here, and they go
 * to the service without the filter, the truncator or the validator.
 */
#include "analytics/provider/FirebaseProvider.h"

#include <cstdint>
#include <functional>
#include <utility>
#include <variant>

#include "ads/configuration/AdsConstants.h"
#include "analytics/ProviderSupport.h"
#include "analytics/provider/FirebaseDataCharReplacer.h"
#include "analytics/variation/Config.h"
#include "base/Log.h"
#include "base/text/Format.h"
#include "engine/app/Application.h"
#include "framework/bus/MediatorExtensions.h"
#include "framework/bus/messages/AnalyticsExceptions.h"
#include "platform/Platform.h"

namespace Tessora::Modules::Firebase::Analytics::Provider {

using namespace TessoraCore::Analytics;
using Platform::EventParameter;
using TessoraCore::Ads::AdPaid;
using TessoraCore::Mediator::MediatorExtensions;
namespace AdsConstants = TessoraCore::Ads::AdsConstants;

// The two loggers and the subscriptions keep `this`, so the object has to stay at the address
// where it was built.
FirebaseProvider::FirebaseProvider(TessoraCore::Mediator::IMediator& mediator, std::string_view deviceId,
                                   const Advertisement::Mediation::MediationManager& mediationManager,
                                   const Advertisement::AdsStats& stats, const GroupAndSampleFilter& filter,
                                   std::string_view signUpMethodProperty)
    : _stats(stats),
      _mediator(mediator),
      _filter(filter),
      _mediationManager(mediationManager),
      _service(Platform::Get<Platform::IAnalyticsService>()),
      _firebaseDataTruncator(std::bind_front(&FirebaseProvider::LogException, this)),
      _firebaseDataValidator(std::bind_front(&FirebaseProvider::LogException, this)) {
    // A lambda is needed here because the setter takes a name and a value, not the message itself.
    _hold.Follow<UserProperty>(
        mediator, this, [this](const UserProperty& property) { SetUserProperty(property.Name, property.Value); });
    _hold.Follow(mediator, this, &FirebaseProvider::OnAnalyticsEventReceived);
    _hold.Follow(mediator, this, &FirebaseProvider::OnAdPaid);

    // The closure owns copies of both texts, since it can run after the constructor has returned,
    // when the caller's views may no longer be valid.
    _hold.Run([this, signUpMethodProperty = std::string(signUpMethodProperty), deviceId = std::string(deviceId)] {
        SetUserProperty(signUpMethodProperty, SignUpMethod);
        _service.SetUserId(deviceId);
        _service.SetSessionTimeoutDuration(AnalyticsSystem::Config::SessionTimeoutDuration());
    });
}

// Asks the mediation manager on each call, so the answer follows the mediation type of that
// moment.
std::string_view FirebaseProvider::AdPlatform() const {
    return AdsConstants::AdPlatformMap(_mediationManager.MediationType());
}

void FirebaseProvider::SetUserProperty(std::string_view name, std::string_view value) {
    // Replacing comes before checking, so the reserved lists see the final name: `first open time`
    // becomes `first_open_time` and is then refused as reserved.
    const std::string fittedName = _firebaseDataTruncator.TruncatePropertyName(
        FirebaseDataCharReplacer::ReplaceInvalidCharacters(std::string(name)));
    // Only the length of the value is fitted; its spaces stay as they are.
    const std::string fittedValue = _firebaseDataTruncator.TruncatePropertyValue(value);
    if (_firebaseDataValidator.ValidatePropertyData(fittedName, fittedValue)) {
        _service.SetUserProperty(fittedName, fittedValue);
    }
}

void FirebaseProvider::OnAnalyticsEventReceived(const AnalyticsEvent& event) {
    if (_filter.ShouldSendTo(TargetProviders::Firebase, event)) SendEvent(event.EventId, event.Parameters);
}

void FirebaseProvider::SendEvent(const std::string& eventId, std::span<const TsParameter> parameters) {
    const std::string name =
        _firebaseDataTruncator.TruncateEventName(FirebaseDataCharReplacer::ReplaceInvalidCharacters(eventId));
    // A bad event name or too many parameters drops the whole event, whereas a bad parameter below
    // costs only itself.
    if (!_firebaseDataValidator.ValidateEventName(name)) return;
    if (!_firebaseDataValidator.ValidateParametersLength(name, parameters.size())) return;

    std::vector<EventParameter> converted;
    for (const TsParameter& parameter : parameters) {
        // An empty result has already been reported, so it is skipped quietly. If no parameter
        // survives, the event is still sent, with an empty list.
        if (auto fitted = ConvertToFirebaseParameter(name, parameter)) converted.push_back(*std::move(fitted));
    }
    _service.LogEvent(name, converted);
}

// The parameter is taken by value because its Id is overwritten with the fitted name before
// conversion, and the caller's event must stay unchanged.
std::optional<EventParameter> FirebaseProvider::ConvertToFirebaseParameter(std::string_view eventName,
                                                                           TsParameter parameter) {
    parameter.Id =
        _firebaseDataTruncator.TruncateParameterName(FirebaseDataCharReplacer::ReplaceInvalidCharacters(parameter.Id));
    if (!_firebaseDataValidator.ValidateParameterName(eventName, parameter.Id)) return std::nullopt;

    std::optional<EventParameter> converted = ToEventParameter(parameter);
    // After this report the empty result falls through to the last return. Only converted text
    // goes into the second branch; for a number `get_if` gives null and no length applies.
    if (!converted) {
        const std::string report = Format("Couldn't convert parameter {0} of event {1} to a Firebase parameter.",
                                          Log::Quote(parameter.Id), Log::Quote(eventName));
        LogException(report, InvalidParameterException(report));
    } else if (auto* text = std::get_if<std::string>(&converted->Value)) {
        *text = _firebaseDataTruncator.TruncateParameterValue(*text);
        if (!_firebaseDataValidator.ValidateParameterValue(eventName, parameter.Id, *text)) return std::nullopt;
    }
    return converted;
}

void FirebaseProvider::OnAdPaid(const AdPaid& paid) {
    std::vector<EventParameter> common = CreateCommonAroParameters(paid);
    // Android gets this additional event first; `ad_revenue` below is sent on every platform.
    if (Application::Facts().Platform == RuntimePlatform::Android) {
        common.push_back({"currency", paid.Currency});
        _service.LogEvent("ad_impression_revenue", common);
    }

    // The amount stays in whole micro-dollars here, while the common parameters give it again in
    // dollars as `value`.
    std::vector<EventParameter> parameters{
        {"valuemicros", paid.MicroDollars},
        {"currency", paid.Currency},
        {"adunitid", paid.AdUnitId},
        {"network", paid.AdapterName},
        {"type", std::string(AdsConstants::TypeToString(paid.AdType))},
        {"count", std::int64_t{_stats.GetImpressionsOfAllAds()}},
        {"count_type", std::int64_t{_stats.GetDesiredImpressionsOfAdType(paid.AdType)}},
        {"version", Application::Facts().Version},
    };
    parameters.insert(parameters.end(), common.begin(), common.end());
    _service.LogEvent("ad_revenue", parameters);
}

// The cast to double comes before the scaling, so fractions of a dollar survive: 2500
// micro-dollars become 0.0025.
std::vector<EventParameter> FirebaseProvider::CreateCommonAroParameters(const AdPaid& paid) const {
    return {
        {"ad_platform", std::string(AdPlatform())},
        {"ad_unit_name", paid.AdUnitId},
        {"ad_format", std::string(AdsConstants::TypeToString(paid.AdType))},
        {"ad_source", paid.AdapterName},
        {"value", static_cast<double>(paid.MicroDollars) * 1e-6},
    };
}

// The truncator and the validator both report through this method, as does a failed conversion.
// Nothing is thrown back into the handler of the message.
void FirebaseProvider::LogException(std::string_view text, const std::exception& error) {
    ReportBrokenRule(_mediator, "FirebaseProvider", text, error);
}

}  // namespace Tessora::Modules::Firebase::Analytics::Provider
