// The two lengths, in seconds, by which the frames cut time up. Main thread only.
#pragma once

class TimeSteps {
public:
    /// The game time from one fixed update to the next.
    static double Fixed();
    static void SetFixed(double seconds);

    /// The most real time that one frame stands for: after a hitch the game goes on from where it was.
    static double LongestFrame();
    static void SetLongestFrame(double seconds);
};
