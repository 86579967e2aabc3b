// Runs the app's trials side by side with the floor, and works out the benchmark's figures.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "base/json/JsonFwd.h"

namespace Bench {

/// The floor in a window of this size, for this many frames after its first.
std::vector<std::string> FloorCommand(const std::filesystem::path& assets, int width, int height, int frames);

/// `options` are passed on to each trial. The app's data goes into a temporary folder, which is removed afterwards.
Json Compare(const std::filesystem::path& assets, const std::vector<std::string>& options);

}  // namespace Bench
