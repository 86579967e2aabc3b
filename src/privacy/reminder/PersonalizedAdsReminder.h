// The module, on iOS, that invites a player who declined tracking to allow it, on a fixed schedule of days.
#pragma once

#include <functional>
#include <vector>

#include "base/Handle.h"
#include "framework/bus/IMediator.h"
#include "framework/configuration/IConfigurationManager.h"
#include "framework/contracts/adsreminder/IPersonalizedAdsReminder.h"
#include "framework/contracts/installation/IInstallationInfo.h"
#include "framework/distractions/IUserDistractions.h"
#include "privacy/reminder/Controller.h"
#include "privacy/reminder/ViewHandler.h"

namespace Tessora::Modules::PersonalizedAdsReminder {

using TessoraCore::PersonalizedAdsReminder::Module::IPersonalizedAdsReminder;

// Until PostInit has run, the indicator and the setting button are refused and actions are only
// stored. The distractions and the mediator are held by reference, so both must outlive this
// object.
class PersonalizedAdsReminder final : public IPersonalizedAdsReminder, public Trackable {
public:
    PersonalizedAdsReminder(TessoraCore::Att::IAtt& att,
                            TessoraCore::Firebase::RemoteConfig::IRemoteConfig& remoteConfig,
                            TessoraCore::Configuration::IConfigurationManager& configurations,
                            TessoraCore::UserDistractions::IUserDistractions& distractions,
                            TessoraCore::InstallationInfo::IInstallationInfo& installation,
                            TessoraCore::Mediator::IMediator& mediator);

    // Each call enqueues the popup anew, so one call per launch is enough. It also runs the
    // waiting actions, in the order they came.
    void PostInit();

    // Readiness is tested first, so the controller is not asked before PostInit.
    bool ShouldShowIndicator() const override { return _isReady && _controller.CanShowIndicator(); }
    bool ShouldShowSettingButton() const override { return _isReady && _controller.CanShowSettingButton(); }
    Event<>& OnPopupShown() override { return _onPopupShown; }
    void OpenOsSettings() override;
    // An empty function is ignored. Before PostInit the action is stored; afterwards it runs
    // inside this call.
    void ExecuteWhenInitialized(std::function<void()> action) override;

    // For the developer page.
    bool IsReady() const { return _isReady; }
    const Controller::Controller& Rules() const { return _controller; }
    ViewHandler& Popup() { return _viewHandler; }

private:
    // Returns false, and raises nothing, when the controller refuses.
    bool TryPopupShow();

    Event<> _onPopupShown;
    bool _isReady = false;
    // Filled only while _isReady is false.
    std::vector<std::function<void()>> _waitingActions;
    Controller::Controller _controller;
    // Its settings handler points back at OpenOsSettings of this object.
    ViewHandler _viewHandler;
    TessoraCore::UserDistractions::IUserDistractions& _distractions;
    TessoraCore::Mediator::IMediator& _mediator;
};

}  // namespace Tessora::Modules::PersonalizedAdsReminder
