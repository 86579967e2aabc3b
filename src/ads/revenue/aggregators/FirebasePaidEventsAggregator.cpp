/*
 * Keeps revenue sums by ad type and by network beside the total, and reports them together in one
 * analytics event. The base class adds to the total, calls AddToBreakdown for the rest, and hands
 * SendEvent a copy of the sums once their clearing is on disk. The quit message has a total below
 * the threshold sent too.
 */
#include "ads/revenue/aggregators/FirebasePaidEventsAggregator.h"

#include <utility>
#include <vector>

#include "ads/configuration/AdsConstants.h"
#include "base/Maths.h"
#include "base/text/Strings.h"
#include "framework/bus/messages/AnalyticsEvent.h"
#include "framework/bus/messages/ApplicationMessages.h"

namespace Tessora::Modules::Advertisement::Events::PaidEvents::Aggregators {

using namespace TessoraCore::Analytics;
using TessoraCore::Ads::AdsConstants::TypeToString;
using TessoraCore::GlobalEvents::OnApplicationQuit;

FirebasePaidEventsAggregator::FirebasePaidEventsAggregator(TessoraCore::Mediator::IMediator& mediator)
    : RevenueTotalAggregator(mediator) {
    mediator.Listen(this, [this](const OnApplicationQuit&) { SendAtQuit(); });
}

std::string FirebasePaidEventsAggregator::EnsureClassNameOnly(std::string_view className) {
    const std::string name = StripNamespace(className);
    return name.empty() ? "unknown" : name;
}

void FirebasePaidEventsAggregator::UpdateConfiguration(const AggregatorsRcData& configuration) {
    // No fallback is given, so without a configured amount the threshold is zero, and an
    // impression with revenue is due at once.
    SetThreshold(TypeName<FirebasePaidEventsAggregator>(), configuration.FirebaseThreshold);
}

void FirebasePaidEventsAggregator::AddToBreakdown(PaidData& data, std::int64_t valueMicros, AdType adType,
                                                  std::string_view adapterClassName) const {
    // An impression of 1500 micro-dollars adds 1500 under its network and 1500 under its type, so
    // each map splits the same total. Adapters whose names differ only before the last point share
    // one sum.
    for (std::int64_t* sum :
         {&data.PerNetwork[EnsureClassNameOnly(adapterClassName)], &data.PerType[std::string(TypeToString(adType))]}) {
        *sum = SaturatingAdd(*sum, valueMicros);
    }
}

void FirebasePaidEventsAggregator::SendEvent(const PaidData& sums) const {
    std::vector<TsParameter> parameters{{std::string(TotalParameterKey), sums.TotalMicros}};
    for (const auto& [type, micros] : sums.PerType) parameters.emplace_back(type, micros);
    for (const auto& [network, micros] : sums.PerNetwork) parameters.emplace_back(network, micros);
    Mediator().Send(AnalyticsEvent(std::string(FirebasePaidEventId), TargetProviders::Firebase, std::move(parameters)));
}

}  // namespace Tessora::Modules::Advertisement::Events::PaidEvents::Aggregators
