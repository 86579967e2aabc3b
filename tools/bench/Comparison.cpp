#include "bench/Comparison.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <system_error>

#include <fmt/format.h>

#include "base/ScopeExit.h"
#include "base/json/Json.h"
#include "bench/Child.h"

namespace Bench {
namespace {

namespace fs = std::filesystem;

constexpr int Launches = 9;
constexpr int FloorFrames = 300;
/// Ten minutes: beside a trial, the floor is stopped when the trial ends.
constexpr int LongestFloorFrames = 60 * 600;

/// The floor's cards are as large as those in a trick: this share of the window's longer side, five wide to seven high.
constexpr double CardHeight = 0.125;
constexpr double CardWidth = CardHeight * 5 / 7;

fs::path OwnProgram() {
    return fs::read_symlink("/proc/self/exe");
}

fs::path MakeTemporaryFolder() {
    std::string name = fs::temp_directory_path() / "euchre-bench-XXXXXX";
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), "cannot make " + name);
    return name;
}

Json RunTrial(const std::string& name, const fs::path& scratch, const std::vector<std::string>& options) {
    std::vector<std::string> command{OwnProgram(), "--trial", name, "--data-dir", scratch / name};
    command.insert(command.end(), options.begin(), options.end());
    return RunChild(command);
}

Json RunFloor(const fs::path& assets, const Json& window, int frames) {
    return RunChild(FloorCommand(assets, window.at(0), window.at(1), frames));
}

/// The floor redraws its window for as long as the trial runs. It starts first, or else its window would take the
/// focus from the app's where no window manager hands it out.
Json RunBesideFloor(const fs::path& assets, const Json& window, const std::function<Json()>& trial) {
    RunningChild floor(FloorCommand(assets, window.at(0), window.at(1), LongestFloorFrames));
    Json figures = trial();
    floor.Stop();
    const Json floorFigures = floor.Finish();
    figures["floor_cpu_ms"] = floorFigures.at("cpu_ms");
    figures["floor_wall_ms"] = floorFigures.at("wall_ms");
    return figures;
}

double Percentile(std::vector<double> samples, double percent) {
    if (samples.empty()) throw std::runtime_error("no frame was presented");
    std::ranges::sort(samples);
    return samples[static_cast<std::size_t>(std::ceil(percent / 100 * static_cast<double>(samples.size()))) - 1];
}

double Median(std::vector<double> samples) {
    return Percentile(std::move(samples), 50);
}

double Difference(const Json& minuend, const Json& subtrahend) {
    return minuend.get<double>() - subtrahend.get<double>();
}

/// Each figure summed over the prompts at which the trial waited.
double SumOver(const Json& waiting, std::string_view figure) {
    double sum = 0;
    for (const Json& prompt : waiting) sum += prompt.at(figure).get<double>();
    return sum;
}

/// Both as shares of a core, the app's while it waits and the floor's while it runs beside the app.
double WaitingCpuRatio(const Json& waiting) {
    const Json& prompts = waiting.at("prompts");
    const double app = SumOver(prompts, "cpu_ms") / SumOver(prompts, "wall_ms");
    return app / (waiting.at("floor_cpu_ms").get<double>() / waiting.at("floor_wall_ms").get<double>());
}

double WaitingMainMilliseconds(const Json& waiting) {
    const Json& prompts = waiting.at("prompts");
    return SumOver(prompts, "main_cpu_ms") / std::max(1.0, SumOver(prompts, "presented_frames"));
}

Json Rounded(Json figures) {
    for (Json& figure : figures) {
        if (figure.is_number_float()) figure = std::round(figure.get<double>() * 100) / 100;
    }
    return figures;
}

Json Measure(const fs::path& assets, const fs::path& scratch, const std::vector<std::string>& options) {
    // The first launch makes the data folder and warms the caches, and so does not count.
    const Json window = RunTrial("launch", scratch, options).at("window");
    const auto launchTime = [](const Json& run) { return Difference(run.at("first_frame_at"), run.at("started_at")); };
    std::vector<double> launches;
    std::vector<double> floorLaunches;
    for (int i = 0; i < Launches; ++i) {
        floorLaunches.push_back(launchTime(RunFloor(assets, window, 0)));
        launches.push_back(launchTime(RunTrial("launch", scratch, options)));
    }
    const Json floor = RunFloor(assets, window, FloorFrames);
    const Json hand = RunTrial("hand", scratch, options);
    const Json games = RunTrial("games", scratch, options);
    const Json waiting = RunBesideFloor(assets, window, [&] { return RunTrial("waiting", scratch, options); });

    const double dealFrame = Median(hand.at("deal_frames_ms"));
    const double floorFrame = Median(floor.at("frames_ms"));
    return Rounded({
        {"launch_ratio", Median(launches) / Median(floorLaunches)},
        {"frame_ratio", dealFrame / floorFrame},
        {"frame_p99_ms", Percentile(hand.at("frames_ms"), 99)},
        {"extra_rss_mb", Difference(hand.at("rss_mb"), floor.at("rss_mb"))},
        {"idle_cpu_percent", hand.at("menu").at("cpu_percent")},
        {"growth_mb", Difference(games.at("late_rss_mb"), games.at("early_rss_mb"))},
        {"waiting_cpu_ratio", WaitingCpuRatio(waiting)},
        {"waiting_main_ms", WaitingMainMilliseconds(waiting)},
        {"raw", Rounded({
                    {"renderer", floor.at("renderer")},
                    {"window", window},
                    {"launch_ms", Median(launches)},
                    {"floor_launch_ms", Median(floorLaunches)},
                    {"deal_frame_ms", dealFrame},
                    {"floor_frame_ms", floorFrame},
                    {"floor_frame_p99_ms", Percentile(floor.at("frames_ms"), 99)},
                    {"hand_frames", hand.at("frames_ms").size()},
                    {"longest_frame_ms", Percentile(hand.at("frames_ms"), 100)},
                    {"rss_mb", hand.at("rss_mb")},
                    {"floor_rss_mb", floor.at("rss_mb")},
                    {"idle_presented_frames", hand.at("menu").at("presented_frames")},
                    {"background_cpu_percent", hand.at("background").at("cpu_percent")},
                    {"waiting", waiting},
                })},
    });
}

}  // namespace

/// The floor shows the game's own art, in the reduced sizes that suit an ordinary monitor.
std::vector<std::string> FloorCommand(const fs::path& assets, int width, int height, int frames) {
    const auto share = [&](double part) { return std::to_string(std::lround(part * std::max(width, height))); };
    std::vector<std::string> command{OwnProgram().string() + "-floor",
                                     std::to_string(width),
                                     std::to_string(height),
                                     share(CardWidth),
                                     share(CardHeight),
                                     std::to_string(frames),
                                     assets / "sprites/backgrounds/default@2.png"};
    for (const char rank : std::string_view("9TJQKA")) {
        for (const char suit : std::string_view("DHCS")) {
            command.push_back(assets / fmt::format("sprites/cards/faces/classic/{}{}@4.png", rank, suit));
        }
    }
    return command;
}

Json Compare(const fs::path& assets, const std::vector<std::string>& options) {
    const fs::path scratch = MakeTemporaryFolder();
    const ScopeExit removing([&scratch] {
        std::error_code ignored;
        fs::remove_all(scratch, ignored);
    });
    return Measure(assets, scratch, options);
}

}  // namespace Bench
