// Registration of the service implementations that a scene or an asset lists.
#pragma once

#include <variant>
#include <vector>

#include "analytics/group/core/services/FWAssetObject.h"
#include "engine/scene/Component.h"

namespace Farrowby::Core {

class IServiceImplementation {
public:
    virtual ~IServiceImplementation() = default;

    virtual void SetSelfAsImplementation() = 0;
};

using EngineObject = std::variant<Handle<Component>, Handle<FWAssetObject>>;

struct ServiceImplementationsContainer {
    /// In order, passing over whatever is not an `IServiceImplementation`.
    void RegisterServices() const;
    /// In the editor, empties the places of those others.
    void Validate();

    std::vector<EngineObject> services;
};

class ServicesRegistererComponent final : public Component {
public:
    void RegisterServices() const { services.RegisterServices(); }
    void Validate() { services.Validate(); }

    bool registerOnStart = false;
    ServiceImplementationsContainer services;

private:
    void OnStart() override;
};

class ServicesRegistererAsset final : public FWAssetObject {
public:
    void RegisterServices() const { services.RegisterServices(); }
    void Validate() { services.Validate(); }

    ServiceImplementationsContainer services;
};

}  // namespace Farrowby::Core
