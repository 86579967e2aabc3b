/*
 * Gets the campaign category to the analytics service and lets the remote fetch wait for it. The
 * constructor picks one of three ways: nothing to do, a category left in the preferences, or
 * listening for the conversion data. The last two end in SendOnceMarked, which sets the flag that
 * AwaitOrTimeout watches.
 */
#include "analytics/attribution/AppsflyerRemoteConfigMediator.h"

#include <utility>

#include "engine/storage/MarkThenDo.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/tasks/OutsideWait.h"
#include "engine/tasks/Wait.h"
#include "engine/time/Clock.h"

namespace Tessora::Modules::ApssflyerRemoteConfigMediator {

using namespace TessoraCore;

AppsflyerRemoteConfigMediator::AppsflyerRemoteConfigMediator(Att::IAtt&, Mediator::IMediator& mediator)
    : _mediator(mediator) {
    const bool isMarked = PreferenceStore::HasKey(SetupKey);
    if (CountsAsSet(SetupKey, isMarked ? StoredMark::Set : StoredMark::Unset, "the install's category")) {
        if (!isMarked) PreferenceStore::SetInt(SetupKey, 1);
        _isAppsFlyerDataAcquired = true;
    } else if (PreferenceStore::HasKey(CampaignKey)) {
        // A stored category wins over this launch's conversion data, since this branch never
        // listens for it.
        std::string category = PreferenceStore::GetString(CampaignKey);
        PreferenceStore::DeleteKey(CampaignKey);
        SendCategory(std::move(category));
    } else {
        _mediator.InvokeOrListen(this, &AppsflyerRemoteConfigMediator::OnDataReceived);
    }
}

Task<> AppsflyerRemoteConfigMediator::AwaitOrTimeout(std::stop_token exitToken) {
    // The end is fixed once: a wait begun at 12 s on the monotonic clock ends at 19 s, whatever
    // happens to the device's date.
    const TimeSpan end = Clock::Monotonic() + Timeout;
    co_await WaitUntil([this, end] { return _isAppsFlyerDataAcquired || Clock::Monotonic() >= end; }, exitToken);
    if (!_isAppsFlyerDataAcquired) OutsideWait::LogSilence("The attribution data", Timeout);
}

void AppsflyerRemoteConfigMediator::OnDataReceived(const AppsFlyer::AppsFlyerDataReceivedEvent& message) {
    // Stops listening first, so that a second message cannot send a second category.
    _mediator.Unlisten(this, &AppsflyerRemoteConfigMediator::OnDataReceived);
    SendCategory(message.ConversionData.ExtractedCampaign());
}

void AppsflyerRemoteConfigMediator::SendCategory(std::string category) {
    _sending = SendOnceMarked(std::move(category));
}

Task<> AppsflyerRemoteConfigMediator::SendOnceMarked(std::string category) {
    // The reference to the category stays good because this coroutine's frame holds the string
    // until the await is over.
    co_await MarkThenDo([] { PreferenceStore::SetInt(SetupKey, 1); },
                        [this, &category] { _mediator.Send(Analytics::UserProperty("ua_cat", std::move(category))); });
    _isAppsFlyerDataAcquired = true;
}

}  // namespace Tessora::Modules::ApssflyerRemoteConfigMediator
