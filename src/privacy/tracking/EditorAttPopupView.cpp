/*
 * Builds a two-button dialog and turns its clicks into events without deciding or storing anything
 * itself. The view sits on the root object, where the provider looks it up after instantiating the
 * template.
 */
#include "privacy/tracking/EditorAttPopupView.h"

#include "kit/Surfaces.h"

namespace Tessora::Modules::ATT {

void EditorAttPopupView::Build(SceneObject& root) {
    Kit::MakeCanvas(root, Kit::Layers::SystemDialogs);
    SceneObject& panel =
        Kit::AddDialog(root, "Allow tracking?", "On an iOS device the system asks this question at this point.");
    SceneObject& buttons = Kit::AddLine(panel, "Buttons");
    auto& view = root.Add<EditorAttPopupView>();
    view._denyTrackButton = Kit::AddSecondaryButton(buttons, "Deny");
    view._allowTrackingButton = Kit::AddPrimaryButton(buttons, "Allow");
}

// The button handles must be set before this runs; `Build` fills them in.
void EditorAttPopupView::OnStart() {
    _allowTrackingButton->OnClick.Add(this, [this] { OnAllowTracking.Raise(); });
    _denyTrackButton->OnClick.Add(this, [this] { OnDenyTracking.Raise(); });
}

}  // namespace Tessora::Modules::ATT
