// The template of the theme chooser.
#pragma once

#include "engine/scene/SceneObject.h"

namespace EuchreGame {

void BuildDynamicChangePopup(SceneObject& root);

}  // namespace EuchreGame
