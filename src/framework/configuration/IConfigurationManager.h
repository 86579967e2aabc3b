// The registry of the configuration assets.
#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

#include "base/TypeId.h"
#include "framework/configuration/AConfigurationScriptable.h"

namespace TessoraCore::Configuration {

class ConfigurationManagerException : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

struct ConfigurationAsset {
    TypeId Type;
    std::shared_ptr<AConfigurationScriptable> Values;
};

/// Holds one asset for each concrete type; none is found through a base type.
class IConfigurationManager {
public:
    virtual ~IConfigurationManager() = default;

    /// Replaces the asset that the type has.
    virtual void Register(ConfigurationAsset asset) = 0;

    template <std::derived_from<AConfigurationScriptable> T>
    void Register(T values) {
        Register({TypeId::Of<T>(), std::make_shared<T>(std::move(values))});
    }

    /// Throws ConfigurationManagerException when the type has no asset.
    virtual AConfigurationScriptable& Get(TypeId type) const = 0;

    template <std::derived_from<AConfigurationScriptable> T>
    T& Get() const {
        return static_cast<T&>(Get(TypeId::Of<T>()));
    }

    /// True for no type at all, and false for a type without an asset.
    virtual bool IsConfigurationEnabled(std::optional<TypeId> type) const = 0;

    template <class T>
    bool IsConfigurationEnabled() const {
        return IsConfigurationEnabled(TypeId::Of<T>());
    }
};

}  // namespace TessoraCore::Configuration
