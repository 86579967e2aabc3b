// The interstitial or the rewarded ad: a test ad that covers the game until it is closed. Then the next one loads.
#pragma once

#include "desktop/ads/AdSlot.h"
#include "engine/tasks/TaskScope.h"

namespace Desktop {

class FullscreenSlot final : public AdSlot {
public:
    enum class Format { Interstitial, Rewarded };

    /// Defines the format's methods.
    FullscreenSlot(AdNetwork& network, Platform::JavaMembers& plugin, Format format);

    void StartLoading() { _tasks.Start(Load()); }

private:
    bool Show();
    Task<> Play();

    const Format _format;
    TaskScope _tasks;
};

}  // namespace Desktop
