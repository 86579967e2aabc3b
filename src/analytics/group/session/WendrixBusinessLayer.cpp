/*
 * Follows the app's pause events and the user id to decide when a session starts, goes on or ends.
 * Two timers hold the state: one runs during a micro session, the other while the app is in the
 * background. Starting a session gives the client a new id and has the delegate report the opening
 * events; ending a micro session reports its length. Setup must come first, because it supplies
 * the delegate that these steps call.
 */
#include "analytics/group/session/WendrixBusinessLayer.h"

#include <utility>

#include "analytics/group/client/Wendrix.h"
#include "analytics/group/core/ApplicationEvents.h"
#include "base/Global.h"
#include "base/Maths.h"
#include "engine/app/Application.h"

namespace Farrowby {
namespace {

// Exactly 120000 ms in the background still continues the session; 120001 ms starts a new one.
constexpr std::int64_t TimeInMillisecondsToWaitInBackgroundWithoutTerminatingSession = 120'000;

// The timer must be running, which both callers test first; it is empty afterwards.
std::int64_t TakeMilliseconds(std::optional<Stopwatch>& timer) {
    return std::exchange(timer, std::nullopt)->ElapsedMilliseconds();
}

}  // namespace

WendrixBusinessLayer& WendrixBusinessLayer::Instance() {
    return Global<WendrixBusinessLayer>::Get();
}

WendrixBusinessLayer::WendrixBusinessLayer() : _client(Wendrix::Instance()), _logger(_client.Logger()) {}

void WendrixBusinessLayer::Setup(EnvironmentProperties environmentProperties,
                                 std::unique_ptr<IWendrixBusinessLayerDelegate> layerDelegate,
                                 const std::string& userId) {
    // Replaced before anything is reported, so on a later call with a new user the closing event
    // of the old session goes to the new delegate.
    _delegate = std::move(layerDelegate);
    _client.Setup(std::move(environmentProperties));
    if (_isSetup) {
        _logger.Warning(
            "Business Layer: Setup called when business layer was already setup. Will replace current setup with the "
            "given parameters");
        if (!userId.empty()) SetUserId(userId);
        return;
    }

    // Set on the client directly, because SetUserId refuses calls until _isSetup is true.
    if (!userId.empty()) _client.SetUserId(userId);
    _client.Start();
    StartNewSession();
    if (const auto events = Core::ApplicationEvents::Instance()) {
        events->Paused.Add(this, &WendrixBusinessLayer::OnPaused);
        if (Application::Facts().IsEditor) events->Quitting.Add(this, &WendrixBusinessLayer::OnQuitting);
    }
    _isSetup = true;
}

void WendrixBusinessLayer::SetUserId(const std::string& newUserId) {
    if (!ShouldUpdateUserId(newUserId)) return;
    // Closed while the client still has the old user id, so the session event is reported before
    // the switch.
    EndMicroSession();
    _client.SetUserId(newUserId);
    StartNewSession();
}

bool WendrixBusinessLayer::ShouldUpdateUserId(const std::string& newUserId) const {
    if (!_isSetup) {
        _logger.Warning("Business Layer: SetUserId called when business layer was not setup. Ignoring call.");
        return false;
    }
    if (newUserId == _client.UserId()) {
        _logger.Warning(
            "Business Layer: SetUserId was called but it does not change the current userId. Ignoring call");
        return false;
    }
    return true;
}

void WendrixBusinessLayer::StartNewSession() {
    if (_client.UserId().empty()) return;
    const Guid id = Guid::NewGuid();
    // The client gets the id before the init events are reported.
    _client.SetSessionId(id.ToString());
    NewSessionId(id);
    _delegate->ReportInitEvent();
    _delegate->ReportClientInitEvent();
    StartMicroSession();
}

void WendrixBusinessLayer::StartMicroSession() {
    if (!_sessionTimer && !_client.UserId().empty()) _sessionTimer.emplace();
}

void WendrixBusinessLayer::EndMicroSession() {
    if (!_sessionTimer) return;
    // 42600 ms becomes 42.6 and is reported as 43; without the cast, integer division would drop
    // the fraction.
    const double seconds = static_cast<double>(TakeMilliseconds(_sessionTimer)) / 1000;
    _delegate->ReportSessionEvent(RoundToInt<std::int64_t>(seconds));
}

void WendrixBusinessLayer::OnPaused(bool isPaused) {
    isPaused ? OnApplicationIntoBackground() : OnApplicationIntoForeground();
}

void WendrixBusinessLayer::OnApplicationIntoBackground() {
    _logger.Info("Business Layer: going away into background");
    if (_backgroundTimer) {
        _logger.Warning(
            "Business Layer: Application already triggered into background event, ignoring repeated "
            "OnApplicationIntoBackground.");
    } else {
        _backgroundTimer.emplace();
        EndMicroSession();
    }
    // Comes after EndMicroSession, so the session event is reported before the client stops.
    _client.Stop();
}

void WendrixBusinessLayer::OnApplicationIntoForeground() {
    _logger.Info("Business Layer: coming into foreground");
    _client.Start();
    if (_backgroundTimer) {
        const bool hasSessionEnded =
            TakeMilliseconds(_backgroundTimer) > TimeInMillisecondsToWaitInBackgroundWithoutTerminatingSession;
        // A short stay keeps the session id and only starts a new micro session.
        hasSessionEnded ? StartNewSession() : StartMicroSession();
    } else if (_sessionTimer) {
        _logger.Warning(
            "Business Layer: Application already triggered into foreground event, ignoring repeated "
            "OnApplicationIntoForeground.");
    } else {
        // Neither timer runs, as when Setup was given no user id.
        _logger.Info("Business Layer: Application was launched.");
        StartNewSession();
    }
}

void WendrixBusinessLayer::OnQuitting() {
    _logger.Info("Business Layer: application quitting");
    if (!_backgroundTimer) EndMicroSession();
    _client.Stop();
}

}  // namespace Farrowby
