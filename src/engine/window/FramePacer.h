// Decides when the next frame is due.
#pragma once

#include <chrono>
#include <optional>

/// Frames follow the target rate while anything moves. While colours only change slowly, they come at half of it, but
/// no less often than a slow change is presented. Once the picture has stood still and nobody has touched the
/// app for a while, it dozes: frames come seldom, but still on time for whatever has demanded one.
class FramePacer {
public:
    using Moment = std::chrono::steady_clock::time_point;

    /// A rate of zero or less means the usual one.
    Moment NextFrame(int targetRate) const;
    bool IsDozing() const;

    /// A frame that is only a little late keeps the beat, and one that is very late starts a new one.
    void NoteFrame(Moment due, Moment now);
    /// The seconds, from the last frame, within which the app wants another.
    void NoteDemand(std::optional<double> seconds) { _demand = seconds; }
    void NoteActivity(Moment now) { _lastActivity = now; }
    /// Whether the last frame changed nothing but colours, and those slowly.
    void NoteSlowChange(bool isSlow) { _isChangingSlowly = isSlow; }

private:
    Moment _lastFrame;
    Moment _lastActivity;
    std::optional<double> _demand;
    bool _isChangingSlowly = false;
};
