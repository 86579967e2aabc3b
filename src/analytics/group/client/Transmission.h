// One attempt to get a package to the service.
#pragma once

#include <atomic>
#include <exception>
#include <string>
#include <string_view>

#include "analytics/group/client/EventQueue.h"
#include "analytics/group/client/IWendrix.h"
#include "analytics/group/client/Package.h"
#include "analytics/group/client/ServerResponse.h"
#include "base/time/TimeSpan.h"
#include "engine/app/FailureLatch.h"
#include "platform/IHttpsClient.h"

namespace Farrowby {

/// What the log shows in place of a key.
inline constexpr std::string_view KeyMask = "***";

/// The address of the key's host, which lies under the setting "group_events.host_suffix". Empty without that.
std::string ServiceAddress(std::string_view apiKey);

/// How the service has fared with the packages lately, across them: while it cannot be reached or stays silent, that
/// is told once, and the packages go ever further apart, until one is answered. Usable from any thread.
class ServiceReach {
public:
    /// The longest gap between two packages while the service is out of reach.
    static constexpr TimeSpan LongestGap = TimeSpan::FromMinutes(5);

    /// The time before the next package goes: the interval, doubled for each package in a row that has had no answer.
    TimeSpan NextGap(TimeSpan interval) const;
    /// Gives whether to tell it: the first since the last answer.
    bool Miss();
    void Answer();

private:
    FailureLatch _latch;
    std::atomic<int> _misses = 0;
};

/// A package that may have better luck later goes back to the front of the queue; one that is answered otherwise, even
/// refused, leaves it for good.
class Transmission {
public:
    /// The keys stand in for those that the package's events lack.
    Transmission(const IWendrix& client, EventQueue& queue, ServiceReach& reach, Package package,
                 TransmitResponseCallback callback, const EnvironmentProperties& currentKeys);

    /// Blocks until the service has answered.
    void Run();

private:
    /// False when the package has to wait for the user's id.
    bool Prepare();
    Platform::HttpsResponse Post() const;
    /// False when the package goes again.
    bool HandleResponse(const Platform::HttpsResponse& answer);
    void HandleSuccess(const Platform::HttpsResponse& answer) const;
    void Requeue();
    void LogFailure(const std::exception& error) const;
    void Report(TransmitResponseError error) const;

    /// For logging a text that comes from outside.
    std::string WithoutKeys(std::string_view text) const;

    const IWendrix& _client;
    const WendrixLogger& _logger;
    EventQueue& _queue;
    ServiceReach& _reach;
    const Package _package;
    const TransmitResponseCallback _callback;
    const EnvironmentProperties _keys;
    std::string _userId;
    std::string _body;
};

}  // namespace Farrowby
