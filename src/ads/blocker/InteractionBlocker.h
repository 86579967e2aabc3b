// What the blocker looks like: a spinner on the dimmed game.
#pragma once

class SceneObject;

namespace Tessora::Modules::Advertisement::Ui {

void BuildInteractionBlocker(SceneObject& root);

}  // namespace Tessora::Modules::Advertisement::Ui
