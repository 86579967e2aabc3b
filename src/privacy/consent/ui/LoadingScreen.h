// Covers the app while a form of an outside service is on its way.
#pragma once

#include "base/time/TimeSpan.h"

class SceneObject;

namespace Tessora::Modules::Consent::Ui {

/// How long the screen waits for the form before it offers a way out: as long as the consent platform has for its
/// form, since a person waits with it.
inline constexpr TimeSpan LoadingScreenPatience = TimeSpan::FromSeconds(7);

/// The template that `CoreConfiguration` names. A wait that goes on for too long offers a way out.
void BuildLoadingScreen(SceneObject& root);

}  // namespace Tessora::Modules::Consent::Ui
