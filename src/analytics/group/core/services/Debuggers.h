// Aids for the editor: which implementation each service has, and which singleton assets are loaded.
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "analytics/group/core/SingletonSceneObject.h"
#include "analytics/group/core/services/ServicesRegisterer.h"
#include "base/OrderedMap.h"
#include "base/TypeId.h"

namespace Farrowby::Core {

/// Shown in place of an implementation that is neither a component nor an asset.
struct ImplementationPlaceholder final : FWAssetObject {
    explicit ImplementationPlaceholder(std::string_view name) : typeName(name) {}

    std::string typeName;
};

class ServiceWrapper {
public:
    template <class T>
    void SetImplementation(T& value) {
        if constexpr (std::derived_from<T, Component>) {
            implementation = Handle<Component>(&value);
        } else if constexpr (std::derived_from<T, FWAssetObject>) {
            implementation = Handle<FWAssetObject>(&value);
        } else {
            _placeholder = std::make_shared<ImplementationPlaceholder>(TypeName<T>());
            SetImplementation(*_placeholder);
        }
    }

    std::string name;
    EngineObject implementation;
    EngineObject defaultImplementation;
    bool setToDefault = false;
    std::function<void(ServiceWrapper&)> onValidate;

private:
    std::shared_ptr<ImplementationPlaceholder> _placeholder;
};

class ServicesDebugger final : public HostedSingleton<ServicesDebugger> {
public:
    void AddService(ServiceWrapper wrapper) { services.push_back(std::move(wrapper)); }

    /// Drops the implementation of each service that is to go back to its default, and runs every service's callback.
    void Validate();

    std::vector<ServiceWrapper> services;
};

class SingletonAssetDebugger final : public HostedSingleton<SingletonAssetDebugger> {
public:
    template <std::derived_from<FWAssetObject> T>
    void SetSingleton(T& asset) {
        _instances.insert_or_assign(TypeId::Of<T>(), &asset);
    }

    /// One of each type, in the order in which the types first came.
    std::vector<Handle<FWAssetObject>> Instances() const;

private:
    OrderedMap<TypeId, Handle<FWAssetObject>> _instances;
};

}  // namespace Farrowby::Core
