/*
 * Builds the table in one go and returns the handles that the rest of the scene needs. The order
 * matters: the camera comes before the slots that look it up, the cards before the deal that
 * collects the hands' sorters, and the labels before their placing and the introduction. The
 * layout is local to `BuildTable`, so no part may keep a reference to it.
 */
#include "table/scene/TableScene.h"

#include "core/native/Native.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "table/indicators/BackgroundViews.h"
#include "table/layout/FooterMargin.h"
#include "table/orientation/CameraZoom.h"
#include "table/orientation/GameCanvasScaler.h"
#include "table/scene/SeatPlaces.h"
#include "table/scene/TableParts.h"

namespace EuchreGame {

using namespace TableParts;

namespace {

FooterMargin& AddCamera(SceneObject& root, float halfHeight) {
    SceneObject& camera = root.AddChild("Camera");
    camera.Add<Camera>(halfHeight);
    auto& zoom = camera.Add<CameraZoom>();
    // All four zooms get the same height, so the layout's world units cover as much of the view on
    // each kind of device.
    zoom.baseZoom = zoom.narrowZoom = zoom.tabletZoom = zoom.tabletWithNotchZoom = halfHeight;
    return camera.Add<FooterMargin>();
}

/// A phone's background is made to fill its screen. A tablet's is a large cloth, of which it sees the middle.
void AddBackground(SceneObject& root) {
    const bool isPhone = TessoraCore::Utilities::Native::IsPhone();

    SceneObject& screen = root.AddChild("Background");
    screen.Add<Canvas>(CanvasSettings{.Space = CanvasSpace::Camera, .SortOrder = Layer::Cloth});
    auto& image = screen.AddChild("Image").Add<Image>(Sprite(), SpriteFit::Stretch);
    image.Box().Fill();
    image.SetCatchesInput(false);
    // Both backgrounds are built on every device, and this flag and its opposite on the cloth
    // leave just one enabled.
    image.SetEnabled(isPhone);
    image.Object().Add<BackgroundView>();

    auto& cloth = root.AddChild("Cloth").Add<SpriteRenderer>();
    cloth.SetSortingOrder(Layer::Cloth);
    cloth.SetEnabled(!isPhone);
    cloth.Object().Add<TableBackgroundChanger>().m_TableTexture = cloth;
}

SceneObject& AddGameCanvas() {
    SceneObject& object = SceneObject::Create("GameCanvas");
    object.Add<Canvas>(CanvasSettings{.Units = CanvasUnits::Reference});
    object.Add<GameCanvasScaler>();
    return object;
}

}  // namespace

TableScene BuildTable(const std::shared_ptr<const Configurations>& configurations) {
    const TableLayout layout = TableLayout::Load();
    SceneObject& root = SceneObject::Create("Table");
    FooterMargin& margin = AddCamera(root, layout.Zoom);
    AddBackground(root);

    TableScene table{.GameCanvas = AddGameCanvas()};
    SceneObject& cards = AddCards(root, layout, configurations, table);
    AddDeal(cards, layout.Deck, configurations, table);
    AddSeatLabels(root, layout, table);
    // Needs the hand, slot and label of every seat in the layout, since it follows all three
    // handles.
    PlaceSeats(table, layout);
    margin.TopHand = table.Seats.at(Seat::Top).Hand;
    AddIntroduction(layout, table);
    return table;
}

}  // namespace EuchreGame
