// The app's one source of remote settings.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/Describe.h"
#include "base/Event.h"
#include "base/time/TimeSpan.h"

namespace TessoraCore::Firebase::RemoteConfig {

/// Never goes back. A run ends in `Fetched` or in one of the two errors.
enum class Status { Idle, SettingDefaults, DefaultsSet, Fetching, FetchingError, Activating, ActivationError, Fetched };
BOOST_DESCRIBE_ENUM(Status, Idle, SettingDefaults, DefaultsSet, Fetching, FetchingError, Activating, ActivationError,
                    Fetched)

/// A key's value is the fetched one, else its default, else false, zero or empty.
class IRemoteConfig {
public:
    virtual ~IRemoteConfig() = default;

    virtual std::vector<std::string> Keys() const = 0;
    /// Raised once a run, on the main thread, when the fetch has ended, well or badly.
    virtual Event<>& OnConfigFetched() = 0;
    /// How old fetched values may be before the server is asked again.
    virtual TimeSpan ConfigCache() const = 0;
    virtual RemoteConfig::Status Status() const = 0;
    virtual bool IsReady() const = 0;

    virtual bool GetBoolean(std::string_view key) const = 0;
    virtual std::string GetString(std::string_view key) const = 0;
    virtual std::int64_t GetLong(std::string_view key) const = 0;
    virtual double GetDouble(std::string_view key) const = 0;
    virtual std::vector<std::uint8_t> GetByteArray(std::string_view key) const = 0;
};

}  // namespace TessoraCore::Firebase::RemoteConfig
