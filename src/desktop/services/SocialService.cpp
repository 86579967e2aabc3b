/*
 * Notes initialization, app events and purchases in the journal, and finishes Init in a task of
 * the application's scope, which answers through a callback after Init has returned.
 */
#include "desktop/services/SocialService.h"

#include <utility>

#include "base/Log.h"
#include "desktop/services/JournalParameters.h"
#include "engine/tasks/TaskScope.h"
#include "engine/tasks/Wait.h"
#include "platform/Settings.h"

namespace Desktop {

using Platform::EventParameter;

Platform::SocialSettings SocialService::Settings() const {
    return {.AppId = Platform::Setting("social.app_id"), .ClientToken = Platform::Setting("social.client_token")};
}

void SocialService::Init(const Platform::SocialSettings&, bool isLogging, std::string_view locale,
                         std::function<void()> onComplete) {
    Record("init", {{"logging", isLogging}, {"locale", locale}});
    TaskScope::App().Start(CompleteInit(std::move(onComplete)));
}

void SocialService::LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                                std::span<const EventParameter> parameters) {
    Json details{{"name", name}, {"parameters", JournalParameters(parameters)}};
    // Left out when there is no value, so that the journal tells a missing sum from a sum of zero.
    if (valueToSum) details["value_to_sum"] = *valueToSum;
    Record("log_event", details);
}

void SocialService::LogPurchase(const Decimal& amount, std::string_view currency,
                                std::span<const EventParameter> parameters) {
    // The amount is noted as text, which keeps its decimal digits out of floating point.
    Record("log_purchase",
           {{"amount", amount.ToString()}, {"currency", currency}, {"parameters", JournalParameters(parameters)}});
}

Task<> SocialService::CompleteInit(std::function<void()> onComplete) {
    // Even a reply without a delay waits for a frame first, so onComplete does not run inside the
    // call to Init.
    co_await NextFrame();
    try {
        co_await Await(_initReply);
        _isInitialized = true;
    } catch (const ServiceError& error) {
        Log::Warning("The social service did not start: {}", error.what());
    }
    // Reached after a failure too, so the callback has to ask IsInitialized how it went. A silent
    // reply never gets here.
    onComplete();
}

}  // namespace Desktop
