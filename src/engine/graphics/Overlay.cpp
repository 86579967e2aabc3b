/*
 * Gathers boxes, labels and buttons as items during a frame, and paints them in the order of
 * asking when `Draw` is called. `BeginFrame` empties the items and notes where fingers went down,
 * so it has to run once the frame's touches are known and before a button is asked for. `Draw`
 * leaves the items in place for a repeated call.
 */
#include "engine/graphics/Overlay.h"

#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "base/Global.h"
#include "engine/app/Screen.h"
#include "engine/graphics/DrawList.h"
#include "engine/input/Input.h"
#include "engine/text/TextLayout.h"

namespace {

constexpr Color ButtonColor = Color::Hex(0x37474F);
constexpr Color PressedButtonColor = Color::Hex(0x546E7A);

struct Item {
    Rect Area;
    Color Fill = Color::Clear();
    std::string Text;
    TextStyle Style;
    Color TextColor;
};

struct OverlayState {
    std::vector<Item> Items;
    std::map<int, Vec2> PressPositions;  // by finger
};

OverlayState& State() {
    return Global<OverlayState>::Get();
}

// Turns y over, so that it counts from the bottom, and makes negative sizes positive. On a screen
// 100 high, Y 10 with Height 20 becomes Y 70, and so does Y 30 with Height -20.
Rect OnScreen(Rect rect) {
    return {std::min(rect.X, rect.Max().X), Screen::Size().Y - std::max(rect.Y, rect.Max().Y), std::abs(rect.Width),
            std::abs(rect.Height)};
}

}  // namespace

void Overlay::Box(Rect rect, Color color) {
    State().Items.push_back({.Area = OnScreen(rect), .Fill = color});
}

void Overlay::Label(Rect rect, std::string text, float fontSize, Color color) {
    State().Items.push_back(
        {.Area = OnScreen(rect), .Text = std::move(text), .Style = {.Size = fontSize}, .TextColor = color});
}

bool Overlay::Button(Rect rect, std::string text, float fontSize) {
    Item button{.Area = OnScreen(rect),
                .Fill = ButtonColor,
                .Text = std::move(text),
                .Style = {.Size = fontSize, .Align = TextAlign::Center, .Vertical = VerticalAlign::Middle}};
    bool isTapped = false;
    for (const Touch& touch : Input::Touches()) {
        // The finger must be on the button now and have gone down on it, so sliding on from
        // elsewhere neither lights nor taps it.
        if (!button.Area.Contains(touch.Position) || !button.Area.Contains(State().PressPositions[touch.Finger]))
            continue;
        button.Fill = PressedButtonColor;
        isTapped |= touch.Phase == TouchPhase::Ended;
    }
    State().Items.push_back(std::move(button));
    return isTapped;
}

void Overlay::Draw(DrawList& list) {
    for (const Item& item : State().Items) {
        list.AddRect(item.Area, {}, item.Fill);
        if (!item.Text.empty()) TextLayout(item.Text, item.Style, item.Area).Draw(list, {}, item.TextColor);
    }
}

void Overlay::BeginFrame() {
    State().Items.clear();
    for (const Touch& touch : Input::Touches()) {
        // The entry outlives the touch, since `Button` still needs it in the frame of the lift;
        // the finger's next press overwrites it.
        if (touch.Phase == TouchPhase::Began) State().PressPositions[touch.Finger] = touch.Position;
    }
}
