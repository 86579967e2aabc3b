// The canvas of a popup that grows with the screen.
#pragma once

#include "engine/ui/Canvas.h"

namespace Tessora::Modules {

/// Its reference is a usual phone or tablet, held as the device is. So whichever side `Match` keeps, a unit stays close
/// to the kit's.
Canvas& MakePopupCanvas(SceneObject& object);

}  // namespace Tessora::Modules
