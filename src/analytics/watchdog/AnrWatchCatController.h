// The bridge to Android's not-responding watchdog, which the remote settings start and stop.
#pragma once

#include <optional>

#include "analytics/watchdog/AnrWatchCatData.h"
#include "framework/bus/IMediator.h"
#include "framework/contracts/remoteconfig/IRemoteConfig.h"
#include "platform/java/Java.h"

namespace Tessora::Modules::AnrWatchCat {

/// The watchdog is started at most once a run, and keeps the settings that it started with.
class AnrWatchCatController : public Trackable {
public:
    AnrWatchCatController(TessoraCore::Firebase::RemoteConfig::IRemoteConfig& remoteConfig,
                          TessoraCore::Mediator::IMediator& mediator);

    /// Stays true once the watchdog has been stopped.
    bool IsRunning() const { return _anrWatchCatJClass.has_value(); }
    void ApplyRemoteConfig(const AnrWatchCatData& data);
    /// Has a running watchdog hang the app.
    void TestAnr(int crashAfterSeconds);

private:
    void Start(const AnrWatchCatData& data);
    void Stop();
    void OnLocalDataWiped();

    std::optional<Platform::JavaClass> _anrWatchCatJClass;
    bool _isStopped = false;
};

}  // namespace Tessora::Modules::AnrWatchCat
