/*
 * Builds a popup's canvas and keeps its reference size turned the same way as the screen, by a
 * component on the same object that checks it every frame.
 */
#include "privacy/PopupCanvas.h"

#include "core/native/Native.h"
#include "engine/app/Screen.h"
#include "kit/Theme.h"

namespace Tessora::Modules {
namespace {

using TessoraCore::Utilities::Native;

constexpr Vec2 UprightPhone{392, 784};
constexpr Vec2 UprightTablet{800, 1280};

class TurningReference final : public Component {
    void OnCreate() override {
        _upright = Native::IsPhone() ? UprightPhone : UprightTablet;
        // Sets the size at creation, without waiting for the first frame.
        OnFrame();
    }

    void OnFrame() override {
        // On a phone, a screen of 1920 by 1080 gives 784 by 392; a square one counts as upright.
        const Vec2 size = Screen::Width() > Screen::Height() ? Vec2{_upright.Y, _upright.X} : _upright;
        auto& canvas = Object().Get<Canvas>();
        if (canvas.Settings().ReferenceSize != size) canvas.SetReferenceSize(size);
    }

    Vec2 _upright;
};

}  // namespace

Canvas& MakePopupCanvas(SceneObject& object) {
    auto& canvas =
        object.Add<Canvas>(CanvasSettings{.SortOrder = Kit::Layers::ServicePages, .Units = CanvasUnits::Reference});
    object.Add<TurningReference>();
    return canvas;
}

}  // namespace Tessora::Modules
