// What runs when a hooked item is granted, and the list of such handlers.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "base/Global.h"
#include "core/inventory/HookConfig.h"
#include "framework/contracts/inventory/IInventory.h"

namespace TessoraCore::Inventory {

class IInventoryHookHandler {
public:
    virtual ~IInventoryHookHandler() = default;

    virtual void SetHookConfig(const HookConfig& config) = 0;
    virtual void Apply(IInventory& inventory) = 0;
};

/// The inventory looks here each time it applies its settings. This game adds no handler.
struct HookHandlerCatalogue {
    static HookHandlerCatalogue& Current() { return Global<HookHandlerCatalogue>::Get(); }

    std::map<std::string, std::function<std::unique_ptr<IInventoryHookHandler>()>> ByHook;
};

}  // namespace TessoraCore::Inventory
