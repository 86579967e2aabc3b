/*
 * Keeps one process-wide record of the app, its device, its events and the flags of the run, which
 * the static methods read and write. The flags and the reachability are atomic, so other threads
 * may use them while the main thread runs; the frame rate is a plain integer. Quit only sets a
 * flag to be polled, while the exit token is stopped separately by the engine.
 */
#include "engine/app/Application.h"

#include <atomic>

#include "base/Global.h"

namespace {

struct AppState {
    AppFacts Facts;
    DeviceFacts Device;
    AppEvents Events;
    std::stop_source Exit;
    std::atomic<bool> IsQuitRequested = false;
    std::atomic<bool> HasFocus = true;
    std::atomic<NetworkReachability> Reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    int TargetFrameRate = 30;
};

AppState& State() {
    return Global<AppState>::Get();
}

}  // namespace

const AppFacts& Application::Facts() {
    return State().Facts;
}

const DeviceFacts& Application::Device() {
    return State().Device;
}

AppEvents& Application::Events() {
    return State().Events;
}

std::stop_token Application::ExitToken() {
    return State().Exit.get_token();
}

void Application::Quit() {
    State().IsQuitRequested = true;
}

bool Application::IsQuitRequested() {
    return State().IsQuitRequested;
}

bool Application::HasFocus() {
    return State().HasFocus;
}

int Application::TargetFrameRate() {
    return State().TargetFrameRate;
}

void Application::SetTargetFrameRate(int framesPerSecond) {
    State().TargetFrameRate = framesPerSecond;
}

NetworkReachability Application::Reachability() {
    return State().Reachability;
}

void Application::SetReachability(NetworkReachability reachability) {
    State().Reachability = reachability;
}

// Facts() and Device() hand out references into this record without a lock, so it must be filled
// before other threads read them.
void Application::Describe(AppFacts facts, DeviceFacts device) {
    State().Facts = std::move(facts);
    State().Device = std::move(device);
}

void Application::SetFocus(bool hasFocus) {
    State().HasFocus = hasFocus;
}

// A stop source cannot be rearmed: tokens taken later from this state are stopped too.
void Application::CancelExitToken() {
    State().Exit.request_stop();
}
