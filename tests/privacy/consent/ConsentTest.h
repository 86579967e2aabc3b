// The fixture of tests that need the consent module on a phone in some country.
#pragma once

#include <string>
#include <utility>

#include "core/threading/ThreadManager.h"
#include "framework/configuration/CoreConfiguration.h"
#include "privacy/consent/ConsentManager.h"
#include "privacy/consent/ui/LoadingScreen.h"
#include "support/ServiceTest.h"

class ConsentTest : public PhoneServiceTest {
protected:
    using ConsentManager = Tessora::Modules::Consent::ConsentManager;

    void OnEngineStarted() override {
        using TessoraCore::Utilities::Threading::ThreadManagerStartup;
        PhoneServiceTest::OnEngineStarted();
        ThreadManagerStartup::InitializeAfterCodeLoaded();
        ThreadManagerStartup::InitializeAfterSceneLoad();
        // This name and the one registered on the next line must match, or the configuration
        // points at no template.
        Configure<TessoraCore::CoreConfigurations::CoreConfiguration>().LoadingScreenTemplate = "LoadingScreen";
        Scenes::AddTemplate("LoadingScreen", Tessora::Modules::Consent::Ui::BuildLoadingScreen);
    }

    // The country is set first so that the restarted phone has it. A manager from before the
    // restart must be created again.
    void RestartIn(std::string country) {
        Profile.Country = std::move(country);
        Restart();
    }

    // The fixture's own bus and configurations are passed in, so events sent with Bus() reach the
    // manager.
    ConsentManager& CreateManager() { return Create<ConsentManager>(Bus(), Configurations()); }
};
