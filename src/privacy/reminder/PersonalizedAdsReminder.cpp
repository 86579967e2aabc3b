/*
 * Joins the rules on when to remind with the popup that does the reminding. PostInit hands
 * TryPopupShow to the distractions; when called, it asks the controller, opens the popup and
 * raises the event. The popup's settings button leads back to OpenOsSettings.
 */
#include "privacy/reminder/PersonalizedAdsReminder.h"

#include <utility>

#include "framework/bus/messages/AnalyticsEvent.h"
#include "framework/configuration/CoreConfiguration.h"
#include "framework/configuration/IosConfiguration.h"
#include "framework/contracts/adsreminder/PersonalizedAdsReminderConfiguration.h"
#include "privacy/reminder/OpenSettingsBridge.h"

namespace Tessora::Modules::PersonalizedAdsReminder {
namespace {

using namespace TessoraCore::CoreConfigurations;
using TessoraCore::Analytics::AnalyticsEvent;
using TessoraCore::PersonalizedAdsReminder::PersonalizedAdsReminderConfiguration;

// An empty list of days in the configuration leaves the defaults of PersonalizedAdsData in place,
// which begin 5, 5, 15.
Data::PersonalizedAdsData DataOf(const PersonalizedAdsReminderConfiguration& configuration) {
    Data::PersonalizedAdsData data;
    data.IsEnabled = configuration.IsEnabled();
    if (!configuration.reminderDays.empty()) data.ReminderDaysIndexes = configuration.reminderDays;
    return data;
}

}  // namespace

// The installation time is made local before it is cut to a date, because the schedule counts
// local days. At three hours ahead of UTC, an installation at 22:00 UTC on the 1st counts from the
// 2nd.
PersonalizedAdsReminder::PersonalizedAdsReminder(TessoraCore::Att::IAtt& att,
                                                 TessoraCore::Firebase::RemoteConfig::IRemoteConfig& remoteConfig,
                                                 TessoraCore::Configuration::IConfigurationManager& configurations,
                                                 TessoraCore::UserDistractions::IUserDistractions& distractions,
                                                 TessoraCore::InstallationInfo::IInstallationInfo& installation,
                                                 TessoraCore::Mediator::IMediator& mediator)
    : _controller(att, remoteConfig, DataOf(configurations.Get<PersonalizedAdsReminderConfiguration>()),
                  installation.FirstInstallationDateTime().ToLocalTime().Date()),
      _viewHandler(configurations.Get<PersonalizedAdsReminderConfiguration>().reminderTemplate,
                   configurations.Get<IosConfiguration>().DefaultIcon(),
                   configurations.Get<CoreConfiguration>().AppName, {this, &PersonalizedAdsReminder::OpenOsSettings}),
      _distractions(distractions),
      _mediator(mediator) {}

void PersonalizedAdsReminder::PostInit() {
    _distractions.EnqueueDistraction({this, &PersonalizedAdsReminder::TryPopupShow, "TryPopupShow"}, 0);
    // Set before the waiting actions run, so that an action which calls ExecuteWhenInitialized
    // itself has its work run at once and not queued.
    _isReady = true;
    // The loop owns the list it walks, and the member is already empty while the actions run.
    for (const auto& action : std::exchange(_waitingActions, {})) action();
}

// Reached both from the popup and through the interface, so the event counts either way in.
void PersonalizedAdsReminder::OpenOsSettings() {
    _mediator.Send(AnalyticsEvent("tk_monitor_ads_popup", {{"value", 1}}));
    Bridge::OpenSettingsBridge::OpenSettings();
}

void PersonalizedAdsReminder::ExecuteWhenInitialized(std::function<void()> action) {
    if (!action) return;
    if (_isReady) {
        action();
    } else {
        _waitingActions.push_back(std::move(action));
    }
}

bool PersonalizedAdsReminder::TryPopupShow() {
    if (!_controller.CanShowPopup()) return false;
    // A missing template throws here, and then OnPopupShown is not raised.
    _viewHandler.ShowPopup();
    _onPopupShown.Raise();
    return true;
}

}  // namespace Tessora::Modules::PersonalizedAdsReminder
