// The app's one way to the developer menu.
#pragma once

namespace TessoraCore::DebugSystem {

struct DebugMenuOpenEvent {
    /// True asks to open the menu, false to close it.
    bool Toggle = false;
};

class IDebugMenuController {
public:
    virtual ~IDebugMenuController() = default;

    /// Asks on any device: the menu decides for itself whether to open.
    virtual void Open() = 0;
    virtual void Close() = 0;

    /// Whether this is a test device. From any thread.
    virtual bool IsEnabled() const = 0;
};

}  // namespace TessoraCore::DebugSystem
