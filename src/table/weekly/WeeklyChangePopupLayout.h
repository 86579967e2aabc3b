// The template of the weekly offer.
#pragma once

#include "engine/scene/SceneObject.h"

namespace EuchreGame {

void BuildWeeklyChangePopup(SceneObject& root);

}  // namespace EuchreGame
