/*
 * Builds the surfaces by nesting: a dialog is a panel on a backdrop, and a page is a column that
 * holds a title bar over a scroll list. Both keep to the `Room`, but in different ways. A page's
 * column is anchored to it again each frame by `PageBounds`, while a panel keeps its own place and
 * `StaysInRoom` corrects it.
 */
#include "kit/Surfaces.h"

#include <algorithm>

#include "engine/app/Screen.h"
#include "kit/Room.h"

namespace Kit {
namespace {

/// Keeps its object within the room and no wider than a page.
class PageBounds final : public Component {
    void OnEnable() override { OnFrame(); }

    void OnFrame() override {
        const Rect safe = Room();
        const Vec2 perPixel{1 / Screen::Size().X, 1 / Screen::Size().Y};
        // The width that the anchors alone would give, in the parent's units. If it is 1000, the
        // size delta is 600 - 1000 = -400 and the column is 600 wide; at 400 the delta is 0 and
        // the column fills the room.
        const float width = Object().Parent()->Box().Size().X * safe.Width * perPixel.X;
        // The room is in pixels of the screen and anchors are fractions of the parent, so this
        // holds only if the parent covers the screen.
        Box().SetAnchors(safe.Min() * perPixel, safe.Max() * perPixel);
        Box().SetSizeDelta({std::min(PageWidth - width, 0.0f), 0});
    }
};

}  // namespace

Canvas& MakeCanvas(SceneObject& object, int sortOrder) {
    return object.Add<Canvas>(CanvasSettings{.SortOrder = sortOrder, .Units = CanvasUnits::Dp});
}

SceneObject& AddZoom(SceneObject& parent, float factor) {
    SceneObject& zoom = parent.AddChild("Zoom");
    // The child is made smaller by `factor` and then scaled up by it. With a factor of 2 the
    // anchors run from 0.25 to 0.75, half the parent, and the scale doubles that to cover it. The
    // factor must be above zero.
    const float reach = 0.5f / factor;
    zoom.Box().SetAnchors({0.5f - reach, 0.5f - reach}, {0.5f + reach, 0.5f + reach}).SetSizeDelta({});
    zoom.Pose().SetLocalScale({factor, factor, 1});
    return zoom;
}

Image& AddBackdrop(SceneObject& parent) {
    auto& backdrop = parent.AddChild("Backdrop").Add<Image>(Colors::Backdrop);
    backdrop.Box().Fill();
    return backdrop;
}

SceneObject& AddPanel(SceneObject& parent, std::string name, float width) {
    SceneObject& panel = AddColumn(parent, std::move(name), 16, Insets::All(Margin));
    // The height of 0 is only a start, as `FitToContent` sets it from the content.
    panel.Box().SetSize({width, 0});
    panel.Add<FitToContent>();
    panel.Add<Image>(Color::White(), Shapes::Panel);
    panel.Add<StaysInRoom>();
    return panel;
}

SceneObject& AddDialog(SceneObject& parent, std::string title, std::string message) {
    SceneObject& panel = AddPanel(AddBackdrop(parent).Object());
    if (!title.empty()) AddText(panel, std::move(title), TextRole::Title, TextAlign::Center);
    if (!message.empty()) AddText(panel, std::move(message), TextRole::Body, TextAlign::Center);
    return panel;
}

ScrollView& AddScrollList(SceneObject& parent, float spacing, Insets padding) {
    SceneObject& list = parent.AddChild("List");
    list.Box().Fill();
    // `Fill` serves a parent that is no stack; in a column, this item claims the spare height
    // instead.
    list.Add<LayoutItem>(LayoutItemSettings{.FlexibleWidth = 1, .FlexibleHeight = 1});
    auto& view = list.Add<ScrollView>(ScrollSettings{.IndicatorColor = Colors::MutedText.WithAlpha(0.6f)});
    view.AddContent().Add<VerticalLayout>(
        LinearLayoutSettings{.Padding = padding, .Spacing = spacing, .ExpandsWidth = true});
    return view;
}

SceneObject& AddSection(SceneObject& parent, std::string name) {
    SceneObject& section = AddColumn(parent, std::move(name), 0, Insets::All(4));
    section.Add<Image>(Colors::Raised, RoundedShape{.Radius = 16});
    return section;
}

Page AddPage(SceneObject& parent, std::string title, Handler<> onBack) {
    SceneObject& page = parent.AddChild("Page");
    page.Add<Image>(Colors::Surface).Box().Fill();
    SceneObject& column = AddColumn(page, "Column", 0);
    column.Add<PageBounds>();

    SceneObject& bar = AddLine(column, "Bar", 4, Insets::All(6));
    Button& back = AddIconButton(bar, "Back", "back", std::move(onBack));
    Label& heading = AddText(bar, std::move(title), TextRole::Title);
    // Keeps a long title to one line, since the bar's height is fixed below.
    heading.SetStyle(OneLine(heading.Style()));
    Stretch(heading.Object());
    // `TapSize` plus the bar's padding of 6 above and below, 60 in all.
    FixHeight(bar, TapSize + 12);

    ScrollView& list = AddScrollList(column, Gap, {.Left = 16, .Right = 16, .Top = 4, .Bottom = Margin});
    return {.Back = back, .Title = heading, .Bar = bar, .List = list};
}

}  // namespace Kit
