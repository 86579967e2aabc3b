// Puts the user's choices of looks and names, and the sounds, into a scene.
#pragma once

#include <memory>

#include "engine/scene/SceneObject.h"
#include "rules/configs/Configurations.h"
#include "table/themes/pickers/ThemeController.h"

namespace EuchreGame {

/// Call it before adding anything that reads a theme or switches the sound when it is created, the game logic included.
ThemeController& AddThemesAndSounds(SceneObject& parent, std::shared_ptr<Configurations> configurations);

}  // namespace EuchreGame
