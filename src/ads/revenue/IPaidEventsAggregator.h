// What gathers the revenue of single impressions into fewer, larger reports.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ads/revenue/AggregatorsRcData.h"
#include "framework/contracts/ads/AdTypes.h"

namespace Tessora::Modules::Advertisement::Events::PaidEvents {

using TessoraCore::Ads::Types::AdType;

class IPaidEventsAggregatorController {
public:
    virtual ~IPaidEventsAggregatorController() = default;

    virtual void AggregateEvent(std::int64_t valueMicros, AdType adType,
                                std::string_view mediationAdapterClassName) = 0;
};

/// Is configured before its first impression.
class IPaidEventsAggregator : public IPaidEventsAggregatorController {
public:
    virtual void UpdateConfiguration(const AggregatorsRcData& configuration) = 0;
    virtual void ClearData() = 0;
    /// The running values, as indented JSON.
    virtual std::string PrintData() const = 0;
};

}  // namespace Tessora::Modules::Advertisement::Events::PaidEvents
