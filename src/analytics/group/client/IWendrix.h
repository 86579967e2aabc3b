// The client of the publishing group's events service, as the records and the session layer see it.
#pragma once

#include <string>
#include <string_view>

#include "analytics/group/client/EnvironmentProperties.h"
#include "analytics/group/client/ServerResponse.h"
#include "analytics/group/client/WendrixLogger.h"

namespace Farrowby {

/// What is const can be called from any thread; the rest is for the main thread.
class IWendrix {
public:
    /// The user id which says that the real one is not known yet. Events wait for that, and are then sent under it.
    static constexpr std::string_view PendingUserIdTag = "PendingWendrixUserId";

    virtual ~IWendrix() = default;

    virtual WendrixLogger& Logger() const = 0;

    virtual std::string UserId() const = 0;
    virtual void SetUserId(std::string userId) = 0;
    /// Also before any user id has been set.
    virtual bool IsPendingUserId() const = 0;
    virtual void SetSessionId(std::string sessionId) = 0;

    virtual bool ShouldPublishHttpRequestInfo() const = 0;

    /// Comes first. A later call replaces the keys, for the events from then on.
    virtual void Setup(EnvironmentProperties environmentProperties) = 0;
    /// Reads the queue file, and begins to send a package every few seconds.
    virtual void Start() = 0;
    /// Moves the queue to its file.
    virtual void Stop() = 0;

    /// Sends one event at once, and tells how that went.
    virtual void TransmitWithResponse(std::string_view eventType, std::string_view json,
                                      TransmitResponseCallback transmitResponseDelegate) = 0;
    /// The events that open a session skip the queue. False when the event could not be created.
    virtual bool Queue(std::string_view eventType, std::string_view json) = 0;
    /// True for that share of the calls.
    virtual bool ShouldQueue(int queuePercentage) = 0;
};

}  // namespace Farrowby
