/*
 * Configures the analytics SDK, starts the Firebase provider, and answers mediator requests for
 * its readiness and for the instance id. The constructor only builds the provider; PostInit does
 * the rest, in a fixed order. The instance id is fetched by a coroutine that PostInit does not
 * wait for, so its response may be registered after PostInit has returned.
 */
#include "analytics/provider/FirebaseAnalytics.h"

#include <string_view>

#include "analytics/CollectionConsent.h"
#include "analytics/variation/Config.h"
#include "core/threading/TaskExtensions.h"
#include "engine/tasks/OutsideWait.h"
#include "framework/configuration/CoreConfiguration.h"
#include "framework/contracts/firebase/FirebaseResponses.h"
#include "platform/IAnalyticsService.h"
#include "platform/Platform.h"

namespace Tessora::Modules::Firebase::Analytics {

using Platform::IAnalyticsService;
using TessoraCore::CoreConfigurations::CoreConfiguration;
using TessoraCore::Firebase::FirebaseAnalyticsData;
using TessoraCore::Firebase::FirebaseProviderReady;
using TessoraCore::Utilities::Extensions::TaskExtensions;

namespace {

constexpr std::string_view SignUpMethodProperty = "sign_up_method";

/// Empty when the service fails or does not answer in time, which puts off what needs it until a later launch.
Task<std::string> ReadInstanceId() {
    try {
        const auto id = co_await OutsideWait::Within(Platform::Get<IAnalyticsService>().GetInstanceIdAsync(),
                                                     "The analytics service, asked for the instance id,");
        // No value means that the wait ran out; it becomes the empty text, the same as a service
        // error.
        co_return id.value_or(std::string());
    } catch (const Platform::AnalyticsError&) {
        co_return std::string();
    }
}

}  // namespace

FirebaseAnalytics::FirebaseAnalytics(TessoraCore::Consent::IConsent& consentManager,
                                     TessoraCore::Configuration::IConfigurationManager& configurations,
                                     TessoraCore::Mediator::IMediator& mediator,
                                     Advertisement::Mediation::MediationManager& mediationManager,
                                     Advertisement::AdsStats& stats,
                                     TessoraCore::Analytics::GroupAndSampleFilter& filter,
                                     TessoraCore::Firebase::Core::IFirebaseCore&)
    : _stats(stats),
      _deviceId(configurations.Get<CoreConfiguration>().deviceId()),
      _mediator(mediator),
      _consentManager(consentManager),
      _filter(filter),
      _mediationManager(mediationManager) {
    _firebaseProvider.emplace(_mediator, _deviceId, _mediationManager, _stats, _filter, SignUpMethodProperty);
}

void FirebaseAnalytics::PostInit() {
    // Consent, user id and session timeout are applied before the provider starts.
    StartSdk();
    _firebaseProvider->Start();
    // Registered after Start, so that whoever gets this response finds the provider started.
    _mediator.RegisterResponse<FirebaseProviderReady>([] { return FirebaseProviderReady(); });
    TaskExtensions::FireAndForget(RegisterAnalyticsInstanceId());
}

void FirebaseAnalytics::StartSdk() const {
    auto& service = Platform::Get<IAnalyticsService>();
    // The consent is read at this call; a later change does not reach the service through here.
    service.SetCollectionEnabled(TessoraCore::Analytics::MayCollect(_consentManager));
    service.SetUserProperty(SignUpMethodProperty, Provider::FirebaseProvider::SignUpMethod);
    service.SetUserId(_deviceId);
    service.SetSessionTimeoutDuration(AnalyticsSystem::Config::SessionTimeoutDuration());
}

// Uses _mediator after the wait, so this object must still exist then. The response is registered
// even when the id is empty, so a requester must test for that.
Task<> FirebaseAnalytics::RegisterAnalyticsInstanceId() {
    const FirebaseAnalyticsData answer{co_await ReadInstanceId()};
    // The lambda owns a copy of the answer, as the local one ends with the coroutine.
    _mediator.RegisterResponse<FirebaseAnalyticsData>([answer] { return answer; });
}

}  // namespace Tessora::Modules::Firebase::Analytics
