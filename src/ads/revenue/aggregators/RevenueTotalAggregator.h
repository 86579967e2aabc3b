// The base of the aggregators that sum revenue until it reaches a threshold, and then report the sum.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "ads/revenue/IPaidEventsAggregator.h"
#include "base/Decimal.h"

namespace Tessora::Modules::Advertisement::Events::PaidEvents::Aggregators {

class RevenueTotalAggregator : public IPaidEventsAggregator {
public:
    void AggregateEvent(std::int64_t valueMicros, AdType adType, std::string_view mediationAdapterClassName) final;

    /// In micro-dollars.
    const Decimal& Threshold() const { return _threshold; }
    bool ShouldSendEvent() const { return Decimal(TotalMicros()) >= _threshold; }

    /// Sends the total and clears it, when it is due or forced. A total of zero is never sent.
    bool TryEvaluateAndSendEvent(bool force);

protected:
    /// Both amounts are in dollars.
    void SetThreshold(std::string_view className, const std::optional<Decimal>& remote, const Decimal& fallback = {});

private:
    virtual std::int64_t TotalMicros() const = 0;
    virtual void Add(std::int64_t valueMicros, AdType adType, std::string_view adapterClassName) = 0;
    virtual void Store() const = 0;
    virtual void SendEvent() const = 0;

    Decimal _threshold;
};

}  // namespace Tessora::Modules::Advertisement::Events::PaidEvents::Aggregators
