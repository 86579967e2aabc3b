// When, where and in which role a module exists.
#pragma once

#include <optional>

#include "base/Describe.h"
#include "base/TypeId.h"
#include "engine/app/Application.h"

namespace TessoraCore::Attributes {

/// The numbering is not the order in which the phases are reached.
enum class ModuleLoadPhase {
    AfterSceneLoad,
    BeforeSceneLoad,
    AfterCodeLoaded,
    BeforeSplashScreen,
    SubsystemRegistration
};
BOOST_DESCRIBE_ENUM(ModuleLoadPhase, AfterSceneLoad, BeforeSceneLoad, AfterCodeLoaded, BeforeSplashScreen,
                    SubsystemRegistration)

enum class PlatformConfigurations { None = 0, Android = 1, Ios = 2, All = 3 };
BOOST_DESCRIBE_ENUM(PlatformConfigurations, None, Android, Ios, All)
DESCRIBE_AS_FLAGS(PlatformConfigurations)

namespace PlatformConfigurationsExtension {

constexpr bool IsFor(PlatformConfigurations platform, RuntimePlatform targetPlatform) {
    return (targetPlatform == RuntimePlatform::Android && HasFlag(platform, PlatformConfigurations::Android)) ||
           (targetPlatform == RuntimePlatform::IPhone && HasFlag(platform, PlatformConfigurations::Ios));
}

}  // namespace PlatformConfigurationsExtension

struct ModuleAttribute {
    /// The earliest phase in which the module may be created.
    ModuleLoadPhase LoadType = ModuleLoadPhase::AfterCodeLoaded;
    /// The asset that switches the module on; with none it is always on.
    std::optional<TypeId> ConfigurationType;
    PlatformConfigurations Platform = PlatformConfigurations::All;
    /// Created only after all the main modules.
    bool IsDebugModule = false;
    /// Answers for a service's interfaces when no enabled real module does.
    bool IsPlaceholderModule = false;
    bool ShowInInfoDebugPage = false;
};

}  // namespace TessoraCore::Attributes
