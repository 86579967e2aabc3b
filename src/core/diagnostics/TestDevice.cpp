/*
 * Decides whether the device counts as a test device, and sends the answer to crash reports and
 * analytics during construction. The debug menu is opened and closed through one bus event, told
 * apart by its toggle. The answer about the test app is kept once a query succeeds.
 */
#include "core/diagnostics/TestDevice.h"

#include <exception>

#include "base/HandledException.h"
#include "base/text/Format.h"
#include "core/native/DeviceApps.h"
#include "engine/app/Application.h"
#include "engine/tasks/MainThread.h"
#include "framework/bus/MediatorExtensions.h"
#include "framework/bus/messages/AnalyticsMessages.h"

namespace TessoraCore::DebugSystem {
namespace {

constexpr const char* DebugDeviceKey = "ts-debug";
constexpr const char* TestDeviceUserProperty = "debug_device";

}  // namespace

TestDevice::TestDevice(Mediator::IMediator& mediator)
    : _mediator(mediator), _isDebugByBuildSettings(Application::Facts().IsDebugBuild) {
    _mediator.Send(Firebase::Crashlytics::CustomKey(DebugDeviceKey, ToText(IsEnabled())));
    _mediator.Send(Analytics::UserProperty(TestDeviceUserProperty, ToText(IsEnabled())));
}

void TestDevice::Open() {
    _mediator.Send(DebugMenuOpenEvent{.Toggle = true});
}

void TestDevice::Close() {
    _mediator.Send(DebugMenuOpenEvent{.Toggle = false});
}

bool TestDevice::IsEnabled() const {
    try {
        return IsTestAppInstalled() || _isDebugByBuildSettings;
    } catch (const std::exception& error) {
        // The report is built here, while `error` still exists, and the task holds its own pointer
        // to it. The bus is captured by reference, so it has to live until the task has run.
        MainThread::Run([&bus = _mediator, report = std::make_exception_ptr(HandledException(error, ""))] {
            Mediator::MediatorExtensions::LogException(bus, report);
        });
        return false;
    }
}

bool TestDevice::IsTestAppInstalled() const {
    using DeviceApps::DeviceApps;
    // Empty means not asked yet. A query that throws stores nothing, so the next call asks again;
    // threads that meet here at first may each ask, and each stores its answer whole.
    if (!_isTestAppInstalled.load()) _isTestAppInstalled = DeviceApps::IsInstalled(DeviceApps::TestAppId());
    return *_isTestAppInstalled.load();
}

}  // namespace TessoraCore::DebugSystem
