/*
 * Sets the size of its object's camera when enabled and again whenever the screen changes: in
 * portrait by the camera's aspect, in landscape by the safe area.
 */
#include "table/orientation/CameraZoom.h"

#include "core/utilities/screen/DeviceData.h"
#include "core/utilities/screen/OrientationManager.h"
#include "engine/graphics/Camera.h"
#include "table/layout/SpriteTransformHelper.h"
#include "table/orientation/ScreenTraits.h"

namespace EuchreGame {

void CameraZoom::DefineZoomAccordingAspect() {
    const float portrait = IsNarrow() ? narrowZoom : baseZoom;
    const float landscape = IsSafeAreaRaised() ? tabletWithNotchZoom : tabletZoom;
    const float zoom = DeviceData::IsPortrait() ? portrait : landscape;
    // A zoom of 6 at a table scale of 0.75 gives 8, so the camera shows more around the table.
    Object().Get<Camera>().SetOrthographicSize(zoom /
                                               SpriteTransformHelper::TableScale());  // as `FooterMargin` keeps it
}

bool CameraZoom::IsNarrow() const {
    // With the default base size the limit is about 0.563, so an aspect of 0.45 is narrow.
    return Object().Get<Camera>().Aspect() < BaseAspect();
}

void CameraZoom::OnEnable() {
    DefineZoomAccordingAspect();
    OrientationManager::OnScreenChanged().Add(this, &CameraZoom::DefineZoomAccordingAspect);
}

}  // namespace EuchreGame
