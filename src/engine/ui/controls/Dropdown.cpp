/*
 * Shows the chosen option in a caption and builds a temporary list of rows while open. Being open
 * is tied to the focus: `Open` takes it, `Close` only gives it up, and `OnFocusLost` removes the
 * list, so losing the focus in another way closes it too. Choosing a row closes the list and then
 * goes through `SetValue`, which clamps the index and raises the event only on a real change.
 */
#include "engine/ui/controls/Dropdown.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/app/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/layout/LayoutItem.h"
#include "engine/ui/layout/LinearLayout.h"

namespace {

/// The half row shows that there is more.
constexpr float MostRowsShown = 6.5f;

Rect ToOwnSpace(const SceneObject& object, Rect screenRect) {
    return Rect::Between(Canvas::ToLocal(object, screenRect.Min()), Canvas::ToLocal(object, screenRect.Max()));
}

/// `rect` is in the parent's space, whose origin is the parent's pivot.
void PutAt(SceneObject& child, Rect rect) {
    child.Box().SetSizeDelta(rect.Size());
    child.Pose().SetLocalPosition(Vec3::From(rect.Center()));
}

}  // namespace

void Dropdown::SetOptions(std::vector<std::string> options) {
    // The rows of an open list hold indices into the old options, so it has to go first.
    Close();
    _options = std::move(options);
    SetValueSilently(_value);
}

void Dropdown::SetValue(int index) {
    const int old = _value;
    SetValueSilently(index);
    // Compared after clamping: with three options and the last one chosen, asking for 9 raises
    // nothing.
    if (_value != old) OnValueChanged.Raise(_value);
}

void Dropdown::SetValueSilently(int index) {
    // With three options, 7 becomes 2. With none the upper limit is -1, and the outer `max` still
    // gives 0, a case `std::clamp` does not allow.
    _value = std::max(0, std::min(index, static_cast<int>(_options.size()) - 1));
    if (Caption) Caption->SetText(_options.empty() ? std::string() : _options[_value]);
}

void Dropdown::Open() {
    if (IsOpen() || !IsLive() || _options.empty()) return;
    Focus::Give(*this);
    _list = SceneObject::Instantiate("Dropdown List", [this](SceneObject& list) { BuildList(list); }, &Object());
    // The area outside the panel has a scroll view as well, so the panel's is taken from the end.
    auto& scroll = *_list->FindAllBelow<ScrollView>().back();
    scroll.Reveal(scroll.Content->Child(_value));
}

void Dropdown::OnPointerClick(const PointerEvent& /*event*/) {
    if (AcceptsInput()) Open();
}

void Dropdown::OnKey(Key key) {
    if (key == Key::Back) Close();
}

void Dropdown::OnFocusLost() {
    // Cleared before the list is taken down, so a call that comes back here meanwhile finds
    // nothing to do.
    const Handle<SceneObject> list = std::exchange(_list, nullptr);
    if (!list) return;
    list->SetActive(false);
    list->Destroy();
}

void Dropdown::OnStart() {
    Control::OnStart();
    // Fills a caption that was wired after the options were set. Without options, its text is left
    // alone.
    if (!_options.empty()) SetValueSilently(_value);
}

void Dropdown::OnDisable() {
    Control::OnDisable();
    Close();
}

void Dropdown::BuildList(SceneObject& list) {
    list.Add<Canvas>(CanvasSettings{.SortOrder = std::numeric_limits<int>::max(), .OverridesOrder = true});
    // Keeps a layout on the dropdown's object from arranging the list as one of its children.
    list.Add<LayoutItem>(LayoutItemSettings{.IsIgnored = true});
    // An empty rectangle at the dropdown's pivot gives both objects the same origin, so
    // `PanelRect` can work in the dropdown's space and its result still fits here.
    PutAt(list, {});

    SceneObject& outside = list.AddChild("Dropdown Outside");
    // Covers the whole screen, not just the safe area, so that a tap near the edge closes the list
    // too.
    PutAt(outside, ToOwnSpace(list, Rect::Between({}, Screen::Size())));
    outside.Add<Button>().OnClick.Add(this, &Dropdown::Close);
    // Without this, a drag beside the list would move whatever scroll view the dropdown is in.
    outside.Add<ScrollView>();

    SceneObject& panel = list.AddChild("Dropdown Panel");
    PutAt(panel, PanelRect(ToOwnSpace(list, Screen::SafeArea())));
    if (StyleList) StyleList(panel);
    SceneObject& content = panel.Add<ScrollView>().AddContent();
    content.Add<VerticalLayout>(LinearLayoutSettings{.ExpandsWidth = true});
    for (int index = 0; index < static_cast<int>(_options.size()); ++index) AddRow(content, index);
}

void Dropdown::AddRow(SceneObject& content, int index) {
    SceneObject& row = content.AddChild("Dropdown Row");
    row.Add<LayoutItem>(LayoutItemSettings{.MinHeight = RowHeight});
    if (BuildRow) BuildRow(row, _options[index], index == _value);
    Button& button = row.Find<Button>() ? row.Get<Button>() : row.Add<Button>();
    button.OnClick.Add(this, [this, index] {
        // Closing comes first, so that a listener which opens the list again does not have it shut
        // straight away.
        Close();
        SetValue(index);
    });
}

Rect Dropdown::PanelRect(Rect screen) const {
    const Rect own = Box().Local();
    const float rows = std::min(static_cast<float>(_options.size()), MostRowsShown);
    // Ten options at a row height of 44 give 6.5 * 44 = 286, or less on a low screen.
    const float height = std::min(rows * RowHeight, screen.Height);
    const bool fitsBelow = own.Y - height >= screen.Y;
    // Goes below the control if the whole height fits there, or else above it. If the top would
    // then leave the screen, the panel moves down and may cover the control.
    const float bottom = fitsBelow ? own.Y - height : std::min(own.Max().Y, screen.Max().Y - height);
    return {own.X, bottom, own.Width, height};
}
