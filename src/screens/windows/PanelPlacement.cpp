#include "screens/windows/PanelPlacement.h"

#include <algorithm>

#include "core/native/Native.h"
#include "engine/app/Screen.h"
#include "engine/ui/Canvas.h"
#include "framework/contracts/ads/IAds.h"
#include "framework/modules/Services.h"
#include "kit/Theme.h"

namespace EuchreGame::UI {
namespace {

bool ExpectsMrec() {
    const auto ads = TessoraCore::Services::Ads();
    return ads->IsMrecLoaded() || ads->IsMrecVisible();
}

}  // namespace

void PanelPlacement::OnLateFrame() {
    _makesRoom = _makesRoom || (_mrec && ExpectsMrec());

    const Rect safe = Screen::SafeArea();
    const float top = _makesRoom ? Canvas::ScreenRect(*_mrec).Y : safe.Max().Y;
    const Rect room = Rect::Between(safe.Min() / Screen::Density(), Vec2{safe.Max().X, top} / Screen::Density());

    const Vec2 size = Box().Size() + Vec2{0, _overhang};
    const float scale = std::min({TessoraCore::Utilities::Native::IsTablet() ? TabletScale : 1,
                                  (room.Width - 2 * Kit::Margin) / size.X, (room.Height - 2 * Kit::Gap) / size.Y});
    Pose().SetLocalScale({scale, scale, 1});
    Box().SetAnchoredPosition(room.Center() - Screen::Size() / Screen::Density() / 2 - Vec2{0, _overhang * scale / 2});
}

}  // namespace EuchreGame::UI
