/*
 * Feeds the crash reporter from the bus and from the consent answers. The constructor settles
 * collection, the user id and the first keys, and subscribes last. From then on the bus handlers
 * pass on keys, breadcrumbs and exceptions, while the consent events switch collection on or off.
 */
#include "analytics/crashes/FirebaseCrashlytics.h"

#include "analytics/CollectionConsent.h"
#include "base/text/Format.h"
#include "framework/bus/MediatorExtensions.h"
#include "framework/bus/messages/AnalyticsMessages.h"
#include "framework/bus/messages/ApplicationMessages.h"
#include "framework/bus/messages/SharedMessages.h"
#include "platform/ICrashReporter.h"
#include "platform/Platform.h"

namespace Tessora::Modules::Firebase::Crashlytics {

using namespace TessoraCore::GlobalEvents;
using namespace TessoraCore::Mediator;
using TessoraCore::Firebase::Crashlytics::CustomKey;

namespace {

Platform::ICrashReporter& Reporter() {
    return Platform::Get<Platform::ICrashReporter>();
}

}  // namespace

FirebaseCrashlytics::FirebaseCrashlytics(TessoraCore::Firebase::Core::IFirebaseCore&,
                                         TessoraCore::Consent::IConsent& consentManager, IMediator& mediator)
    : _consentManager(consentManager) {
    Reporter().SetCollectionEnabled(TessoraCore::Analytics::MayCollect(consentManager));
    Reporter().SetUserId(Application::Device().Id);
    // There may be no ads consent at all. UpdateConsent is then never registered, which is why it
    // can use Ads() without a check.
    if (auto* ads = consentManager.Ads()) {
        ads->OnConsentGiven().Add(this, &FirebaseCrashlytics::UpdateConsent);
        ads->OnConsentWithdrawn().Add(this, &FirebaseCrashlytics::UpdateConsent);
    }
    UpdateReachability();
    // Stays false until the quit message comes, so a report that shows true was made after the app
    // had begun to quit.
    SetCustomKey(QuitKey, ToText(false));
    Subscribe(mediator);
}

void FirebaseCrashlytics::SetCustomKey(std::string_view key, std::string_view value) {
    Reporter().SetCustomKey(key, value);
}

void FirebaseCrashlytics::Subscribe(IMediator& mediator) {
    // Messages sent before this module existed are handled as well. Subscribing comes last in the
    // constructor, so that they overwrite the starting values and are not overwritten by them.
    const auto follow = [&](auto handler) { MediatorExtensions::ReadHistoryAndListen(mediator, this, handler); };
    follow([](const CustomKey& key) { SetCustomKey(key.Key, key.Value); });
    follow([this](const OnNetworkReachabilityChanged&) { UpdateReachability(); });
    follow([](const OnApplicationFocus& focus) { SetCustomKey(FocusKey, ToText(focus.HasFocus)); });
    follow([](const OnApplicationQuit&) { SetCustomKey(QuitKey, ToText(true)); });
    follow([](const LogCrashlytics& breadcrumb) { Reporter().Log(breadcrumb.Message); });
    follow([](const LogException& report) { Reporter().LogException(report.Exception); });
}

void FirebaseCrashlytics::UpdateConsent() {
    // Reads the current answer and not which event fired, so one handler serves both consent given
    // and consent withdrawn.
    Reporter().SetCollectionEnabled(_consentManager.Ads()->IsConsentGiven());
}

void FirebaseCrashlytics::UpdateReachability() {
    // A message that brings no change is dropped, so the key is written only when the value
    // differs from the last one seen.
    if (Application::Reachability() == _oldNetworkReachability) return;
    _oldNetworkReachability = Application::Reachability();
    SetCustomKey(NetworkKey, EnumName(_oldNetworkReachability));
}

}  // namespace Tessora::Modules::Firebase::Crashlytics
