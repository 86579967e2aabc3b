/*
 * Picks the portrait or landscape shape anew each frame, so a turned screen needs no event to
 * change the hand.
 */
#include "table/hands/HandFan.h"

#include "table/layout/SpriteAxisLayout.h"
#include "table/orientation/ScreenTraits.h"

namespace EuchreGame {

void HandFan::OnFrame() {
    const HandFanShape& shape = IsLandscape() ? _landscape : _portrait;
    auto& layout = Object().Get<SpriteAxisLayout>();
    layout.NormalOffset = shape.Shift;
    // A step is part of the drawn width: 0.5 at scale 0.8 gives a weight of 0.4.
    for (const SpriteLayout::Item& item : layout.Items()) item.Element->SizeWeight = shape.Step * shape.Scale;

    Pose().SetLocalScale(Vec3::All(shape.Scale));
    SpriteTransformHelper::ApplyPosition(*this,
                                         layout.GetCentrePoint() + layout.ConvertToSpritePosition(layout.Offset, 0));
}

}  // namespace EuchreGame
