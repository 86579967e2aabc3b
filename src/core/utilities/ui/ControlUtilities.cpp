/*
 * Reduces selection and hierarchy to scene objects: the component that holds the focus is turned
 * into its object, and IsWithin does the ancestry test. Changes of selection go through the global
 * Focus, which the leading :: tells apart from this namespace's own function of that name. The
 * remaining functions place and size rectangles.
 */
#include "core/utilities/ui/ControlUtilities.h"

#include <algorithm>

#include "engine/app/Screen.h"
#include "engine/ui/Focus.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Control.h"

namespace TessoraCore::Utilities::UiUtilities {

namespace {

const SceneObject* SelectedObject() {
    const Component* holder = ::Focus::Holder();
    return holder ? &holder->Object() : nullptr;
}

}  // namespace

bool IsChild(const SceneObject* parent, const SceneObject* child) {
    return child != parent && IsParent(child, parent);
}

bool IsParent(const SceneObject* child, const SceneObject* parent) {
    return child && parent && child->IsWithin(*parent);
}

void Focus(const SceneObject& object) {
    if (auto* control = object.Find<Control>()) {
        ::Focus::Give(*control);
    } else {
        ::Focus::Clear();
    }
}

bool IsFocused(const SceneObject& object) {
    // With nothing selected the first argument is null, for which IsParent returns false.
    return IsParent(SelectedObject(), &object);
}

bool IsSelected(const Control& control) {
    return SelectedObject() == &control.Object();
}

void Unselect(const Control& control) {
    if (IsSelected(control)) ::Focus::Clear();
}

void ForceSelect(Control& control) {
    ::Focus::Clear();
    ::Focus::Give(control);
}

void SetSelection(Control& control, bool select) {
    if (select) {
        ::Focus::Give(control);
    } else {
        // A selection that another control holds is left alone.
        Unselect(control);
    }
}

void ClampToScreen(UiRect& rect, float scaleX) {
    const Vec2 position = rect.AnchoredPosition();
    const Vec2 size = rect.SizeDelta();
    // This holds the right and bottom edges. On a screen 1000 wide, with a scale of 2 and a width
    // of 200, x stops at 300; y stays at or above the height.
    rect.SetAnchoredPosition({std::min(position.X, Screen::Size().X / scaleX - size.X), std::max(position.Y, size.Y)});
}

void SetAndResize(Image& image, const Sprite& sprite) {
    if (image.GetSprite() == sprite) return;
    image.SetSprite(sprite);
    if (sprite) image.Box().SetSize(sprite.Size());
}

UiRect* LayoutRect(const Component& component) {
    return component.Object().FindBox() ? &component.Box() : nullptr;
}

}  // namespace TessoraCore::Utilities::UiUtilities
