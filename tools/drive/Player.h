// Plays the app as a person would: it reads the screen, and its finger goes through the real hit test.
#pragma once

#include <string>
#include <string_view>

#include "base/Geometry.h"
#include "engine/input/Input.h"

class Engine;

namespace Drive {

/// Needs an engine on a stepped clock. Each action runs the frames that the app needs to hear of it. Positions are in
/// the screen's pixels, from the bottom left.
class Player {
public:
    explicit Player(Engine& engine) : _engine(engine) {}

    /// Taps the control or card with this text or object name, after scrolling it into view if need be. Throws
    /// InvalidOperation, saying what the screen does show, when no tap can reach it.
    void Tap(std::string_view textOrName);
    void TapAt(Vec2 position);
    void Press(Vec2 position);
    /// Lifts the finger where it is.
    void Release();
    /// Takes a fifth of a second, and lifts the finger while it moves.
    void Drag(Vec2 from, Vec2 to);

    void Type(std::string text);
    void PressKey(Key key);

    /// In unscaled seconds.
    void Wait(double seconds);
    /// Waits until the text or name is in view. False when it has not come within the limit.
    [[nodiscard]] bool Until(std::string_view textOrName, double limitSeconds = 60);

    static bool IsVisible(std::string_view textOrName);
    /// Without scrolling.
    static bool CanTap(std::string_view textOrName);
    /// A sentence for an error's message.
    static std::string DescribeScreen();

private:
    Engine& _engine;
};

}  // namespace Drive
