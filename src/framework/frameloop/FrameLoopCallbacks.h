// Runs code once a frame, at a fixed point of it, for those who have no scene component.
#pragma once

#include <string_view>
#include <vector>

#include "base/Global.h"
#include "base/Handler.h"
#include "engine/app/FrameLoop.h"

namespace TessoraCore::FrameLoop {

class IFrameLoopCallbacks {
public:
    virtual ~IFrameLoopCallbacks() = default;

    /// Runs after the late updates of every frame. An empty callback, or one that is there already, is ignored.
    virtual void AddEndOfFrameCallback(Handler<> callback) = 0;
    virtual void RemoveEndOfFrameCallback(const Handler<>& callback) = 0;
};

/// Main thread only. A callback that throws is logged and dropped.
class FrameLoopCallbacks final : public IFrameLoopCallbacks {
public:
    /// Its first use hooks the frame loop, from the next frame on.
    static FrameLoopCallbacks& Instance() { return Global<FrameLoopCallbacks>::Get(); }

    void AddEndOfFrameCallback(Handler<> callback) override;
    void RemoveEndOfFrameCallback(const Handler<>& callback) override;

private:
    friend class Global<FrameLoopCallbacks>;

    /// A removed callback keeps its place until the end of the pass, so that one added again before then neither runs
    /// twice nor misses its turn: it takes its old place back if it has run in this pass, and a new one at the end if
    /// it has not.
    struct Entry {
        Handler<> Callback;
        bool IsRemoved = false;
        bool HasRun = false;  ///< in the pass under way
    };
    using Callbacks = std::vector<Entry>;

    FrameLoopCallbacks();

    static void InsertFrameLoopCallback(FrameNode& loop, std::string_view phase, Callbacks& callbacks);
    static void SafeInvoke(Callbacks& callbacks);

    Callbacks _updateCallbacks;
    Callbacks _fixedStepCallbacks;
    Callbacks _endOfFrameCallbacks;
};

}  // namespace TessoraCore::FrameLoop
