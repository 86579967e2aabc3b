/*
 * Starts the app on a simulated phone, feeds it commands from standard input and ends with a line
 * that counts the uncaught errors. The exit code is a success only if no command failed and that
 * count is 0. Options are parsed first, since the start time they may set goes into the engine's
 * launch options.
 */
#include <atomic>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <string>
#include <utility>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "app/App.h"
#include "app/CommandLine.h"
#include "desktop/Phone.h"
#include "drive/Commands.h"
#include "drive/Driver.h"
#include "engine/app/UncaughtErrors.h"

namespace {

std::string CommandHelp() {
    std::string help = "Commands, one a line. Points are in the screen's pixels, from the bottom left:\n";
    for (const Drive::Command& command : Drive::Commands()) {
        // Pads the name and parameters to 20 columns: "drag X1 Y1 X2 Y2" has 16 characters and
        // gets 4 spaces.
        help += fmt::format("  {:<20}{}\n", fmt::format("{} {}", command.Name, command.Parameters), command.Help);
    }
    return help;
}

// The option's callback keeps a reference to the time and runs during parsing, after this has
// returned, so the variable must outlive the parser.
void AddOptions(CLI::App& parser, DateTime& now) {
    const auto setNow = [&now](const std::string& text) {
        const auto time = DateTime::TryParse(text);
        if (!time) throw CLI::ValidationError("--now", "expected a time such as 2026-03-10T12:00:00Z");
        now = time->ToUniversalTime();
    };
    parser.add_option_function<std::string>("--now", setNow, "Start the clock at this time")->type_name("TIME");
    parser.footer(CommandHelp());
}

/// The app has quit by the time this returns, so the errors of its last moments are counted too.
bool RunCommands(App::LaunchPlan plan, std::atomic<int>& errorCount) {
    // Made before the engine and so destroyed after it.
    Desktop::Phone phone(std::move(plan.Profile), plan.DataFolder);
    // Has to come before the options are moved into the engine.
    phone.Describe(plan.Options);

    Engine engine(std::move(plan.Options));
    // Added before the launch, so that errors during start-up count as well.
    UncaughtErrors::OnReported().Add([&errorCount](const std::string& error) {
        ++errorCount;
        fmt::print(stderr, "uncaught: {}\n", error);
    });
    phone.SwitchOn();
    engine.Launch(App::Define());
    engine.Step();
    return Drive::Driver(engine).ExecuteAll(std::cin, std::cout);
}

int DriveApp(App::LaunchPlan plan, DateTime now) {
    plan.Options.SteppedFrom = now;
    std::atomic<int> errorCount = 0;
    const bool allSucceeded = RunCommands(std::move(plan), errorCount);
    // Read after RunCommands has returned, when the engine has been destroyed and can add no more.
    std::cout << "{\"errors\": " << errorCount << "}" << std::endl;
    return allSucceeded && errorCount == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    // The real time is only the default; --now overwrites it before Run reads it.
    DateTime now = DateTime::FromUnixSeconds(std::time(nullptr));
    const App::Program driver{
        .Name = "euchre-drive",
        .Description =
            "Runs Euchre off screen on a hand-stepped clock, and answers each command on stdin with a JSON line.",
        .AddOptions = [&now](CLI::App& parser) { AddOptions(parser, now); },
        .Run = [&now](App::LaunchPlan plan) { return DriveApp(std::move(plan), now); },
    };
    return App::RunProgram(driver, argc, argv);
}
