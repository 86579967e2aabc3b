/*
 * Gives RevenueTotalAggregator its threshold and turns each total that falls due into a purchase
 * in US dollars, sent over the mediator.
 */
#include "ads/revenue/aggregators/FacebookPaidEventsAggregator.h"

#include "ads/configuration/AdsConstants.h"
#include "framework/contracts/facebook/LogPurchase.h"

namespace Tessora::Modules::Advertisement::Events::PaidEvents::Aggregators {

using TessoraCore::Ads::AdsConstants::MicroDollarsToDollars;
using TessoraCore::Facebook::LogPurchase;

void FacebookPaidEventsAggregator::UpdateConfiguration(const AggregatorsRcData& configuration) {
    // Without a configured amount the threshold is DefaultThreshold, not zero, at which every
    // positive total would be due.
    SetThreshold(TypeName<FacebookPaidEventsAggregator>(), configuration.FbAggregatorThreshold, DefaultThreshold());
}

void FacebookPaidEventsAggregator::SendEvent(const PaidData& sums) const {
    Mediator().Send(
        LogPurchase(MicroDollarsToDollars(sums.TotalMicros), "USD", {{"source", "FacebookPaidEventsAggregator"}}));
}

}  // namespace Tessora::Modules::Advertisement::Events::PaidEvents::Aggregators
