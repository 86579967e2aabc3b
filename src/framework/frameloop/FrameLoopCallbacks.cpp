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
    const auto found = std::ranges::find(_endOfFrameCallbacks, callback, &Entry::Callback);
    if (found == _endOfFrameCallbacks.end()) {
        _endOfFrameCallbacks.push_back({std::move(callback)});
    } else {
        found->IsRemoved = false;
    }
}

void FrameLoopCallbacks::RemoveEndOfFrameCallback(const Handler<>& callback) {
    // Only marked, as a pass may be under way. The end of the pass closes the gap.
    const auto found = std::ranges::find(_endOfFrameCallbacks, callback, &Entry::Callback);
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
        try {
            const Handler<> callback = callbacks[i].Callback;  // the call may add to the list
            callback();
        } catch (...) {
            Log::Exception(std::current_exception());
            callbacks[i].IsRemoved = true;
        }
    }
    std::erase_if(callbacks, [](const Entry& entry) { return entry.IsRemoved || !entry.Callback; });
}

}  // namespace TessoraCore::FrameLoop
