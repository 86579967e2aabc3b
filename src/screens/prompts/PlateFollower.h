// Keeps an object of a canvas at a seat's name plate, which is in the world.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Canvas.h"

namespace EuchreGame::UI {

class PlateFollower final : public Component {
public:
    /// `offset` counts from the plate's middle, in the units of the object's parent.
    explicit PlateFollower(SceneObject& plate, Vec2 offset = {}) : _plate(plate), _offset(offset) {}

protected:
    void OnLateFrame() override {
        const Vec2 onScreen = Canvas::ToScreen(*_plate).Point({}).Xy();
        Box().SetAnchoredPosition(Canvas::ToLocal(*Object().Parent(), onScreen) + _offset);
    }

private:
    Handle<SceneObject> _plate;
    Vec2 _offset;
};

}  // namespace EuchreGame::UI
