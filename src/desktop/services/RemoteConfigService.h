// Stands in for the remote settings. The "server" is a file in the device's folder, for anyone to edit.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "desktop/Device.h"
#include "desktop/device/SavedState.h"
#include "desktop/services/Reply.h"
#include "platform/IRemoteConfigService.h"

namespace Desktop {

class RemoteConfigService final : public Platform::IRemoteConfigService {
public:
    using Values = OrderedMap<std::string, std::string>;

    static constexpr std::string_view Section = "RemoteConfig";
    /// One JSON object. A member that is not a text is served as its JSON. Without the file the server has no values.
    static constexpr std::string_view ServerFile = "remote-config.json";
    /// A fetch with a longer delay fails. One that the profile makes silent never ends.
    static constexpr std::chrono::milliseconds FetchTimeout{60'000};

    struct Behaviour {
        Reply SetDefaults;
        Reply Fetch;
        Reply Activation;

        BOOST_DESCRIBE_CLASS(Behaviour, (), (SetDefaults, Fetch, Activation), (), ())
    };

    RemoteConfigService(const Device& device, Behaviour behaviour);

    Task<> SetDefaultsAsync(Values defaults) override;
    Task<> FetchAsync(TimeSpan cacheExpiration) override;
    Task<bool> ActivateAsync() override;

    Platform::RemoteValue GetValue(std::string_view key) const override;
    std::vector<std::string> Keys() const override;

    std::optional<Platform::FetchInfo> Info() const override;
    Platform::FetchSettings Settings() const override { return {FetchTimeout, _cacheExpiration}; }

private:
    struct Cache {
        /// In seconds since 1970.
        std::optional<std::int64_t> FetchedAt;
        Values Fetched;
        Values Activated;

        BOOST_DESCRIBE_CLASS(Cache, (), (FetchedAt, Fetched, Activated), (), ())
    };

    Task<> AskServer();
    bool IsCacheYoungerThan(TimeSpan age) const;
    /// From any thread.
    static Values ReadServer(const std::filesystem::path& file);

    const Device& _device;
    const Behaviour _behaviour;
    Values _defaults;
    SavedState<Cache> _cache;
    TimeSpan _cacheExpiration;
    std::optional<Platform::FetchOutcome> _lastFetch;
};

}  // namespace Desktop
