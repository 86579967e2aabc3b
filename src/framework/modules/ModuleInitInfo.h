// The start-up record of one module, and the map that leads to it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Describe.h"
#include "base/OrderedMap.h"
#include "base/TypeId.h"
#include "framework/modules/ModuleDeclaration.h"

namespace TessoraCore::Initialization {

/// A module whose creation has failed stays `Initializing`.
enum class ModuleStatus { None, Waiting, Initializing, InitializationError, Initialized };
BOOST_DESCRIBE_ENUM(ModuleStatus, None, Waiting, Initializing, InitializationError, Initialized)

/// A module without a post-init method stays `None`.
enum class PostInitStatus { None, Waiting, Error, Done };
BOOST_DESCRIBE_ENUM(PostInitStatus, None, Waiting, Error, Done)

/// Its times are in milliseconds.
struct ModuleInitInfo {
    explicit ModuleInitInfo(const ModuleDeclaration& declaration);

    /// Leaves out the post-init method's own time.
    int TotalInitializationTime() const { return DependenciesWaitTime + InitializationTime + PostInitDepWaitTime; }
    std::string ToString() const { return std::string(ConcreteType.Name()); }

    /// The instance as its class or as one of its interfaces; null for any other type, and before it is created.
    void* InstanceAs(TypeId type) const;
    template <class T>
    T* InstanceAs() const {
        return static_cast<T*>(InstanceAs(TypeId::Of<T>()));
    }

    bool IsPlaceholderModule;
    bool IsAwaitableModule = false;
    bool IsPostInitAwaitable = false;
    TypeId ConcreteType;
    Attributes::ModuleLoadPhase LoadType;
    Attributes::PlatformConfigurations Platform;
    bool IsDebugModule;
    bool ShowInDebugPage;
    std::vector<ModuleInterface> Interfaces;
    ModuleFactory Create;
    std::optional<PostInitStep> PostInitMethod;

    int InitFrame = -1;
    std::shared_ptr<void> Instance;
    int DependenciesWaitTime = 0;  ///< Includes the wait for the module's phase.
    int InitializationTime = 0;
    int PostInitDepWaitTime = 0;
    int PostInitMethodTime = 0;
    int InitOrder = 0;  ///< Counts the modules as they finish their creation.
    std::vector<TypeId> Dependencies;
    std::vector<TypeId> PostInitDependencies;
    std::vector<TypeId> Answers;
    ModuleStatus Status = ModuleStatus::None;
    Initialization::PostInitStatus PostInitStatus = Initialization::PostInitStatus::None;
};

/// A module's class and its interfaces all lead to its one record.
using ModuleMap = OrderedMap<TypeId, std::shared_ptr<ModuleInitInfo>>;

/// Each record once, in the order of the map.
std::vector<std::shared_ptr<ModuleInitInfo>> DistinctModules(const ModuleMap& map);

}  // namespace TessoraCore::Initialization
