#include "framework/frameloop/FrameLoopCallbacks.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "base/Log.h"
#include "framework/frameloop/FrameLoopUtils.h"

namespace TessoraCore::FrameLoop {

FrameLoopCallbacks::FrameLoopCallbacks() {
    FrameNode loop = ::FrameLoop::Current();
    InsertFrameLoopCallback(loop, FramePhase::Update, _updateCallbacks);
    InsertFrameLoopCallback(loop, FramePhase::FixedUpdate, _fixedStepCallbacks);
    InsertFrameLoopCallback(loop, FramePhase::PostLateUpdate, _endOfFrameCallbacks);
    ::FrameLoop::Install(std::move(loop));
}

void FrameLoopCallbacks::AddEndOfFrameCallback(Handler<> callback) {
    if (!callback) return;
    auto& callbacks = _endOfFrameCallbacks;
    const auto isListed = [&callback](const Entry& entry) { return !entry.IsRemoved && entry.Callback == callback; };
    if (std::ranges::any_of(callbacks, isListed)) return;

    // A removed one that has had its turn in this pass goes back to its place, which the pass has left behind.
    const auto hasRun = [&callback](const Entry& entry) { return entry.HasRun && entry.Callback == callback; };
    if (const auto ran = std::ranges::find_if(callbacks, hasRun); ran != callbacks.end()) {
        ran->IsRemoved = false;
    } else {
        callbacks.push_back({std::move(callback)});
    }
}

void FrameLoopCallbacks::RemoveEndOfFrameCallback(const Handler<>& callback) {
    // Only marked, as a pass may be under way. The end of the pass closes the gap.
    const auto isListed = [&callback](const Entry& entry) { return !entry.IsRemoved && entry.Callback == callback; };
    const auto found = std::ranges::find_if(_endOfFrameCallbacks, isListed);
    if (found != _endOfFrameCallbacks.end()) found->IsRemoved = true;
}

void FrameLoopCallbacks::InsertFrameLoopCallback(FrameNode& loop, std::string_view phase, Callbacks& callbacks) {
    const FrameNode node{.Kind = std::string(TypeName<FrameLoopCallbacks>()),
                         .Step = [&callbacks] { SafeInvoke(callbacks); }};
    if (!FrameLoopUtils::InsertSystem(phase, loop, node, 0)) {
        Log::Error("{} could not hook the {} phase of the frame loop.", node.Kind, phase);
    }
}

void FrameLoopCallbacks::SafeInvoke(Callbacks& callbacks) {
    // By index: a callback that is added during the pass runs in it.
    for (std::size_t i = 0; i < callbacks.size(); ++i) {
        if (callbacks[i].IsRemoved) continue;
        callbacks[i].HasRun = true;
        try {
            const Handler<> callback = callbacks[i].Callback;  // the call may add to the list
            callback();
        } catch (...) {
            Log::Exception(std::current_exception());
            callbacks[i].IsRemoved = true;
        }
    }
    std::erase_if(callbacks, [](const Entry& entry) { return entry.IsRemoved || !entry.Callback; });
    for (Entry& entry : callbacks) entry.HasRun = false;
}

}  // namespace TessoraCore::FrameLoop
