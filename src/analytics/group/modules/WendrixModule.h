// The module that decides, once a run, whether the group events service is used, and with which keys.
#pragma once

#include <string_view>

#include "analytics/group/modules/IWendrixAdapter.h"
#include "framework/bus/IMediator.h"
#include "framework/configuration/IConfigurationManager.h"
#include "framework/contracts/ads/IAds.h"
#include "framework/contracts/customevents/ICustomEventLib.h"
#include "framework/contracts/debugmenu/IDebugMenuController.h"
#include "framework/contracts/groupevents/WendrixConfiguration.h"
#include "framework/contracts/remoteconfig/IRemoteConfig.h"

namespace Tessora::Modules::Wendrix {

/// A key in the settings goes before the configuration's. Without both keys the service is not used.
class Wendrix {
public:
    static constexpr std::string_view ShouldInitializeKey = "WendrixInitializeKey";
    static constexpr std::string_view EnvironmentKey = "WendrixEnvironmentKey";

    /// The ads only have to start first.
    Wendrix(IWendrixAdapter& adapter, TessoraCore::Ads::IAds& ads,
            TessoraCore::Firebase::RemoteConfig::IRemoteConfig& remoteConfig,
            TessoraCore::Mediator::IMediator& mediator, TessoraCore::CustomEventsLib::ICustomEventLib& customEventLib,
            TessoraCore::Configuration::IConfigurationManager& configurationManager,
            TessoraCore::DebugSystem::IDebugMenuController& debugMenuController);

    bool IsInitialized() const { return _isInitialized; }
    /// Only a test device uses the staging keys, whatever this says.
    WendrixEnvironment Environment() const { return _environment; }

private:
    bool _isInitialized = false;
    WendrixEnvironment _environment = WendrixEnvironment::Production;
};

}  // namespace Tessora::Modules::Wendrix
