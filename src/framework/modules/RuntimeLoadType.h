// The start-up phases as flags, so that those reached so far form a set.
#pragma once

#include "base/Describe.h"
#include "framework/modules/ModuleAttribute.h"

namespace TessoraCore::Initialization {

// Each phase has a bit of its own, so one value can hold several: once SubsystemRegistration and
// AfterCodeLoaded are reached, 1 | 2 gives 3. A new phase needs an unused power of two, or it
// would read as a mix of others.
enum class RuntimeLoadType {
    None = 0,
    SubsystemRegistration = 1,
    AfterCodeLoaded = 2,
    BeforeSplashScreen = 4,
    BeforeSceneLoad = 8,
    AfterSceneLoad = 16,
};
BOOST_DESCRIBE_ENUM(RuntimeLoadType, None, SubsystemRegistration, AfterCodeLoaded, BeforeSplashScreen, BeforeSceneLoad,
                    AfterSceneLoad)
DESCRIBE_AS_FLAGS(RuntimeLoadType)

namespace RuntimeTypesExtensions {

constexpr RuntimeLoadType ToRuntimeLoadTypes(Attributes::ModuleLoadPhase loadType) {
    using enum Attributes::ModuleLoadPhase;
    switch (loadType) {
        case AfterSceneLoad: return RuntimeLoadType::AfterSceneLoad;
        case BeforeSceneLoad: return RuntimeLoadType::BeforeSceneLoad;
        case AfterCodeLoaded: return RuntimeLoadType::AfterCodeLoaded;
        case BeforeSplashScreen: return RuntimeLoadType::BeforeSplashScreen;
        case SubsystemRegistration: return RuntimeLoadType::SubsystemRegistration;
    }
    // Reached only by a value that matches no case above; None has no bit set.
    return RuntimeLoadType::None;
}

}  // namespace RuntimeTypesExtensions

}  // namespace TessoraCore::Initialization
