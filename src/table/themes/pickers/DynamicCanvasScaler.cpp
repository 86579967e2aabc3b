/*
 * Matches the canvas to the height on a wide or square screen and to the width on an upright one.
 */
#include "table/themes/pickers/DynamicCanvasScaler.h"

#include "engine/app/Screen.h"
#include "engine/ui/Canvas.h"

namespace EuchreGame {

void DynamicCanvasScaler::OnEnable() {
    // Forgetting the last size makes enabling apply the match again.
    _previousResolution = {};
    UpdateResolution(Screen::Size().X, Screen::Size().Y);
}

void DynamicCanvasScaler::UpdateResolution(float width, float height) {
    if (Screen::Size() == _previousResolution) return;
    _previousResolution = Screen::Size();
    Object().Get<Canvas>().SetMatch(width >= height ? 1 : 0);
}

}  // namespace EuchreGame
