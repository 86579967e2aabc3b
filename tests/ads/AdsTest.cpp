/*
 * Starts the ad modules over a simulated ad service and lets tests steer it and watch what it
 * tells. The constructor sets the device profile, OnEngineStarted creates the modules, and Start
 * runs their post-init and waits for the first ads; after a restart, Start has to be called again.
 * The bus listeners and the callbacks from Tell write into one story, so a test can check in which
 * order answers and messages arrive.
 */
#include "ads/AdsTest.h"

#include "ads/blocker/InteractionBlocker.h"
#include "ads/mediation/MediationInitializer.h"
#include "core/threading/ThreadManager.h"
#include "engine/scene/Scenes.h"
#include "engine/tasks/OutsideWait.h"

using namespace Tessora::Modules::Advertisement;
using namespace TessoraCore::Ads;

namespace {

struct NoDebugMenu final : TessoraCore::DebugSystem::IDebugMenuController {
    void Open() override {}
    void Close() override {}
    bool IsEnabled() const override { return false; }
};

}  // namespace

AdsTest::AdsTest() {
    // Density is Dpi / 160, so 480 gives 3, and an ad of 300 by 250 units covers 900 by 750
    // pixels.
    Profile.Screen = {.Width = 1080, .Height = 1920, .Dpi = 480};
    Profile.Services["Ads"] = {{"HasFill", true}};
}

void AdsTest::OnEngineStarted() {
    using TessoraCore::Utilities::Threading::ThreadManagerStartup;
    PhoneServiceTest::OnEngineStarted();
    ThreadManagerStartup::InitializeAfterCodeLoaded();
    ThreadManagerStartup::InitializeAfterSceneLoad();
    Generated::MediationInitializer::RegisterAdapters();
    Scenes::AddTemplate("InteractionBlocker", Ui::BuildInteractionBlocker);

    Config = &Configure<TessoraCore::Ads::Configurations::AdsConfiguration>();
    // The template's name is read at engine start, so a test has to change BlockerTemplate before
    // it restarts.
    Config->FullscreenAdInteractionBlockerTemplate = BlockerTemplate;
    Config->Max = {.TestModePrefsKey = "test_mode",
                   .FooterRefreshTimeInSeconds = 30,
                   .AdUnitIds = {.Footer = "f", .Mrec = "m", .Interstitial = "i", .Rewarded = "r"}};

    Bans = &Create<TessoraCore::Ads::Visibility::AdVisibilityBanManager>();
    Mediation = &Create<Mediation::MediationManager>(Bus(), Configurations(), Consent, Remote());
    // Both pointers hold the same object: tests make requests through the interface, and Start
    // needs the concrete type for PostInit.
    Ads = Module =
        &Create<Tessora::Modules::Advertisement::Ads>(Configurations(), Create<NoDebugMenu>(), Activity, Bus(),
                                                      Remote(), Consent, *Mediation, Create<AdsStats>(Bus()), *Bans);
    ListenForStory();
}

void AdsTest::ListenForStory() {
    Bus().Listen([tell = Tell("desired")](const DesiredImpression& desired) { tell(desired.AdType); });
    Bus().Listen([tell = Tell("opened")](const AdOpened& opened) { tell(opened.AdType); });
    Bus().Listen([tell = Tell("closed")](const AdClosed& closed) { tell(closed.AdType); });
    Bus().Listen([this](const RewardedAdClosed& closed) {
        _story.emplace_back(closed.WasUserRewarded ? "reward" : "no reward");
    });
}

void AdsTest::UseNetwork(const Json& behaviour) {
    // Merges key by key: setting "Failure" leaves HasFill as it was, and a key stays set until a
    // later call replaces it.
    Profile.Services["Ads"].update(behaviour);
    Restart();
}

void AdsTest::Start(const std::string& adsConfig) {
    // The remote value has to be there before the post-init steps, which work with the
    // configuration.
    Remote().Values["AdsConfig"] = adsConfig;
    Mediation->PostInit();
    Module->PostInit();
    RunFor(1.5);
    _story.clear();
}

void AdsTest::CloseAd() {
    // A failed ASSERT returns from this helper only; the calling test goes on.
    ASSERT_TRUE(RunUntil([] { return CanTap("CloseAd"); }, 1));
    Tap("CloseAd");
    RunFrames(5);
}

std::vector<std::function<void()>> AdsTest::AnswersWithoutAClose() {
    // Both expect an accepted request whose ad does not open. The tap waits 3 s because the
    // blocker ignores earlier ones in that case.
    return {
        [this] { RunFor(OutsideWait::Limit.TotalSeconds() + 0.1); },
        [this] {
            RunFor(3);
            Tap("InteractionBlocker");
        },
    };
}

Json AdsTest::LastCall(std::string_view call) const {
    const std::vector<Json> calls = Journalled("ads", call);
    // A call that was not made gives a null Json, so a comparison with expected arguments fails
    // instead of reading an empty list.
    return calls.empty() ? Json() : calls.back();
}

AdsTest::Lines AdsTest::PluginCalls() const {
    Lines calls;
    for (const Json& entry : JournalOf("ads")) calls.push_back(entry.at("call"));
    return calls;
}
