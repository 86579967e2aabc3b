/*
 * Launches the app with altered parts and checks the order of its startup, what holds the first
 * scene back and what quitting leaves behind. A test first changes `Parts`, its modules and
 * configurations, and then calls `Define`, which builds the app from them and puts a counter in
 * place of the second scene. `ShellLoads` therefore tells whether the init scene has let go: 0
 * while it waits, 1 once it is done, and more if the scene were loaded twice.
 */
#include "ads/Ads.h"
#include "app/App.h"
#include "engine/tasks/Completion.h"
#include "framework/bus/IMediator.h"
#include "framework/bus/messages/ApplicationMessages.h"
#include "framework/configuration/CoreConfiguration.h"
#include "framework/contracts/ads/AdsConfiguration.h"
#include "framework/contracts/ads/PlaceholderAds.h"
#include "framework/contracts/consent/IConsent.h"
#include "framework/modules/Module.h"
#include "framework/modules/Services.h"
#include "support/DesktopTest.h"

namespace {

using namespace TessoraCore;
using namespace TessoraCore::CoreConfigurations;
using namespace TessoraCore::Initialization;
using Ads::Configurations::AdsConfiguration;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

// Keeps its `PostInit` open until a test sets `IsAnswered`, so everything that waits for consent
// stays waiting. The stop token ends the wait when the app quits first.
struct UnansweredConsent : Consent::IConsent {
    Task<> PostInit(std::stop_token exitToken) {
        co_await WaitUntil([this] { return IsAnswered; }, std::move(exitToken));
    }

    bool IsOptInUser() const override { return false; }
    bool AreTermsAccepted() const override { return IsAnswered; }
    Consent::IWithdrawableConsentProvider* Ads() const override { return nullptr; }
    void ShowConsentForm(Consent::FormDismissedCallback, Consent::FormFailureCallback) override {}

    bool IsAnswered = false;
};

// Reports itself ready only when a test sets `Ready`, which lets the test choose how long the init
// scene has to wait.
struct SlowAds : Ads::PlaceholderAds, IAwaitableModule {
    explicit SlowAds(Configuration::IConfigurationManager&) {}

    Task<> IsModuleReady(std::stop_token) override { return Ready.AsTask(); }

    Completion<> Ready;
};

// Has no behaviour; its type id is enough to look up where the debug modules begin.
struct DebugModule {};

class StartupTest : public DesktopTest {
protected:
    /// Ahead of the app's own, so that it gets its interfaces.
    void AddModule(ModuleDeclaration module) { Parts.Modules.insert(Parts.Modules.begin(), std::move(module)); }

    void WaitForAds(bool areEnabled) {
        Parts.Configurations.Override<AdsConfiguration>([areEnabled](auto& ads) { ads.Enabled = areEnabled; });
        // Names the ads as the module to wait for even when they are disabled, so that skipping
        // the wait can be tested too.
        Parts.Configurations.Override<CoreConfiguration>(
            [](auto& core) { core.WaitForModule = InitSceneWaitableModule::Ads; });
    }

    /// Counts the loads of the second scene in place of building it.
    AppDefinition Define() {
        AppDefinition app = App::Define(Parts);
        app.Scenes.at(1).Build = [this] { ++ShellLoads; };
        return app;
    }

    // The consent module must be added before `Define` reads the parts. The request comes back
    // still open, because nothing has answered the consent.
    Task<std::optional<CanProceedToGameplay>> LaunchAndAskAtTheGate() {
        AddModule(Module<UnansweredConsent, Consent::IConsent>());
        Running().Launch(Define());
        const auto request = Services::Mediator()->Request<CanProceedToGameplay>();
        RunFor(2);
        return request;
    }

