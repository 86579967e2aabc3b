#include "ads/revenue/aggregators/RevenueTotalAggregator.h"

#include "ads/configuration/AdsConstants.h"
#include "base/Log.h"

namespace Tessora::Modules::Advertisement::Events::PaidEvents::Aggregators {

using TessoraCore::Ads::AdsConstants::DollarsToMicroDollars;

void RevenueTotalAggregator::AggregateEvent(std::int64_t valueMicros, AdType adType,
                                            std::string_view mediationAdapterClassName) {
    Add(valueMicros, adType, mediationAdapterClassName);
    if (!TryEvaluateAndSendEvent(false)) Store();
}

bool RevenueTotalAggregator::TryEvaluateAndSendEvent(bool force) {
    if (TotalMicros() == 0 || !(force || ShouldSendEvent())) return false;
    SendEvent();
    ClearData();
    return true;
}

void RevenueTotalAggregator::SetThreshold(std::string_view className, const std::optional<Decimal>& remote,
                                          const Decimal& fallback) {
    _threshold = DollarsToMicroDollars(remote.value_or(fallback));
    Log::Info(Format("[LTV] {0} updated threshold to ${1:#.##} or micro${2}", className, remote, _threshold));
}

}  // namespace Tessora::Modules::Advertisement::Events::PaidEvents::Aggregators
