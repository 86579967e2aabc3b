// The template of the support object.
#pragma once

class SceneObject;

namespace Zendesk::UI {

/// The account is that of the settings "support.url", "support.app_id" and "support.client_id".
void BuildSupportObject(SceneObject& root);

}  // namespace Zendesk::UI
