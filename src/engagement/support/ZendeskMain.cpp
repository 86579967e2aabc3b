/*
 * Holds the state of the support start and takes in its outcome. A start's outcome reaches one of
 * the two callbacks, which fill the settings, then set up the request provider, then change the
 * status. InitialiseComponents must have run by then, because the provider is used without a
 * check.
 */
#include "engagement/support/ZendeskMain.h"

#include <exception>
#include <utility>

#include "base/Errors.h"
#include "base/Log.h"

namespace Zendesk::UI {
namespace {

/// A start that ran out of time, which its wait has logged already.
bool IsSilence(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const TimedOut&) {
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace

ZendeskMain::~ZendeskMain() {
    InitialisationStatus inProgress = InitialisationStatus::InProgress;
    // Swaps only a start still in progress to Failed; a start that has ended keeps its result.
    _status->compare_exchange_strong(inProgress, InitialisationStatus::Failed);
}

std::function<bool()> ZendeskMain::SettledTest() const {
    // Captures the shared status and not the component, which may be gone when the test runs.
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
    // The identity is set before the provider receives the auth handler. After a failed start the
    // user is left as it was.
    if (!outcome.Error && !IsUserAuthenticatedBefore()) SetAnonymousIdentity("", "");
    CoreInitImmediateCallback(outcome);
}

void ZendeskMain::CoreInitImmediateCallback(const ZendeskCore::Outcome& outcome) {
    if (outcome.Error) {
        if (!IsSilence(outcome.Error)) Log::Warning("Customer support could not start: {}", MessageOf(outcome.Error));
        return SetStatus(InitialisationStatus::Failed);
    }
    _settings = outcome.Settings;
    _supportProvider->Initialize(_authHandler, _settings);
    // Comes last, so that whoever sees Initialised finds the settings and the provider ready.
    SetStatus(InitialisationStatus::Initialised);
}

}  // namespace Zendesk::UI
