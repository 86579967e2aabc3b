// Developer aids drawn over everything else, asked for anew in each frame from `Component::OnOverlay`.
#pragma once

#include <string>

#include "base/Color.h"
#include "base/Geometry.h"

class DrawList;

/// Rectangles are in screen pixels from the TOP left. A negative width or height reaches the other way.
class Overlay {
public:
    static void Box(Rect rect, Color color);
    static void Label(Rect rect, std::string text, float fontSize, Color color = Color::White());
    /// True in the frame in which a finger that went down on it lifts over it. What lies below gets the tap too.
    static bool Button(Rect rect, std::string text, float fontSize);

    /// What was asked for in the last frame.
    static void Draw(DrawList& list);

private:
    friend class Engine;

    static void BeginFrame();
};
