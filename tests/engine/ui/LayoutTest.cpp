/*
 * Builds small layouts, lets a frame or an explicit rebuild arrange them and compares the
 * resulting screen rectangles with sums done by hand. Rectangles count from the bottom left, so
 * rows further down have a smaller y. Items are passed as pointers because the IsAt matcher
 * dereferences its argument.
 */
#include "engine/graphics/Camera.h"
#include "engine/ui/UiTest.h"
#include "engine/ui/layout/GridLayout.h"
#include "engine/ui/layout/LayoutItem.h"
#include "engine/ui/layout/LinearLayout.h"

namespace {

class LayoutTest : public UiTest {
protected:
    static SceneObject* AddItem(SceneObject& parent, LayoutItemSettings settings) {
        return &parent.AddChild("Item").Add<LayoutItem>(settings).Object();
    }
};

TEST_F(LayoutTest, RowSharesSpareRoomByFlexibilityAndShrinksTowardsMinimums) {
    SceneObject& row = AddBox("Row", {0, 0, 330, 60});
    row.Add<RowLayout>(
        LinearLayoutSettings{.Padding = Insets::All(10), .Spacing = 10, .ChildAlignment = Alignment::Left});
    auto* fixed = AddItem(row, {.MinWidth = 50, .PreferredWidth = 100, .PreferredHeight = 20});
    auto* ignored = AddItem(row, {.MinWidth = 500, .IsIgnored = true});
    // Takes the spare room: 330 less 20 padding and one gap of 10 leaves 300, and 300 - 100 = 200.
    // The ignored item adds neither width nor gap and stays centred at its own size.
    auto* flexible = AddItem(row, {.PreferredWidth = 50, .FlexibleWidth = 1, .FlexibleHeight = 1});
    RunFrames();
    EXPECT_THAT(fixed, IsAt(10, 20, 100, 20));
    EXPECT_THAT(flexible, IsAt(120, 10, 200, 40));
    EXPECT_THAT(ignored, IsAt(115, -20, 100, 100));

    // Now 100 is left for preferred widths of 150 and minimums of 50, so each item goes halfway
    // between the two: 50 + 25 = 75 and 0 + 25 = 25.
    row.Box().SetSize({130, 60});
    RunFrames();
    EXPECT_THAT(fixed, IsAt(10, 20, 75, 20));
    EXPECT_THAT(flexible, IsAt(95, 10, 25, 40));

    fixed->SetActive(false);
    RunFrames();
    EXPECT_THAT(flexible, IsAt(10, 10, 110, 40));
}

TEST_F(LayoutTest, NestedColumnsFitWrappedTextInOneRebuild) {
    SceneObject& outer = AddBox("Outer", {0, 0, 120, 1});
    // The outer column leaves its child's height alone, so the inner one must have fitted itself
    // to the text before the outer height is taken. Width comes first, as it decides where the
    // text wraps.
    outer.Add<VerticalLayout>(LinearLayoutSettings{.Padding = Insets::All(5), .ControlsHeight = false});
    outer.Add<FitToContent>();
    SceneObject& inner = outer.AddChild("Inner");
    inner.Add<VerticalLayout>();
    inner.Add<FitToContent>();
    auto& label = inner.AddChild("Text").Add<Label>("Short");
    Layout::Rebuild(outer);
    const float line = label.PreferredHeight();
    EXPECT_FLOAT_EQ(outer.Box().Size().Y, line + 10);

    label.SetText("A text that is far too long for one line");
    Layout::Rebuild(outer);
    EXPECT_GT(label.Lines().LineCount(), 1);
    EXPECT_NEAR(outer.Box().Size().Y, line * static_cast<float>(label.Lines().LineCount()) + 10, 1);
}

TEST_F(LayoutTest, GridWrapsByItsConstraint) {
    SceneObject& box = AddBox("Grid", {0, 0, 320, 400});
    auto& grid = box.Add<GridLayout>(GridLayoutSettings{.CellSize = {100, 50}, .Spacing = {10, 10}});
    for (int i = 0; i < 5; ++i) box.AddChild("Cell");

    // Three columns fit, since 3 * 100 + 2 * 10 = 320, so the fifth cell is second in row two: x
    // 110, y 400 - 110 = 290. A single fixed row runs on past the box, to x 440.
    const struct {
        GridConstraint constraint;
        int count;
        Vec2 lastCell;
    } cases[] = {
        {GridConstraint::Flexible, 0, {110, 290}},
        {GridConstraint::FixedColumnCount, 2, {0, 230}},
        {GridConstraint::FixedRowCount, 1, {440, 350}},
    };
    for (const auto& c : cases) {
        grid.Edit().Constraint = c.constraint;
        grid.Edit().ConstraintCount = c.count;
        RunFrames();
        EXPECT_THAT(&box.Child(4), IsAt(c.lastCell.X, c.lastCell.Y, 100, 50));
    }
}

TEST_F(LayoutTest, NothingIsMeasuredWhileNothingChanges) {
    struct Counter : Component, Measurable {
        // Counts its calls and returns the count as the size, so a needless measurement would
        // show; Calls is mutable because Measure is const.
        LayoutSize Measure(Axis /*axis*/) const override { return {.Preferred = static_cast<float>(++Calls)}; }
        mutable int Calls = 0;
    };
    SceneObject& box = AddBox("Box", {});
    box.Add<FitToContent>();
    const auto& counter = box.Add<Counter>();
    RunFrames();
    const int calls = counter.Calls;

    box.Box().SetAnchoredPosition({5, 5});
    RunFrames(10);
    EXPECT_EQ(counter.Calls, calls);
}

TEST_F(LayoutTest, CanvasCoversTheScreenInEverySpaceAndScale) {
    SceneObject::Create("Camera").Add<Camera>().Pose().SetPosition({3, 1, -10});
    // The screen is 2 times the reference width and 8 times its height. Match blends these by
    // ratio, so 0.5 gives the square root of 2 * 8, which is 4, not the average 5.
    const struct {
        CanvasSettings settings;
        float scale;
    } cases[] = {
        {{.Units = CanvasUnits::Reference, .ReferenceSize = {200, 100}, .Match = 0}, 2},
        {{.Units = CanvasUnits::Reference, .ReferenceSize = {200, 100}, .Match = 0.5f}, 4},
        {{.Space = CanvasSpace::Camera, .Units = CanvasUnits::Reference, .ReferenceSize = {200, 100}, .Match = 1}, 8},
    };
    auto* box = &AddBox("Box", {1, 1, 10, 10});
    for (const auto& c : cases) {
        Root->Get<Canvas>().SetSettings(c.settings);
        EXPECT_THAT(Root.Get(), IsAt(0, 0, 400, 800));
        EXPECT_THAT(box, IsAt(c.scale, c.scale, 10 * c.scale, 10 * c.scale));
    }

    Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
    RunFrames();
    EXPECT_THAT(Root.Get(), IsAt(0, 0, 800, 400));
}

}  // namespace
