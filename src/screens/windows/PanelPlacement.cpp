/*
 * Works out each frame, after the other updates, which part of the room is free, then scales and
 * centres the panel in it. The ad takes room from the top and the strip from the bottom, and what
 * was once taken stays taken until the window is enabled again. Scenery shrinks first, and the
 * panel itself only for what is still lacking.
 */
#include "screens/windows/PanelPlacement.h"

#include <algorithm>

#include "core/native/Native.h"
#include "engine/app/Screen.h"
#include "engine/ui/Canvas.h"
#include "framework/contracts/ads/IAds.h"
#include "framework/modules/Services.h"
#include "kit/Room.h"
#include "kit/Theme.h"
#include "rules/hooks/Wiring.h"
#include "screens/promotion/IMoreGames.h"

namespace EuchreGame::UI {
namespace {

/// Below this a button is too low to tap.
constexpr float SmallestComfortableScale = 0.93f;
constexpr float SmallestSceneryScale = 0.3f;

/// Not by its visibility: a rectangle that was asked for counts as visible even when the network has no ad for it.
bool ExpectsMrec() {
    return TessoraCore::Services::Ads()->IsMrecLoaded();
}

}  // namespace

void PanelPlacement::OnCreate() {
    if (auto* kits = Object().Find<Kit::StaysInRoom>()) kits->SetEnabled(false);  // this one places the panel
}

void PanelPlacement::OnEnable() {
    _makesRoom = false;
    _stripTop = 0;
}

void PanelPlacement::OnLateFrame() {
    _makesRoom = _makesRoom || (_mrec && ExpectsMrec());
    _stripTop = std::max(_stripTop, Wired<IMoreGames>().IconsPanelTop());

    const Rect bounds = Kit::Room();
    // Screen heights count upwards, so the ad's Y is its lower edge, where the panel's room ends.
    const float top = _makesRoom ? Canvas::ScreenRect(*_mrec).Y : bounds.Max().Y;
    const Vec2 bottomLeft{bounds.X, std::max(bounds.Y, _stripTop)};
    const Rect room = Rect::Between(bottomLeft / Screen::Density(), Vec2{bounds.Max().X, top} / Screen::Density());

    const float overhang = FitScenery(room.Height - 2 * Kit::Gap);
    const Vec2 size = Box().Size() + Vec2{0, overhang};
    const float scale = std::min({TessoraCore::Utilities::Native::IsTablet() ? TabletScale : 1,
                                  (room.Width - 2 * Kit::Margin) / size.X, (room.Height - 2 * Kit::Gap) / size.Y});
    Pose().SetLocalScale({scale, scale, 1});
    // The overhang stands on top, so the panel goes down by half of it to centre both together:
    // 100 at a scale of 0.9 makes 45.
    Box().SetAnchoredPosition(room.Center() - Screen::Size() / Screen::Density() / 2 - Vec2{0, overhang * scale / 2});
}

float PanelPlacement::FitScenery(float roomHeight) const {
    if (Scenery.empty()) return _overhang;
    // With a room of 930 and a panel of 900, 930 / 0.93 - 900 leaves 100, so an overhang of 200 is
    // halved.
    const float spare = roomHeight / SmallestComfortableScale - Box().Size().Y;
    const float scale = std::clamp(spare / _overhang, SmallestSceneryScale, 1.0f);
    for (const auto& scenery : Scenery) scenery->Pose().SetLocalScale({scale, scale, 1});
    return _overhang * scale;
}

}  // namespace EuchreGame::UI
