// The fixture for testing a module, or code that uses `Services`, without launching the app.
//
//     const auto& events = Record<AnalyticsEvent>();
//     Remote().Values["InventoryConfig"] = R"({"Capacities": []})";
//     Inventory& inventory = Publish<IInventory, Inventory>(Remote());
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "framework/bus/Mediator.h"
#include "framework/configuration/ConfigurationManager.h"
#include "framework/modules/Services.h"
#include "support/DesktopTest.h"
#include "support/EngineTest.h"
#include "support/FakeRemoteConfig.h"

/// Each engine gets a new real bus, an empty registry of configurations and a fake remote configuration, all published
/// through `Services`. A fixture that overrides `OnEngineStarted` calls this one's first.
template <class Base>
class WithServices : public Base {
protected:
    void OnEngineStarted() override {
        using namespace TessoraCore;
        Base::OnEngineStarted();
        Application::Events().Stopped.Add([this] {
            while (!_modules.empty()) _modules.pop_back();
        });
        _bus = &Publish<Mediator::IMediator, Mediator::Mediator>();
        _configurations = &Publish<Configuration::IConfigurationManager, Configuration::ConfigurationManager>();
        _remote = &Publish<Firebase::RemoteConfig::IRemoteConfig, FakeRemoteConfig>();
    }

    TessoraCore::Mediator::Mediator& Bus() { return *_bus; }
    TessoraCore::Configuration::IConfigurationManager& Configurations() { return *_configurations; }
    FakeRemoteConfig& Remote() { return *_remote; }

    /// Registers an asset with its type's defaults, for the test to change.
    template <class T>
    T& Configure() {
        Configurations().Register(T());
        return Configurations().template Get<T>();
    }

    /// Makes an object that lives as a module does: until the engine stops, and no longer than those made before it.
    template <class T, class... Arguments>
    T& Create(Arguments&&... arguments) {
        return *Keep(_modules, std::make_shared<T>(std::forward<Arguments>(arguments)...));
    }

    /// The same, and publishes it through `Services`.
    template <class Interface, class T, class... Arguments>
    T& Publish(Arguments&&... arguments) {
        const auto service = Keep(_modules, std::make_shared<T>(std::forward<Arguments>(arguments)...));
        TessoraCore::Services::Set<Interface>(service);
        return *service;
    }

    /// Fills with every `T` that this engine's bus delivers from now on. It stays readable after the engine has quit.
    template <class T>
    std::vector<T>& Record() {
        const auto messages = Keep(_recordings, std::make_shared<std::vector<T>>());
        Bus().Listen([messages](const T& message) { messages->push_back(message); });
        return *messages;
    }

private:
    using Kept = std::vector<std::shared_ptr<void>>;

    template <class T>
    static std::shared_ptr<T> Keep(Kept& kept, std::shared_ptr<T> object) {
        kept.push_back(object);
        return object;
    }

    Kept _modules;
    Kept _recordings;
    TessoraCore::Mediator::Mediator* _bus = nullptr;
    TessoraCore::Configuration::IConfigurationManager* _configurations = nullptr;
    FakeRemoteConfig* _remote = nullptr;
};

using ServiceTest = WithServices<EngineTest>;
/// For a module that also needs the phone.
using PhoneServiceTest = WithServices<DesktopTest>;
