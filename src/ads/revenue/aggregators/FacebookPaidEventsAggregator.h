// Reports revenue totals to the social network, as purchases.
#pragma once

#include <cstdint>
#include <string_view>

#include "ads/revenue/aggregators/RevenueTotalAggregator.h"
#include "framework/bus/IMediator.h"

namespace Tessora::Modules::Advertisement::Events::PaidEvents::Aggregators {

// Holds a total alone, so the base's empty AddToBreakdown is enough. The base loads, saves and
// removes the record under PrefsKey; another key would leave a stored total unread.
struct FacebookPaidData {
    static constexpr std::string_view PrefsKey = "fb_ad_revenue_agg";

    std::int64_t TotalMicros = 0;

    // The constraint takes std::int64_t exactly, so no other number type is converted on its way
    // to the check.
    static bool Accepts(const FieldNote& /*note*/, std::same_as<std::int64_t> auto micros) {
        return TessoraCore::Ads::AdsConstants::IsSoundRevenue(micros);
    }

    // A field added to the record must be named here too, or Boost.Describe does not see it.
    BOOST_DESCRIBE_CLASS(FacebookPaidData, (), (TotalMicros), (), ())
};

class FacebookPaidEventsAggregator final : public RevenueTotalAggregator<FacebookPaidData> {
public:
    using PaidData = FacebookPaidData;

    explicit FacebookPaidEventsAggregator(TessoraCore::Mediator::IMediator& mediator)
        : RevenueTotalAggregator(mediator) {}

    /// In dollars.
    static Decimal DefaultThreshold() { return Decimal(4, 1); }

    void UpdateConfiguration(const AggregatorsRcData& configuration) override;

private:
    void SendEvent(const PaidData& sums) const override;
};

}  // namespace Tessora::Modules::Advertisement::Events::PaidEvents::Aggregators
