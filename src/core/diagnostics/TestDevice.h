// The module that decides whether this is a test device: a debug build, or one that has the test app installed.
#pragma once

#include <atomic>
#include <optional>

#include "framework/bus/IMediator.h"
#include "framework/contracts/debugmenu/IDebugMenuController.h"

namespace TessoraCore::DebugSystem {

class TestDevice final : public IDebugMenuController {
public:
    /// Tells the crash reporter and analytics what it has decided.
    explicit TestDevice(Mediator::IMediator& mediator);

    void Open() override;
    void Close() override;

    /// False, this once, when the device cannot be asked.
    bool IsEnabled() const override;

private:
    bool IsTestAppInstalled() const;

    Mediator::IMediator& _mediator;
    const bool _isDebugByBuildSettings;
    mutable std::atomic<std::optional<bool>> _isTestAppInstalled;
};

}  // namespace TessoraCore::DebugSystem
