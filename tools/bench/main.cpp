/*
 * Prints the benchmark's figures as JSON, either of the whole comparison or of a single trial. The
 * comparison starts this same program again for its trials, with `--trial` and `--data-dir` set,
 * so both paths pass through `run`. Which one is taken depends on `trial`, which parsing the
 * options sets and which stays null without `--trial`.
 */
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include <CLI/CLI.hpp>

#include "app/CommandLine.h"
#include "base/json/Json.h"
#include "bench/Comparison.h"
#include "bench/Trials.h"

namespace {

// Taken when the command line gives no seed. A trial's own process falls back on it in the same
// way.
constexpr std::uint64_t UsualSeed = 1;

void AddOptions(CLI::App& parser, const Bench::Trial*& trial) {
    const auto choose = [&trial](const std::string& name) {
        const auto found = std::ranges::find(Bench::Trials(), name, &Bench::Trial::Name);
        if (found == Bench::Trials().end())
            throw CLI::ValidationError("--trial", "expected launch, hand, games or waiting");
        // Points into the static table of trials, so it stays valid after parsing.
        trial = &*found;
    };
    // A trial plays games, which must never be those in the user's own data folder.
    CLI::Option* folder = parser.get_option("--data-dir")->description("Where a trial keeps the app's data");
    // Each option needs the other: a folder without a trial is refused too, since the comparison
    // makes its own.
    folder->needs(parser
                      .add_option_function<std::string>(
                          "--trial", choose, "Only run launch, hand, games or waiting, and print the raw figures")
                      ->type_name("NAME")
                      ->needs(folder));
}

}  // namespace

int main(int argc, char** argv) {
    const Bench::Trial* trial = nullptr;
    const auto run = [&](App::LaunchPlan plan) {
        if (!plan.Options.Seed) plan.Options.Seed = UsualSeed;
        const Json figures =
            trial ? trial->Run(std::move(plan)) : Bench::Compare(plan.Options.App.AssetsPath, {argv + 1, argv + argc});
        std::cout << figures.dump(2) << std::endl;
        return EXIT_SUCCESS;
    };
    const App::Program bench{
        .Name = "euchre-bench",
        .Description =
            "Measures Euchre in a window, beside a bare SDL program, and prints the figures as JSON. It takes "
            "a few minutes, in which its windows must keep the focus; xvfb-run serves.",
        .AddOptions = [&trial](CLI::App& parser) { AddOptions(parser, trial); },
        .Run = run,
    };
    return App::RunProgram(bench, argc, argv);
}
