// Fingers and keys: the device reports them at any time, and the app sees them from the start of the next frame.
#pragma once

#include <span>
#include <string>

#include "base/Describe.h"
#include "base/Geometry.h"

enum class Key { Back, Enter, Backspace, Delete, Left, Right, Up, Down, Home, End, Paste };
BOOST_DESCRIBE_ENUM(Key, Back, Enter, Backspace, Delete, Left, Right, Up, Down, Home, End, Paste)

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int Finger = 0;
    TouchPhase Phase = TouchPhase::Began;
    Vec2 Position;
};

/// One report of the device. Only the members that its kind calls for are set.
struct InputEvent {
    enum class Kind { Press, Move, Release, Cancel, Wheel, Key, Text };

    Kind What = Kind::Move;
    int Finger = 0;
    Vec2 Position;
    Vec2 Notches;
    Key Pressed = Key::Back;
    std::string Text;
};

/// Positions are in the screen's pixels, from the bottom left. Main thread only.
class Input {
public:
    static void PressPointer(Vec2 position, int finger = 0);
    /// With the finger up, this is a mouse that hovers.
    static void MovePointer(Vec2 position, int finger = 0);
    static void ReleasePointer(Vec2 position, int finger = 0);
    /// Ends every press without a click.
    static void CancelPointers();
    /// A positive `notches.Y` scrolls towards the top, a positive `notches.X` towards the right.
    static void TurnWheel(Vec2 position, Vec2 notches);
    static void PressKey(Key key);
    static void TypeText(std::string text);

    /// The oldest first. Each phase of a touch lasts at least a frame, however quick the tap.
    static std::span<const Touch> Touches();
    /// Where a finger or the mouse last was.
    static Vec2 PointerPosition();
    /// True for one frame for each press.
    static bool WasPressed(Key key);
    /// Hides this frame's press from those who would poll for it later.
    static void Swallow(Key key);
    /// All that was reported since the last frame, in order.
    static std::span<const InputEvent> Events();

    /// While this is off, a finger that lands beside another is ignored until it lifts.
    static bool IsMultiTouchEnabled();
    static void SetMultiTouchEnabled(bool isEnabled);

private:
    friend class Engine;

    static void BeginFrame();
};
