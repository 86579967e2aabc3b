// A developer's aid that lays another device's safe area and frame over the screen.
#pragma once

#include <string>
#include <vector>

#include "base/Describe.h"
#include "core/utilities/screen/SafeAreaObjectVisualizer.h"
#include "engine/ui/Image.h"

namespace TessoraCore::SafeArea {

/// The database of devices and the pictures of their frames are the developer's own, below "Tessora/Utilities/SafeArea"
/// in the assets folder; the app ships neither.
class SafeAreaTool final : public Component {
public:
    struct Orientation {
        std::string orientation;
        int x = 0;
        int y = 0;
        int w = 0;
        int h = 0;

        BOOST_DESCRIBE_CLASS(Orientation, (), (orientation, x, y, w, h), (), ())
    };

    struct Device {
        std::string deviceName;
        std::string overlayPath;
        int width = 0;
        int height = 0;
        int dpi = 0;
        std::vector<Orientation> safeArea;  ///< Portrait, then landscape.

        BOOST_DESCRIBE_CLASS(Device, (), (deviceName, overlayPath, width, height, dpi, safeArea), (), ())
    };

    struct Devices {
        std::vector<Device> devices = std::vector<Device>(1);

        BOOST_DESCRIBE_CLASS(Devices, (), (devices), (), ())
    };

    /// Lists "None" and then the database's devices.
    void LoadDatabase();
    /// Goes back to the real screen, and gives its rectangle.
    Rect DefaultNoneDevice();
    /// Switches to the device at `deviceChoice`, and gives its safe area.
    Rect DeviceWithSafeArea();

    Rect safeArea;
    bool showSafeArea = false;
    bool showOverlay = false;
    bool isLandscape = false;
    Device currentDevice;
    int deviceChoice = 0;
    int prevDeviceChoice = 0;
    Color lineColor = OutlineColor;
    float lineThickness = OutlineThickness;
    Handle<Image> overlay;
    Devices devicesInFile;
    std::vector<Device> devicesList;
    std::vector<std::string> deviceNames;

protected:
    void OnCreate() override { Object().KeepAcrossScenes(); }
    void OnFrame() override;
    void OnOverlay() override;

private:
    static Device CreateEmptyDevice();
    void LoadOverlay();

    bool _prevShowOverlay = false;
};

}  // namespace TessoraCore::SafeArea
