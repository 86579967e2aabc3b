// The part of `UiUtilities` that deals with the hierarchy, the selection and the placing of controls.
#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/scene/Component.h"

class Control;
class Image;

namespace TessoraCore::Utilities::UiUtilities {

/// False for the object itself.
bool IsChild(const SceneObject* parent, const SceneObject* child);
/// True for the object itself.
bool IsParent(const SceneObject* child, const SceneObject* parent);

/// Selects the object's control. With none there, nothing is selected.
void Focus(const SceneObject& object);
/// Whether the selection is on or below the object.
bool IsFocused(const SceneObject& object);
bool IsSelected(const Control& control);
void Unselect(const Control& control);
/// Selects the control anew, even when it is selected.
void ForceSelect(Control& control);
void SetSelection(Control& control, bool select);

/// For a rectangle that hangs by its top left corner from the screen's bottom left one.
void ClampToScreen(UiRect& rect, float scaleX);
/// Shows another picture at its own size.
void SetAndResize(Image& image, const Sprite& sprite);
/// Null for a component outside the UI.
UiRect* LayoutRect(const Component& component);

}  // namespace TessoraCore::Utilities::UiUtilities
