#include "framework/modules/ModuleStarter.h"

#include <algorithm>
#include <map>
#include <span>
#include <utility>

#include <fmt/format.h>

#include "base/Errors.h"
#include "base/Log.h"
#include "base/text/Format.h"
#include "engine/tasks/OutsideWait.h"
#include "engine/tasks/Wait.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "framework/modules/IAwaitableModule.h"

namespace TessoraCore::Initialization {

namespace {

/// The milliseconds since the last lap.
int Lap(Stopwatch& stopwatch) {
    return static_cast<int>(std::exchange(stopwatch, Stopwatch()).ElapsedMilliseconds());
}

/// The module's name, and why it may never be ready, where that is known.
std::string Named(const ModuleInitInfo& module, bool hasFailedCreation) {
    if (hasFailedCreation) return module.ToString() + " (whose creation failed)";
    if (module.Status == ModuleStatus::Initialized && !module.PostInitMethod) {
        return module.ToString() + " (which has no post-init step)";
    }
    if (module.PostInitStatus == PostInitStatus::Error) return module.ToString() + " (whose post-init step failed)";
    return module.ToString();
}

template <class Status>
bool AllHave(const ModuleMap& map, const std::vector<TypeId>& modules, Status ModuleInitInfo::* field, Status status) {
    return std::ranges::all_of(modules, [&](TypeId module) { return (*map.at(module)).*field == status; });
}

}  // namespace

void LogException(const std::exception_ptr& error, const std::stop_token& token, std::string_view message) {
    if (token.stop_requested()) {
        Log::Warning("Operation was cancelled.");
        return;
    }
    Log::Exception(error);
    if (!message.empty()) Log::Error(message);
}

ModuleStarter::ModuleStarter(const ModuleMap& map, std::stop_token exitToken)
    : _map(map), _exitToken(std::move(exitToken)) {}

Task<> ModuleStarter::InitializeModules(std::vector<Record> modules) {
    LogCycles(modules);
    std::vector<Task<>> started;
    for (const Record& module : modules) {
        ThrowIfCancelled();
        CheckDependenciesExist(*module);
        started.push_back(InitializeModule(module));
        _moduleTasks.push_back(started.back());  // so that it goes on if this task fails
    }
    try {
        for (const Task<>& task : started) co_await task;
    } catch (...) {
        LogException(std::current_exception(), _exitToken);
        throw;
    }
}

void ModuleStarter::FreeModules() {
    _watches.StopAll();
    _postInits.StopAll();
    _moduleTasks.clear();
    for (const auto& [key, module] : _map) module->Instance.reset();
    while (!_instances.empty()) _instances.pop_back();
}

void ModuleStarter::CheckDependenciesExist(const ModuleInitInfo& module) const {
    const auto check = [&](const std::vector<TypeId>& dependencies, std::string_view opening) {
        if (std::ranges::all_of(dependencies, [this](TypeId key) { return _map.contains(key); })) return;
        throw InvalidOperation(fmt::format("{}{} are not registered.", opening, module));
    };
    check(module.Dependencies, "One or more dependencies of ");
    check(module.PostInitDependencies, "One or more post-init dependencies of ");
}

Task<> ModuleStarter::InitializeModule(Record module) {
    ThrowIfCancelled();
    _watches.Start(Watch(module));
    Stopwatch stopwatch;
    co_await WaitUntil([&] { return HasReached(module->LoadType); }, _exitToken);
    if (!co_await WaitForDependencies(module)) co_return;
    ThrowIfCancelled();
    module->DependenciesWaitTime = Lap(stopwatch);

    try {
        co_await CreateModule(module);
    } catch (...) {
        _failedCreations.insert(module.get());
        LogFailure(*module, " initialization failed.");
        TellFailure(*module);
        co_return;
    }
    module->InitializationTime = Lap(stopwatch);
    if (module->PostInitMethod) _postInits.Start(RunPostInit(module));
}

Task<bool> ModuleStarter::WaitForDependencies(Record module) {
    const auto areCreated = [&] {
        return AllHave(_map, module->Dependencies, &ModuleInitInfo::Status, ModuleStatus::Initialized);
    };
    if (!areCreated()) module->Status = ModuleStatus::Waiting;
    try {
        co_await WaitUntil(areCreated, _exitToken);
        co_return true;
    } catch (...) {
        LogFailure(*module, " waiting for dependencies failed.");
        co_return false;
    }
}

Task<> ModuleStarter::CreateModule(Record module) {
    module->Status = ModuleStatus::Initializing;
    std::vector<void*> dependencies;
    for (const TypeId key : module->Dependencies) dependencies.push_back(_map.at(key)->InstanceAs(key));
    if (module->Instance) _instances.push_back(module->Instance);  // whoever was given the old one may still hold it
    module->Instance = _instances.emplace_back(module->Create(dependencies));
    module->InitFrame = Time::FrameCount();

    if (auto* awaitable = module->InstanceAs<IAwaitableModule>()) {
        module->IsAwaitableModule = true;
        ThrowIfCancelled();
        co_await awaitable->IsModuleReady(_exitToken);
    }
    module->Status = ModuleStatus::Initialized;
    module->InitOrder = _initOrder++;
    OnModuleInitialized.Raise(*module);
}

Task<> ModuleStarter::RunPostInit(Record module) {
    const auto areDone = [&] {
        return AllHave(_map, module->PostInitDependencies, &ModuleInitInfo::PostInitStatus, PostInitStatus::Done);
    };
    Stopwatch stopwatch;
    if (!areDone()) module->PostInitStatus = PostInitStatus::Waiting;
    try {
        co_await WaitUntil(areDone, _exitToken);
        ThrowIfCancelled();
        module->PostInitDepWaitTime = Lap(stopwatch);

        module->IsPostInitAwaitable = module->PostInitMethod->IsAwaitable;
        co_await module->PostInitMethod->Run(module->Instance.get(), _exitToken);
        ThrowIfCancelled();
        module->PostInitMethodTime = Lap(stopwatch);
        module->PostInitStatus = PostInitStatus::Done;
    } catch (...) {
        LogFailure(*module, " post-init failed.");
        module->PostInitStatus = PostInitStatus::Error;
        TellFailure(*module);
    }
}

void ModuleStarter::LogCycles(const std::vector<Record>& modules) {
    const auto search = [&](std::vector<TypeId> ModuleInitInfo::* edges, std::string_view kind) {
        std::map<const ModuleInitInfo*, bool> isOnPath;  // false once all that it leads to has been searched
        std::vector<const ModuleInitInfo*> path;
        const auto report = [&](std::span<const ModuleInitInfo* const> cycle) {
            std::vector<std::string> names;
            for (const ModuleInitInfo* member : cycle) names.push_back(member->ToString());
            std::vector<std::string> key = names;
            std::ranges::sort(key);
            if (!_reportedCycles.insert(std::string(kind) + " " + Join(" ", key)).second) return;
            names.push_back(names.front());
            Log::Error("The {} dependencies {} form a cycle, so none of these modules can finish its start-up.", kind,
                       Join(" -> ", names));
        };
        const auto visit = [&](const auto& self, const ModuleInitInfo& module) -> void {
            isOnPath[&module] = true;
            path.push_back(&module);
            for (const TypeId key : module.*edges) {
                const auto found = _map.find(key);
                if (found == _map.end()) continue;
                const ModuleInitInfo* next = found->second.get();
                if (const auto seen = isOnPath.find(next); seen == isOnPath.end()) {
                    self(self, *next);
                } else if (seen->second) {
                    report(std::span(std::ranges::find(path, next), path.end()));
                }
            }
            path.pop_back();
            isOnPath[&module] = false;
        };
        for (const Record& module : modules) {
            if (!isOnPath.contains(module.get())) visit(visit, *module);
        }
    };
    search(&ModuleInitInfo::Dependencies, "constructor");
    search(&ModuleInitInfo::PostInitDependencies, "post-init");
}

Task<> ModuleStarter::Watch(Record module) {
    co_await Delay(OutsideWait::Limit);
    if (_exitToken.stop_requested()) co_return;
    const std::string waitsFor = WhatItWaitsFor(*module);
    if (waitsFor.empty()) co_return;
    Log::Warning("{} has not finished its start-up after {} s; it waits for {}.", *module,
                 OutsideWait::Limit.TotalSeconds(), waitsFor);
}

std::string ModuleStarter::WhatItWaitsFor(const ModuleInitInfo& module) const {
    const auto pending = [this](const std::vector<TypeId>& keys, auto isPending) {
        std::vector<std::string> names;
        for (const TypeId key : keys) {
            const ModuleInitInfo& other = *_map.at(key);
            if (isPending(other)) names.push_back(Named(other, _failedCreations.contains(&other)));
        }
        return Join(", ", names);
    };
    if (_failedCreations.contains(&module)) return {};
    if (module.Status != ModuleStatus::Initialized) {
        if (!HasReached(module.LoadType)) return "its phase, " + EnumName(module.LoadType);
        if (module.Status == ModuleStatus::Initializing) return "its readiness";
        const std::string dependencies = pending(
            module.Dependencies, [](const ModuleInitInfo& other) { return other.Status != ModuleStatus::Initialized; });
        return dependencies.empty() ? "" : "the creation of " + dependencies;
    }
    if (!module.PostInitMethod || module.PostInitStatus == PostInitStatus::Done ||
        module.PostInitStatus == PostInitStatus::Error) {
        return {};
    }
    const std::string dependencies = pending(module.PostInitDependencies, [](const ModuleInitInfo& other) {
        return other.PostInitStatus != PostInitStatus::Done;
    });
    return dependencies.empty() ? "its own post-init step" : "the post-init steps of " + dependencies;
}

bool ModuleStarter::HasFailed(const ModuleInitInfo& module) const {
    std::map<const ModuleInitInfo*, bool> known;
    return HasFailed(module, known);
}

/// A cycle of dependencies is not counted: it is logged as such.
bool ModuleStarter::HasFailed(const ModuleInitInfo& module, std::map<const ModuleInitInfo*, bool>& known) const {
    if (const auto found = known.find(&module); found != known.end()) return found->second;
    known[&module] = false;  // while its dependencies are looked at
    const auto anyHasFailed = [&](const std::vector<TypeId>& keys) {
        return std::ranges::any_of(keys, [&](TypeId key) {
            const auto found = _map.find(key);
            return found != _map.end() && HasFailed(*found->second, known);
        });
    };
    const bool hasFailed = _failedCreations.contains(&module) || module.PostInitStatus == PostInitStatus::Error ||
                           (module.Status != ModuleStatus::Initialized && anyHasFailed(module.Dependencies)) ||
                           (module.PostInitMethod && module.PostInitStatus != PostInitStatus::Done &&
                            anyHasFailed(module.PostInitDependencies));
    return known[&module] = hasFailed;
}

bool ModuleStarter::HasReached(Attributes::ModuleLoadPhase phase) const {
    return (_runtimeLoadType & RuntimeTypesExtensions::ToRuntimeLoadTypes(phase)) != RuntimeLoadType::None;
}

void ModuleStarter::ThrowIfCancelled() const {
    if (_exitToken.stop_requested()) throw OperationCancelled();
}

void ModuleStarter::TellFailure(const ModuleInitInfo& module) {
    if (!_exitToken.stop_requested()) OnModuleFailed.Raise(module);  // a quit is no failure of the module's
}

void ModuleStarter::LogFailure(const ModuleInitInfo& module, std::string_view ending) const {
    LogException(std::current_exception(), _exitToken, fmt::format("{}{}", module, ending));
}

}  // namespace TessoraCore::Initialization
