// Tracking authorization on a platform that has no such question: it counts as accepted.
#pragma once

#include "base/Event.h"
#include "framework/contracts/tracking/IAtt.h"

namespace TessoraCore::Att {

class PlaceholderAtt final : public IAtt {
public:
    /// Empty, but the post-init steps of other modules wait for it.
    void PostInit() {}

    AttStatus CurrentAttStatus() const override { return AttStatus::Accepted; }
    std::string ProviderVersion() const override { return {}; }
    bool IsAttAnswered() const override { return true; }
    void TryShowPopup() {}

    Event<> OnAttShown;
    Event<AttStatus> OnAttStatusChanged;
};

}  // namespace TessoraCore::Att
