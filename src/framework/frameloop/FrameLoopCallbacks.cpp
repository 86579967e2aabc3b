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
    if (!callback || std::ranges::count(_endOfFrameCallbacks, callback) > 0) return;
    _endOfFrameCallbacks.push_back(std::move(callback));
}

void FrameLoopCallbacks::RemoveEndOfFrameCallback(const Handler<>& callback) {
    // Only emptied, as a pass may be under way. The end of the pass closes the gap.
    std::ranges::replace(_endOfFrameCallbacks, Handler<>(callback), Handler<>());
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
        try {
            callbacks[i]();
        } catch (...) {
            Log::Exception(std::current_exception());
            callbacks[i] = nullptr;
        }
    }
    std::erase_if(callbacks, std::logical_not());
}

}  // namespace TessoraCore::FrameLoop
