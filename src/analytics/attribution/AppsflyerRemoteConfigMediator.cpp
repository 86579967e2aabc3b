#include "analytics/attribution/AppsflyerRemoteConfigMediator.h"

#include <utility>

#include "engine/storage/PreferenceStore.h"
#include "engine/tasks/Wait.h"

namespace Tessora::Modules::ApssflyerRemoteConfigMediator {

using namespace TessoraCore;

namespace {

// The time is counted, not measured: a round lasts a frame at least.
constexpr int TimeoutMilliseconds = 7000;
constexpr int RoundMilliseconds = 10;

}  // namespace

AppsflyerRemoteConfigMediator::AppsflyerRemoteConfigMediator(Att::IAtt&, Mediator::IMediator& mediator)
    : _mediator(mediator) {
    if (PreferenceStore::HasKey(SetupKey)) {
        _isAppsFlyerDataAcquired = true;
    } else if (PreferenceStore::HasKey(CampaignKey)) {
        std::string category = PreferenceStore::GetString(CampaignKey);
        PreferenceStore::DeleteKey(CampaignKey);
        SendCategory(std::move(category));
    } else {
        _mediator.InvokeOrListen(this, &AppsflyerRemoteConfigMediator::OnDataReceived);
    }
}

Task<> AppsflyerRemoteConfigMediator::AwaitOrTimeout(std::stop_token exitToken) {
    for (int waited = 0; !_isAppsFlyerDataAcquired && waited < TimeoutMilliseconds; waited += RoundMilliseconds) {
        co_await Delay(TimeSpan::FromMilliseconds(RoundMilliseconds), exitToken);
    }
}

void AppsflyerRemoteConfigMediator::OnDataReceived(const AppsFlyer::AppsFlyerDataReceivedEvent& message) {
    _mediator.Unlisten(this, &AppsflyerRemoteConfigMediator::OnDataReceived);
    SendCategory(message.ConversionData.ExtractedCampaign());
}

void AppsflyerRemoteConfigMediator::SendCategory(std::string category) {
    _mediator.Send(Analytics::UserProperty("ua_cat", std::move(category)));
    PreferenceStore::SetInt(SetupKey, 1);
    _isAppsFlyerDataAcquired = true;
}

}  // namespace Tessora::Modules::ApssflyerRemoteConfigMediator
