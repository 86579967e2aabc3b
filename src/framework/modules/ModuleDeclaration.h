// All that the initializer knows of a module class, with its type erased. `Module<T>` writes one.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <stop_token>
#include <vector>

#include "base/TypeId.h"
#include "engine/tasks/Task.h"
#include "framework/modules/ModuleAttribute.h"

namespace TessoraCore::Initialization {

struct ModuleInterface {
    TypeId Type;
    void* (*Cast)(void* instance);
};

using ModuleFactory = std::function<std::shared_ptr<void>(std::span<void* const> dependencies)>;

struct PostInitStep {
    /// Gives an empty task when the method is not awaitable.
    std::function<Task<>(void* instance, std::stop_token exitToken)> Run;
    bool IsAwaitable = false;
};

struct ModuleDeclaration {
    TypeId Type;
    Attributes::ModuleAttribute Attribute;
    std::vector<ModuleInterface> Interfaces;
    /// The constructor's parameter types. `Create` takes a pointer to each, in this order.
    std::vector<TypeId> Dependencies;
    ModuleFactory Create;
    std::optional<PostInitStep> PostInit;
    std::vector<TypeId> PostInitDependencies;
    /// The requests of the bus that the module answers.
    std::vector<TypeId> Answers;
};

using ModuleCatalogue = std::vector<ModuleDeclaration>;

}  // namespace TessoraCore::Initialization
