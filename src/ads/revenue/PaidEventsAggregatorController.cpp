/*
 * Passes each paid impression on to a list of aggregators, and keeps that list in line with the
 * remote configuration. The Firebase aggregator is there from construction and is never removed;
 * the others come and go as ApplyConfiguration allows. The constructor hooks up the configuration
 * first and the impressions second, and AggregateEvent then fans out what the mediator delivers.
 */
#include "ads/revenue/PaidEventsAggregatorController.h"

#include <algorithm>

#include "ads/revenue/aggregators/FacebookPaidEventsAggregator.h"
#include "ads/revenue/aggregators/FirebasePaidEventsAggregator.h"
#include "ads/revenue/aggregators/InterstitialBasedLtvSender.h"
#include "ads/revenue/aggregators/LightweightInterstitialBasedPaidEventsAggregator.h"
#include "base/Log.h"
#include "engine/app/Application.h"
#include "framework/bus/MediatorExtensions.h"
#include "framework/contracts/ads/AdMessages.h"
#include "framework/contracts/remoteconfig/RemoteConfigExtensions.h"

namespace Tessora::Modules::Advertisement::Events::PaidEvents {

using namespace Aggregators;
using TessoraCore::Ads::AdPaid;
using TessoraCore::CustomEventsLib::ICustomEventLib;
using TessoraCore::Firebase::RemoteConfig::IRemoteConfig;
using TessoraCore::Firebase::RemoteConfig::RemoteConfigExtensions;
using TessoraCore::Mediator::MediatorExtensions;

PaidEventsAggregatorController::PaidEventsAggregatorController(IRemoteConfig& remoteConfig, IMediator& mediator,
                                                               ICustomEventLib& cel)
    : _mediator(mediator), _aggregators{std::make_shared<FirebasePaidEventsAggregator>(mediator)}, _cel(cel) {
    // Has to precede the impressions: an aggregator needs its configuration before its first one,
    // and the history read next can already hold some.
    RemoteConfigExtensions::ExecuteAndHook<AggregatorsRcData>(
        remoteConfig, AggregatorsRcData::KeyName, {this, &PaidEventsAggregatorController::ApplyConfiguration});
    MediatorExtensions::ReadHistoryAndListen(
        mediator, this, [this](const AdPaid& ad) { AggregateEvent(ad.MicroDollars, ad.AdType, ad.AdapterName); });
}

void PaidEventsAggregatorController::AggregateEvent(std::int64_t valueMicros, AdType adType,
                                                    std::string_view mediationAdapterClassName) {
    // The amount stays in micros, so 2500000 stands for 2.5 in the dollars of the thresholds. The
    // list must not change during this loop, since push_back or erase would invalidate its
    // iterators.
    for (const auto& aggregator : _aggregators) {
        aggregator->AggregateEvent(valueMicros, adType, mediationAdapterClassName);
    }
}

void PaidEventsAggregatorController::ApplyConfiguration(const AggregatorsRcData& configuration) {
    using enum AggregatorsRcData::PaidEventAggregatorType;
    // A type listed twice counts as allowed just as one listed once, so duplicates in the remote
    // list do no harm.
    const auto allows = [&](auto type) { return std::ranges::count(configuration.EnabledAggregators, type) > 0; };

    SetRegistered<FacebookPaidEventsAggregator>(allows(FacebookIap), _mediator);
    SetRegistered<LightweightInterstitialBasedPaidEventsAggregator>(allows(Inter25), _mediator,
                                                                    Application::Facts().PersistentDataPath);
    Configure(configuration);
    // A sender added here gets its values from the Configure call that follows.
    SetRegistered<InterstitialBasedLtvSender>(allows(InterLtv), _mediator, _cel);
    Configure(configuration);
}

void PaidEventsAggregatorController::Configure(const AggregatorsRcData& configuration) const {
    for (const auto& aggregator : _aggregators) aggregator->UpdateConfiguration(configuration);
}

template <class Aggregator, class... Arguments>
void PaidEventsAggregatorController::SetRegistered(bool isAllowed, Arguments&... arguments) {
    const auto found = std::ranges::find_if(
        _aggregators, [](const auto& aggregator) { return dynamic_cast<Aggregator*>(aggregator.get()) != nullptr; });
    // Allowed and present, or neither, means there is nothing to do, so an aggregator that stays
    // allowed keeps its object and what it has gathered.
    if (isAllowed == (found != _aggregators.end())) return;

    const auto self = TypeName<PaidEventsAggregatorController>();
    if (isAllowed) {
        Log::Info("[LTV] {} registering {} because settings allow it", self, TypeName<Aggregator>());
        _aggregators.push_back(std::make_shared<Aggregator>(arguments...));
    } else {
        Log::Info("[LTV] {} removing {} because settings do not allow it", self, TypeName<Aggregator>());
        // Gives up the list's share of the object; if the settings allow the type again later, a
        // new one is made.
        _aggregators.erase(found);
    }
}

}  // namespace Tessora::Modules::Advertisement::Events::PaidEvents
