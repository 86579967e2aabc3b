// Covers the app while a form of an outside service is on its way.
#pragma once

class SceneObject;

namespace Tessora::Modules::Consent::Ui {

/// The template that `CoreConfiguration` names. A wait that goes on for too long offers a way out.
void BuildLoadingScreen(SceneObject& root);

}  // namespace Tessora::Modules::Consent::Ui
