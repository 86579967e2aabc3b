// Sessions: starts and stops the client with the app, and measures how long the user stays.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "analytics/group/client/IWendrix.h"
#include "base/Guid.h"
#include "base/Handle.h"
#include "base/Handler.h"
#include "engine/time/Clock.h"

namespace Farrowby {

class IWendrixBusinessLayerDelegate {
public:
    virtual ~IWendrixBusinessLayerDelegate() = default;

    // Both at the start of a session.
    virtual void ReportInitEvent() = 0;
    virtual void ReportClientInitEvent() = 0;
    /// At the end of a micro session.
    virtual void ReportSessionEvent(std::int64_t seconds) = 0;
};

/// A session is what shares one session id, and outlasts a short stay in the background; a micro session is one stretch
/// of it in the foreground. There is neither while the user id is empty. Main thread only.
class WendrixBusinessLayer final : public Trackable {
public:
    static WendrixBusinessLayer& Instance();

    WendrixBusinessLayer();

    /// A later call replaces the keys and the delegate and, unless the id is empty, the user.
    void Setup(EnvironmentProperties environmentProperties,
               std::unique_ptr<IWendrixBusinessLayerDelegate> layerDelegate, const std::string& userId);
    bool IsSetup() const { return _isSetup; }

    void SetUserId(const std::string& newUserId);

    Handler<Guid> NewSessionId;

private:
    bool ShouldUpdateUserId(const std::string& newUserId) const;

    void StartNewSession();
    void StartMicroSession();
    void EndMicroSession();

    void OnPaused(bool isPaused);
    void OnApplicationIntoBackground();
    void OnApplicationIntoForeground();
    void OnQuitting();

    IWendrix& _client;
    const WendrixLogger& _logger;
    std::unique_ptr<IWendrixBusinessLayerDelegate> _delegate;
    // Each exists while it runs.
    std::optional<Stopwatch> _sessionTimer;
    std::optional<Stopwatch> _backgroundTimer;
    bool _isSetup = false;
};

}  // namespace Farrowby
