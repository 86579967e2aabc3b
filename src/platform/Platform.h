// Where the app finds the services of the device that it runs on.
#pragma once

#include <memory>
#include <string_view>
#include <utility>

#include "base/Global.h"
#include "base/TypeId.h"

namespace Platform {

template <class Service>
struct ServiceSlot {
    std::shared_ptr<Service> Installed;
};

[[noreturn]] void ThrowMissingService(std::string_view name);

/// For the device, or a test, to call before the app launches. Replaces an earlier one, and lasts for the run.
template <class Service>
void Install(std::shared_ptr<Service> service) {
    Global<ServiceSlot<Service>>::Get().Installed = std::move(service);
}

/// Null when the device has no such service. From any thread.
template <class Service>
Service* Find() {
    const auto* slot = Global<ServiceSlot<Service>>::Find();
    return slot ? slot->Installed.get() : nullptr;
}

/// Throws InvalidOperation when the device has no such service.
template <class Service>
Service& Get() {
    Service* service = Find<Service>();
    if (!service) ThrowMissingService(TypeName<Service>());
    return *service;
}

}  // namespace Platform
