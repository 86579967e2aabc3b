// The module that hands every paid impression to the aggregators which the remote configuration has switched on.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "ads/revenue/IPaidEventsAggregator.h"
#include "base/Handle.h"
#include "framework/bus/IMediator.h"
#include "framework/contracts/customevents/ICustomEventLib.h"
#include "framework/contracts/remoteconfig/IRemoteConfig.h"

namespace Tessora::Modules::Advertisement::Events::PaidEvents {

using TessoraCore::Mediator::IMediator;

class PaidEventsAggregatorController final : public IPaidEventsAggregatorController, public Trackable {
public:
    PaidEventsAggregatorController(TessoraCore::Firebase::RemoteConfig::IRemoteConfig& remoteConfig,
                                   IMediator& mediator, TessoraCore::CustomEventsLib::ICustomEventLib& cel);

    void AggregateEvent(std::int64_t valueMicros, AdType adType, std::string_view mediationAdapterClassName) override;

    /// In the order of their registration. A fetch may remove any but the first.
    std::span<const std::shared_ptr<IPaidEventsAggregator>> RegisteredAggregators() const { return _aggregators; }

private:
    void ApplyConfiguration(const AggregatorsRcData& configuration);
    void Configure(const AggregatorsRcData& configuration) const;

    template <class Aggregator, class... Arguments>
    void SetRegistered(bool isAllowed, Arguments&... arguments);

    IMediator& _mediator;
    std::vector<std::shared_ptr<IPaidEventsAggregator>> _aggregators;
    TessoraCore::CustomEventsLib::ICustomEventLib& _cel;
};

}  // namespace Tessora::Modules::Advertisement::Events::PaidEvents
