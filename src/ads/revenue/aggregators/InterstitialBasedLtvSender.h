// Reports the player's lifetime ad revenue after every so many paid interstitials.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ads/revenue/IPaidEventsAggregator.h"
#include "base/Counts.h"
#include "engine/tasks/TaskScope.h"
#include "framework/bus/IMediator.h"
#include "framework/contracts/customevents/ICustomEventLib.h"

namespace Tessora::Modules::Advertisement::Events::PaidEvents::Aggregators {

class InterstitialBasedLtvSender final : public IPaidEventsAggregator {
public:
    static constexpr std::string_view EventName = "inter10_shown_ltv";

    struct AggregatorData {
        static constexpr std::string_view DataKey = "inter_based_ltv_sender_data";

        int InterstitialCount = 0;  ///< Since the last report.

        static bool Accepts(const FieldNote& /*note*/, std::same_as<int> auto count) { return IsSoundCount(count); }

        BOOST_DESCRIBE_CLASS(AggregatorData, (), (InterstitialCount), (), ())
    };

    InterstitialBasedLtvSender(TessoraCore::Mediator::IMediator& mediator,
                               const TessoraCore::CustomEventsLib::ICustomEventLib& cel);

    void UpdateConfiguration(const AggregatorsRcData& configuration) override;
    void ClearData() override;
    std::string PrintData() const override;
    void AggregateEvent(std::int64_t valueMicros, AdType adType, std::string_view mediationAdapterClassName) override;

    int CountThreshold() const { return _countThreshold; }
    /// Clears the count, if it has reached the threshold, and sends once the cleared count is on disk (see
    /// `MarkThenDo`).
    bool TryEvaluateAndSendEvent();

private:
    void SendEvent(double ltv) const;

    AggregatorData _aggregatorData;
    int _countThreshold = 0;
    const TessoraCore::CustomEventsLib::ICustomEventLib& _cel;
    TessoraCore::Mediator::IMediator& _mediator;
    TaskScope _sends;
};

}  // namespace Tessora::Modules::Advertisement::Events::PaidEvents::Aggregators
