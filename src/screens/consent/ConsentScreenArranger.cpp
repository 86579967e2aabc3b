/*
 * Sets background, scale and canvas matching once at the start, then keeps the canvas's reference
 * size in step with the screen's shape on each frame.
 */
#include "screens/consent/ConsentScreenArranger.h"

#include "core/native/Native.h"
#include "engine/app/Screen.h"
#include "framework/contracts/consent/IConsent.h"
#include "framework/modules/Services.h"

namespace EuchreGame::UI {

using TessoraCore::Utilities::Native;

namespace {

constexpr Vec3 TabletScale{0.8f, 0.8f, 0.8f};

// A phone keeps the width of these, and any other device the height.
constexpr Vec2 PortraitSize{392, 800};
constexpr Vec2 LandscapeSize{860, 520};

}  // namespace

void ConsentScreenArranger::OnStart() {
    const bool isOptInUser = TessoraCore::Services::Consent()->IsOptInUser();
    _background->SetActive(isOptInUser);
    _backgroundDark->SetActive(!isOptInUser);

    if (Native::IsTablet()) {
        const Vec2 offset{0, static_cast<float>(optOutParentTabletOffset)};
        _optOutParent->Box().SetOffsets(offset, offset);
        _optOutParent->Pose().SetLocalScale(TabletScale);
        _optInParent->Pose().SetLocalScale(TabletScale);
    }
    // The test is for a phone, not for the absence of a tablet: a device that is neither matches
    // by height but keeps its full scale.
    _consentViewCanvasScaler->SetMatch(Native::IsPhone() ? 0 : 1);
}

void ConsentScreenArranger::OnFrame() {
    // The comparison is strict, so a square screen counts as portrait.
    const Vec2 size = Screen::Size().X > Screen::Size().Y ? LandscapeSize : PortraitSize;
    // Checked on each frame to follow a rotation, but set only when the size differs, so the
    // canvas isn't changed needlessly.
    if (_consentViewCanvasScaler->Settings().ReferenceSize != size) _consentViewCanvasScaler->SetReferenceSize(size);
}

void ConsentScreenArranger::OnDisable() {
    for (const Handle<SceneObject>& background : {_background, _backgroundDark}) {
        if (background) background->SetActive(false);
    }
}

}  // namespace EuchreGame::UI
