// A module that is not usable as soon as it is constructed.
#pragma once

#include <stop_token>

#include "engine/tasks/Task.h"

namespace TessoraCore::Initialization {

class IAwaitableModule {
public:
    virtual ~IAwaitableModule() = default;

    /// The module counts as created, and is handed to others, only when this has ended.
    virtual Task<> IsModuleReady(std::stop_token exitToken) = 0;
};

}  // namespace TessoraCore::Initialization
