/*
 * Connects both fixers to the parts of the table's seats and runs one of them whenever the layout
 * has to be corrected. AddGameViewAdjusters builds the two up front with values from one JSON
 * file, whatever the device. SetView then chooses between them on each call, so a rotation needs
 * no new objects.
 */
#include "screens/adaptation/GameViewDeviceTypeAdjuster.h"

#include "base/json/Serialization.h"
#include "core/utilities/screen/DeviceData.h"
#include "core/utilities/screen/OrientationManager.h"
#include "engine/resources/Resources.h"
#include "table/scene/SeatPlaces.h"

namespace EuchreGame {
namespace {

SpriteLayoutOrientationView& HandOrientationOf(const SeatParts& seat) {
    return seat.Hand->Object().Get<SpriteLayoutOrientationView>();
}

GameViewAspectRatioFixer& AddPhoneFixer(SceneObject& object, const TableScene& table, const Json& values) {
    auto& fixer = object.Add<GameViewAspectRatioFixer>();
    FromJson<ShortPhoneValues>(values, fixer);

    const SeatParts& top = table.Seats.at(Seat::Top);
    fixer.m_HandViewTopSpriteLayout = top.Hand;
    fixer.m_TopHandOrientationView = HandOrientationOf(top);
    fixer.m_TopAnchorLabelOrientationView = top.Label;
    fixer.m_TableSlotViewCardTop = top.Slot;

    const SeatParts& bottom = table.Seats.at(Seat::Bottom);
    fixer.m_BottomHandViewSpriteLayout = bottom.Hand;
    fixer.m_LabelBotLabelOrientationView = bottom.Label;
    fixer.m_TableSlotViewBottomCard = bottom.Slot;

    // Both sides go through the same loop, so an index stands for the same seat in all three
    // lists: 0 is left and 1 is right.
    for (const SeatParts& side : {table.Seats.at(Seat::Left), table.Seats.at(Seat::Right)}) {
        fixer.m_VerticalLayouts.push_back(side.Hand);
        fixer.m_LeftRightAnchorLabelOrientationViews.push_back(side.Label);
        fixer.m_TableSlotViewOrientationLeftRight.push_back(side.Slot);
    }
    return fixer;
}

GameViewAspectRatioFixerTablet& AddTabletFixer(SceneObject& object, const TableScene& table, const Json& values) {
    auto& fixer = object.Add<GameViewAspectRatioFixerTablet>();
    // Only the WideTabletValues base is filled from JSON; the handles below come from the scene.
    FromJson<WideTabletValues>(values, fixer);

    const SeatParts& left = table.Seats.at(Seat::Left);
    const SeatParts& right = table.Seats.at(Seat::Right);
    fixer.m_LabelLeft = left.Label;
    fixer.m_LabelRight = right.Label;
    fixer.m_HandLeft = HandOrientationOf(left);
    fixer.m_HandRight = HandOrientationOf(right);
    fixer.m_HandLayoutLeft = left.Hand;
    fixer.m_HandLayoutRight = right.Hand;
    return fixer;
}

}  // namespace

void GameViewDeviceTypeAdjuster::SetView() {
    // This has to come first: the tablet fixer returns early on narrow screens, and would then
    // leave the seats as the last call had placed them.
    PlaceSeats(_table, _layout);
    // The orientation decides here, not the kind of device, so a tablet with a portrait table gets
    // the phone's fixer.
    if (DeviceData::IsPortrait()) return m_PhoneGameViewAdjuster->AdjustGameView();
    m_TabletGameViewAdjuster->AdjustGameView();
}

Task<> GameViewDeviceTypeAdjuster::FollowScreen() {
    // A screen change during this wait needs no handler, because SetView reads the orientation
    // only afterwards.
    co_await WaitFrames(2);
    SetView();
    OrientationManager::OnScreenChanged().Add(this, &GameViewDeviceTypeAdjuster::SetView);
}

void AddGameViewAdjusters(SceneObject& parent, const TableScene& table) {
    const Json values = Resources::LoadJson("table/adjustments.json");
    SceneObject& object = parent.AddChild("GameViewAdjusters");
    // SetView uses both handles without a check, so they are filled right here, before the
    // adjuster's delayed first run.
    auto& adjuster = object.Add<GameViewDeviceTypeAdjuster>(table);
    adjuster.m_PhoneGameViewAdjuster = AddPhoneFixer(object, table, values.at("ShortPhone"));
    adjuster.m_TabletGameViewAdjuster = AddTabletFixer(object, table, values.at("WideTablet"));
}

}  // namespace EuchreGame
