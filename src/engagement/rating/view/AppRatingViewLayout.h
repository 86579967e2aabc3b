// The template of the rating view.
#pragma once

class SceneObject;

namespace Tessora::Modules::AppRating {

void BuildAppRatingView(SceneObject& root);

}  // namespace Tessora::Modules::AppRating
