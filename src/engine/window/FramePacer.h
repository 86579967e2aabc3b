// Decides when the next frame is due.
#pragma once

#include <algorithm>
#include <array>
#include <chrono>

/// Frames follow the target rate while anything happens. Once the picture has stood still and nobody has touched the
/// app for a while, they come less often: timers go on, and a still app costs next to nothing.
class FramePacer {
public:
    using Moment = std::chrono::steady_clock::time_point;

    /// A rate of zero or less means the usual one.
    Moment NextFrame(int targetRate) const {
        int rate = targetRate > 0 ? targetRate : UsualRate;
        for (const Doze& doze : Dozes) {
            if (_lastFrame - _lastActivity > doze.After) rate = std::min(rate, doze.Rate);
        }
        return _lastFrame + Moment::duration(std::chrono::seconds(1)) / rate;
    }

    /// A frame that is only a little late keeps the beat, and one that is very late starts a new one.
    void NoteFrame(Moment due, Moment now) { _lastFrame = now - due < Tolerance ? due : now; }
    void NoteActivity(Moment now) { _lastActivity = now; }

private:
    struct Doze {
        std::chrono::seconds After;
        int Rate;
    };

    static constexpr std::array<Doze, 2> Dozes{{{std::chrono::seconds(2), 10}, {std::chrono::seconds(4), 4}}};
    static constexpr int UsualRate = 60;
    static constexpr std::chrono::milliseconds Tolerance{4};

    Moment _lastFrame;
    Moment _lastActivity;
};
