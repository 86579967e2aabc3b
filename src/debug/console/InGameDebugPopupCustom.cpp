/*
 * Builds a floating button that shows three running totals and gives way to the log window when it
 * is tapped. The totals go on rising while the button is hidden, and the labels catch up in Show.
 * A tap sets _isActive, which keeps ShowIfHidden quiet until Show clears it.
 */
#include "debug/console/InGameDebugPopupCustom.h"

#include <algorithm>

#include "debug/console/InGameDebugLogItemCustom.h"
#include "debug/console/InGameDebugLogManagerCustom.h"
#include "engine/app/Screen.h"
#include "kit/Surfaces.h"

namespace TessoraCore::DebugSystem {

InGameDebugPopupCustom& InGameDebugPopupCustom::AddTo(SceneObject& canvas, InGameDebugLogManagerCustom& manager) {
    SceneObject& object = Kit::AddLine(canvas, "ConsolePopup", 0, {.Left = Kit::Gap});
    object.SetActive(false);
    object.Box().Place({1, 0.82f}, {-8, 0}, {176, Kit::TapSize});
    object.Add<Image>(Color::White(), Kit::Shapes::Panel);

    auto& popup = object.Add<InGameDebugPopupCustom>();
    popup._manager = manager;
    // The level's value is the index of its counter, so these three levels must stay 0, 1 and 2.
    for (const LogLevel level : {LogLevel::Info, LogLevel::Warning, LogLevel::Error}) {
        Label& count = Kit::AddText(object, "0", Kit::TextRole::Body, TextAlign::Center);
        count.SetStyle(Kit::OneLine(count.Style()));
        count.SetTint(ColorOf(level));
        Kit::Stretch(count.Object());
        popup._counters[static_cast<int>(level)].Text = count;
    }
    Kit::MakeButton(object, {&popup, &InGameDebugPopupCustom::PressedButton});
    Kit::AddIconButton(object, "ConsolePopupClose", "close", {&popup, &InGameDebugPopupCustom::Hide});
    return popup;
}

void InGameDebugPopupCustom::Show() {
    _isActive = false;
    Object().SetActive(true);
    ShowCounts();
}

void InGameDebugPopupCustom::ShowIfHidden(bool toggle) {
    if (toggle && !_isActive) Show();
}

void InGameDebugPopupCustom::Count(LogLevel level) {
    // A level above Error is counted as an error, which keeps the index inside the array.
    ++_counters[static_cast<int>(std::min(level, LogLevel::Error))].Value;
    if (Object().IsActive()) ShowCounts();
}

void InGameDebugPopupCustom::Reset() {
    for (Counter& counter : _counters) counter.Value = 0;
    ShowCounts();
}

void InGameDebugPopupCustom::OnDrag(const PointerEvent& event) {
    _isBeingDragged = true;
    const Rect now = Canvas::ScreenRect(Object());
    const Rect room = Screen::SafeArea();
    // The step is cut so that the button stays within the safe area. With 24 units left on the
    // right, a drag of 50 moves it by 24. The outer max comes last, so the left or lower edge wins
    // if the button does not fit.
    const Vec2 step{std::max(std::min(event.Delta.X, room.Max().X - now.Max().X), room.X - now.X),
                    std::max(std::min(event.Delta.Y, room.Max().Y - now.Max().Y), room.Y - now.Y)};
    Pose().SetPosition(Pose().Position() + Vec3::From(step));
}

void InGameDebugPopupCustom::PressedButton() {
    // A press reported before OnEndDrag clears the flag belongs to a drag and must not open the
    // window.
    if (_isBeingDragged) return;
    _isActive = true;
    Hide();
    _manager->ShowLogWindow();
}

void InGameDebugPopupCustom::ShowCounts() {
    for (const Counter& counter : _counters) counter.Text->SetText(std::to_string(counter.Value));
}

}  // namespace TessoraCore::DebugSystem
