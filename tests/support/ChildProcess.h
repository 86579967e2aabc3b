// Another program, run from a test without a shell.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

#include "support/TemporaryFolder.h"

/// One that still runs at the end of its owner's life is asked to end, and waited for.
class ChildProcess {
public:
    /// The first word is the program, which is looked for on the PATH.
    explicit ChildProcess(std::vector<std::string> command, const std::string& input = {});
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    bool IsRunning();
    void Signal(int signal);
    /// The exit status, or 128 plus the signal that killed it.
    int Wait();

    // What it has written so far.
    std::string Output() const;
    std::string Errors() const;

private:
    void Reap(int options);

    TemporaryFolder _streams;
    pid_t _id = 0;
    std::optional<int> _status;
};
