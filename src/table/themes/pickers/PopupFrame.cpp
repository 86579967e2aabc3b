/*
 * Gives a popup its canvas, then nests the backdrop, a container filling it and the zoomed panel.
 * It sets the group and container handles that Popup fades and slides, so it must run before
 * Initialise, which uses both.
 */
#include "table/themes/pickers/PopupFrame.h"

#include "kit/Surfaces.h"
#include "table/themes/pickers/DynamicCanvasScaler.h"

namespace EuchreGame {

SceneObject& AddPopupFrame(Popup& popup) {
    SceneObject& root = popup.Object();
    root.Add<Canvas>(CanvasSettings{
        .SortOrder = Kit::Layers::ThemePickers, .Units = CanvasUnits::Reference, .ReferenceSize = {720, 1386}});
    root.Add<DynamicCanvasScaler>();

    Image& backdrop = Kit::AddBackdrop(root);
    backdrop.SetTint(Kit::Colors::Backdrop.WithAlpha(0.3f));  // light, as the table behind it previews the choice
    popup.bgGroup = backdrop.Object().Add<UiGroup>();
    // Initialise runs a closing slide, which fades from the current alpha. Starting at 0 keeps the
    // backdrop from showing meanwhile.
    popup.bgGroup->SetAlpha(0);
    popup.bgGroup->SetBlocksInput(false);

    popup.movableContainer = backdrop.Object().AddChild("Container");
    popup.movableContainer->Box().Fill();
    SceneObject& panel = Kit::AddPanel(Kit::AddZoom(*popup.movableContainer, PopupZoom), "Panel", 364);
    panel.Box().SetAnchoredPosition({0, 28});  // clear of the user's hand
    return panel;
}

}  // namespace EuchreGame
