/*
 * Puts the question through the platform's provider and turns the outcome into a status. PostInit
 * starts this and then polls until the status is settled.
 */
#include "privacy/tracking/Att.h"

#include "engine/tasks/Wait.h"
#include "privacy/tracking/AttProviderFactory.h"

namespace Tessora::Modules::ATT {
namespace {

constexpr TimeSpan PollInterval = TimeSpan::FromMilliseconds(100);

}  // namespace

Att::Att() : _attProvider(AttProviderFactory::Create()) {
    _attProvider->Initialize();
}

Task<> Att::PostInit(std::stop_token exitToken) {
    TryShowPopup();
    while (_status == AttStatus::NotDetermined) co_await Delay(PollInterval, exitToken);
}

void Att::TryShowPopup() {
    if (!_attProvider->DoesHandleAtt()) {
        SetStatus(AttStatus::Disabled);
        return;
    }
    // Subscribed before the popup is shown, so that an early close is not missed.
    _attProvider->OnAttPopupClosed.Add(this, &Att::OnAttPopupClosedHandler);
    if (_attProvider->ShowAttPopup()) {
        OnAttShown.Raise();
    } else {
        // No popup opened, so the provider's present answer is taken at once.
        OnAttPopupClosedHandler(_attProvider->IsAttAccepted());
    }
}

void Att::OnAttPopupClosedHandler(bool accepted) {
    _attProvider->OnAttPopupClosed.Remove(this, &Att::OnAttPopupClosedHandler);
    SetStatus(accepted ? AttStatus::Accepted : AttStatus::Declined);
}

void Att::SetStatus(AttStatus status) {
    _status = status;
    OnAttStatusChanged.Raise(status);
}

}  // namespace Tessora::Modules::ATT
