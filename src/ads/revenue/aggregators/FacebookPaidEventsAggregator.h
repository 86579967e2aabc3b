// Reports revenue totals to the social network, as purchases.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ads/revenue/aggregators/RevenueTotalAggregator.h"
#include "framework/bus/IMediator.h"

namespace Tessora::Modules::Advertisement::Events::PaidEvents::Aggregators {

class FacebookPaidEventsAggregator final : public RevenueTotalAggregator {
public:
    struct PaidData {
        static constexpr std::string_view PrefsKey = "fb_ad_revenue_agg";

        std::int64_t TotalMicros = 0;

        BOOST_DESCRIBE_CLASS(PaidData, (), (TotalMicros), (), ())
    };

    explicit FacebookPaidEventsAggregator(TessoraCore::Mediator::IMediator& mediator);

    /// In dollars.
    static Decimal DefaultThreshold() { return Decimal(4, 1); }

    void UpdateConfiguration(const AggregatorsRcData& configuration) override;
    void ClearData() override;
    std::string PrintData() const override;

private:
    std::int64_t TotalMicros() const override { return _data.TotalMicros; }
    void Add(std::int64_t valueMicros, AdType adType, std::string_view adapterClassName) override;
    void Store() const override;
    void SendEvent() const override;

    PaidData _data;
    TessoraCore::Mediator::IMediator& _mediator;
};

}  // namespace Tessora::Modules::Advertisement::Events::PaidEvents::Aggregators
