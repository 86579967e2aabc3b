// The outside service that holds the app's remote settings.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Describe.h"
#include "base/OrderedMap.h"
#include "base/text/Parse.h"
#include "base/time/DateTime.h"
#include "base/time/TimeSpan.h"
#include "engine/tasks/Task.h"

namespace Platform {

/// `StaticValue` is the empty value of a key that nobody has set.
enum class ValueSource { StaticValue = 0, RemoteValue = 1, DefaultValue = 2 };
BOOST_DESCRIBE_ENUM(ValueSource, StaticValue, RemoteValue, DefaultValue)

/// A text that does not read as the type asked for gives false or zero.
struct RemoteValue {
    bool BooleanValue() const { return TryParseBool(StringValue).value_or(false); }
    std::int64_t LongValue() const { return TryParseLong(StringValue).value_or(0); }
    double DoubleValue() const { return TryParseDouble(StringValue).value_or(0); }
    std::vector<std::uint8_t> ByteArrayValue() const { return {StringValue.begin(), StringValue.end()}; }

    std::string StringValue;
    ValueSource Source = ValueSource::StaticValue;
};

enum class FetchOutcome { Success, Failure, Pending };
BOOST_DESCRIBE_ENUM(FetchOutcome, Success, Failure, Pending)

/// `Invalid` while nothing has failed.
enum class FetchFailureReason { Invalid, Throttled, Error };
BOOST_DESCRIBE_ENUM(FetchFailureReason, Invalid, Throttled, Error)

struct FetchInfo {
    FetchOutcome LastFetchStatus = FetchOutcome::Pending;
    /// Of the server's last answer, in seconds since 1970.
    std::int64_t FetchTime = 0;
    FetchFailureReason LastFetchFailureReason = FetchFailureReason::Invalid;
    DateTime ThrottledEndTime = DateTime::UnixEpoch();
};

struct FetchSettings {
    TimeSpan FetchTimeout;
    /// The one that the last fetch asked for.
    TimeSpan MinimumFetchInterval;
};

/// Main thread only. A step that fails ends its task with the error.
class IRemoteConfigService {
public:
    virtual ~IRemoteConfigService() = default;

    virtual Task<> SetDefaultsAsync(OrderedMap<std::string, std::string> defaults) = 0;
    /// Asks the server, unless its last answer is younger than the interval. No value changes yet.
    virtual Task<> FetchAsync(TimeSpan cacheExpiration) = 0;
    /// Serves the fetched values from now on, in later launches too, and tells whether they differ from the old ones.
    virtual Task<bool> ActivateAsync() = 0;

    /// The activated value, else the default.
    virtual RemoteValue GetValue(std::string_view key) const = 0;
    virtual std::vector<std::string> Keys() const = 0;

    /// Nothing until a fetch has begun.
    virtual std::optional<FetchInfo> Info() const = 0;
    virtual FetchSettings Settings() const = 0;
};

}  // namespace Platform
