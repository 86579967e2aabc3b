/*
 * Launches the app with its shipped modules and checks that the right classes start and finish,
 * and that requests are still answered when the analytics module is off. The first test works out
 * the expected class names from the module declarations and compares them with what the
 * initializer reports. The second changes one configuration before the launch and then asks
 * through the mediator.
 */
#include <algorithm>
#include <set>
#include <string_view>

#include "app/AppTest.h"
#include "app/ModuleCatalogue.h"
#include "framework/bus/IMediator.h"
#include "framework/contracts/firebase/FirebaseConfiguration.h"
#include "framework/contracts/firebase/FirebaseResponses.h"
#include "framework/modules/IAwaitableModule.h"
#include "framework/modules/Services.h"
#include "framework/modules/TessoraInitializer.h"

namespace {

using namespace TessoraCore::Initialization;
using TessoraCore::Attributes::PlatformConfigurationsExtension::IsFor;

bool HasFinished(const std::shared_ptr<ModuleInitInfo>& module) {
    // A module without a post-init method is finished once initialized; its PostInitStatus is not
    // consulted.
    return module->Status == ModuleStatus::Initialized &&
           (!module->PostInitMethod || module->PostInitStatus == PostInitStatus::Done);
}

using ShippedModules = AppTest;

TEST_F(ShippedModules, OnAndroidEachStartsWithItsRealClassAndFinishesItsPostInit) {
    // Tracking and its reminder exist only on iOS, and the game has no adapter of its own for the group's events.
    std::set<std::string_view> expected{"ConfigurationManager", "PlaceholderAtt", "PlaceholderPersonalizedAdsReminder",
                                        "WendrixGeneralAdapter"};
    for (const ModuleDeclaration& module : App::AllModules()) {
        // A new real module for Android joins the expected set by itself, but a placeholder that
        // should start has to be named in the list above.
        if (!module.Attribute.IsPlaceholderModule && IsFor(module.Attribute.Platform, RuntimePlatform::Android)) {
            expected.insert(module.Type.Name());
        }
    }

    Launch();
    const ModuleMap& map = TessoraInitializer::ModuleInfoMap();
    const auto modules = DistinctModules(map);
    // Polled because post-init may still be running when Launch returns. The loop below checks
    // each module again so that a failure names the one concerned.
    EXPECT_TRUE(RunUntil([&modules] { return std::ranges::all_of(modules, HasFinished); }, 5));

    std::set<std::string_view> started;
    for (const auto& module : modules) {
        SCOPED_TRACE(module->ToString());
        started.insert(module->ConcreteType.Name());
        EXPECT_TRUE(HasFinished(module));
        for (const ModuleInterface& offered : module->Interfaces) {
            // Looking up an offered interface must lead back to this very module. IAwaitableModule
            // is left out, since several modules may offer it while the map holds one module for a
            // type.
            if (offered.Type != TypeId::Of<IAwaitableModule>()) EXPECT_EQ(map.at(offered.Type), module);
        }
    }
    EXPECT_EQ(started, expected);
    EXPECT_THAT(Logged(LogLevel::Error), testing::IsEmpty());
    EXPECT_THAT(Logged(LogLevel::Exception), testing::IsEmpty());
}

TEST_F(ShippedModules, TheRequestsOfTheAnalyticsModuleAreAnsweredAsAbsentWhileItIsOff) {
    using namespace TessoraCore::Firebase;
    App::Catalogues parts = App::ShippedCatalogues();
    parts.Configurations.Override<FirebaseConfiguration>([](auto& firebase) { firebase.Enabled = false; });
    Launch(std::move(parts));
    RunFor(1);
    auto& bus = *TessoraCore::Services::Mediator();
    const auto id = bus.Request<FirebaseAnalyticsData>();
    const auto ready = bus.Request<FirebaseProviderReady>();
    RunFor(0.1);
    // An answer without a value is not the same as no answer: the requests must complete, so that
    // whoever waits for them can go on, and only then is the result read.
    ASSERT_TRUE(id.IsDone() && ready.IsDone());
    EXPECT_FALSE(id.Result().has_value());
    EXPECT_FALSE(ready.Result().has_value());
}

}  // namespace
