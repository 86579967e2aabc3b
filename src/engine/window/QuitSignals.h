// Turns SIGINT, SIGTERM and SIGHUP into a request to quit, for as long as it lives.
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

private:
    static constexpr std::array Signals = {SIGINT, SIGTERM, SIGHUP};

    std::array<struct sigaction, Signals.size()> _previous{};
};
