// SDL's video subsystem, running for as long as one of these lives.
#pragma once

class Video {
public:
    enum class Need {
        Display,
        /// Whatever is running already, or else drawing off screen.
        Anything
    };

    /// Throws NoDisplay.
    explicit Video(Need need);
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video();

    /// Whether there is a desktop to share a clipboard with, or to open an address on.
    static bool HasDesktop();
};
