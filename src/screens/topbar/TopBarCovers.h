// The one account of what lies over the top bar, which is dimmed and out of reach while anything does.
#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"

namespace EuchreGame::UI::TopBarCovers {

/// A window with a backdrop, a menu panel, a theme picker, the mini store, the introduction of a game, or the bar
/// itself between a tap and what the tap opens. Each cover counts once however often it says so, and one that is
/// destroyed counts no more.
void Set(const Component& cover, bool isCovering);
bool IsCovered();
/// Raised when `IsCovered` may have changed.
Event<>& OnChanged();

/// What a window or panel holds of the bar: its own cover, which counts while it is set and no more once the holder
/// is gone.
class Cover {
public:
    explicit Cover(const Component& holder) : _holder(holder) {}
    void Set(bool isCovering) const { TopBarCovers::Set(_holder, isCovering); }

private:
    const Component& _holder;
};

}  // namespace EuchreGame::UI::TopBarCovers
