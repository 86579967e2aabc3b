// The settings of the app as a whole.
#pragma once

#include <string>

#include "base/Describe.h"
#include "engine/app/Application.h"
#include "framework/configuration/AConfigurationScriptable.h"

namespace TessoraCore::CoreConfigurations {

enum class AllowedOrientation { All, Portrait, Landscape };
BOOST_DESCRIBE_ENUM(AllowedOrientation, All, Portrait, Landscape)

enum class InitSceneWaitableModule { None = 0, Ads = 3, BannerHeightProvider = 4 };
BOOST_DESCRIBE_ENUM(InitSceneWaitableModule, None, Ads, BannerHeightProvider)

/// A template is named by its path, as `Scenes::FindTemplate` takes it.
struct CoreConfiguration : Configuration::AConfigurationScriptable {
    bool IsEnabled() const override { return true; }
    static const std::string& deviceId() { return Application::Device().Id; }

    std::string AppName;
    std::string CompanyName;
    std::string BundleId;
    std::string GameShortCode;
    AllowedOrientation PhoneOrientation = AllowedOrientation::Portrait;
    AllowedOrientation TabletOrientation = AllowedOrientation::Landscape;
    /// What the init scene waits for, besides the inventory.
    InitSceneWaitableModule WaitForModule = InitSceneWaitableModule::None;
    /// Whether the init scene shows its own camera and background.
    bool EnableTessoraSceneCamera = false;
    std::string TessoraSceneBackgroundTemplate;
    std::string UserAgreementLink;
    std::string PrivacyAndPolicyLink;
    std::string LoadingScreenTemplate;
};
BOOST_DESCRIBE_STRUCT(CoreConfiguration, (Configuration::AConfigurationScriptable),
                      (AppName, CompanyName, BundleId, GameShortCode, PhoneOrientation, TabletOrientation,
                       WaitForModule, EnableTessoraSceneCamera, TessoraSceneBackgroundTemplate, UserAgreementLink,
                       PrivacyAndPolicyLink, LoadingScreenTemplate))

}  // namespace TessoraCore::CoreConfigurations
