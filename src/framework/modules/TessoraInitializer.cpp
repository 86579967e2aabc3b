/*
 * Drives the start-up from the engine's phase hooks, with all state in one global StartUp. Each
 * hook marks its phase as reached in the starter, and the AfterCodeLoaded hook also launches Run.
 * Run records the declared modules in the type cache, builds the module map from them, then starts
 * the main modules and after them the debug ones. When a module fails, the requests that can no
 * longer be answered are worked out and passed to the bus.
 */
#include "framework/modules/TessoraInitializer.h"

#include <algorithm>
#include <iterator>
#include <ranges>
#include <set>
#include <string>
#include <utility>

#include "base/Errors.h"
#include "base/Global.h"
#include "base/Log.h"
#include "base/text/Format.h"
#include "engine/time/Clock.h"
#include "framework/bus/IMediator.h"
#include "framework/modules/InitializerModule.h"
#include "framework/modules/ModuleDiscovery.h"
#include "framework/modules/ModuleStarter.h"
#include "framework/typecache/GlobalTypeCache.h"

namespace TessoraCore::Initialization {

namespace {

// The order of members matters: Starter keeps a reference to Map, so Map is declared first and
// destroyed last. Run later assigns to Map in place, which keeps that reference valid.
struct StartUp {
    ModuleMap Map;
    OrderedMap<std::string, std::int64_t> TimePerProcess;
    ModuleStarter Starter{Map, Application::ExitToken()};
    TaskScope Tasks;
    /// The requests that the bus has been told nothing answers, since each of their answerers has failed.
    std::set<TypeId> LeftByFailures;
};

StartUp& State() {
    return Global<StartUp>::Get();
}

/// The type cache's one entry: every class that is declared a module.
void RecordModules(const ModuleCatalogue& catalogue) {
    using namespace RuntimeTypeCache::Serialized;
    SerializedTypeCache cache;
    // Adds the type to the live registry as well as to the cache's type store.
    const auto record = [&cache](TypeId type) {
        RuntimeTypeCache::TypeRegistry::Current().Add(type);
        return SerializedType::Serialize(type, cache.TypeStore);
    };
    auto& entry = cache.TypesWithAttribute.emplace_back();
    entry.AttributeType = record(TypeId::Of<Attributes::ModuleAttribute>());
    for (const ModuleDeclaration& module : catalogue) entry.Matches.push_back(record(module.Type));
    SerializedTypeCacheAsset::Install(std::move(cache));
}

// RecordModules must have run with this same catalogue, since each type found in the cache is
// expected to have its declaration here. The result follows the cache's order.
ModuleCatalogue GetAllModules(const ModuleCatalogue& catalogue) {
    ModuleCatalogue modules;
    for (const TypeId type : RuntimeTypeCache::GlobalTypeCache::GetTypesWithAttribute<Attributes::ModuleAttribute>()) {
        modules.push_back(*std::ranges::find(catalogue, type, &ModuleDeclaration::Type));
    }
    return modules;
}

/// The bus is a module too, so it is told once it exists.
void TellTheBus(std::vector<TypeId> unanswered) {
    if (unanswered.empty()) return;
    // Holds its own copy of the list, because the handler added below can run long after this
    // function has returned.
    const auto tell = [unanswered](Mediator::IMediator& bus) {
        for (const TypeId request : unanswered) bus.MarkUnanswered(request);
    };
    const auto found = State().Map.find(TypeId::Of<Mediator::IMediator>());
    if (auto* bus = found == State().Map.end() ? nullptr : found->second->InstanceAs<Mediator::IMediator>()) {
        return tell(*bus);
    }
    State().Starter.OnModuleInitialized.Add([tell](const ModuleInitInfo& module) {
        if (auto* bus = module.InstanceAs<Mediator::IMediator>()) tell(*bus);
    });
}

/// A request whose every answerer has failed, or waits for one that has, will never be answered: it ends with nothing,
/// and the log says so once.
void TellOfFailedAnswerers() {
    std::vector<TypeId> unanswered;
    const auto modules = DistinctModules(State().Map);
    for (const auto& module : modules) {
        for (const TypeId request : module->Answers) {
            std::vector<std::shared_ptr<ModuleInitInfo>> answerers;
            std::ranges::copy_if(modules, std::back_inserter(answerers), [request](const auto& other) {
                return std::ranges::find(other->Answers, request) != other->Answers.end();
            });
            // One answerer that can still start is enough to keep the request alive.
            const bool canBeAnswered = std::ranges::any_of(
                answerers, [](const auto& answerer) { return !State().Starter.HasFailed(*answerer); });
            // The test for a live answerer comes first, so a request is noted only once it is
            // lost. If A and B both answer it and A fails, nothing is noted; when B fails too, the
            // insertion succeeds and one warning names both. The same request met again through B
            // is then skipped.
            if (canBeAnswered || !State().LeftByFailures.insert(request).second) continue;
            std::vector<std::string> names;
            for (const auto& answerer : answerers) names.push_back(answerer->ToString());
            Log::Warning("Nothing will answer {}, since {} cannot start; its requests end with nothing.",
                         request.Name(), Join(", ", names));
            unanswered.push_back(request);
        }
    }
    TellTheBus(std::move(unanswered));
}

enum class Group { Main, Debug };

/// Those with the fewest dependencies first, which lets most of a chain be created in one frame.
std::vector<ModuleStarter::Record> StartOrder(Group group) {
    auto modules = DistinctModules(State().Map);
    // Drops the modules of the other group, and those already initialized so that they are not
    // started twice.
    std::erase_if(modules, [group](const auto& module) {
        return module->IsDebugModule != (group == Group::Debug) || module->Status == ModuleStatus::Initialized;
    });
    // Counts direct dependencies only, so this order is no substitute for the starter's own
    // waiting: counts of 2, 0 and 1 become 0, 1 and 2, and ties have no set order.
    std::ranges::sort(modules, {}, [](const auto& module) { return module->Dependencies.size(); });
    return modules;
}

Task<> InitializeGroup(Group group, std::string step) {
    const Stopwatch stopwatch;
    try {
        co_await State().Starter.InitializeModules(StartOrder(group));
        // Skipped when the group throws, so a failed step has no time recorded.
        State().TimePerProcess[step] = stopwatch.ElapsedMilliseconds();
    } catch (...) {
        // The error ends here, which lets Run go on to its next step.
        LogException(std::current_exception(), Application::ExitToken());
    }
}

// Takes the catalogues by value, so that the coroutine has its own copy across its suspensions.
Task<> Run(Catalogues catalogues) {
    const Stopwatch stopwatch;
    RecordModules(catalogues.Modules);
    const ModuleCatalogue modules = GetAllModules(catalogues.Modules);
    State().Map = DiscoverModules(modules, catalogues.Configurations.Load());
    TellTheBus(UnansweredRequests(modules, State().Map));
    // Added before any group starts, so that no failure during creation is missed.
    State().Starter.OnModuleFailed.Add([](const ModuleInitInfo&) { TellOfFailedAnswerers(); });
    State().TimePerProcess["Generate Info Map"] = stopwatch.ElapsedMilliseconds();

    co_await InitializeGroup(Group::Main, "Initialize Modules");

    auto* initializer = TessoraInitializer::Find<InitializerModule>();
    // Since InitializeGroup swallows errors, this is where a missing InitializerModule shows. The
    // throw also keeps the debug modules from starting.
    if (!initializer) throw InvalidOperation("InitializerModule has not been created.");
    initializer->SetModuleMap(State().Map);

    co_await InitializeGroup(Group::Debug, "Initialize Debug Modules");
}

StartupHook Reaching(StartupPhase phase, RuntimeLoadType flag) {
    // The state is looked up when the hook runs, not when the list of hooks is built.
    return {phase, [flag] { State().Starter.Reach(flag); }};
}

}  // namespace

std::vector<StartupHook> TessoraInitializer::Hooks(Catalogues catalogues) {
    const auto start = [catalogues = std::move(catalogues)] {
        // The phase is marked and the clean-up is registered before Run starts, so modules bound
        // to this phase need not wait for it, and those created are freed when the engine stops.
        State().Starter.Reach(RuntimeLoadType::AfterCodeLoaded);
        Application::Events().Stopped.Add([] { State().Starter.FreeModules(); });
        State().Tasks.Start(Run(catalogues));
    };
    return {
        Reaching(StartupPhase::SubsystemRegistration, RuntimeLoadType::SubsystemRegistration),
        {StartupPhase::AfterCodeLoaded, start},
        Reaching(StartupPhase::BeforeSplashScreen, RuntimeLoadType::BeforeSplashScreen),
        Reaching(StartupPhase::BeforeSceneLoad, RuntimeLoadType::BeforeSceneLoad),
        Reaching(StartupPhase::AfterSceneLoad, RuntimeLoadType::AfterSceneLoad),
    };
}

// Empty until the AfterCodeLoaded hook has filled it. The reference is to the live map, whereas
// ExistingModules returns a copied list.
const ModuleMap& TessoraInitializer::ModuleInfoMap() {
    return State().Map;
}

std::vector<std::shared_ptr<ModuleInitInfo>> TessoraInitializer::ExistingModules() {
    const auto modules = std::views::values(State().Map);
    return {modules.begin(), modules.end()};
}

Event<const ModuleInitInfo&>& TessoraInitializer::OnModuleInitialized() {
    return State().Starter.OnModuleInitialized;
}

const OrderedMap<std::string, std::int64_t>& TessoraInitializer::TimePerProcess() {
    return State().TimePerProcess;
}

}  // namespace TessoraCore::Initialization
