// The base of the aggregators that sum revenue until it reaches a threshold, and then report the sum.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "ads/configuration/AdsConstants.h"
#include "ads/revenue/IPaidEventsAggregator.h"
#include "base/Decimal.h"
#include "engine/tasks/TaskScope.h"
#include "framework/bus/IMediator.h"

namespace Tessora::Modules::Advertisement::Events::PaidEvents::Aggregators {

/// `PaidData` is the record of the sums, with the total in `TotalMicros`, that waits in the data cache under its
/// `PrefsKey`. What the aggregators add beside the total, and what they report, is their own.
template <class PaidData>
class RevenueTotalAggregator : public IPaidEventsAggregator {
public:
    void AggregateEvent(std::int64_t valueMicros, AdType adType, std::string_view mediationAdapterClassName) final;
    void ClearData() final;
    std::string PrintData() const final;

    /// In micro-dollars.
    const Decimal& Threshold() const { return _threshold; }
    bool ShouldSendEvent() const { return Decimal(_data.TotalMicros) >= _threshold; }

    /// Clears the total, when it is due or forced, and sends what it was once the cleared record is on disk (see
    /// `MarkThenDo`). A total of zero is never sent.
    bool TryEvaluateAndSendEvent(bool force);
    /// Sends what it holds, if anything, once its clearing is on disk, which is written at once: no frame follows.
    void SendAtQuit();

protected:
    /// Goes on from the stored sums.
    explicit RevenueTotalAggregator(TessoraCore::Mediator::IMediator& mediator);

    /// Both amounts are in dollars.
    void SetThreshold(std::string_view className, const std::optional<Decimal>& remote, const Decimal& fallback = {});

    TessoraCore::Mediator::IMediator& Mediator() const { return _mediator; }

private:
    /// The sums beside the total, which is added already.
    virtual void AddToBreakdown(PaidData&, std::int64_t, AdType, std::string_view) const {}
    virtual void SendEvent(const PaidData& sums) const = 0;

    PaidData _data;
    TessoraCore::Mediator::IMediator& _mediator;
    Decimal _threshold;
    TaskScope _sends;
};

}  // namespace Tessora::Modules::Advertisement::Events::PaidEvents::Aggregators
