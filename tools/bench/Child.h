// Runs a measured program in a process of its own.
#pragma once

#include <string>
#include <vector>

#include "base/json/JsonFwd.h"

namespace Bench {

/// The JSON object that the program prints, with "started_at" added. Throws when it cannot be run, or fails.
Json RunChild(std::vector<std::string> command);

}  // namespace Bench
