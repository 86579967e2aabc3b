/*
 * Picks two figures out of the process status file by reading it word by word and taking the
 * number after each label.
 */
#include "debug/program/ProcessMemory.h"

#include <fstream>
#include <string>

namespace TessoraCore::DebugSystem {

std::optional<ProcessMemory> ProcessMemory::Read() {
    std::ifstream status("/proc/self/status");
    const auto megabytes = [&status] {
        long kilobytes = 0;
        status >> kilobytes;
        // Rounds down: 2047 kB gives 1.
        return kilobytes / 1024;
    };

    ProcessMemory memory;
    for (std::string word; status >> word;) {
        if (word == "VmRSS:") memory.ResidentMegabytes = megabytes();
        if (word == "VmHWM:") memory.PeakMegabytes = megabytes();
    }
    // If the file cannot be opened, the loop never runs and this stays 0.
    return memory.ResidentMegabytes > 0 ? std::optional(memory) : std::nullopt;
}

}  // namespace TessoraCore::DebugSystem
