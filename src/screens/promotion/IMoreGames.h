// The cross promotion's panels, as the game's screens use them.
#pragma once

#include <string>

#include "base/Event.h"

class Image;

namespace EuchreGame::UI {

/// Reached through `Wired`. Until something is wired there are no panels, and nothing offers more games. The panels
/// open and close whatever the time scale.
class IMoreGames {
public:
    virtual ~IMoreGames() = default;

    virtual bool IsAvailable() const { return false; }

    /// `location` tells analytics where it was opened from.
    virtual void OpenMiniStore(const std::string& /*location*/) {}

    /// The strip of icons that goes with the end of a game.
    virtual void OpenIconsPanel() {}
    virtual void CloseIconsPanel() {}
    /// In screen pixels; 0 while it is closed.
    virtual float IconsPanelTop() const { return 0; }

    /// Shows the next promoted app on the image, and reports the impression.
    virtual void RefreshIcon(Image& /*icon*/) {}

    Event<> OnMiniStoreOpen;
    Event<> OnMiniStoreClose;
};

}  // namespace EuchreGame::UI
