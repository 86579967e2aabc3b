/*
 * Adds up paid revenue in a stored record and hands the sums to the derived class's SendEvent when
 * the total reaches the threshold. An impression goes into the total, then into the breakdown, and
 * is then either saved or reported along with all before it. A report takes a copy of the sums,
 * clears the record, and sends only after the clearing is on disk. In play a task does this, at
 * the quit a direct write.
 */
#include "ads/revenue/aggregators/RevenueTotalAggregator.h"

#include "ads/configuration/AdsConstants.h"
#include "ads/revenue/aggregators/FacebookPaidEventsAggregator.h"
#include "ads/revenue/aggregators/FirebasePaidEventsAggregator.h"
#include "base/Log.h"
#include "base/Maths.h"
#include "core/storage/StoredRecords.h"
#include "engine/storage/MarkThenDo.h"
#include "engine/storage/PreferenceStore.h"

namespace Tessora::Modules::Advertisement::Events::PaidEvents::Aggregators {

using TessoraCore::Ads::AdsConstants::DollarsToMicroDollars;
using TessoraCore::Storage::LoadOrEmpty;

template <class PaidData>
RevenueTotalAggregator<PaidData>::RevenueTotalAggregator(TessoraCore::Mediator::IMediator& mediator)
    : _data(LoadOrEmpty<PaidData>(mediator, PaidData::PrefsKey)), _mediator(mediator) {}

template <class PaidData>
void RevenueTotalAggregator<PaidData>::AggregateEvent(std::int64_t valueMicros, AdType adType,
                                                      std::string_view mediationAdapterClassName) {
    _data.TotalMicros = SaturatingAdd(_data.TotalMicros, valueMicros);
    AddToBreakdown(_data, valueMicros, adType, mediationAdapterClassName);
    // A report clears the record, so the sums are saved only when none has started.
    if (!TryEvaluateAndSendEvent(false)) DataCache::SaveData(PaidData::PrefsKey, _data);
}

template <class PaidData>
void RevenueTotalAggregator<PaidData>::ClearData() {
    _data = {};
    DataCache::RemoveData(PaidData::PrefsKey);
}

template <class PaidData>
std::string RevenueTotalAggregator<PaidData>::PrintData() const {
    return SerializeJson(_data, JsonLayout::Pretty);
}

template <class PaidData>
bool RevenueTotalAggregator<PaidData>::TryEvaluateAndSendEvent(bool force) {
    // At a threshold of 400000, a total of 390000 is saved. Another 15000 makes it 405000, which
    // is sent whole: nothing above the threshold is carried over. Force passes over the threshold
    // but not over the zero check.
    if (_data.TotalMicros == 0 || !(force || ShouldSendEvent())) return false;
    // Cleared on disk before it goes, so that no kill in between has the same revenue sent again.
    _sends.Start(MarkThenDo([this] { ClearData(); }, [this, sums = _data] { SendEvent(sums); }));
    return true;
}

template <class PaidData>
void RevenueTotalAggregator<PaidData>::SendAtQuit() {
    if (_data.TotalMicros == 0) return;
    // The copy must come before ClearData, which empties _data.
    const PaidData sums = _data;
    ClearData();
    // No frame ends after the quit to write the cleared record, so it is written now, and the total goes only once
    // that has succeeded.
    if (PreferenceStore::Save()) SendEvent(sums);
}

template <class PaidData>
void RevenueTotalAggregator<PaidData>::SetThreshold(std::string_view className, const std::optional<Decimal>& remote,
                                                    const Decimal& fallback) {
    // Totals are kept in micro-dollars, so the threshold is converted once here: $0.05 becomes
    // 50000.
    _threshold = DollarsToMicroDollars(remote.value_or(fallback));
    // The dollar amount is the configured one, before any fallback; the micro-dollar amount is the
    // one in force.
    Log::Info(Format("[LTV] {0} updated threshold to ${1:#.##} or micro${2}", className, remote, _threshold));
}

// The members are defined in this file, so each record type needs its instantiation here. An
// aggregator with a new record would otherwise fail to link.
template class RevenueTotalAggregator<FacebookPaidData>;
template class RevenueTotalAggregator<FirebasePaidData>;

}  // namespace Tessora::Modules::Advertisement::Events::PaidEvents::Aggregators
