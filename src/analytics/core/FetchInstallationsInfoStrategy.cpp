#include "analytics/core/FetchInstallationsInfoStrategy.h"

#include <functional>
#include <utility>

#include "engine/app/Application.h"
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
                                                  std::stop_token token) {
    using Strategy = FetchInstallationsInfoStrategy;
    auto& service = Platform::Get<IInstallationsService>();
    for (int attempt = 0; attempt < Strategy::FetchAttemptCount; ++attempt) {
        co_await WaitWhile(IsOffline, token);
        try {
            co_return co_await request(service);
        } catch (const std::exception&) {
            // Whatever the reason, the next attempt may fare better.
        }
        co_await Delay(TimeSpan::FromSeconds(Strategy::FetchAttemptDelay), token);
    }
    co_return std::nullopt;
}

}  // namespace

Task<std::optional<std::string>> FetchInstallationsInfoStrategy::FetchTokenAsync(std::stop_token token) {
    return FetchWithRetries([](IInstallationsService& service) { return service.GetTokenAsync(true); },
                            std::move(token));
}

Task<std::optional<std::string>> FetchInstallationsInfoStrategy::FetchIdAsync(std::stop_token token) {
    return FetchWithRetries(&IInstallationsService::GetIdAsync, std::move(token));
}

}  // namespace Tessora::Modules::Firebase::Installations
