/*
 * Runs one start at a time, with the status as the guard, and lets a start be made again after it
 * has ended.
 */
#include "engagement/support/ZendeskMainVariant.h"

#include <utility>

namespace Zendesk::UI {

bool ZendeskMainVariant::IsUserAuthenticatedBefore() {
    // Forgets the user as well as answering, so the caller goes on to set a new identity.
    AuthHandler().DeleteUserInfo();
    return false;
}

void ZendeskMainVariant::StartCore(ZendeskCore::Callback callback) {
    if (Status() == InitialisationStatus::InProgress) return;
    InitialiseComponents();
    // Set before the routine starts, so that it cannot overwrite the status that the callback
    // sets.
    SetStatus(InitialisationStatus::InProgress);
    StartRoutine(ZendeskCore::InitializeZendeskCore(std::move(callback), zendeskUrl, appId, clientId,
                                                    ZendeskLocalizationHandler::Locale()));
}

}  // namespace Zendesk::UI
