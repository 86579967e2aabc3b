// Time as the frames see it, in seconds: it changes only between them. Main thread only.
#pragma once

class Time {
public:
    /// Frame times are rounded to clock ticks, and that must not cost what is timed one more frame.
    static constexpr double Slack = 1e-4;

    /// Game time, which follows the time scale.
    static double Now();
    static float Delta();

    static double UnscaledNow();
    static float UnscaledDelta();

    /// 1 is normal speed; 0 holds the game. A change acts from the next frame.
    static float Scale();
    static void SetScale(float scale);

    static int FrameCount();

private:
    friend class Engine;

    static void BeginFrame(double unscaledDelta);
};
