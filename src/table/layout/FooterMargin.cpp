/*
 * Draws the table smaller when the footer is taller than usual, by enlarging the camera's view and
 * shifting it. The footer's message only stores the excess in pixels; each late frame works out
 * the pivot and the scale from it and applies both to the camera.
 */
#include "table/layout/FooterMargin.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "base/Maths.h"
#include "core/native/Native.h"
#include "engine/app/Screen.h"
#include "engine/graphics/Camera.h"
#include "framework/bus/IMediator.h"
#include "framework/modules/Services.h"
#include "table/layout/SpriteTransformHelper.h"

namespace EuchreGame {

void FooterMargin::OnCreate() {
    // Without a mediator the excess stays 0, which keeps the scale at 1.
    if (const auto bus = TessoraCore::Services::Mediator()) {
        bus->InvokeAndListen(this, &FooterMargin::OnFooterHeightChanged);
    }
}

void FooterMargin::OnFooterHeightChanged(const TessoraCore::Mediator::FooterHeightChanged& footer) {
    const std::int64_t usual = TruncateToInt(TessoraCore::Utilities::Native::AdDefaultHeightInPx());
    // With a usual height of 150, a footer of 200 gives 50 and one of 100 gives 0.
    _excess = static_cast<float>(std::max<std::int64_t>(std::int64_t{footer.NewHeight} - usual, 0));
}

void FooterMargin::OnLateFrame() {
    auto& camera = Object().Get<Camera>();
    // A size other than the one set here last comes from the zoom. Multiplying by the table scale
    // still in force removes the shrinking: 7.5 at a scale of 0.8 means a half height of 6.
    if (camera.OrthographicSize() != _appliedSize) {
        _halfHeight = camera.OrthographicSize() * SpriteTransformHelper::TableScale();
    }
    const float pivotY = PivotY(_halfHeight);
    const float scale = ScaleFor(_halfHeight, pivotY);

    // The camera's view grows about the pivot, which so stays where it lies on the screen.
    SpriteTransformHelper::SetTableScale(camera, scale);
    _appliedSize = _halfHeight / scale;
    camera.SetOrthographicSize(_appliedSize);
    const Vec3 position = Pose().Position();
    // With the pivot at 4, a half height of 5 and a scale of 0.8, the camera goes to -1 and its
    // size to 6.25. The pivot is then 5 above the centre, the same 0.8 of the half height as
    // before.
    const float cameraY = pivotY * (1 - 1 / scale);
    if (position.Y != cameraY) Pose().SetPosition({position.X, cameraY, position.Z});
}

float FooterMargin::PivotY(float halfHeight) const {
    if (!TopHand) return halfHeight;
    const float line = SpriteTransformHelper::AnchoredPos(TopHand->Anchor, halfHeight, -halfHeight) + TopHand->Offset;
    return std::clamp(line, -halfHeight, halfHeight);
}

float FooterMargin::ScaleFor(float halfHeight, float pivotY) const {
    const auto height = static_cast<float>(Screen::Height());
    if (halfHeight <= 0 || height <= 0) return 1;
    const float usual = std::floor(TessoraCore::Utilities::Native::AdDefaultHeightInPx());
    // What the usual layout fills below the pivot, down to the usual strip.
    const float pivotFromTop = (halfHeight - pivotY) * height / (2 * halfHeight);
    // In a view 2000 pixels high with a half height of 5, a pivot at 3 lies 400 from the top. With
    // a usual strip of 150 and a safe area starting at 0, 1450 remain, and an excess of 145 gives
    // a scale of 0.9.
    const float below = height - Screen::SafeArea().Y - usual - pivotFromTop;
    if (_excess <= 0 || below <= 0) return 1;
    return std::max(SmallestScale, (below - _excess) / below);
}

}  // namespace EuchreGame
