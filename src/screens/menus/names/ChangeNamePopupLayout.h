// The look of the window that renames the seats.
#pragma once

#include "screens/menus/names/ChangeNamePopup.h"

namespace EuchreGame::UI {

/// `parent` is in the kit's units.
ChangeNamePopup& AddChangeNamePopup(SceneObject& parent);

}  // namespace EuchreGame::UI
