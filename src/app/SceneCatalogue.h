// The app's scenes, and the templates that are looked up by path.
#pragma once

#include <vector>

#include "engine/scene/Scenes.h"

namespace App {

/// By index: the app starts in the first, which hands over to the second.
std::vector<SceneDefinition> AllScenes();

TemplateCatalogue AllTemplates();

}  // namespace App
