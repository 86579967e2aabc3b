// Android has no question about tracking.
#pragma once

#include "base/TypeId.h"
#include "privacy/tracking/IAttProvider.h"

namespace Tessora::Modules::ATT::Providers {

// Reports tracking as answered and accepted, and does nothing when asked to initialize or to show
// a popup.
class AndroidAttProvider final : public IAttProvider {
public:
    bool IsAttAnswered() const override { return true; }
    // This makes Att settle on Disabled, without listening for a close or calling ShowAttPopup.
    bool DoesHandleAtt() const override { return false; }
    bool IsAttAccepted() const override { return true; }
    std::string_view Name() const override { return TypeName<AndroidAttProvider>(); }
    std::string Version() const override { return "AndroidAttProvider"; }

    void Initialize() override {}
    bool ShowAttPopup() override { return false; }
};

}  // namespace Tessora::Modules::ATT::Providers
