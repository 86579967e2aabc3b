// Asks through the system's own prompt, which iOS shows once for each installation.
#pragma once

#include "base/Handle.h"
#include "base/TypeId.h"
#include "platform/ITrackingAuthorization.h"
#include "platform/Platform.h"
#include "privacy/tracking/IAttProvider.h"

namespace Tessora::Modules::ATT::Providers {

// Leaves both the question and the memory of its answer to the system, so there is nothing to load
// or save here. `ShowAttPopup` returns at once, and the answer comes through `OnAttPopupClosed`.
class IosAttProvider final : public IAttProvider, public Trackable {
public:
    // No value means that the user has not answered yet; a refusal is a value too.
    bool IsAttAnswered() const override { return _system.IsAllowed().has_value(); }
    bool DoesHandleAtt() const override { return true; }
    // An unanswered question counts as not accepted.
    bool IsAttAccepted() const override { return _system.IsAllowed().value_or(false); }
    std::string_view Name() const override { return TypeName<IosAttProvider>(); }
    std::string Version() const override { return "IosAttProvider"; }

    void Initialize() override {}

    bool ShowAttPopup() override {
        if (IsAttAnswered()) return false;
        _system.Request({this, [this](bool isAllowed) { OnAttPopupClosed.Raise(isAllowed); }});
        return true;
    }

private:
    Platform::ITrackingAuthorization& _system = Platform::Get<Platform::ITrackingAuthorization>();
};

}  // namespace Tessora::Modules::ATT::Providers
