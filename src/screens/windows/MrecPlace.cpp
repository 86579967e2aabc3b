/*
 * Gives the ad's place a canvas of its own and resizes the place every frame, so that it keeps the
 * ad's size however the canvas is scaled.
 */
#include "screens/windows/MrecPlace.h"

#include "engine/app/Screen.h"
#include "engine/ui/Canvas.h"
#include "table/orientation/GameCanvasScaler.h"

namespace EuchreGame::UI {
namespace {

constexpr float DistanceFromTop = 132;

}  // namespace

void MrecPlace::OnFrame() {
    // Density turns dp into pixels, and the scale factor turns pixels into canvas units: at a
    // density of 3 and a factor of 2, 300 dp become 450 units.
    Box().SetSize(SizeInDp * Screen::Density() / Object().FindAbove<Canvas>()->ScaleFactor());
}

MrecPlace& AddMrecPlace() {
    SceneObject& canvas = SceneObject::Create("MrecCanvas");
    canvas.Add<Canvas>(CanvasSettings{.Space = CanvasSpace::Camera, .Units = CanvasUnits::Reference});
    canvas.Add<GameCanvasScaler>();

    auto& place = canvas.AddChild("Mrec").Add<MrecPlace>();
    place.Box().Place({0.5f, 1}, {0, -DistanceFromTop}, MrecPlace::SizeInDp);
    place.Reference = place.Object().AddChild("MrecReference");
    place.Reference->Box().Fill();
    return place;
}

}  // namespace EuchreGame::UI
