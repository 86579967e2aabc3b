// The developer page of the revenue aggregators: their thresholds, their running values and the latest impressions.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include "ads/revenue/PaidEventsAggregatorController.h"
#include "debug/menu/DebugMenuPage.h"
#include "framework/contracts/ads/AdMessages.h"
#include "framework/contracts/ads/IAds.h"

namespace Tessora::Modules::Advertisement::Events::PaidEvents::Aggregators {
class InterstitialBasedLtvSender;
class LightweightInterstitialBasedPaidEventsAggregator;
}  // namespace Tessora::Modules::Advertisement::Events::PaidEvents::Aggregators

namespace Tessora::Modules::Advertisement::Events::PaidEvents::Aggregators::DebugPages {

/// Notes the impressions for the whole run, open or not. Its rows share in the aggregators, which a fetch may retire.
class PaidEventsAggregatorDebugPage final : public TessoraCore::DebugSystem::Pages::DebugMenuPage {
public:
    static constexpr std::size_t MaxPaidEventsLength = 25;

    PaidEventsAggregatorDebugPage(TessoraCore::DebugSystem::DebugMenuSystem& debugSystem,
                                  TessoraCore::DebugSystem::Pages::DebugPageRefs& refs, TessoraCore::Ads::IAds& ads,
                                  PaidEventsAggregatorController& aggregatorController, IMediator& mediator);

    static constexpr std::string_view Title = "Paid Events Aggregator";

private:
    struct PaidEvent {
        AdType Type;
        std::string AdapterName;
        std::int64_t MicroDollars;
    };

    void BuildPage() override;
    template <class Aggregator>
    void AddTotalSection(std::shared_ptr<Aggregator> aggregator);
    void AddLtvSection(std::shared_ptr<InterstitialBasedLtvSender> sender);
    void AddInter25Section(std::shared_ptr<LightweightInterstitialBasedPaidEventsAggregator> aggregator);
    TextControl& AddData(std::shared_ptr<const IPaidEventsAggregator> aggregator);
    Control& AddActions(std::shared_ptr<IPaidEventsAggregator> aggregator, Handler<> send);

    void HandleAdPaidEvent(const TessoraCore::Ads::AdPaid& paid);
    std::string DumpLatestPaidEvents() const;

    TessoraCore::Ads::IAds& _ads;
    const PaidEventsAggregatorController& _aggregatorController;
    /// The newest first.
    std::deque<PaidEvent> _paidEventData;
    Handle<TextControl> _ltvDataTextControl;
};

}  // namespace Tessora::Modules::Advertisement::Events::PaidEvents::Aggregators::DebugPages
