// The device's screen, in its own pixels from the bottom left, whatever the size of the window that shows it.
#pragma once

#include <vector>

#include "base/Describe.h"
#include "base/Geometry.h"

enum class ScreenOrientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };
BOOST_DESCRIBE_ENUM(ScreenOrientation, Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight,
                    AutoRotation)

/// The screen as the device is held at launch.
struct ScreenShape {
    int Width = 1080;
    int Height = 2340;
    float Dpi = 440;
    /// Each touches an edge, and keeps the safe area clear of its side.
    std::vector<Rect> Cutouts;
};
BOOST_DESCRIBE_STRUCT(ScreenShape, (), (Width, Height, Dpi, Cutouts))

class Screen {
public:
    static int Width();
    static int Height();
    static Vec2 Size();
    static float Dpi();
    /// Pixels for each density-independent pixel.
    static float Density() { return Dpi() / 160; }

    static const std::vector<Rect>& Cutouts();
    static Rect SafeArea();

    static ScreenOrientation Orientation();
    /// Turns the screen at once. `AutoRotation` turns it only when the present orientation is not allowed.
    static void SetOrientation(ScreenOrientation orientation);
    static bool IsRotationAllowed(ScreenOrientation orientation);
    static void AllowRotation(ScreenOrientation orientation, bool isAllowed);

    /// Another screen altogether, as when a device unfolds.
    static void SetShape(ScreenShape shape);
};
