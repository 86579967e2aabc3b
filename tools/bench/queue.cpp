// What queueing one group event costs its caller beside a queue of a given length: the figure should not grow with the
// length. The queue has read its file, as after the client's start, so that what it holds is kept on disk; the
// resident memory is given beside each length.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <unistd.h>

#include "analytics/group/client/EventQueue.h"
#include "analytics/group/client/QueueFile.h"
#include "base/Files.h"

namespace {

using namespace Farrowby;

const EnvironmentProperties Keys{"0b6f1c1e-4d2a-4c57-9a8e-2f1d3c4b5a69", "7e3a9d2c-1b4f-4e6a-8c5d-9f0e1a2b3c4d"};

/// As the app makes a "match" event.
QueuedEvent Event(int score) {
    return {.globalParametersJson = R"({"user_id":"5d2c8e1a-7f3b-4a9c-b6e4-1c0d2f3a4b5e",)"
                                    R"("session_id":"a4e9b2c7-3d1f-4c8a-9e5b-6f7a8b9c0d1e"})",
            .type = "match",
            .json = fmt::format(
                R"({{"game_mode":"Default","level_index":3,"score":{},"user_engagement_time_ms":61000}})", score),
            .keys = Keys,
            .timeCreated = 639'000'000'000'000'000 + score};
}

double ResidentMegabytes() {
    long pages = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

void QueueBeside(benchmark::State& state) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / fmt::format("euchre-bench-queue-{}", getpid());
    std::filesystem::create_directories(folder);
    {
        std::vector<QueuedEvent> events;
        for (int score = 0; score < state.range(0); ++score) events.push_back(Event(score));
        WriteFile(folder / "Wendrix.data", QueueFile::Serialize(events));
        events.clear();
        WendrixLogger logger;
        logger.LogInfo = false;
        EventQueue queue(folder / "Wendrix.data", logger);
        queue.Restore(Keys, /*mayBeMissing=*/false);  // as at the launch after a long time offline
        for (auto _ : state) queue.Append(Event(-1));
        state.counters["resident_mb"] = ResidentMegabytes();
    }
    std::filesystem::remove_all(folder);
}

}  // namespace

BENCHMARK(QueueBeside)->Arg(10)->Arg(1'000)->Arg(100'000)->Iterations(200)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
