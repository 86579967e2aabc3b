/*
 * Builds the common pieces of a screen, from columns and lines to icons and progress bars, as new
 * children of a given parent. Each function returns a reference to what it made, for the caller to
 * fill or adjust. Sizes are set twice, as a wish that the parent's layout reads and on the
 * object's own box.
 */
#include "kit/Content.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/time/Time.h"

namespace Kit {
namespace {

// Makes one turn a second. The angle comes from the clock and is not added up, so uneven frames do
// not change the speed: at 12.25 seconds the remainder is 0.25, and the angle -90 degrees.
class Spin final : public Component {
    void OnFrame() override {
        Pose().SetLocalEuler({0, 0, -360 * static_cast<float>(std::fmod(Time::UnscaledNow(), 1))});
    }
};

// Uses the layout item that is there before it adds one, so sizing functions can follow each other
// on one object, each changing only its own fields.
LayoutItemSettings& WishOf(SceneObject& object) {
    auto* item = object.Find<LayoutItem>();
    return (item ? *item : object.Add<LayoutItem>()).Edit();
}

/// Keeps what is put into it at its own size, in the middle of a column.
SceneObject& AddCentered(SceneObject& parent, std::string name) {
    SceneObject& line = AddLine(parent, std::move(name));
    line.Get<RowLayout>().Edit().ChildAlignment = Alignment::Center;
    return line;
}

}  // namespace

SceneObject& AddColumn(SceneObject& parent, std::string name, float spacing, Insets padding) {
    SceneObject& column = parent.AddChild(std::move(name));
    column.Box();
    column.Add<VerticalLayout>(LinearLayoutSettings{.Padding = padding, .Spacing = spacing, .ExpandsWidth = true});
    return column;
}

SceneObject& AddLine(SceneObject& parent, std::string name, float spacing, Insets padding) {
    SceneObject& line = parent.AddChild(std::move(name));
    line.Box();
    line.Add<RowLayout>(
        LinearLayoutSettings{.Padding = padding, .Spacing = spacing, .ChildAlignment = Alignment::Left});
    return line;
}

void Stretch(SceneObject& object, float share) {
    LayoutItemSettings& wish = WishOf(object);
    // With no width of its own, the object gets its width from its share alone: shares of 1 and 2
    // split the free space one to two, whatever they contain.
    wish.MinWidth = wish.PreferredWidth = 0;
    wish.FlexibleWidth = share;
}

void FixSize(SceneObject& object, Vec2 size) {
    LayoutItemSettings& wish = WishOf(object);
    wish.MinWidth = wish.PreferredWidth = size.X;
    wish.FlexibleWidth = 0;
    // The width has to be on the box before FixHeight runs, because that reads it back and keeps
    // it.
    object.Box().SetSize(size);
    FixHeight(object, size.Y);
}

void FixHeight(SceneObject& object, float height) {
    LayoutItemSettings& wish = WishOf(object);
    wish.MinHeight = wish.PreferredHeight = height;
    wish.FlexibleHeight = 0;
    object.Box().SetSize({object.Box().Size().X, height});
}

Label& AddText(SceneObject& parent, std::string text, TextRole role, TextAlign align) {
    const Color color = role == TextRole::Caption ? Colors::MutedText : Colors::Text;
    return parent.AddChild("Text").Add<Label>(std::move(text), StyleOf(role, align), color);
}

Image& AddIcon(SceneObject& parent, std::string_view name, Color color, float size) {
    SceneObject& object = parent.AddChild("Icon");
    FixSize(object, {size, size});
    auto& icon = object.Add<Image>(Sprite::Load(fmt::format("icons/{}", name)), SpriteFit::KeepAspect, color);
    // Lets a tap through to whatever lies under the icon, such as a button.
    icon.SetCatchesInput(false);
    return icon;
}

SceneObject& AddEmblem(SceneObject& parent, std::string_view icon, Color color) {
    // The column stretches this line and not the disc, which keeps its 60 by 60.
    SceneObject& emblem = AddCentered(parent, "Emblem");
    SceneObject& disc = emblem.AddChild("Disc");
    FixSize(disc, {60, 60});
    disc.Add<Image>(color.WithAlpha(0.16f), Shapes::Pill);
    AddIcon(disc, icon, color, 32);
    return emblem;
}

SceneObject& AddSeparator(SceneObject& parent) {
    SceneObject& separator = parent.AddChild("Separator");
    FixHeight(separator, 1);
    // As a shape it has smoothed edges, so it does not drop out between the pixels of a small window.
    separator.Add<Image>(Colors::Outline.WithAlpha(0.6f), RoundedShape()).SetCatchesInput(false);
    return separator;
}

SceneObject& AddSpinner(SceneObject& parent) {
    SceneObject& spinner = AddCentered(parent, "Spinner");
    // Only the icon turns; the line around it stays still and keeps it centered.
    AddIcon(spinner, "spinner", Colors::Accent, 40).Object().Add<Spin>();
    return spinner;
}

Image& AddProgressBar(SceneObject& parent) {
    SceneObject& track = parent.AddChild("Progress");
    FixHeight(track, 8);
    track.Add<Image>(Colors::Outline, Shapes::Pill);
    auto& bar = track.AddChild("Bar").Add<Image>(Colors::Accent, Shapes::Pill);
    // The bar always covers the whole track, and its fill amount decides how much of it shows. The
    // caller gets the bar, not the track, to move it on from 0.
    bar.Box().Fill();
    bar.SetFillAmount(0);
    return bar;
}

}  // namespace Kit
