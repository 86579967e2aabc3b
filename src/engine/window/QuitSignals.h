// Turns SIGINT, SIGTERM and SIGHUP into a request to quit, for as long as it lives, and ends the program if a quit
// takes longer than any of its waits may.
#pragma once

#include <array>
#include <csignal>

class QuitSignals {
public:
    QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;
    ~QuitSignals();

    bool HasArrived() const;
    /// For a quit that came another way; a quit signal starts it by itself.
    void StartDeadline();

private:
    static constexpr std::array Signals = {SIGINT, SIGTERM, SIGHUP};

    std::array<struct sigaction, Signals.size()> _previous{};
    struct sigaction _previousAlarm{};
};
