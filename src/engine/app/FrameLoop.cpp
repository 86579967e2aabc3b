/*
 * Holds the installed frame tree and runs its phases in order, each once except the fixed one,
 * which runs as often as game time calls for. Every node's step is guarded, so an error ends that
 * step only.
 */
#include "engine/app/FrameLoop.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "base/Global.h"
#include "engine/app/UncaughtErrors.h"
#include "engine/time/Time.h"
#include "engine/time/TimeSteps.h"

namespace {

constexpr int MostFixedStepsPerFrame = 8;

struct LoopState {
    std::shared_ptr<const FrameNode> Root = std::make_shared<FrameNode>();
    double UnsteppedSeconds = 0;
};

void Run(const FrameNode& node) {
    if (node.Step) UncaughtErrors::Guard(node.Step);
    for (const FrameNode& child : node.Children) Run(child);
}

int TakeFixedSteps(LoopState& state) {
    // Time short of a whole step is carried over: with steps of 0.02 s, a delta of 0.05 s gives 2
    // runs and leaves 0.01 s. The whole steps are subtracted before the cap, so after 0.51 s 25
    // are due, 8 run and 17 are dropped instead of piling up.
    state.UnsteppedSeconds += Time::Delta();
    const double steps = std::floor(state.UnsteppedSeconds / TimeSteps::Fixed());
    state.UnsteppedSeconds -= steps * TimeSteps::Fixed();
    return static_cast<int>(std::min<double>(steps, MostFixedStepsPerFrame));
}

}  // namespace

FrameNode FrameLoop::Current() {
    return *Global<LoopState>::Get().Root;
}

void FrameLoop::Install(FrameNode root) {
    Global<LoopState>::Get().Root = std::make_shared<FrameNode>(std::move(root));
}

void FrameLoop::RunFrame() {
    LoopState& state = Global<LoopState>::Get();
    const auto root = state.Root;  // a step may install another
    for (const FrameNode& phase : root->Children) {
        const int runs = phase.Kind == FramePhase::FixedUpdate ? TakeFixedSteps(state) : 1;
        for (int i = 0; i < runs; ++i) Run(phase);
    }
}
