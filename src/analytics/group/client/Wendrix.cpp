#include "analytics/group/client/Wendrix.h"

#include <any>
#include <chrono>
#include <utility>

#include <fmt/format.h>

#include "analytics/group/client/Transmission.h"
#include "analytics/group/core/Json.h"
#include "analytics/group/health/WendrixHealthMetricsReporter.h"
#include "base/Global.h"
#include "base/Log.h"
#include "base/ScopeExit.h"
#include "base/text/Strings.h"
#include "engine/app/Application.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/time/Clock.h"

namespace Farrowby {
namespace {

constexpr std::size_t EventsPerPackage = 20;
constexpr std::chrono::milliseconds TransmissionInterval{5000};
constexpr std::string_view FirstRunKey = "ZRWendrixFR";

bool IsVipEvent(std::string_view eventType) {
    return eventType == "init" || eventType == "client_init";
}

bool TakeFirstRun() {
    const bool isFirstRun = PreferenceStore::GetInt(FirstRunKey, 0, {0, 1}) == 0;
    if (isFirstRun) PreferenceStore::SetInt(FirstRunKey, 1);
    return isFirstRun;
}

}  // namespace

Wendrix& Wendrix::Instance() {
    return Global<Wendrix>::Get();
}

Wendrix::Wendrix()
    : _firstRunOnCurrentDevice(TakeFirstRun()),
      _events(Application::Facts().PersistentDataPath / "Wendrix.data", _logger) {}

std::string Wendrix::UserId() const {
    const std::scoped_lock lock(_mutex);
    return _globalParameters.UserId.value_or("");
}

void Wendrix::SetUserId(std::string userId) {
    {
        const std::scoped_lock lock(_mutex);
        _globalParameters.UserId = std::move(userId);
    }
    UpdateTimer();
    if (IsSetup()) _serverContentPersistence->OnUserIdChanged();
}

bool Wendrix::IsPendingUserId() const {
    const std::scoped_lock lock(_mutex);
    return !_globalParameters.UserId || *_globalParameters.UserId == PendingUserIdTag;
}

void Wendrix::SetSessionId(std::string sessionId) {
    const std::scoped_lock lock(_mutex);
    _globalParameters.SessionId = std::move(sessionId);
}

void Wendrix::Setup(EnvironmentProperties environmentProperties) {
    {
        const std::scoped_lock lock(_mutex);
        _environmentProperties = std::move(environmentProperties);
    }
    if (IsSetup() || _isClosed) return;
    WendrixHealthMetricsReporter::SendCounterMetric("tech_init", SampleRate::TenPercent);
    _serverContentPersistence.emplace(Application::Facts().PersistentDataPath, *this);
    Core::EventDispatcher::GlobalInstance().AddSubscriber("analytics_event", {this, &Wendrix::OnAnalyticsEvent}, this);
    _logger.Info("Registered for Ad Analytics Events");
    _logger.Info("Wendrix setup performed");
    _logger.Info(fmt::format("Server URI is ({})", ServiceAddress(KeyMask)));
}

void Wendrix::Start() {
    if (!IsSetup()) return _logger.Error("Wendrix not initialized, cannot start");
    _logger.Info("Wendrix starting");
    if (_started) return _logger.Warning("Wendrix was already started, exiting");
    _events.Restore(_environmentProperties, /*mayBeMissing=*/_firstRunOnCurrentDevice);
    _started = true;
    UpdateTimer();
    _logger.Info("Wendrix started");
}

void Wendrix::Stop() {
    _logger.Info("Wendrix stopping");
    if (!std::exchange(_started, false)) {
        // What was queued since the last stop is on disk too when this one returns.
        if (IsSetup()) _events.Store();
        return _logger.Warning("Wendrix was already stopped, exiting");
    }
    UpdateTimer();
    _events.Store();
    _logger.Info("Wendrix stopped");
}

void Wendrix::TransmitWithResponse(std::string_view eventType, std::string_view json,
                                   TransmitResponseCallback transmitResponseDelegate) {
    const auto fail = [&](TransmitResponseError error) {
        if (transmitResponseDelegate) transmitResponseDelegate({.error = error});
    };
    _logger.Verbose(fmt::format("Preparing to transmit event {} {}", Log::Quote(eventType), Log::Quote(json)));
    auto event = CreateEvent(eventType, json);
    if (!event) {
        _logger.Error(fmt::format("Failed to create event {} {}! TransmitWithResponse failed", Log::Quote(eventType),
                                  Log::Quote(json)));
        fail(TransmitResponseError::FailedToCreateEventBeforeTransmitting);
    } else if (_isClosed) {
        fail(TransmitResponseError::FailedToTransmit);
    } else if (IsPendingUserId()) {
        _logger.Info(fmt::format("User id is pending, going to queue instead of transmit {} {}.", Log::Quote(eventType),
                                 Log::Quote(json)));
        fail(TransmitResponseError::FailedToTransmitPendingUserId);
        _events.Append(*std::move(event));
    } else {
        TransmitAtOnce(*std::move(event), std::move(transmitResponseDelegate));
    }
}

bool Wendrix::Queue(std::string_view eventType, std::string_view json) {
    _logger.Info(fmt::format("Posting event {} {} to the queue", Log::Quote(eventType), Log::Quote(json)));
    auto event = CreateEvent(eventType, json);
    if (!event) {
        _logger.Error(
            fmt::format("Failed to create event {} {}! Queue failed", Log::Quote(eventType), Log::Quote(json)));
        return false;
    }
    if (IsVipEvent(eventType) && !IsPendingUserId()) {
        TransmitAtOnce(*std::move(event), nullptr);
    } else {
        _events.Append(*std::move(event));
        _logger.Verbose("Event queued");
    }
    return true;
}

bool Wendrix::ShouldQueue(int queuePercentage) {
    return IsSampled(queuePercentage, _randomGenerator);
}

void Wendrix::Close() {
    _isClosed = true;
    UpdateTimer();
    _events.Close();
    if (IsSetup()) _serverContentPersistence->Close();
}

EnvironmentProperties Wendrix::Keys() const {
    const std::scoped_lock lock(_mutex);
    return _environmentProperties;
}

std::optional<QueuedEvent> Wendrix::CreateEvent(std::string_view eventType, std::string_view json) const {
    std::unique_lock lock(_mutex);
    const GlobalParameters globalParameters = _globalParameters;
    const EnvironmentProperties keys = _environmentProperties;
    lock.unlock();

    if (globalParameters.SessionId.value_or("").empty()) WendrixHealthMetricsReporter::CountMissingKey("session_id");
    if (keys.HmacKey.empty()) WendrixHealthMetricsReporter::CountMissingKey("hmac_key");
    if (keys.ApiKey.empty()) {
        WendrixHealthMetricsReporter::CountMissingKey("api_key");
        _logger.Error(fmt::format("Failed to create event {}. Api key was not set", Log::Quote(eventType)));
        return std::nullopt;
    }
    if (!IsOneObject(json)) {
        _logger.Error(
            fmt::format("Failed to create event {}. The event does not contain a JSON object", Log::Quote(eventType)));
        return std::nullopt;
    }
    return QueuedEvent{.globalParametersJson = globalParameters.Serialize(),
                       .type = std::string(eventType),
                       .json = std::string(json),
                       .keys = keys,
                       .timeCreated = Clock::UtcNow().Ticks()};
}

void Wendrix::OnAnalyticsEvent(std::string_view, const Core::EventDispatcher::Arguments& arguments) {
    const Json* message = std::any_cast<Json>(&arguments.front());
    if (!message || !message->is_object()) return _logger.Error("The analytics payload is null!");
    const std::string* eventType = Core::Json::FindText(*message, "event_name");
    if (!eventType || eventType->empty()) return _logger.Error("The event type is null or empty!");
    if (!message->contains("payload")) return _logger.Error("The event contents are null or empty!");

    const std::string json = Core::Json::Serialize(message->at("payload"));
    _logger.Info(fmt::format("Queuing event: {} of type {}", Log::Quote(json), Log::Quote(*eventType)));
    Queue(*eventType, json);
}

void Wendrix::UpdateTimer() {
    std::exchange(_timer, std::stop_source()).request_stop();
    if (_started && !_isClosed && !IsPendingUserId()) ScheduleTick(_timer.get_token());
}

void Wendrix::ScheduleTick(const std::stop_token& token) {
    // After the transmission, whose outcome says how soon the next one goes, however it ends.
    const auto tick = [this, token] {
        const ScopeExit next([this, &token] { ScheduleTick(token); });
        TimerExpired();
    };
    _worker.PostAfter(_reach.NextGap(TransmissionInterval), tick, token);
}

void Wendrix::TimerExpired() {
    _logger.Verbose("Timer expired, transmitting");
    if (IsPendingUserId()) return _logger.Info("Cannot transmit yet because final userId hasn't been set.");
    Package package = _events.Extract(EventsPerPackage);
    if (package.empty()) return _logger.Verbose("There are no events to transmit");
    Transmission(*this, _events, _reach, std::move(package), nullptr, Keys()).Run();
}

void Wendrix::TransmitAtOnce(QueuedEvent event, TransmitResponseCallback callback) {
    Package package{std::move(event)};
    _events.Launch(package);
    _worker.Post([this, package = std::move(package), callback = std::move(callback)] {
        if (!_isClosed) Transmission(*this, _events, _reach, package, callback, Keys()).Run();
    });
}

}  // namespace Farrowby
