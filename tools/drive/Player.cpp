/*
 * Turns a finger's and a keyboard's actions into input events, and steps the engine after each so
 * that the app handles one before the next arrives. Names and texts are looked up afresh on the
 * current screen each time, as any frame may change it. Time passes only through these steps, so
 * waiting means running frames.
 */
#include "drive/Player.h"

#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "base/Errors.h"
#include "engine/app/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Inspection.h"
#include "engine/ui/controls/ScrollView.h"

namespace Drive {
namespace {

constexpr int DragFrames = 12;

// Rounds to the nearest frame. Less than half a frame gives 0: Wait then runs nothing, and Until
// looks just once.
std::int64_t FramesIn(double seconds) {
    return std::llround(seconds / TimeSpan(Engine::FrameTime).TotalSeconds());
}

// Begins at the parent, so that a scroll view's own object does not lead back to itself and the
// loop in ScrollTo moves outward.
ScrollView* ScrollViewAround(const SceneObject& object) {
    return object.Parent() ? object.Parent()->FindAbove<ScrollView>() : nullptr;
}

/// Does nothing when the outermost scroll view is covered, as a finger could not move it either.
void ScrollTo(SceneObject& object) {
    std::vector<ScrollView*> views;
    for (ScrollView* view = ScrollViewAround(object); view; view = ScrollViewAround(view->Object())) {
        if (view->IsLive() && view->Content) views.push_back(view);
    }
    if (views.empty()) return;
    // The views were gathered from the inside out, so the last is the outermost. Whatever lies in
    // front at its centre must belong to it, or something covers it.
    const SceneObject* front = HitTest(Canvas::ScreenRect(views.back()->Object()).Center());
    if (!front || !front->IsWithin(views.back()->Object())) return;
    for (ScrollView* view : views) view->Reveal(object);
}

}  // namespace

void Player::Tap(std::string_view textOrName) {
    for (const ScreenItem& hidden : Inspection::FindOutOfView(textOrName)) {
        // Asked again for each match, so scrolling stops as soon as one of them can be tapped.
        if (!CanTap(textOrName)) ScrollTo(*hidden.Object);
    }
    // Looked up only now, because scrolling moves the tap point.
    const auto item = Inspection::Find(textOrName);
    if (!item || !item->TapPoint) {
        throw InvalidOperation(
            fmt::format("\"{}\" {}. {}", textOrName, item ? "cannot be tapped" : "is not visible", DescribeScreen()));
    }
    TapAt(*item->TapPoint);
}

void Player::TapAt(Vec2 position) {
    Press(position);
    Release();
}

void Player::Press(Vec2 position) {
    Input::PressPointer(position);
    _engine.Step();
}

void Player::Release() {
    Input::ReleasePointer(Input::PointerPosition());
    _engine.Step();
}

void Player::Drag(Vec2 from, Vec2 to) {
    Press(from);
    for (int frame = 1; frame <= DragFrames; ++frame) {
        // The cast keeps the division from being one of whole numbers, which would give 0 until
        // the last frame. Frame 3 of 12 puts the finger a quarter of the way, and frame 12 on the
        // end point.
        Input::MovePointer(from + (to - from) * (static_cast<float>(frame) / DragFrames));
        _engine.Step();
    }
    Release();
}

void Player::Type(std::string text) {
    Input::TypeText(std::move(text));
    _engine.Step();
}

void Player::PressKey(Key key) {
    Input::PressKey(key);
    _engine.Step();
}

void Player::Wait(double seconds) {
    for (auto left = FramesIn(seconds); left > 0; --left) _engine.Step();
}

bool Player::Until(std::string_view textOrName, double limitSeconds) {
    // Looks before it steps, so a text already in view costs no frame. A limit of 2 frames gives 2
    // steps and 3 looks, the last one after the final step.
    for (auto left = FramesIn(limitSeconds); !IsVisible(textOrName); --left) {
        if (left <= 0) return false;
        _engine.Step();
    }
    return true;
}

bool Player::IsVisible(std::string_view textOrName) {
    return Inspection::Find(textOrName).has_value();
}

bool Player::CanTap(std::string_view textOrName) {
    const auto item = Inspection::Find(textOrName);
    return item && item->TapPoint;
}

std::string Player::DescribeScreen() {
    std::string description = "The screen shows, with what can be tapped in brackets:";
    for (const ScreenItem& item : Inspection::Items()) {
        const std::string name = item.Text.empty() ? item.Name : fmt::format("\"{}\"", item.Text);
        // Controls that can be tapped get brackets, and items that cannot be tapped stand bare.
        // Tappable items that are not controls are left out.
        if (item.IsControl || !item.TapPoint) description += item.TapPoint ? " [" + name + "]" : " " + name;
    }
    return description;
}

}  // namespace Drive
