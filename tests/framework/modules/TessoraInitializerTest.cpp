#include <stdexcept>

#include "engine/tasks/Completion.h"
#include "framework/bus/Mediator.h"
#include "framework/configuration/AssetRow.h"
#include "framework/contracts/remoteconfig/RemoteConfigConfiguration.h"
#include "framework/modules/InitializerModule.h"
#include "framework/modules/Module.h"
#include "framework/modules/TessoraInitializer.h"
#include "support/EngineTest.h"

namespace {

using namespace TessoraCore::Attributes;
using namespace TessoraCore::Configuration;
using namespace TessoraCore::Initialization;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;
using Switch = TessoraCore::Firebase::RemoteConfigConfiguration;

struct IService {
    virtual ~IService() = default;
};
struct Real : IService {};
struct Rival : IService {};
struct StandIn : IService {};
struct Plain {};

/// Ready, and then done, when the test says so. Its interface is not its first base.
struct Slow : IAwaitableModule, IService {
    Task<> IsModuleReady(std::stop_token) override { return Ready.AsTask(); }
    Task<> PostInit(std::stop_token) { return Done.AsTask(); }

    Completion<> Ready;
    Completion<> Done;
};

/// Its post-init step waits for what never comes, until the app quits.
struct Patient {
    Task<> PostInit(std::stop_token exit) {
        co_await WaitUntil([] { return false; }, exit);
    }
};

struct Client {
    Client(const IService& service, Plain&) : Service(service) {}
    ~Client() { EXPECT_NE(dynamic_cast<const void*>(&Service), nullptr); }  // reads the service, which must still live
    void PostInit() { HasRunPostInit = true; }

    const IService& Service;
    bool HasRunPostInit = false;
};

struct Chicken;
struct Egg {
    explicit Egg(Chicken&) {}
};
struct Chicken {
    explicit Chicken(Egg&) {}
};

struct Early {
    void PostInit() {}
};
struct Late {
    void PostInit() {}
};

struct Asked {
    int Value = 0;
};

struct Broken : IService {
    Broken() { throw std::runtime_error("no room"); }
};

class InitializerTest : public EngineTest {
protected:
    void Launch(ModuleCatalogue modules, bool isSwitchedOn = true) {
        modules.insert(modules.begin(), Module<InitializerModule>());
        ConfigurationCatalogue configurations({Asset<Switch>()});
        configurations.Override<Switch>([isSwitchedOn](Switch& asset) { asset.Enabled = isSwitchedOn; });
        Running().Launch({.Hooks = TessoraInitializer::Hooks({std::move(modules), std::move(configurations)})});
        RunFrames(3);
    }

    template <class T>
    static const ModuleInitInfo& Info() {
        return *TessoraInitializer::ModuleInfoMap().at(TypeId::Of<T>());
    }

    /// Those of the lines logged since `from` that contain the text.
    std::vector<std::string> LoggedSince(std::size_t from, LogLevel level, std::string_view text) const {
        std::vector<std::string> lines = Logged(level);
        lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(std::min(from, lines.size())));
        std::erase_if(lines, [text](const std::string& line) { return line.find(text) == std::string::npos; });
        return lines;
    }

    /// "Key=Class" for each of the test's own types.
    static std::string Mapping() {
        std::vector<std::string> entries;
        for (const auto& [key, module] : TessoraInitializer::ModuleInfoMap()) {
            if (!key.FullName().starts_with("TessoraCore"))
                entries.push_back(fmt::format("{}={}", key.Name(), *module));
        }
        return Join(" ", entries);
    }
};

TEST_F(InitializerTest, DiscoveryChoosesBetweenRealModulesAndPlaceholders) {
    const ModuleDeclaration real = Module<Real, IService>().EnabledBy<Switch>();
    const ModuleDeclaration standIn = Module<StandIn, IService>().PlaceholderFor<Switch>();
    const ModuleDeclaration iosOnly = Module<Real, IService>().OnlyOn(PlatformConfigurations::Ios);
    const struct {
        ModuleCatalogue modules;
        bool isSwitchedOn;
        std::string mapping;
    } cases[] = {
        {{standIn, real}, true, "Real=Real IService=Real"},
        {{standIn, real}, false, "StandIn=StandIn IService=StandIn"},
        {{iosOnly, Module<StandIn, IService>().Placeholder()}, true, "IService=StandIn"},
        {{real, Module<Rival, IService>()}, true, "Real=Real IService=Real Rival=Rival"},
        {{Module<Plain>().PlaceholderFor<Switch>()}, true, ""},
        {{Module<Plain>().PlaceholderFor<Switch>()}, false, "Plain=Plain"},
    };
    for (const auto& c : cases) {
        Restart();
        Launch(c.modules, c.isSwitchedOn);
        EXPECT_EQ(Mapping(), c.mapping);
    }
}

