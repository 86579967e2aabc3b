// Runs a measured program in a process of its own.
#pragma once

#include <string>
#include <thread>
#include <vector>

#include <sys/types.h>

#include "base/json/JsonFwd.h"

namespace Bench {

/// A program that runs while its starter goes on with its own work.
class RunningChild {
public:
    /// Throws when it cannot be run.
    explicit RunningChild(std::vector<std::string> command);
    RunningChild(const RunningChild&) = delete;
    RunningChild& operator=(const RunningChild&) = delete;
    /// Waits for the program, if `Finish` has not.
    ~RunningChild();

    /// Asks the program to end, as closing its window would.
    void Stop();
    /// Waits for the program to end. The JSON object that it has printed, with "started_at" added. Throws when it
    /// has failed.
    Json Finish();

private:
    std::string _name;
    double _startedAt = 0;
    pid_t _child = 0;
    int _output = -1;
    std::string _printed;
    /// Reads as the program prints, so that a full pipe never stops it.
    std::thread _reader;
};

/// Runs it to its end: `RunningChild(command).Finish()`.
Json RunChild(std::vector<std::string> command);

}  // namespace Bench
