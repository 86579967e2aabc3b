/*
 * Starts and stops the Android watchdog as the remote settings ask, through calls on a Java class.
 * The state lies in two members: the Java class, filled by the first start and not cleared
 * afterwards, and `_isStopped`, which once set bars another start for the life of this object. The
 * path thus goes one way, from idle to running to stopped, and a wipe of the local data leads
 * straight to its end.
 */
#include "analytics/watchdog/AnrWatchCatController.h"

#include <memory>
#include <string>

#include "base/text/Format.h"
#include "core/utilities/app/ProxyCallback.h"
#include "engine/app/Application.h"
#include "engine/time/Clock.h"
#include "framework/contracts/deleteaccount/LocalDataWiped.h"
#include "framework/contracts/remoteconfig/RemoteConfigExtensions.h"
#include "platform/IWatchdogLibrary.h"
#include "platform/Platform.h"

namespace Tessora::Modules::AnrWatchCat {

using namespace TessoraCore::Firebase::RemoteConfig;
using Platform::IWatchdogLibrary;
using TessoraCore::DeleteAccount::LocalDataWiped;

namespace {

// The tick count in the name gives a later launch a different file, so it does not write over an
// earlier dump.
std::string NewDumpPath() {
    return Format("{0}/nr_{1}.dat", Application::Facts().PersistentDataPath.string(), Clock::UtcNow().Ticks());
}

}  // namespace

AnrWatchCatController::AnrWatchCatController(IRemoteConfig& remoteConfig, TessoraCore::Mediator::IMediator& mediator) {
    mediator.Listen(this, [this](const LocalDataWiped&) { OnLocalDataWiped(); });
    RemoteConfigExtensions::ExecuteAndHook<AnrWatchCatData>(remoteConfig, AnrWatchCatData::RemoteConfigKey,
                                                            {this, &AnrWatchCatController::ApplyRemoteConfig}, "ANR");
}

void AnrWatchCatController::ApplyRemoteConfig(const AnrWatchCatData& data) {
    const AppFacts& app = Application::Facts();
    // `IsRunning` stays true after a stop, so without the `_isStopped` test a second fetch with
    // `ShouldInitialize` off would call exit again.
    if (app.IsEditor || app.Platform == RuntimePlatform::IPhone || _isStopped) return;
    if (data.ShouldInitialize && !IsRunning()) Start(data);
    if (!data.ShouldInitialize && IsRunning()) Stop();
}

void AnrWatchCatController::TestAnr(int crashAfterSeconds) {
    if (IsRunning()) _anrWatchCatJClass->Call("createANR", crashAfterSeconds);
}

void AnrWatchCatController::Start(const AnrWatchCatData& data) {
    auto& library = Platform::Get<IWatchdogLibrary>();
    library.InitANR(library.ANRCallbacks());

    // `IsRunning` is true from here on, before the watchdog has been set up and enabled by the
    // calls below.
    const Platform::JavaClass& watchdog = _anrWatchCatJClass.emplace(IWatchdogLibrary::JavaClassName);
    watchdog.Call("InvokeProxyCB", std::make_shared<ProxyCallback>(IWatchdogLibrary::JavaPackage));
    watchdog.Call("initAnr", data.TimeoutCheckDuration, data.PausedTimeoutCheckDuration,
                  data.SuspendedTimeoutCheckDuration, data.CheckInterval, 0, data.MaxCallstackDepth, data.RestartCount,
                  data.RestartCount, data.ControlFlags, NewDumpPath(), std::string("1"));
    watchdog.Call("enable", data.WatchdogMode);
}

// Callers check `IsRunning` first, since the optional is dereferenced here without a test.
void AnrWatchCatController::Stop() {
    _isStopped = true;
    _anrWatchCatJClass->Call("exit");
}

void AnrWatchCatController::OnLocalDataWiped() {
    // Its dump would go into the folder that has just been emptied.
    if (IsRunning() && !_isStopped) Stop();
    // Set even when nothing was running: settings that arrive after the wipe could otherwise start
    // a watchdog for the first time.
    _isStopped = true;
}

}  // namespace Tessora::Modules::AnrWatchCat