TEST_F(InitializerTest, TheEditorHasOnlyTheModulesOfAllPlatforms) {
    Options.App.IsEditor = true;
    Restart();
    Launch({Module<Real>().OnlyOn(PlatformConfigurations::Android), Module<Plain>()});
    EXPECT_EQ(Mapping(), "Plain=Plain");
}

TEST_F(InitializerTest, AModuleWaitsForReadinessAndItsPostInitForOthers) {
    Launch({Module<Client>().PostInitAfter<IService>(), Module<Slow, IService>(), Module<Plain>(),
            Module<Rival>().Debug()});
    Slow& slow = *TessoraInitializer::Find<Slow>();
    EXPECT_EQ(Info<Slow>().Status, ModuleStatus::Initializing);
    EXPECT_EQ(Info<Client>().Status, ModuleStatus::Waiting);
    EXPECT_EQ(Info<Rival>().Status, ModuleStatus::None);

    slow.Ready.Set();
    RunFor(1);
    const Client& client = *TessoraInitializer::Find<Client>();
    EXPECT_EQ(&client.Service, &slow);
    EXPECT_EQ(Info<Client>().PostInitStatus, PostInitStatus::Waiting);
    EXPECT_FALSE(client.HasRunPostInit);
    EXPECT_EQ(Info<Rival>().InitOrder, Info<Client>().InitOrder + 1);
    EXPECT_EQ(TessoraInitializer::Find<InitializerModule>()->ModuleMap(), TessoraInitializer::ModuleInfoMap());

    slow.Done.Set();
    RunFrames();
    EXPECT_TRUE(client.HasRunPostInit);
    EXPECT_EQ(Info<Client>().PostInitStatus, PostInitStatus::Done);
    EXPECT_EQ(Info<Plain>().PostInitStatus, PostInitStatus::None);
    EXPECT_NEAR(Info<Slow>().PostInitMethodTime, 1000, 20);
}

TEST_F(InitializerTest, AFailedCreationHoldsItsDependentsUntilTheAppQuits) {
    Launch({Module<Broken, IService>(), Module<Client>(), Module<Plain>()});
    EXPECT_EQ(Info<Broken>().Status, ModuleStatus::Initializing);
    EXPECT_EQ(Info<Client>().Status, ModuleStatus::Waiting);
    EXPECT_EQ(Info<Plain>().Status, ModuleStatus::Initialized);
    Quit();
    EXPECT_THAT(Logged(LogLevel::Exception), ElementsAre(HasSubstr("no room")));
    EXPECT_THAT(Logged(LogLevel::Error), ElementsAre("Broken initialization failed."));
    EXPECT_THAT(Logged(LogLevel::Warning), ElementsAre("Operation was cancelled."));
}

TEST_F(InitializerTest, AFailedPostInitIsLoggedAndNeverDone) {
    Launch({Module<Slow>()});
    Slow& slow = *TessoraInitializer::Find<Slow>();
    slow.Ready.Set();
    slow.Done.Fail(std::make_exception_ptr(std::runtime_error("offline")));
    RunFrames();
    EXPECT_EQ(Info<Slow>().PostInitStatus, PostInitStatus::Error);
    EXPECT_THAT(Logged(LogLevel::Error), ElementsAre("Slow post-init failed."));
}

TEST_F(InitializerTest, AModuleThatHasNotFinishedInTimeIsLoggedOnceWithWhatItWaitsFor) {
    const auto late = [](std::string_view module, std::string_view what) {
        return fmt::format("{} has not finished its start-up after 10 s; it waits for {}.", module, what);
    };
    const struct {
        const char* name;
        ModuleCatalogue modules;
        bool isSlowReady;
        std::vector<std::string> warnings;
        std::vector<std::string> errors;
    } cases[] = {
        {"never ready",
         {Module<Slow, IService>(), Module<Client>(), Module<Plain>()},
         false,
         {late("Slow", "its readiness"), late("Client", "the creation of Slow")},
         {}},
        {"a failed creation",
         {Module<Broken, IService>(), Module<Client>(), Module<Plain>()},
         false,
         {late("Client", "the creation of Broken (whose creation failed)")},
         {}},
        {"a post-init step that never comes",
         {Module<Client>().PostInitAfter<Plain>(), Module<Real, IService>(), Module<Plain>()},
         false,
         {late("Client", "the post-init steps of Plain (which has no post-init step)")},
         {}},
        {"its own post-init step", {Module<Slow>()}, true, {late("Slow", "its own post-init step")}, {}},
        {"a cycle of constructors",
         {Module<Egg>(), Module<Chicken>()},
         false,
         {late("Egg", "the creation of Chicken"), late("Chicken", "the creation of Egg")},
         {"The constructor dependencies Egg -> Chicken -> Egg form a cycle, so none of these modules can finish its "
          "start-up."}},
        {"a cycle of post-init steps",
         {Module<Early>().PostInitAfter<Late>(), Module<Late>().PostInitAfter<Early>()},
         false,
         {late("Early", "the post-init steps of Late"), late("Late", "the post-init steps of Early")},
         {"The post-init dependencies Early -> Late -> Early form a cycle, so none of these modules can finish its "
          "start-up."}},
    };
    for (const auto& c : cases) {
        Restart();
        const std::size_t warnings = Logged(LogLevel::Warning).size();
        const std::size_t errors = Logged(LogLevel::Error).size();
        Launch(c.modules);
        if (c.isSlowReady) TessoraInitializer::Find<Slow>()->Ready.Set();
        RunFor(9);
        EXPECT_THAT(LoggedSince(warnings, LogLevel::Warning, "start-up"), IsEmpty()) << c.name;
        RunFor(20);
        EXPECT_THAT(LoggedSince(warnings, LogLevel::Warning, "start-up"), UnorderedElementsAreArray(c.warnings))
            << c.name;
        EXPECT_THAT(LoggedSince(errors, LogLevel::Error, "cycle"), ElementsAreArray(c.errors)) << c.name;
    }
}

