// The runs of the app that the benchmark measures. Each has a process to itself.
#pragma once

#include <span>
#include <string_view>

#include "app/CommandLine.h"
#include "base/json/JsonFwd.h"

namespace Bench {

struct Trial {
    std::string_view Name;
    /// Gives the raw figures.
    Json (*Run)(App::LaunchPlan);
};

std::span<const Trial> Trials();

}  // namespace Bench
