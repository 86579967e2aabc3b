// The module that shares straight into one social app.
#pragma once

#include <memory>

#include "engagement/sharing/apps/Interfaces.h"

namespace Tessora::Modules::NativeSharing {

class NativeSharingFactory {
public:
    static std::unique_ptr<Interfaces::INativeSharing> CreateImplementation();
};

/// An app that the platform cannot reach is null.
class NativeSharing {
public:
    Interfaces::IFacebookSharing* Facebook() const { return _implementation->Facebook(); }
    Interfaces::IMultimediaSharing* Twitter() const { return _implementation->Twitter(); }
    Interfaces::IWhatsAppSharing* WhatsApp() const { return _implementation->WhatsApp(); }
    Interfaces::IInstagramSharing* Instagram() const { return _implementation->Instagram(); }
    Interfaces::IMultimediaSharing* Messenger() const { return _implementation->Messenger(); }

private:
    std::unique_ptr<Interfaces::INativeSharing> _implementation = NativeSharingFactory::CreateImplementation();
};

}  // namespace Tessora::Modules::NativeSharing
