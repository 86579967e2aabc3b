// Reports revenue totals to the analytics service, broken down by ad type and by network.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ads/revenue/aggregators/RevenueTotalAggregator.h"
#include "base/Handle.h"
#include "base/OrderedMap.h"
#include "framework/bus/IMediator.h"

namespace Tessora::Modules::Advertisement::Events::PaidEvents::Aggregators {

/// The maps' order is that of the event's parameters.
struct FirebasePaidData {
    static constexpr std::string_view PrefsKey = "ad_revenue_agg";

    std::int64_t TotalMicros = 0;
    OrderedMap<std::string, std::int64_t> PerType;
    OrderedMap<std::string, std::int64_t> PerNetwork;

    static bool Accepts(const FieldNote& /*note*/, std::same_as<std::int64_t> auto micros) {
        return TessoraCore::Ads::AdsConstants::IsSoundRevenue(micros);
    }

    BOOST_DESCRIBE_CLASS(FirebasePaidData, (), (TotalMicros, PerType, PerNetwork), (), ())
};

/// What it holds when the app quits is sent then.
class FirebasePaidEventsAggregator final : public RevenueTotalAggregator<FirebasePaidData>, public Trackable {
public:
    using PaidData = FirebasePaidData;

    static constexpr std::string_view FirebasePaidEventId = "ad_revenue_agg";
    static constexpr std::string_view TotalParameterKey = "valuemicros";

    explicit FirebasePaidEventsAggregator(TessoraCore::Mediator::IMediator& mediator);

    /// What follows the last point; "unknown" where that is nothing, since a parameter needs a name.
    static std::string EnsureClassNameOnly(std::string_view className);

    void UpdateConfiguration(const AggregatorsRcData& configuration) override;

private:
    void AddToBreakdown(PaidData& data, std::int64_t valueMicros, AdType adType,
                        std::string_view adapterClassName) const override;
    void SendEvent(const PaidData& sums) const override;
};

}  // namespace Tessora::Modules::Advertisement::Events::PaidEvents::Aggregators
