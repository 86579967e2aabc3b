#include "engagement/support/ZendeskMain.h"

#include <utility>

#include "base/Errors.h"
#include "base/Log.h"

namespace Zendesk::UI {

ZendeskMain::~ZendeskMain() {
    InitialisationStatus inProgress = InitialisationStatus::InProgress;
    _status->compare_exchange_strong(inProgress, InitialisationStatus::Failed);
}

std::function<bool()> ZendeskMain::SettledTest() const {
    return [status = _status] {
        return *status == InitialisationStatus::Initialised || *status == InitialisationStatus::Failed;
    };
}

void ZendeskMain::SetAnonymousIdentity(std::string email, std::string name) {
    _authHandler.SetUser({.name = std::move(name), .email = std::move(email)});
}

void ZendeskMain::InitialiseComponents() {
    if (!_supportProvider) _supportProvider = Object().Add<Providers::ZendeskSupportProvider>();
}

void ZendeskMain::CoreInitCallback(const ZendeskCore::Outcome& outcome) {
    if (!outcome.Error && !IsUserAuthenticatedBefore()) SetAnonymousIdentity("", "");
    CoreInitImmediateCallback(outcome);
}

void ZendeskMain::CoreInitImmediateCallback(const ZendeskCore::Outcome& outcome) {
    if (outcome.Error) {
        Log::Warning("Customer support could not start: {}", MessageOf(outcome.Error));
        return SetStatus(InitialisationStatus::Failed);
    }
    _settings = outcome.Settings;
    _supportProvider->Initialize(_authHandler, _settings);
    SetStatus(InitialisationStatus::Initialised);
}

}  // namespace Zendesk::UI
