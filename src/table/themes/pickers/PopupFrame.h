// What the templates of both theme popups start from.
#pragma once

#include "table/themes/pickers/Popup.h"

namespace EuchreGame {

/// The units of a popup's canvas to one of the kit's.
inline constexpr float PopupZoom = 1.85f;

/// Gives the popup's object its canvas, background and sliding panel. Returns the panel, in the kit's units.
SceneObject& AddPopupFrame(Popup& popup);

}  // namespace EuchreGame
