// How the developer menu looks.
#pragma once

#include "debug/menu/DebugPage.h"
#include "engine/scene/SceneObject.h"

namespace TessoraCore::DebugSystem {

/// The template that `DebugMenuModule` looks for.
void BuildDebugMenu(SceneObject& root, DebugPageCatalogue pages);

}  // namespace TessoraCore::DebugSystem
