// Asks for the system's permission to track, and holds start-up back until the answer is known.
#pragma once

#include <memory>
#include <stop_token>
#include <string_view>

#include "base/Event.h"
#include "base/Handle.h"
#include "engine/tasks/Task.h"
#include "framework/contracts/tracking/IAtt.h"
#include "privacy/tracking/IAttProvider.h"

namespace Tessora::Modules::ATT {

using TessoraCore::Att::AttStatus;

class Att final : public TessoraCore::Att::IAtt, public Trackable {
public:
    Att();

    /// Has no time limit.
    Task<> PostInit(std::stop_token exitToken);
    /// Settles the status at once where there is nothing to ask.
    void TryShowPopup();

    AttStatus CurrentAttStatus() const override { return _status; }
    std::string_view ProviderName() const { return _attProvider->Name(); }
    std::string ProviderVersion() const override { return _attProvider->Version(); }
    bool IsAttAnswered() const override { return _attProvider->IsAttAnswered(); }

    Event<> OnAttShown;
    Event<AttStatus> OnAttStatusChanged;

private:
    void OnAttPopupClosedHandler(bool accepted);
    void SetStatus(AttStatus status);

    AttStatus _status = AttStatus::NotDetermined;
    std::unique_ptr<Providers::IAttProvider> _attProvider;
};

}  // namespace Tessora::Modules::ATT
