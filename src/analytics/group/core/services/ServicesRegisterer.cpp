#include "analytics/group/core/services/ServicesRegisterer.h"

#include "engine/app/Application.h"

namespace Farrowby::Core {
namespace {

IServiceImplementation* AsImplementation(const EngineObject& object) {
    return std::visit([](const auto& handle) { return dynamic_cast<IServiceImplementation*>(handle.Get()); }, object);
}

}  // namespace

void ServiceImplementationsContainer::RegisterServices() const {
    for (const EngineObject& service : services) {
        if (auto* implementation = AsImplementation(service)) implementation->SetSelfAsImplementation();
    }
}

void ServiceImplementationsContainer::Validate() {
    if (!Application::Facts().IsEditor) return;
    for (EngineObject& service : services) {
        if (!AsImplementation(service)) service = EngineObject();
    }
}

void ServicesRegistererComponent::OnStart() {
    if (registerOnStart) RegisterServices();
}

}  // namespace Farrowby::Core
