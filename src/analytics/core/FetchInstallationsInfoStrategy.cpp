/*
 * Fetches the installation's token or id by trying again after each failure, within one overall
 * time limit. Both public methods hand their request to FetchWithin, which puts the limit around
 * FetchWithRetries. An empty result means that the caller has to go on without the value.
 */
#include "analytics/core/FetchInstallationsInfoStrategy.h"

#include <functional>
#include <string>
#include <utility>

#include "base/Log.h"
#include "engine/app/Application.h"
#include "engine/tasks/OutsideWait.h"
#include "engine/tasks/Wait.h"
#include "platform/IInstallationsService.h"
#include "platform/Platform.h"

namespace Tessora::Modules::Firebase::Installations {

using Platform::IInstallationsService;

namespace {

bool IsOffline() {
    return Application::Reachability() == NetworkReachability::NotReachable;
}

Task<std::optional<std::string>> FetchWithRetries(std::function<Task<std::string>(IInstallationsService&)> request,
                                                  std::string what, std::stop_token token) {
    using Strategy = FetchInstallationsInfoStrategy;
    auto& service = Platform::Get<IInstallationsService>();
    for (int attempt = 0; attempt < Strategy::FetchAttemptCount; ++attempt) {
        // Time spent offline uses up no attempt. This wait and the delay below stand outside the
        // try, so a cancellation thrown by either ends the fetch instead of counting as a failed
        // attempt.
        co_await WaitWhile(IsOffline, token);
        try {
            co_return co_await request(service);
        } catch (const std::exception&) {
            // Whatever the reason, the next attempt may fare better.
        }
        // The pause follows the last failure too: ten failed attempts take 10 x 0.5 = 5 seconds of
        // pauses, besides the requests themselves.
        co_await Delay(TimeSpan::FromSeconds(Strategy::FetchAttemptDelay), token);
    }
    Log::Warning("The installations service gave no {} in {} attempts; going on without it.", what,
                 Strategy::FetchAttemptCount);
    co_return std::nullopt;
}

/// The wait for the network and the attempts together, which a device that stays offline or a service that never
/// answers would otherwise hold for good.
Task<std::optional<std::string>> FetchWithin(std::function<Task<std::string>(IInstallationsService&)> request,
                                             std::string what, std::stop_token token) {
    auto fetch = FetchWithRetries(std::move(request), what, std::move(token));
    const auto answer = co_await OutsideWait::Within(std::move(fetch), "The installations service", OutsideWait::Limit,
                                                     OutsideWait::Late::Drop);
    // There are two layers of optional: the outer one is empty when the limit has passed, the
    // inner one when the attempts have run out. The caller sees the same empty result for both.
    co_return answer.value_or(std::nullopt);
}

}  // namespace

Task<std::optional<std::string>> FetchInstallationsInfoStrategy::FetchTokenAsync(std::stop_token token) {
    return FetchWithin([](IInstallationsService& service) { return service.GetTokenAsync(true); }, "token",
                       std::move(token));
}

Task<std::optional<std::string>> FetchInstallationsInfoStrategy::FetchIdAsync(std::stop_token token) {
    return FetchWithin(&IInstallationsService::GetIdAsync, "id", std::move(token));
}

}  // namespace Tessora::Modules::Firebase::Installations
