/*
 * Swaps the real screen's safe area for that of a device from a JSON database, and can show a
 * picture of the device's frame. LoadDatabase has to run first, since both switching methods index
 * the list it builds. They copy the chosen entry into currentDevice, from which LoadOverlay takes
 * the picture's path and size. OnFrame follows the showOverlay flag, and OnOverlay draws the
 * outline.
 */
#include "core/utilities/screen/SafeAreaTool.h"

#include <string_view>

#include "base/json/Serialization.h"
#include "core/utilities/ui/LayoutExtensions.h"
#include "core/utilities/ui/TextureExtensions.h"
#include "engine/app/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"

namespace TessoraCore::SafeArea {

using namespace Utilities::Extensions;

namespace {

constexpr std::string_view AndroidDatabase = "Tessora/Utilities/SafeArea/AndroidDatabase.json";
constexpr std::string_view AndroidOverlays = "Tessora/Utilities/SafeArea/Overlays/Android/";

}  // namespace

void SafeAreaTool::LoadDatabase() {
    devicesInFile = FromJson<Devices>(Resources::LoadJson(AndroidDatabase));
    devicesList = devicesInFile.devices;
    // "None" takes index 0, so the database's first device is choice 1. The names are built from
    // this same list and share its indexes.
    devicesList.insert(devicesList.begin(), CreateEmptyDevice());
    deviceNames.clear();
    for (const Device& device : devicesList) deviceNames.push_back(device.deviceName);
}

Rect SafeAreaTool::DefaultNoneDevice() {
    prevDeviceChoice = deviceChoice;
    currentDevice = devicesList.at(0);
    isLandscape = showSafeArea = showOverlay = false;
    overlay->SetSprite({});
    overlay->Object().SetActive(false);
    return Rect::Between({}, Screen::Size());
}

Rect SafeAreaTool::DeviceWithSafeArea() {
    prevDeviceChoice = deviceChoice;
    // A choice outside the list throws std::out_of_range.
    currentDevice = devicesList.at(deviceChoice);
    // Each device needs both entries in the order portrait, landscape; a missing one throws. The
    // "None" device carries two zero-sized ones, so choice 0 gets through here as well.
    const Orientation& area = currentDevice.safeArea.at(isLandscape ? 1 : 0);
    safeArea = {static_cast<float>(area.x), static_cast<float>(area.y), static_cast<float>(area.w),
                static_cast<float>(area.h)};
    LoadOverlay();
    return safeArea;
}

void SafeAreaTool::OnFrame() {
    // Acts on a change of the flag alone, so the picture is not loaded and decoded again in each
    // frame.
    if (showOverlay == _prevShowOverlay) return;
    _prevShowOverlay = showOverlay;
    if (showOverlay) LoadOverlay();
    overlay->Object().SetActive(showOverlay);
}

void SafeAreaTool::OnOverlay() {
    if (showSafeArea) RectExtensions::OutlineRect(safeArea, lineColor, lineThickness);
}

SafeAreaTool::Device SafeAreaTool::CreateEmptyDevice() {
    return {.deviceName = "None", .dpi = 160, .safeArea = {{.orientation = "Portrait"}, {.orientation = "Landscape"}}};
}

void SafeAreaTool::LoadOverlay() {
    // The "None" device has no path and stops here.
    if (currentDevice.overlayPath.empty()) return;
    const std::string picture = Resources::LoadBytes(std::string(AndroidOverlays) + currentDevice.overlayPath);
    overlay->SetSprite(TextureExtensions::ToSprite(Texture::Decode(picture)));
    if (Canvas* canvas = overlay->Object().FindAbove<Canvas>()) {
        canvas->SetReferenceSize({static_cast<float>(currentDevice.width), static_cast<float>(currentDevice.height)});
    }
    Transform& pose = overlay->Pose();
    // Sets the angle about Z rather than adding to it, so repeated loads do not pile up quarter
    // turns. The X and Y angles stay as they are.
    pose.SetLocalRotation(Quat::FromEuler(pose.LocalRotation().Euler().WithZ(isLandscape ? 90 : 0)));
    // Has to follow SetSprite, as the size is that of the new picture.
    overlay->Box().SetSize(overlay->GetSprite().Size());
}

}  // namespace TessoraCore::SafeArea