TEST_F(InitializerTest, ARequestIsAnsweredAsAbsentOnlyWhileNoModuleThatAnswersItIsOnAndCanStart) {
    using TessoraCore::Mediator::IMediator;
    const ModuleDeclaration answerer = Module<Real>().EnabledBy<Switch>().Answers<Asked>();
    const ModuleDeclaration broken = Module<Broken, IService>().Answers<Asked>();
    const std::string told = "Nothing will answer Asked, since {} cannot start; its requests end with nothing.";
    const struct {
        const char* name;
        ModuleCatalogue modules;
        bool isSwitchedOn;
        bool isAbsent;
        std::string failure;  // the answerers that the log names
    } cases[] = {
        {"switched off", {answerer}, false, true, {}},
        {"switched on", {answerer}, true, false, {}},
        {"another answers", {answerer, Module<Plain>().Answers<Asked>()}, false, false, {}},
        {"not on this platform",
         {Module<Rival>().OnlyOn(PlatformConfigurations::Ios).Answers<Asked>()},
         true,
         true,
         {}},
        {"its creation failed", {broken}, true, true, "Broken"},
        {"another that failed answers too", {broken, Module<Plain>().Answers<Asked>()}, true, false, {}},
        {"it waits for one that failed",
         {Module<Broken, IService>(), Module<Client>().Answers<Asked>(), Module<Plain>()},
         true,
         true,
         "Client"},
    };
    for (const auto& c : cases) {
        Restart();
        const std::size_t earlier = Logged(LogLevel::Warning).size();
        ModuleCatalogue modules = c.modules;
        modules.push_back(Module<TessoraCore::Mediator::Mediator, IMediator>());
        Launch(modules, c.isSwitchedOn);
        const Task<std::optional<Asked>> request = TessoraInitializer::Find<IMediator>()->Request<Asked>();
        RunFor(1);
        EXPECT_EQ(request.IsDone(), c.isAbsent) << c.name;
        if (c.isAbsent && request.IsDone()) EXPECT_EQ(request.Result().has_value(), false) << c.name;
        std::vector<std::string> lines = Logged(LogLevel::Warning);
        lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(earlier));
        std::erase_if(lines, [](const std::string& line) { return !line.starts_with("Nothing will answer"); });
        if (c.failure.empty()) {
            EXPECT_THAT(lines, IsEmpty()) << c.name;
        } else {
            EXPECT_THAT(lines, ElementsAre(fmt::format(fmt::runtime(told), c.failure))) << c.name;
        }
    }
}

TEST_F(InitializerTest, AQuitDuringTheStartUpTellsOfNoAnswererThatCannotStart) {
    using TessoraCore::Mediator::IMediator;
    Launch({Module<Patient>().Answers<Asked>(), Module<TessoraCore::Mediator::Mediator, IMediator>()});
    RunFor(1);
    const std::size_t earlier = Logged(LogLevel::Warning).size();
    Quit();
    EXPECT_THAT(LoggedSince(earlier, LogLevel::Warning, "Nothing will answer"), IsEmpty());
}

TEST_F(InitializerTest, AMissingDependencyStopsOnlyTheMainModulesAfterIt) {
    Launch({Module<Client>(), Module<Plain>().In(ModuleLoadPhase::AfterSceneLoad), Module<Rival>().Debug()});
    EXPECT_THAT(Logged(LogLevel::Exception),
                ElementsAre(HasSubstr("One or more dependencies of Client are not registered.")));
    EXPECT_THAT(Logged(LogLevel::Error), IsEmpty());
    EXPECT_EQ(Info<Client>().Status, ModuleStatus::None);
    EXPECT_EQ(Info<Plain>().Status, ModuleStatus::Initialized);
    EXPECT_EQ(Info<Rival>().Status, ModuleStatus::Initialized);
}

}  // namespace
