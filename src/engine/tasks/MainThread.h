// The way back to the thread that runs the frames.
#pragma once

#include <functional>

class MainThread {
public:
    static bool IsCurrent();

    /// From any thread: runs the action in the next frame, in the order of posting.
    static void Post(std::function<void()> action);

    /// At once on the main thread; posted from any other.
    static void Run(std::function<void()> action);

private:
    friend class Engine;

    static void Claim();
    static void RunPosted();
    static void DropPosted();
};
