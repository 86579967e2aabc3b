// One platform's way of asking whether the app may track the user.
#pragma once

#include <string>
#include <string_view>

#include "base/Event.h"

namespace Tessora::Modules::ATT::Providers {

class IAttProvider {
public:
    virtual ~IAttProvider() = default;

    virtual bool IsAttAnswered() const = 0;
    /// Whether there is such a question on this platform.
    virtual bool DoesHandleAtt() const = 0;
    virtual bool IsAttAccepted() const = 0;
    /// That of the class.
    virtual std::string_view Name() const = 0;
    virtual std::string Version() const = 0;

    virtual void Initialize() = 0;
    /// False when the answer is known already, and nothing is shown.
    virtual bool ShowAttPopup() = 0;

    /// With whether tracking was accepted.
    Event<bool> OnAttPopupClosed;
};

}  // namespace Tessora::Modules::ATT::Providers
