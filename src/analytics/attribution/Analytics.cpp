/*
 * Passes the app's messages to the attribution service, without state of its own. Events and ad
 * revenue go through AppsFlyerDataValidator first, which may refuse the whole or strike single
 * parameters out of the map. Cross promotion goes to the service directly, and the campaign event
 * leaves by the mediator as an AnalyticsEvent instead.
 */
#include "analytics/attribution/Analytics.h"

#include <optional>
#include <utility>
#include <vector>

#include "ads/configuration/AdsConstants.h"
#include "analytics/attribution/AppsFlyerDataValidator.h"
#include "core/native/Native.h"
#include "framework/bus/IMediator.h"
#include "framework/modules/Services.h"
#include "platform/Platform.h"

namespace Tessora::Modules::AppsFlyer {

using namespace TessoraCore::AppsFlyer;
using Platform::AttributionParameters;
using Platform::MediationNetwork;
using TessoraCore::Ads::Types::AdsMediationType;
using TessoraCore::Analytics::AnalyticsEvent;
using TessoraCore::Analytics::TsParameter;
using TessoraCore::Utilities::Native;

namespace {

Platform::IAttributionService& Service() {
    return Platform::Get<Platform::IAttributionService>();
}

// Takes the parameters by value because validation erases the refused ones from the map. The event
// still goes out with those that are left; a refused name stops it altogether.
void ValidateAndSend(std::string_view name, AttributionParameters parameters) {
    if (AppsFlyerDataValidator::ValidateEvent(name, parameters)) Service().SendEvent(name, parameters);
}

// The three Max types count as one network. A type without a match gives nothing, which makes
// LogAppsFlyerAdRevenue drop the payment.
std::optional<MediationNetwork> NetworkOf(AdsMediationType type) {
    switch (type) {
        case AdsMediationType::Admob: return MediationNetwork::GoogleAdMob;
        case AdsMediationType::Max:
        case AdsMediationType::PBMax:
        case AdsMediationType::PBMaxFloor: return MediationNetwork::ApplovinMax;
        default: return std::nullopt;
    }
}

AttributionParameters ParametersOf(const CrossPromoMessage& message) {
    if (message.OpenFrom.empty()) return {};
    return {{"opened_from", message.OpenFrom}};
}

}  // namespace

void Analytics::SendEvent(std::string_view name, std::span<const TsParameter> parameters) {
    AttributionParameters texts;
    // emplace does not overwrite, which is what keeps the first of two parameters with the same
    // name.
    for (const TsParameter& parameter : parameters) texts.emplace(parameter.Id, parameter.ToString());
    ValidateAndSend(name, std::move(texts));
}

void Analytics::SendLoginEvent(std::string instanceId) {
    ValidateAndSend("af_login", {{"app_instance_id", std::move(instanceId)}});
}

void Analytics::SendAppsFlyerCampaignEvent(const AttributionParameters& parameters) {
    std::vector<TsParameter> texts;
    for (const auto& [name, value] : parameters) texts.emplace_back(name, value);
    TessoraCore::Services::Mediator()->Send(AnalyticsEvent("tk_attribution", std::move(texts)));
}

void Analytics::LogAppsFlyerAdRevenue(const TessoraCore::Ads::AdPaid& paid, AdsMediationType mediationType) {
    AttributionParameters parameters{
        {"country", Native::CountryCode()},
        {"ad_unit", paid.AdUnitId},
        {"ad_type", std::string(TessoraCore::Ads::AdsConstants::TypeToString(paid.AdType))},
        {"placement", ""},
        {"ecpm_payload", "encrypt"},
    };
    const auto network = NetworkOf(mediationType);
    // The network is tested first, so a payment without one is dropped before validation can
    // report anything about it. Validation may also shorten the map that is sent below.
    if (!network || !AppsFlyerDataValidator::ValidateEvent("af_revenue", parameters)) return;
    // The amount comes in millionths: 12500 becomes 0.0125.
    const double dollars = static_cast<double>(paid.MicroDollars) * 1e-6;
    Service().LogAdRevenue({paid.AdapterName, *network, paid.Currency, dollars}, parameters);
}

void Analytics::OnRecordCrossPromoteImpression(const RecordCrossPromoImpression& impression) {
    Service().RecordCrossPromoteImpression(impression.AppID, impression.Campaign, ParametersOf(impression));
}

void Analytics::OnAttributeAndOpenStore(const CrossPromoStoreEvent& click,
                                        Handle<Platform::IAttributionListener> listener) {
    Service().AttributeAndOpenStore(click.AppID, click.Campaign, ParametersOf(click), std::move(listener));
}

}  // namespace Tessora::Modules::AppsFlyer
