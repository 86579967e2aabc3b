// How much memory the running program holds.
#pragma once

#include <optional>

namespace TessoraCore::DebugSystem {

struct ProcessMemory {
    /// Nothing where the system does not tell.
    static std::optional<ProcessMemory> Read();

    long ResidentMegabytes = 0;
    long PeakMegabytes = 0;
};

}  // namespace TessoraCore::DebugSystem
