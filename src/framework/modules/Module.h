// Makes a row of the module catalogue.
//
// A module is a plain class with one public constructor, which takes the modules that it depends on by reference. If it
// has a public `void PostInit()` or `Task<> PostInit(std::stop_token)`, that is its post-init step. Its row names the
// interfaces that it is found under, and whatever else the class cannot tell:
//
//     Module<BannerHeightProvider, IBannerHeightProvider>().EnabledBy<AdsConfiguration>().PostInitAfter<IAds>().Shown()
#pragma once

#include <concepts>
#include <memory>
#include <span>
#include <stop_token>
#include <utility>

#include "framework/modules/ConstructorParameters.h"
#include "framework/modules/IAwaitableModule.h"
#include "framework/modules/ModuleDeclaration.h"

namespace TessoraCore::Initialization {

/// Unless told otherwise: created after the code is loaded, on all platforms, always on, hidden from the module report.
template <class T, class... Interfaces>
class Module {
public:
    Module() {
        (AddInterface<Interfaces>(), ...);
        if constexpr (std::derived_from<T, IAwaitableModule>) AddInterface<IAwaitableModule>();
        DependOn(ConstructorParameters<T>());
        if constexpr (requires { &T::PostInit; }) PostInitWith(&T::PostInit);
    }

    Module& In(Attributes::ModuleLoadPhase phase) { return Set(&Attribute::LoadType, phase); }
    Module& OnlyOn(Attributes::PlatformConfigurations platform) { return Set(&Attribute::Platform, platform); }
    Module& Debug() { return Set(&Attribute::IsDebugModule, true); }
    Module& Shown() { return Set(&Attribute::ShowInInfoDebugPage, true); }

    template <class Configuration>
    Module& EnabledBy() {
        return Set(&Attribute::ConfigurationType, TypeId::Of<Configuration>());
    }

    /// Stands in where no real module has taken its interfaces.
    Module& Placeholder() { return Set(&Attribute::IsPlaceholderModule, true); }

    /// Stands in as well whenever that configuration is off.
    template <class Configuration>
    Module& PlaceholderFor() {
        return Placeholder().template EnabledBy<Configuration>();
    }

    /// Holds the post-init step until those modules have done theirs. One that has none is waited for for ever.
    template <class... Others>
    Module& PostInitAfter() {
        _declaration.PostInitDependencies = {TypeId::Of<Others>()...};
        return *this;
    }

    /// Names the requests of the bus that the module answers. While no module that answers one is in this run, the bus
    /// answers it as absent, so that nobody waits for it.
    template <class... Requests>
    Module& Answers() {
        _declaration.Answers = {TypeId::Of<Requests>()...};
        return *this;
    }

    /// For a post-init step that goes by another name.
    template <class Method>
    Module& PostInitWith(Method method) {
        constexpr bool isAwaitable = std::is_invocable_r_v<Task<>, Method, T&, std::stop_token>;
        const auto run = [method](void* instance, [[maybe_unused]] std::stop_token exitToken) -> Task<> {
            if constexpr (isAwaitable) {
                return (static_cast<T*>(instance)->*method)(std::move(exitToken));
            } else {
                (static_cast<T*>(instance)->*method)();
                return {};
            }
        };
        _declaration.PostInit = PostInitStep{run, isAwaitable};
        return *this;
    }

    operator ModuleDeclaration() const { return _declaration; }

private:
    using Attribute = Attributes::ModuleAttribute;

    template <class Field, class Value>
    Module& Set(Field Attribute::* field, Value value) {
        _declaration.Attribute.*field = value;
        return *this;
    }

    template <class Interface>
    void AddInterface() {
        const auto cast = [](void* instance) -> void* { return static_cast<Interface*>(static_cast<T*>(instance)); };
        _declaration.Interfaces.push_back({TypeId::Of<Interface>(), cast});
    }

    template <class... Parameters>
    void DependOn(TypeList<Parameters...>) {
        _declaration.Dependencies = {TypeId::Of<Parameters>()...};
        _declaration.Create = [](std::span<void* const> dependencies) -> std::shared_ptr<void> {
            return ConstructFrom<T, Parameters...>(dependencies);
        };
    }

    ModuleDeclaration _declaration{.Type = TypeId::Of<T>()};
};

}  // namespace TessoraCore::Initialization
