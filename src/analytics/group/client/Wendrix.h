// The client of the publishing group's events service: it queues events, and posts them in signed packages.
#pragma once

#include <atomic>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

#include "analytics/group/client/EventQueue.h"
#include "analytics/group/client/GlobalParameters.h"
#include "analytics/group/client/IWendrix.h"
#include "analytics/group/client/Transmission.h"
#include "analytics/group/contents/ServerContentPersistence.h"
#include "analytics/group/core/EventDispatcher.h"
#include "base/Handle.h"
#include "base/Random.h"
#include "engine/tasks/Worker.h"

namespace Farrowby {

/// Packages go out one at a time, on the client's own worker. Once it is set up, it also queues what is published as
/// "analytics_event": a JSON object with the members "event_name" and "payload".
class Wendrix final : public IWendrix, public Trackable {
public:
    /// Its first use must be on the main thread.
    static Wendrix& Instance();

    Wendrix();

    WendrixLogger& Logger() const override { return _logger; }

    std::string UserId() const override;
    void SetUserId(std::string userId) override;
    bool IsPendingUserId() const override;
    void SetSessionId(std::string sessionId) override;

    bool ShouldPublishHttpRequestInfo() const override { return _shouldPublishHttpRequestInfo; }
    void SetShouldPublishHttpRequestInfo(bool shouldPublish) { _shouldPublishHttpRequestInfo = shouldPublish; }

    void Setup(EnvironmentProperties environmentProperties) override;
    void Start() override;
    void Stop() override;

    void TransmitWithResponse(std::string_view eventType, std::string_view json,
                              TransmitResponseCallback transmitResponseDelegate) override;
    bool Queue(std::string_view eventType, std::string_view json) override;
    bool ShouldQueue(int queuePercentage) override;

    /// For when the player's data is wiped: drops the queue, and sends and writes nothing for the rest of the run.
    void Close();
    bool IsClosed() const { return _isClosed; }

private:
    bool IsSetup() const { return _serverContentPersistence.has_value(); }
    EnvironmentProperties Keys() const;
    std::optional<QueuedEvent> CreateEvent(std::string_view eventType, std::string_view json) const;
    void OnAnalyticsEvent(std::string_view eventName, const Core::EventDispatcher::Arguments& arguments);

    void UpdateTimer();
    void ScheduleTick(const std::stop_token& token);
    void TimerExpired();
    void TransmitAtOnce(QueuedEvent event, TransmitResponseCallback callback);

    mutable WendrixLogger _logger;
    const bool _firstRunOnCurrentDevice;
    Random _randomGenerator;

    mutable std::mutex _mutex;  // guards the next two
    EnvironmentProperties _environmentProperties;
    GlobalParameters _globalParameters;

    EventQueue _events;
    ServiceReach _reach;
    std::optional<ServerContentPersistence> _serverContentPersistence;
    bool _started = false;
    std::atomic<bool> _isClosed = false;
    std::atomic<bool> _shouldPublishHttpRequestInfo = false;

    std::stop_source _timer;
    Worker _worker;
};

}  // namespace Farrowby
