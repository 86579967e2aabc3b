/*
 * Checks who holds the keyboard late in each frame while the trap is enabled, and takes it back
 * unless the holder is within the trap's object or on a canvas in front.
 */
#include "kit/KeyTrap.h"

#include <algorithm>
#include <vector>

#include "engine/ui/Canvas.h"

namespace Kit {
namespace {

bool IsOnCanvasInFront(const SceneObject& object, const SceneObject& other) {
    const Canvas* front = object.FindAbove<Canvas>();
    const Canvas* back = other.FindAbove<Canvas>();
    if (!front || !back) return false;
    const std::vector<Canvas*> backToFront = Canvas::All();
    // Root canvases are compared, so two objects under one root give false, whichever is drawn
    // later.
    return std::ranges::find(backToFront, &front->Root()) > std::ranges::find(backToFront, &back->Root());
}

}  // namespace

void KeyTrap::OnLateFrame() {
    const Component* holder = Focus::Holder();
    if (holder && (holder->Object().IsWithin(Object()) || IsOnCanvasInFront(holder->Object(), Object()))) return;
    Focus::Give(*this);
}

}  // namespace Kit
