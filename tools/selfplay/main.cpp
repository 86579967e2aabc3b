/*
 * Command line front end: it fills the options from the arguments, plays the games and reports the
 * totals. Records go to standard output and the summary and errors to standard error, so the
 * records can be piped on their own.
 */
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "base/json/Json.h"
#include "selfplay/SelfPlay.h"

namespace {

// The callbacks run while the arguments are parsed, after this function has returned, so they
// refer to the caller's options, which must still exist then.
void AddOptions(CLI::App& parser, SelfPlay::Options& options) {
    const auto setLevels = [&options](const std::vector<std::string>& names) {
        for (std::size_t seat = 0; seat < options.Levels.size(); ++seat) {
            // Names are matched to seats by position. An unknown one stops the parse, so levels
            // already set are never played.
            const auto level = ParseEnum<EuchreGame::AiType>(names.at(seat));
            if (!level) throw CLI::ValidationError("--levels", "expected AiHard, AiNormal or AiEasy");
            options.Levels[seat] = *level;
        }
    };
    const auto printRecords = [&options] {
        // Without the flag OnRecord stays empty, and no recorder is made.
        options.OnRecord = [](const Json& record) { fmt::print("{}\n", record.dump()); };
    };

    parser.add_option("--games", options.Games, "How many games to play")->check(CLI::PositiveNumber);
    parser.add_option("--seed", options.Seed, "The same seed gives the same games");
    parser.add_option_function<std::vector<std::string>>("--levels", setLevels, "Those of Bottom,Left,Top,Right")
        ->delimiter(',')
        ->expected(static_cast<int>(options.Levels.size()));
    parser.add_flag("--stick-the-dealer", options.StickTheDealer, "The dealer may not pass twice");
    parser.add_flag("--canadian-loner", options.CanadianLoner, "The dealer's partner orders up only alone");
    parser.add_flag_callback("--records", printRecords, "Print one line of JSON for each deal");
}

void PlayAndReport(const SelfPlay::Options& options) {
    // The time covers the engine's setup and shutdown as well as play. With 1234 hands in 2.5
    // seconds, the rate of 493.6 is reported as 494.
    const auto start = std::chrono::steady_clock::now();
    const SelfPlay::Result result = SelfPlay::Play(options);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;

    const Json summary = {
        {"games", result.Games},
        {"hands", result.Hands},
        {"wins", result.Wins},
        {"hands_per_second", std::lround(static_cast<double>(result.Hands) / elapsed.count())},
    };
    std::fflush(stdout);  // so that the summary comes last where both streams go to one place
    fmt::print(stderr, "{}\n", summary.dump());
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App parser("Plays whole games of Euchre between four computer players.");
    SelfPlay::Options options;
    AddOptions(parser, options);
    // On a bad argument or a request for help, this macro returns from main, and no game starts.
    CLI11_PARSE(parser, argc, argv);

    try {
        PlayAndReport(options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