    App::Catalogues Parts = App::ShippedCatalogues();
    int ShellLoads = 0;
};

TEST_F(StartupTest, ModulesComeInTheirPhasesAndTheShellLoadsOnce) {
    // Declared ahead of all others, so only its debug mark can move it behind them.
    AddModule(Module<DebugModule>().Debug());
    AppDefinition app = Define();
    app.Hooks.push_back({StartupPhase::AfterCodeLoaded, [] {
                             EXPECT_TRUE(Services::Mediator());
                             EXPECT_TRUE(Services::Configurations());
                         }});
    // The inventory must not exist yet in this phase, while the bus and the configurations are
    // there one hook earlier.
    app.Hooks.push_back({StartupPhase::AfterSceneLoad, [] { EXPECT_FALSE(Services::Inventory()); }});
    Running().Launch(std::move(app));
    const Handle<Configuration::IConfigurationManager> firstRegistry = Services::Configurations();

    EXPECT_TRUE(RunUntil([this] { return ShellLoads > 0; }, 0.5));
    EXPECT_TRUE(Services::Inventory());
    RunFor(2);
    EXPECT_EQ(ShellLoads, 1);
    // Startup replaces the registry, but both hand out the same configuration object: the
    // addresses are compared, not the values.
    EXPECT_NE(firstRegistry, Services::Configurations());
    EXPECT_EQ(&firstRegistry->Get<CoreConfiguration>(), &Services::Configurations()->Get<CoreConfiguration>());

    const int firstDebugOrder = TessoraInitializer::ModuleInfoMap().at(TypeId::Of<DebugModule>())->InitOrder;
    for (const auto& module : TessoraInitializer::ExistingModules()) {
        EXPECT_EQ(module->Status, ModuleStatus::Initialized) << module->ToString();
        // Both sides must agree for each module. If the first debug module has order 12, a module
        // with 11 must not be a debug one and a module with 12 or more must be.
        EXPECT_EQ(module->InitOrder >= firstDebugOrder, module->IsDebugModule) << module->ToString();
    }
    EXPECT_THAT(Logged(LogLevel::Exception), IsEmpty());
    EXPECT_THAT(Logged(LogLevel::Error), IsEmpty());
}

TEST_F(StartupTest, WithTheAdsOffTheirPlaceholderAnswersAndIsNotWaitedFor) {
    WaitForAds(false);
    Running().Launch(Define());
    RunFor(1);
    EXPECT_EQ(ShellLoads, 1);
    // The same object, not merely the same type: the placeholder itself serves as the ads.
    EXPECT_EQ(Services::Ads().Get(), TessoraInitializer::Find<Ads::PlaceholderAds>());
    EXPECT_THAT(Logged(LogLevel::Warning), Contains("Ads is disabled. Skipping wait in init scene.").Times(1));
}

TEST_F(StartupTest, WithTheAdsOnTheInitSceneWaitsForTheRealModule) {
    WaitForAds(true);
    // The shipped module goes, so that `SlowAds` is the one that provides the ads.
    std::erase_if(Parts.Modules, [](const ModuleDeclaration& module) {
        return module.Type == TypeId::Of<Tessora::Modules::Advertisement::Ads>();
    });
    AddModule(Module<SlowAds, Ads::IAds>());
    Running().Launch(Define());
    RunFor(1);
    // One second is enough for the scene to load when nothing is waited for, as the test with the
    // ads off shows.
    EXPECT_EQ(ShellLoads, 0);

    TessoraInitializer::Find<SlowAds>()->Ready.Set();
    RunFrames(2);
    EXPECT_EQ(ShellLoads, 1);
    // `SlowAds` is itself a `PlaceholderAds` by inheritance, so the check goes by the module's
    // name.
    for (const auto& module : TessoraInitializer::ExistingModules()) EXPECT_NE(module->ToString(), "PlaceholderAds");
}

TEST_F(StartupTest, RemoteSettingsThatNeverTakeTheirDefaultsHoldTheInitSceneOnlyForTheLimit) {
    // The service stays silent when asked to set its defaults, so only the time limit of 10 s can
    // end the wait: no load after 9 s, one after 11 s.
    Profile.Services["RemoteConfig"] = ParseJson(R"({"SetDefaults": {"Kind": "Silence"}})");
    Restart();
    Running().Launch(Define());
    RunFor(9);
    EXPECT_EQ(ShellLoads, 0);
    RunFor(2);
    EXPECT_EQ(ShellLoads, 1);
    EXPECT_THAT(Logged(LogLevel::Warning), Contains(HasSubstr("set its defaults, did not answer within 10 s")));
}

TEST_F(StartupTest, TheGateOpensOnceConsentHasBeenAnswered) {
    const auto request = LaunchAndAskAtTheGate();
    EXPECT_FALSE(request.IsDone());

    TessoraInitializer::Find<UnansweredConsent>()->IsAnswered = true;
    ASSERT_TRUE(
        RunUntil([] { return Services::Mediator()->TryGetLastMessage<CanProceedToGameplay>().has_value(); }, 0.1));
    // The message is on the bus first; the request made earlier gets a few frames to finish with
    // it. A request made afterwards is done at once, since the message is already there.
    RunFrames(3);
    EXPECT_EQ(request.Status(), TaskStatus::Succeeded);
    EXPECT_TRUE(Services::Mediator()->Request<CanProceedToGameplay>().IsDone());
}

TEST_F(StartupTest, QuittingAtTheGateCancelsTheWaitAndFreesTheModules) {
    const auto request = LaunchAndAskAtTheGate();
    // This handle does not keep the bus alive: it tests false once the module has been freed.
    const Handle<Mediator::IMediator> bus = Services::Mediator();
    Quit();
    EXPECT_THAT(Logged(LogLevel::Warning), Contains("Operation was cancelled."));
    EXPECT_THAT(Logged(LogLevel::Error), IsEmpty());
    EXPECT_FALSE(bus);
}

}  // namespace
