/*
 * Fits the canvas on creation and checks again on each frame, but does the work only when the
 * screen's size has changed.
 */
#include "table/orientation/GameCanvasScaler.h"

#include <utility>

#include "engine/ui/Canvas.h"
#include "table/orientation/ScreenTraits.h"

namespace EuchreGame {

void GameCanvasScaler::Fit() {
    const Vec2 screen = Screen::Size();
    if (std::exchange(_fittedScreen, screen) == screen) return;

    // The limit is 640 / 1280 = 0.5, so a screen of 1080 by 1920, at 0.5625, counts as wider.
    const bool isWider = screen.X / screen.Y > PortraitSize.X / PortraitSize.Y;
    auto& canvas = Object().Get<Canvas>();
    canvas.SetReferenceSize({PortraitSize.X, IsLandscape() ? LandscapeHeight : PortraitSize.Y});
    canvas.SetMatch(isWider ? 1 : 0);
}

}  // namespace EuchreGame
