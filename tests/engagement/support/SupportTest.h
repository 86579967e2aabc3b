// The fixture of tests that reach customer support: the real module and screens, on the phone.
#pragma once

#include <filesystem>
#include <string>

#include <gmock/gmock.h>

#include "ads/visibility/AdVisibilityBanManager.h"
#include "base/Files.h"
#include "core/diagnostics/TestDevice.h"
#include "core/localization/LocalizationSettings.h"
#include "core/threading/ThreadManager.h"
#include "engagement/support/ZenDeskManager.h"
#include "engagement/support/screens/SupportLayout.h"
#include "engine/scene/Scenes.h"
#include "framework/contracts/support/CustomerSupportConfiguration.h"
#include "privacy/consent/ui/LoadingScreen.h"
#include "support/ServiceTest.h"

// Derived tests start with the services published and the screens registered, and read the results
// through the journal and the device's outbox.
class SupportTest : public PhoneServiceTest {
protected:
    using ZenDeskManager = Tessora::Modules::ZenDeskSDK::ZenDeskModule::Scripts::ZenDeskManager;

    // Set in the constructor, before the engine starts; tickets report this version.
    SupportTest() { Options.App.Version = "1.2"; }

    void OnEngineStarted() override {
        using namespace TessoraCore;
        using Trelvok::Localization::Core::LocalizationSettings;
        // The base fixture comes first, as the steps below build on a started engine.
        PhoneServiceTest::OnEngineStarted();
        LocalizationSettings::Enable(LocalizationSettings::Load());
        Utilities::Threading::ThreadManagerStartup::InitializeAfterCodeLoaded();
        Utilities::Threading::ThreadManagerStartup::InitializeAfterSceneLoad();
        // Registered under the very name that LoadingScreenTemplate is given below; the two must
        // stay equal.
        Scenes::AddTemplate("LoadingScreen", Tessora::Modules::Consent::Ui::BuildLoadingScreen);
        Scenes::AddTemplate(std::string(ZenDeskManager::TemplatePath), Zendesk::UI::BuildSupportObject);

        auto& core = Configure<CoreConfigurations::CoreConfiguration>();
        core.AppName = "Cards";
        core.CompanyName = "Studio";
        core.BundleId = "com.example.cards";
        core.GameShortCode = "CRD";
        core.LoadingScreenTemplate = "LoadingScreen";
        Configure<CustomerSupport::CustomerSupportConfiguration>();

        // Published after the configurations are filled in, since the support manager is handed
        // them.
        Publish<Ads::Visibility::IAdVisibilityBanManager, Ads::Visibility::AdVisibilityBanManager>();
        Publish<DebugSystem::IDebugMenuController, DebugSystem::TestDevice>(Bus());
        Publish<CustomerSupport::ICustomerSupport, ZenDeskManager>(Bus(), Configurations());
    }

    /// How many of the footer and the medium rectangle are banned.
    static int BannedAds() {
        using TessoraCore::Ads::Types::AdType;
        const auto bans = TessoraCore::Services::AdVisibilityBanManager();
        // Each negated bool counts as 0 or 1, so the sum runs from 0 to 2.
        return !bans->CanBeShown(AdType::Footer) + !bans->CanBeShown(AdType::Mrec);
    }

    // Ids count from 1 in the order of filing.
    std::filesystem::path TicketFolder(int id) const {
        return Device().Folder.Outbox() / ("ticket-" + std::to_string(id));
    }
    // Returns just the "request" part, and fails if the file holds none.
    Json Ticket(int id) const { return ParseJson(ReadFile(TicketFolder(id) / "ticket.json")).at("request"); }
    // Counts journal entries rather than folders, so it also works when no ticket was ever filed.
    std::size_t TicketCount() const { return Journalled("support", "ticket").size(); }

    // The assertion ends only this helper: after a timeout the calling test is marked as failed
    // but runs on.
    void WaitFor(std::string_view textOrName) {
        ASSERT_TRUE(RunUntil([textOrName] { return IsVisible(textOrName); }, 10)) << textOrName;
    }
};
