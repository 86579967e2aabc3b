#include "framework/lifecycle/StartupModule.h"

#include <string>

#include <fmt/format.h>

#include "base/Log.h"
#include "framework/bus/MediatorExtensions.h"
#include "framework/bus/messages/AnalyticsMessages.h"

namespace TessoraCore::Startup {

using Mediator::MediatorExtensions;

namespace {

constexpr int TargetFrameRate = 60;

}  // namespace

StartupModule::StartupModule(Mediator::IMediator& mediator) : _mediator(mediator) {
    Application::SetTargetFrameRate(TargetFrameRate);
    Application::Events().LowMemory.Add(this, &StartupModule::OnLowMemory);
    Application::Events().MemoryUsageChanged.Add(this, &StartupModule::OnMemoryUsageChanged);
}

void StartupModule::OnLowMemory() {
    const std::string text = "[MEM] Low memory warning received!";
    Log::Warning(text);
    MediatorExtensions::LogCrashlytics(_mediator, text);
}

void StartupModule::OnMemoryUsageChanged(MemoryUsage usage) {
    Log::Warning("[MEM] Memory usage changed to {0}", usage);
    MediatorExtensions::LogCrashlytics(_mediator, fmt::format("[MEM] Memory usage changed: {0}", usage));
    _mediator.Send(Firebase::Crashlytics::CustomKey("ts-memory-usage", EnumName(usage)));
}

}  // namespace TessoraCore::Startup
