// What holds for all sound at once.
#pragma once

#include <string>

#include "base/Event.h"

struct PlayedSound {
    std::string Clip;
    /// The source's and the listener's volumes together; 0 when muted.
    float Volume = 1;
};

/// Under a stepped clock, and on a machine without a sound device, all goes on as usual but nothing is heard. Main
/// thread only.
class Audio {
public:
    static float ListenerVolume();
    static void SetListenerVolume(float volume);

    /// Holds every clip where it is.
    static bool IsListenerPaused();
    static void SetListenerPaused(bool isPaused);

    /// Stops every clip and lets go of the sound device; the listener is then at full volume and not paused.
    static void Reset();

    /// Raised for each clip that starts, heard or not.
    static Event<const PlayedSound&>& OnPlayed();
};
