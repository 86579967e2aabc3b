/*
 * Subscribes to the bus when constructed, but lets nothing reach the attribution SDK until
 * PostInit has started it. The constructor creates the receiver that outlives scenes, reads the
 * keys and hooks the remote switch for ad revenue. PostInit then sets up and starts the SDK, opens
 * the hold that has kept the messages, and sends off the login event without waiting for it.
 * Analytics events pass the group and sample filter first, while paid ads depend on the remote
 * switch alone.
 */
#include "analytics/attribution/AppsFlyerManager.h"

#include "analytics/attribution/Analytics.h"
#include "core/storage/DataCache.h"
#include "core/threading/TaskExtensions.h"
#include "engine/app/Application.h"
#include "engine/storage/MarkThenDo.h"
#include "framework/bus/MediatorExtensions.h"
#include "framework/contracts/attribution/AppsFlyerConfiguration.h"
#include "framework/contracts/firebase/FirebaseResponses.h"
#include "framework/contracts/remoteconfig/RemoteConfigExtensions.h"
#include "platform/Platform.h"
#include "platform/Settings.h"

namespace Tessora::Modules::AppsFlyer {

using namespace TessoraCore::AppsFlyer;
using namespace TessoraCore::Firebase::RemoteConfig;
using Platform::IAttributionService;
using TessoraCore::Analytics::AnalyticsEvent;
using TessoraCore::Analytics::TargetProviders;
using TessoraCore::Firebase::FirebaseAnalyticsData;
using TessoraCore::Mediator::MediatorExtensions;
using TessoraCore::Utilities::Extensions::TaskExtensions;

namespace {

constexpr int TrackingAuthorizationTimeoutSeconds = 60;

}  // namespace

AppsFlyerManager::AppsFlyerManager(TessoraCore::Configuration::IConfigurationManager& configurations,
                                   TessoraCore::DebugSystem::IDebugMenuController& testDevice,
                                   TessoraCore::Mediator::IMediator& mediator, TessoraCore::Att::IAtt& att,
                                   Advertisement::Mediation::MediationManager& mediationManager,
                                   TessoraCore::Analytics::GroupAndSampleFilter& filter, IRemoteConfig& remoteConfig)
    : _att(att), _mediator(mediator), _filter(filter), _testDevice(testDevice), _mediationManager(mediationManager) {
    // The receiver goes to the SDK in PostInit and is used again for each store click, so its
    // object must not go away with the scene it was made in.
    SceneObject& object = SceneObject::Create("Apps Flyer Manager");
    object.KeepAcrossScenes();
    _receiver = object.Add<AppsFlyerCallbackReceiver>(mediator);

    const auto& configuration = configurations.Get<AppsFlyerConfiguration>();
    _devKey = Platform::Setting("attribution.dev_key", configuration.TrackerId);
    _appleId = configuration.AppleId;

    RemoteConfigExtensions::ExecuteAndHook<AppsFlyerManagerRemoteConfig>(
        remoteConfig, AppsFlyerManagerRemoteConfig::RemoteConfigKey, {this, &AppsFlyerManager::ApplyRemoteConfig},
        "AppsFlyer");
    SetupAnalytics();
}

void AppsFlyerManager::PostInit() {
    auto& service = Platform::Get<IAttributionService>();
    // The order matters: the SDK needs its keys and receiver before it starts, and the hold opens
    // only after the start, so that kept messages find a running SDK.
    service.InitSdk(_devKey, _appleId, _receiver);
    service.EnableTcfDataCollection(true);
    StartSdk(_testDevice.IsEnabled(), Application::Device().Id);
    _hold.Open();
    // The login event first waits for the analytics id from the bus, so it runs on its own rather
    // than hold up the rest of the start.
    TaskExtensions::FireAndForget(SendLoginEvent());
}

void AppsFlyerManager::StartSdk(bool isDebug, std::string_view userId) const {
    auto& service = Platform::Get<IAttributionService>();
    // An iPhone user who has not answered the tracking prompt gets up to 60 seconds to do so. The
    // SDK has to be told before it starts, as the start is what this wait delays.
    if (Application::Facts().Platform == RuntimePlatform::IPhone && !_att.IsAttAnswered()) {
        service.WaitForTrackingAuthorization(TrackingAuthorizationTimeoutSeconds);
    }
    service.SetCustomerUserId(userId);
    service.StartSdk();
    service.SetIsDebug(isDebug);
}

void AppsFlyerManager::SetupAnalytics() {
    _hold.Follow(_mediator, this, &AppsFlyerManager::OnAnalyticsEventReceived);
    _hold.Follow<CrossPromoStoreEvent>(_mediator, this, [this](const CrossPromoStoreEvent& click) {
        Analytics::OnAttributeAndOpenStore(click, _receiver);
    });
    _hold.Follow<RecordCrossPromoImpression>(_mediator, this, [](const RecordCrossPromoImpression& impression) {
        Analytics::OnRecordCrossPromoteImpression(impression);
    });
    _hold.Follow<TessoraCore::Ads::AdPaid>(_mediator, this, [this](const TessoraCore::Ads::AdPaid& paid) {
        // The switch is read for each paid ad and not at subscription, so a remote change takes
        // effect from the next ad on.
        if (_shouldLogAdRevenue) Analytics::LogAppsFlyerAdRevenue(paid, _mediationManager.MediationType());
    });
}

void AppsFlyerManager::OnAnalyticsEventReceived(const AnalyticsEvent& event) {
    if (_filter.ShouldSendTo(TargetProviders::AppsFlyer, event)) Analytics::SendEvent(event.EventId, event.Parameters);
}

Task<> AppsFlyerManager::SendLoginEvent() {
    const bool isMarked = DataCache::HasData(LoginSentKey);
    // The answer can be yes although the key is absent. The key is then written here, so that the
    // next launch finds it, and no event is sent.
    if (CountsAsSet(LoginSentKey, isMarked ? StoredMark::Set : StoredMark::Unset, "the attribution login")) {
        if (!isMarked) DataCache::SaveInt(LoginSentKey, 1);
        co_return;
    }
    const auto analytics = co_await _mediator.Request<FirebaseAnalyticsData>();
    // Without analytics there is no id to tell: a later launch with it tells it.
    if (!analytics || analytics->AnalyticsId.empty()) co_return;
    // The mark comes before the send: a launch cut off between the two loses the login event
    // rather than sending it twice.
    co_await MarkThenDo([] { DataCache::SaveInt(LoginSentKey, 1); },
                        [id = analytics->AnalyticsId] { Analytics::SendLoginEvent(id); });
}

}  // namespace Tessora::Modules::AppsFlyer
