/*
 * Runs a desktop program from its command line. The parser's callbacks fill an `Arguments`, `Plan`
 * turns that into a launch plan, and the program's own `Run` gets the plan and supplies the exit
 * code. Problems travel as exceptions up to `RunProgram`, which prints them as one line on stderr
 * and picks the exit code by their kind.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cstdlib>
#include <exception>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "base/Log.h"
#include "desktop/device/DataFolder.h"
#include "desktop/device/SetupError.h"

namespace App {
namespace {

namespace fs = std::filesystem;

// Differs from EXIT_FAILURE, which is 1 on Linux, so a script can tell a mistyped option from a
// run that failed.
constexpr int UsageFailure = 2;

struct Arguments {
    std::string Device = "phone";
    std::optional<std::string> DataFolder;
    std::optional<std::uint64_t> Seed;
};

/// Where an installation puts them, or else the build tree.
fs::path FindAssets() {
    // For /src/build/bin/game the prefix is /src/build, so the places tried are
    // /src/build/share/euchre/assets and then /src/assets.
    const fs::path prefix = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
    const fs::path installed = prefix / "share/euchre/assets";
    const fs::path built = prefix.parent_path() / "assets";
    for (const fs::path& assets : {installed, built}) {
        // Both subfolders must exist, so some other folder that happens to be called assets is
        // passed over.
        if (fs::is_directory(assets / "devices") && fs::is_directory(assets / "sprites")) return assets;
    }
    throw Desktop::SetupError(
        fmt::format("the assets are missing from {:?} and {:?}", installed.string(), built.string()));
}

/// The parser's own conversion would wrap a negative number around, and read a leading zero as octal.
std::uint64_t ParseSeed(std::string_view text) {
    std::uint64_t seed = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), seed);
    // An error covers an empty text, a sign as in -1, and a number beyond 64 bits. The test of the
    // end catches 12x, where the conversion stops happily at the x. A text of 010 gives ten.
    if (error != std::errc() || end != text.end())
        throw CLI::ValidationError("--seed", "expected a whole number from 0 up");
    return seed;
}

// The parser keeps these callbacks and writes through them later, so `arguments` must outlive the
// parsing; `RunProgram` holds both in the same scope.
void AddSharedOptions(CLI::App& parser, Arguments& arguments) {
    const auto setDataFolder = [&](const std::string& folder) {
        // An empty name would become an empty path, and files joined to it would land in the
        // current folder.
        if (folder.empty()) throw CLI::ValidationError("--data-dir", "expected the name of a folder");
        arguments.DataFolder = folder;
    };
    const auto setSeed = [&](const std::string& text) { arguments.Seed = ParseSeed(text); };

    parser.set_version_flag("--version", fmt::format("{} {}", parser.get_name(), AppFacts().Version));
    parser.add_option("--device", arguments.Device, "phone (the default), phone-notch, tablet, tablet-small or tester")
        ->type_name("NAME|FILE");
    parser
        .add_option_function<std::string>("--data-dir", setDataFolder,
                                          "Keep all data here, not in $XDG_DATA_HOME/euchre")
        ->type_name("DIR");
    parser.add_option_function<std::string>("--seed", setSeed, "Deal the same cards on every run")->type_name("N");
}

LaunchPlan Plan(const Arguments& arguments) {
    LaunchPlan plan;
    plan.Options.App.AssetsPath = FindAssets();
    plan.Options.Seed = arguments.Seed;
    // The assets must have been found by now, as the profile is loaded with their path.
    plan.Profile = Desktop::LoadDeviceProfile(arguments.Device, plan.Options.App.AssetsPath);
    plan.DataFolder = arguments.DataFolder ? fs::path(*arguments.DataFolder) : Desktop::DataFolder::DefaultRoot();
    return plan;
}

void Complain(const Program& program, std::string_view problem) {
    fmt::print(stderr, "{}: {}\n", program.Name, Log::AsOneLine(problem));
}

}  // namespace

int RunProgram(const Program& program, int argc, const char* const* argv) {
    CLI::App parser(program.Description, program.Name);
    Arguments arguments;
    try {
        AddSharedOptions(parser, arguments);
        // A program may leave this callback empty. An option whose name clashes with a shared one
        // makes the parser throw a construction error, which is no parse error and so ends in the
        // last handler.
        if (program.AddOptions) program.AddOptions(parser);
        parser.parse(argc, argv);
        return program.Run(Plan(arguments));
    } catch (const CLI::Success& request) {
        // The parser throws for --help and --version as well; `exit` prints their text and returns
        // 0. Success derives from ParseError, so this handler has to come first, or a request for
        // help would be reported as a usage error.
        return parser.exit(request);
    } catch (const CLI::ParseError& error) {
        Complain(program, fmt::format("{} (try --help)", error.what()));
        return UsageFailure;
    } catch (const std::exception& error) {
        Complain(program, error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace App
