// What recording one message on the bus costs beside a history of its type of a given length: the figure should not
// grow with the length. Every message falls within the history's span, as in a burst of them.

#include <benchmark/benchmark.h>

#include "framework/bus/history/TimeBasedCleanupTracker.h"
#include "framework/bus/messages/SharedMessages.h"

namespace {

using TessoraCore::Mediator::FooterHeightChanged;
using TessoraCore::Mediator::HistoryTracking::TimeBasedCleanupTracker;

constexpr int HistorySeconds = 120;

void RecordBeside(benchmark::State& state) {
    TimeBasedCleanupTracker history(HistorySeconds);
    for (int height = 0; height < state.range(0); ++height) history.RecordMessage(FooterHeightChanged(height));
    for (auto _ : state) history.RecordMessage(FooterHeightChanged(0));
}

}  // namespace

BENCHMARK(RecordBeside)->RangeMultiplier(10)->Range(10, 100'000)->Iterations(1'000);
BENCHMARK_MAIN();
