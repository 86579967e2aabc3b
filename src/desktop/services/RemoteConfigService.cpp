#include "desktop/services/RemoteConfigService.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "engine/tasks/OnPool.h"
#include "engine/time/Clock.h"

namespace Desktop {
namespace {

using Platform::FetchOutcome;

/// The cache keeps what was fetched beside what was activated, from this fetch or an earlier one, and must stay
/// readable: so one fetch may take at most half of what a JSON text may hold, as written, and a margin for the rest.
constexpr std::size_t MaxFetchedBytes = MaxJsonBytes / 2 - (64 << 10);

std::int64_t SecondsNow() {
    return static_cast<std::int64_t>((Clock::UtcNow() - DateTime::UnixEpoch()).TotalSeconds());
}

}  // namespace

RemoteConfigService::RemoteConfigService(const Device& device, Behaviour behaviour)
    : _device(device), _behaviour(behaviour), _cache(device.Folder, DataFolder::RemoteConfigCacheFile) {}

Task<> RemoteConfigService::SetDefaultsAsync(Values defaults) {
    _device.Journal.Record("remote_config", "set_defaults", {{"count", defaults.size()}});
    co_await Await(_behaviour.SetDefaults);
    _defaults = std::move(defaults);
}

Task<> RemoteConfigService::FetchAsync(TimeSpan cacheExpiration) {
    const bool isCached = IsCacheYoungerThan(cacheExpiration);
    _device.Journal.Record("remote_config", "fetch",
                           {{"cache_hours", cacheExpiration.TotalHours()}, {"from_cache", isCached}});
    _cacheExpiration = cacheExpiration;
    _lastFetch = FetchOutcome::Pending;
    try {
        if (!isCached) co_await AskServer();
    } catch (const ServiceError&) {
        _lastFetch = FetchOutcome::Failure;
        throw;
    }
    _lastFetch = FetchOutcome::Success;
}

Task<> RemoteConfigService::AskServer() {
    constexpr Reply timedOut{ReplyKind::Failure, FetchTimeout.count()};
    co_await AwaitServer(_behaviour.Fetch.Delay() > timedOut.Delay() ? timedOut : _behaviour.Fetch);
    // The file is anybody's, and may be large: it is read away from the frames.
    Values values = co_await RunOnPool([file = _device.Folder.DeviceFiles() / ServerFile] { return ReadServer(file); });
    _cache.Change([values = std::move(values)](Cache& cache) {
        cache.FetchedAt = SecondsNow();
        cache.Fetched = values;
    });
}

Task<bool> RemoteConfigService::ActivateAsync() {
    _device.Journal.Record("remote_config", "activate");
    co_await Await(_behaviour.Activation);
    const bool differs = !std::ranges::equal(_cache->Fetched, _cache->Activated);
    if (differs) _cache.Change([](Cache& cache) { cache.Activated = cache.Fetched; });
    co_return differs;
}

Platform::RemoteValue RemoteConfigService::GetValue(std::string_view key) const {
    using Platform::ValueSource;
    for (const auto& [values, source] :
         {std::pair(&_cache->Activated, ValueSource::RemoteValue), std::pair(&_defaults, ValueSource::DefaultValue)}) {
        if (const auto found = values->find(key); found != values->end()) return {found->second, source};
    }
    return {};
}

std::vector<std::string> RemoteConfigService::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : _defaults) keys.push_back(key);
    for (const auto& [key, value] : _cache->Activated) {
        if (!_defaults.contains(key)) keys.push_back(key);
    }
    return keys;
}

std::optional<Platform::FetchInfo> RemoteConfigService::Info() const {
    if (!_lastFetch) return std::nullopt;
    Platform::FetchInfo info{.LastFetchStatus = *_lastFetch, .FetchTime = _cache->FetchedAt.value_or(0)};
    if (_lastFetch == FetchOutcome::Failure) info.LastFetchFailureReason = Platform::FetchFailureReason::Error;
    return info;
}

bool RemoteConfigService::IsCacheYoungerThan(TimeSpan age) const {
    if (!_cache->FetchedAt) return false;
    // A clock that has been set back must not keep old values alive.
    const double seconds = static_cast<double>(SecondsNow()) - static_cast<double>(*_cache->FetchedAt);
    return seconds >= 0 && seconds < age.TotalSeconds();
}

RemoteConfigService::Values RemoteConfigService::ReadServer(const std::filesystem::path& file) {
    std::error_code isMissing;
    const bool exists = std::filesystem::exists(file, isMissing);
    const auto text = exists ? TryReadFile(file) : std::optional<std::string>("{}");
    const auto server = text ? TryParseJson(*text) : std::nullopt;
    if (!server || !server->is_object()) {
        throw ServiceError(fmt::format("{} is not a JSON object of at most {} members.", ServerFile, MaxJsonMembers));
    }

    Values values;
    for (const auto& member : server->items()) {
        values[member.key()] =
            member.value().is_string() ? member.value().get<std::string>() : WriteJson(member.value());
    }
    // Escapes can make the values far longer as written than as they stand in the file.
    if (SerializeJson(values, JsonLayout::Pretty).size() > MaxFetchedBytes) {
        throw ServiceError(fmt::format("{} holds more than the cache can keep.", ServerFile));
    }
    return values;
}

}  // namespace Desktop
