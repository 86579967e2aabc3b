/*
 * Shows the registered revenue aggregators and a short list of recent paid ads. The list is fed by
 * messages from the constructor on, whereas the sections are made in BuildPage, which picks a
 * layout by each aggregator's concrete type. Threshold and data texts are callbacks that read the
 * aggregator when called, and the buttons clear it or ask it to send. The two buttons that show
 * ads give a way to produce new paid events while testing.
 */
#include "debug/pages/ads/PaidEventsAggregatorDebugPage.h"

#include <utility>

#include "ads/revenue/aggregators/FacebookPaidEventsAggregator.h"
#include "ads/revenue/aggregators/FirebasePaidEventsAggregator.h"
#include "ads/revenue/aggregators/InterstitialBasedLtvSender.h"
#include "ads/revenue/aggregators/LightweightInterstitialBasedPaidEventsAggregator.h"
#include "base/text/Format.h"
#include "base/text/Strings.h"
#include "core/native/NativePopups.h"
#include "framework/bus/MediatorExtensions.h"

namespace Tessora::Modules::Advertisement::Events::PaidEvents::Aggregators::DebugPages {
namespace {

using namespace TessoraCore::DebugSystem;
using TessoraCore::Ads::InterstitialAdState;
using TessoraCore::Ads::RewardedAdState;
using TessoraCore::Popups::NativePopups;
using Inter25Aggregator = LightweightInterstitialBasedPaidEventsAggregator;

// Cuts the common part out of the type name, so FirebasePaidEventsAggregator shortens to Firebase.
// InterstitialBasedLtvSender does not contain it and stays whole.
template <class Aggregator>
std::string DisplayName() {
    return Replace(TypeName<Aggregator>(), "PaidEventsAggregator", "");
}

void NotifyOfInterstitial(InterstitialAdState state) {
    if (state == InterstitialAdState::Shown) NativePopups::Notify("You watched an Interstitial");
}

// A cancelled or unshown ad gives no popup, so a popup means that the reward was earned.
void NotifyOfRewarded(RewardedAdState state) {
    if (state == RewardedAdState::Rewarded) NativePopups::Notify("You watched a Rewarded");
}

}  // namespace

PaidEventsAggregatorDebugPage::PaidEventsAggregatorDebugPage(DebugMenuSystem& debugSystem, Pages::DebugPageRefs& refs,
                                                             TessoraCore::Ads::IAds& ads,
                                                             PaidEventsAggregatorController& aggregatorController,
                                                             IMediator& mediator)
    : DebugMenuPage(debugSystem, refs), _ads(ads), _aggregatorController(aggregatorController) {
    // Past messages are read as well as new ones, so the handler may run during this call. By then
    // the list it fills has been constructed, since members are set up before the constructor's
    // body.
    TessoraCore::Mediator::MediatorExtensions::ReadHistoryAndListen(mediator, this,
                                                                    &PaidEventsAggregatorDebugPage::HandleAdPaidEvent);
}

void PaidEventsAggregatorDebugPage::BuildPage() {
    DebugMenuPage::BuildPage();
    // A failed cast gives null and its section is skipped. An aggregator that matches none of the
    // four types gets no section, so a new kind needs a line of its own here.
    for (const auto& aggregator : _aggregatorController.RegisteredAggregators()) {
        using std::dynamic_pointer_cast;
        if (auto firebase = dynamic_pointer_cast<FirebasePaidEventsAggregator>(aggregator)) AddTotalSection(firebase);
        if (auto facebook = dynamic_pointer_cast<FacebookPaidEventsAggregator>(aggregator)) AddTotalSection(facebook);
        if (auto ltv = dynamic_pointer_cast<InterstitialBasedLtvSender>(aggregator)) AddLtvSection(ltv);
        if (auto inter25 = dynamic_pointer_cast<Inter25Aggregator>(aggregator)) AddInter25Section(inter25);
    }
    AddDualButtons(
        "Show Interstitial", [this] { _ads.ShowInterstitial(1.0f, NotifyOfInterstitial); },  //
        "Show Rewarded", [this] { _ads.ShowRewarded(NotifyOfRewarded); });
    AddLongText(Format("Latest {0} Paid Events", MaxPaidEventsLength), [this] { return DumpLatestPaidEvents(); });
    // Empties only this page's list; the aggregators keep their data, which has a Clear button in
    // each section.
    AddButton("Clear List", [this] { _paidEventData.clear(); });
}

template <class Aggregator>
void PaidEventsAggregatorDebugPage::AddTotalSection(std::shared_ptr<Aggregator> aggregator) {
    // Shows the threshold in millionths of a dollar and then in dollars: 50000 becomes 50000 *
    // 0.000001 = 0.05. The lambda holds a share in the aggregator, so the pointer stays valid for
    // as long as the row keeps the callback.
    const auto threshold = [aggregator] {
        const Decimal& microDollars = aggregator->Threshold();
        return Format("μ${0:#} -> (${1:0.00})", microDollars, microDollars * Decimal(1, 6));
    };
    AddCollapsible(DisplayName<Aggregator>(), false,
                   {
                       AddText(DisplayName<Aggregator>(), ""),
                       AddText("Threshold", threshold),
                       AddData(aggregator),
                       AddActions(aggregator, [aggregator] { aggregator->TryEvaluateAndSendEvent(true); }),
                   });
}

void PaidEventsAggregatorDebugPage::AddLtvSection(std::shared_ptr<InterstitialBasedLtvSender> sender) {
    // Captures the page and looks up the control only when it runs, so it can be given to the
    // button before the handle below is set.
    const auto toggleData = [this] {
        SceneObject& row = _ltvDataTextControl->Object();
        row.SetActive(!row.IsActiveSelf());
    };
    AddCollapsible(
        "Interstitial LTV", false,
        {
            AddText(DisplayName<InterstitialBasedLtvSender>(), ""),
            AddText("Threshold", [sender] { return Format("Interstitial Count: {0}", sender->CountThreshold()); }),
            AddActions(sender, [sender] { sender->TryEvaluateAndSendEvent(); }),
            AddButton("Toggle Cached Data", toggleData),
            _ltvDataTextControl = AddData(sender),
        });
    // Runs once after the list has stored the data row's handle, so a row that was created active
    // starts out hidden. Any earlier, the handle would not yet refer to this row.
    toggleData();
}

void PaidEventsAggregatorDebugPage::AddInter25Section(std::shared_ptr<Inter25Aggregator> aggregator) {
    AddCollapsible("LightweightInterstitial Events", false,
                   {
                       AddText(DisplayName<Inter25Aggregator>(), ""),
                       AddText("Value Threshold", [aggregator] { return ToText(aggregator->ValueThreshold()); }),
                       AddText("Count Threshold", [aggregator] { return ToText(aggregator->CountThreshold()); }),
                       AddData(aggregator),
                       AddActions(aggregator, [aggregator] { aggregator->TryEvaluateAndSendEvent(true); }),
                   });
}

// Takes a pointer to const, as the text only reads. The control is returned so that the LTV
// section can keep it for its toggle.
Controls::TextControl& PaidEventsAggregatorDebugPage::AddData(std::shared_ptr<const IPaidEventsAggregator> aggregator) {
    return AddLongText("Data", [aggregator] { return aggregator->PrintData(); });
}

// Clearing goes through the common interface, but sending is passed in, because the sections call
// TryEvaluateAndSendEvent with different arguments.
Controls::Control& PaidEventsAggregatorDebugPage::AddActions(std::shared_ptr<IPaidEventsAggregator> aggregator,
                                                             Handler<> send) {
    return AddDualButtons("Clear Data", [aggregator] { aggregator->ClearData(); }, "Force Send Event", std::move(send));
}

void PaidEventsAggregatorDebugPage::HandleAdPaidEvent(const TessoraCore::Ads::AdPaid& paid) {
    // Makes room before adding, so the list never exceeds the limit: with 25 events held, the 26th
    // pushes out the oldest, at the back.
    if (_paidEventData.size() == MaxPaidEventsLength) _paidEventData.pop_back();
    _paidEventData.push_front({paid.AdType, StripNamespace(paid.AdapterName), paid.MicroDollars});
}

// One tab-separated line per event, from the front of the list on. Amounts stay in millionths, so
// $0.01 is printed as 10000.
std::string PaidEventsAggregatorDebugPage::DumpLatestPaidEvents() const {
    if (_paidEventData.empty()) return "No events have been registered";
    std::string lines;
    for (const auto& [type, adapterName, microDollars] : _paidEventData) {
        lines += Format("{0}\t{1}\t{2}\n", type, adapterName, microDollars);
    }
    return lines;
}

}  // namespace Tessora::Modules::Advertisement::Events::PaidEvents::Aggregators::DebugPages
