/*
 * Starts the platform's support service with a time limit and turns each way the start can end
 * into one outcome for the callback. Success fills the settings, while a failure or an overrun
 * fills the error.
 */
#include "engagement/support/ZendeskCore.h"

#include "base/Errors.h"
#include "core/localization/LocalizationController.h"
#include "engine/tasks/OutsideWait.h"
#include "platform/Platform.h"

namespace Zendesk {

using Trelvok::Localization::Core::LocalizationController;

std::string ZendeskLocalizationHandler::Locale() {
    // A language with no country code of its own falls back to "en".
    return LocalizationController::GetISOCountryCodeFromLanguage(LocalizationController::CurrentLanguage())
        .value_or("en");
}

Task<> ZendeskCore::InitializeZendeskCore(Callback callback, std::string zendeskUrl, std::string appId,
                                          std::string clientId, std::string locale) {
    const Platform::SupportAccount account{
        .Url = std::move(zendeskUrl), .AppId = std::move(appId), .ClientId = std::move(clientId)};
    Outcome outcome;
    try {
        std::optional<ZendeskSettings> settings =
            co_await OutsideWait::Within(Platform::Get<Platform::ISupportService>().Start(account, std::move(locale)),
                                         "Customer support's start", StartLimit, OutsideWait::Late::Drop);
        // No settings means that the limit passed. Throwing sends that case through the catch
        // below, like the service's own failures.
        if (!settings) throw TimedOut();
        outcome.Settings = std::move(*settings);
    } catch (const std::exception&) {
        outcome.Error = std::current_exception();
    }
    // Called outside the try, so that an exception from the callback is not taken for a failed
    // start.
    callback(outcome);
}

}  // namespace Zendesk
