// Sets the frame rate, and reports the system's memory warnings to the log and the crash reporter.
#pragma once

#include "base/Handle.h"
#include "engine/app/Application.h"
#include "framework/bus/IMediator.h"

namespace TessoraCore::Startup {

class StartupModule : public Trackable {
public:
    explicit StartupModule(Mediator::IMediator& mediator);

private:
    void OnLowMemory();
    void OnMemoryUsageChanged(MemoryUsage usage);

    Mediator::IMediator& _mediator;
};

}  // namespace TessoraCore::Startup
