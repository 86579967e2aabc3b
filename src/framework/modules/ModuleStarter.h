// Takes modules through their start-up: phase, dependencies, creation, readiness and the post-init step.
#pragma once

#include <exception>
#include <map>
#include <memory>
#include <set>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "base/Event.h"
#include "engine/tasks/TaskScope.h"
#include "framework/modules/ModuleInitInfo.h"
#include "framework/modules/RuntimeLoadType.h"

namespace TessoraCore::Initialization {

/// Once the token is cancelled, logs only a warning that says so.
void LogException(const std::exception_ptr& error, const std::stop_token& token, std::string_view message = {});

/// Every module has a task of its own, so they are created in the order in which their conditions are met. A module may
/// wait for as long as it must, but one that has not finished within the bound of outside waits, and every cycle of
/// dependencies, is logged once with what it waits for.
class ModuleStarter {
public:
    using Record = std::shared_ptr<ModuleInitInfo>;

    ModuleStarter(const ModuleMap& map, std::stop_token exitToken);

    void Reach(RuntimeLoadType phase) { _runtimeLoadType |= phase; }

    /// Ends when each has been created or has failed to be; their post-init steps go on. A dependency that is not in
    /// the map fails it at once, and the modules after that one are never started.
    Task<> InitializeModules(std::vector<Record> modules);

    /// Frees the instances, the newest first, so that none outlives one that it depends on.
    void FreeModules();

    Event<const ModuleInitInfo&> OnModuleInitialized;
    /// Its creation or its post-init step has failed.
    Event<const ModuleInitInfo&> OnModuleFailed;

    /// Whether the module has failed, or waits for one that has, so that it will never finish its start-up.
    bool HasFailed(const ModuleInitInfo& module) const;

private:
    void CheckDependenciesExist(const ModuleInitInfo& module) const;
    Task<> InitializeModule(Record module);
    Task<bool> WaitForDependencies(Record module);
    Task<> CreateModule(Record module);
    Task<> RunPostInit(Record module);

    /// Logs each cycle of constructor or of post-init dependencies that the modules are part of, once.
    void LogCycles(const std::vector<Record>& modules);
    Task<> Watch(Record module);
    /// Empty once the module has finished its start-up or has failed.
    std::string WhatItWaitsFor(const ModuleInitInfo& module) const;

    bool HasFailed(const ModuleInitInfo& module, std::map<const ModuleInitInfo*, bool>& known) const;
    bool HasReached(Attributes::ModuleLoadPhase phase) const;
    void ThrowIfCancelled() const;
    /// For the error being handled.
    void LogFailure(const ModuleInitInfo& module, std::string_view ending) const;
    void TellFailure(const ModuleInitInfo& module);

    const ModuleMap& _map;
    std::stop_token _exitToken;
    RuntimeLoadType _runtimeLoadType = RuntimeLoadType::None;
    int _initOrder = 0;
    std::vector<std::shared_ptr<void>> _instances;
    std::vector<Task<>> _moduleTasks;
    TaskScope _postInits;
    TaskScope _watches;
    std::set<const ModuleInitInfo*> _failedCreations;
    std::set<std::string> _reportedCycles;
};

}  // namespace TessoraCore::Initialization
