// One attempt to get a package to the service.
#pragma once

#include <string>
#include <string_view>

#include "analytics/group/client/EventQueue.h"
#include "analytics/group/client/IWendrix.h"
#include "analytics/group/client/Package.h"
#include "analytics/group/client/ServerResponse.h"
#include "platform/IHttpsClient.h"

namespace Farrowby {

/// What the log shows in place of a key.
inline constexpr std::string_view KeyMask = "***";

/// The address of the key's host, which lies under the setting "group_events.host_suffix". Empty without that.
std::string ServiceAddress(std::string_view apiKey);

/// A package that may have better luck later goes back to the front of the queue; one that is answered otherwise, even
/// refused, leaves it for good.
class Transmission {
public:
    /// The keys stand in for those that the package's events lack.
    Transmission(const IWendrix& client, EventQueue& queue, Package package, TransmitResponseCallback callback,
                 const EnvironmentProperties& currentKeys);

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
    void Report(TransmitResponseError error) const;

    /// For logging a text that comes from outside.
    std::string WithoutKeys(std::string_view text) const;

    const IWendrix& _client;
    const WendrixLogger& _logger;
    EventQueue& _queue;
    const Package _package;
    const TransmitResponseCallback _callback;
    const EnvironmentProperties _keys;
    std::string _userId;
    std::string _body;
};

}  // namespace Farrowby
