// The options that the game and its test driver share, and how both report what keeps them from starting.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "desktop/device/DeviceProfile.h"
#include "engine/app/Engine.h"

namespace CLI {
class App;
}

namespace App {

/// What the command line asks for. It has been checked as far as that is possible without changing anything.
struct LaunchPlan {
    Desktop::DeviceProfile Profile;
    std::filesystem::path DataFolder;
    /// Still to be completed by the phone.
    EngineOptions Options;
};

struct Program {
    std::string Name;
    std::string Description;
    std::function<void(CLI::App&)> AddOptions;
    /// Gives the exit status.
    std::function<int(LaunchPlan)> Run;
};

/// Reads the command line and runs the program. A failure is one line on stderr and an exit status that is not 0.
int RunProgram(const Program& program, int argc, const char* const* argv);

}  // namespace App
