// The first thing that a new player sees: the consent panel, on bare felt.
#pragma once

class SceneObject;

namespace EuchreGame::UI {

void AddConsentScreen(SceneObject& parent);

}  // namespace EuchreGame::UI
