// Tells when a finger goes down on its object.
#pragma once

#include "base/Handler.h"
#include "engine/input/Pointer.h"
#include "engine/scene/Component.h"

namespace Tessora {

class PointerDownHandler final : public Component, public PressListener {
public:
    Handler<> PointerDowned;

    void OnPointerDown(const PointerEvent&) override { PointerDowned(); }
};

}  // namespace Tessora
