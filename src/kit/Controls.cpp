/*
 * Builds each control from plain scene objects: a sized object, its surface, its labels or icons,
 * and then the control component that ties them together. Text and flat buttons and rows start
 * from `AddLine`, fields from `AddField`. `MakeButton` adds the click handler and the fade for the
 * disabled state, and `HighlightWhenPressed` then replaces the shades with ones that hide the
 * surface until a press. `AddLinkRow` and `AddSwitchRow` extend the row that `AddRow` makes. A
 * switch is drawn by `SwitchMotion`, which polls the toggle each frame instead of listening to it.
 */
#include "kit/Controls.h"

#include "base/Maths.h"
#include "engine/time/Time.h"
#include "engine/ui/UiGroup.h"

namespace Kit {
namespace {

constexpr float FieldPadding = 14;

/// Follows the toggle's value however it is set, so silent changes show too.
class SwitchMotion final : public Component {
public:
    explicit SwitchMotion(SwitchFace face) : _face(std::move(face)) {}

private:
    static constexpr float Seconds = 0.12f;

    // Jumps straight to the toggle's value, so a switch that appears already on does not slide
    // there.
    void OnEnable() override { Show(Wanted()); }
    void OnStart() override { Show(Wanted()); }
    void OnFrame() override {
        // The full way takes 0.12 seconds: a frame of 0.016 seconds adds about 0.13, so the knob
        // arrives in eight frames. A change halfway turns it round from where it is.
        if (_progress != Wanted()) Show(MoveTowards(_progress, Wanted(), Time::UnscaledDelta() / Seconds));
    }

    // Reads the toggle on this same object, so the `Toggle` must be added before this component.
    float Wanted() const { return Object().Get<Toggle>().IsOn() ? 1 : 0; }

    void Show(float progress) {
        _progress = progress;
        _face.Track->SetTint(Lerp(SwitchFace::OffColor, SwitchFace::OnColor, progress));
        _face.Knob->Box().SetAnchoredPosition(Lerp(SwitchFace::OffPosition, SwitchFace::OnPosition, progress));
    }

    SwitchFace _face;
    float _progress = 0;
};

// Fades the object with all that is on it, text and icons included, to 0.4. The disabled shade is
// made equal to the normal one so that the surface is not dimmed twice. It is copied once, so code
// that changes `Normal` later must set `Disabled` too, as `HighlightWhenPressed` does.
void FadeWhenDisabled(Control& control) {
    control.Shades.Disabled = control.Shades.Normal;
    auto& group = control.Object().Add<UiGroup>();
    control.OnStateChanged.Add(
        &group, [&group](ControlState state) { group.SetAlpha(state == ControlState::Disabled ? 0.4f : 1); });
}

Button& AddTextButton(SceneObject& parent, std::string text, RoundedShape shape, Color ink, Handler<> onClick) {
    SceneObject& object = AddLine(parent, "Button", 8, Insets::Symmetric(Gap, 0));
    object.Get<RowLayout>().Edit().ChildAlignment = Alignment::Center;
    // The width of 160 is for a button outside a stack; within one, `Stretch` asks for a share of
    // the line.
    object.Box().SetSize({160, TapSize});
    FixHeight(object, TapSize);
    Stretch(object);
    object.Add<Image>(Color::White(), shape);

    TextStyle style = OneLine(StyleOf(TextRole::Body, TextAlign::Center));
    style.Weight = FontWeight::Bold;
    object.AddChild("Text").Add<Label>(std::move(text), style, ink);

    auto& button = object.Add<Button>();
    button.OnClick.Add(std::move(onClick));
    return button;
}

SceneObject& AddField(SceneObject& parent, std::string name, float height) {
    SceneObject& field = parent.AddChild(std::move(name));
    FixHeight(field, height);
    Stretch(field);
    field.Add<Image>(Color::White(), Shapes::Field);
    return field;
}

// A single line is centred in height and needs padding only at its sides. Text of several lines
// wraps and starts at the top, so it is padded by 14 above and below as well.
Label& AddFieldText(SceneObject& field, std::string text, Color color, bool isMultiLine = false) {
    TextStyle style = StyleOf(TextRole::Body);
    style.Wraps = isMultiLine;
    style.Vertical = isMultiLine ? VerticalAlign::Top : VerticalAlign::Middle;
    auto& label = field.AddChild("Text").Add<Label>(std::move(text), style, color);
    label.Box().Fill({FieldPadding, isMultiLine ? FieldPadding : 0});
    return label;
}

Image& AddKnob(SceneObject& parent, float size) {
    constexpr RoundedShape shape{
        .Radius = 1000, .ShadowColor = Color::Hex(0, 0.35f), .ShadowBlur = 2, .ShadowOffset = {0, -1}};
    auto& knob = parent.AddChild("Knob").Add<Image>(Colors::Text, shape);
    knob.Box().SetSize({size, size});
    return knob;
}

void BuildOptionRow(SceneObject& row, const std::string& option, bool isChosen) {
    // The row shows nothing of its own until it is pressed, so the list's surface stays visible
    // behind it.
    HighlightWhenPressed(row.Add<Button>(), Shapes::Tile);
    Label& text = AddFieldText(row, option, isChosen ? Colors::Accent : Colors::Text);
    text.SetStyle(OneLine(text.Style()));
}

}  // namespace

Button& AddPrimaryButton(SceneObject& parent, std::string text, Handler<> onClick) {
    // No `FadeWhenDisabled` here: the disabled state shows in the surface's shade alone, and the
    // text keeps its full strength.
    Button& button =
        AddTextButton(parent, std::move(text), Shapes::PrimaryButton, Colors::OnAccent, std::move(onClick));
    button.Shades.Disabled = {0.52f, 0.6f, 0.9f, 1};  // dulled rather than faded, which would drown its dark text
    return button;
}

Button& AddSecondaryButton(SceneObject& parent, std::string text, Handler<> onClick) {
    Button& button = AddTextButton(parent, std::move(text), Shapes::SecondaryButton, Colors::Text, std::move(onClick));
    FadeWhenDisabled(button);
    return button;
}

Button& AddIconButton(SceneObject& parent, std::string name, std::string_view icon, Handler<> onClick) {
    SceneObject& object = parent.AddChild(std::move(name));
    FixSize(object, {TapSize, TapSize});
    AddIcon(object, icon);
    Button& button = MakeButton(object, std::move(onClick));
    // Comes after `MakeButton`, whose disabled shade it overwrites with a clear one. A disabled
    // button thus fades its icon and shows no disc.
    HighlightWhenPressed(button, Shapes::Pill);
    return button;
}

Button& AddFlatButton(SceneObject& parent, std::string text, std::string_view icon, Handler<> onClick) {
    SceneObject& object = AddLine(parent, "Button", 2, {.Left = icon.empty() ? Gap : 4, .Right = Gap});
    FixHeight(object, TapSize);
    // Only the width follows the content; the height stays at the `TapSize` fixed above.
    object.Add<FitToContent>(FitSettings{.Width = true, .Height = false});
    if (!icon.empty()) AddIcon(object, icon, Colors::Accent, 20);

    TextStyle style = StyleOf(TextRole::Body);
    style.Weight = FontWeight::Medium;
    style.Wraps = false;
    object.AddChild("Text").Add<Label>(std::move(text), style, Colors::Accent);

    Button& button = MakeButton(object, std::move(onClick));
    HighlightWhenPressed(button, Shapes::Tile);
    return button;
}

// Inactive objects are searched too, so a caption can be changed while its control is hidden. The
// control must have a label below it, which one from `AddSlider` does not.
Label& CaptionOf(const Component& control) {
    return *Handle<Label>(control.Object().FindBelow<Label>(Inactive::Include));
}

Button& MakeButton(SceneObject& object, Handler<> onClick) {
    auto& button = object.Add<Button>();
    button.OnClick.Add(std::move(onClick));
    FadeWhenDisabled(button);
    return button;
}

// The image holds the faint tint and the shades switch it: clear when normal or disabled, full
// when pressed. The control's `Target` becomes this image, so a surface it had before no longer
// reacts.
void HighlightWhenPressed(Control& control, RoundedShape shape) {
    control.Target = control.Object().Add<Image>(Colors::Text.WithAlpha(0.12f), shape);
    control.Shades.Normal = control.Shades.Disabled = Color::White().WithAlpha(0);
    control.Shades.Pressed = Color::White();
    // Hides the image at once, without waiting for the first change of state.
    control.Target->SetShade(control.Shades.Normal);
}

Label& AddRow(SceneObject& parent, std::string caption, std::string_view icon) {
    SceneObject& row = AddLine(parent, "Row", Gap, Insets::Symmetric(Gap, 6));
    // A minimum rather than a fixed height, so taller content can still make the row grow.
    row.Add<LayoutItem>(LayoutItemSettings{.MinHeight = RowHeight});
    if (!icon.empty()) AddIcon(row, icon, Colors::Accent);
    Label& label = AddText(row, std::move(caption));
    // The caption takes the spare width, which pushes whatever is added later to the right end.
    Stretch(label.Object());
    return label;
}

Button& AddLinkRow(SceneObject& parent, std::string caption, std::string_view icon, Handler<> onClick) {
    // `AddRow` returns the caption's label, and the row is that label's parent.
    SceneObject& row = *AddRow(parent, std::move(caption), icon).Object().Parent();
    AddIcon(row, "forward", Colors::MutedText, 18);
    Button& button = MakeButton(row, std::move(onClick));
    HighlightWhenPressed(button, Shapes::Tile);
    return button;
}

Toggle& AddSwitchRow(SceneObject& parent, std::string caption, bool isOn) {
    SceneObject& row = *AddRow(parent, std::move(caption)).Object().Parent();
    auto& toggle = row.Add<Toggle>(isOn);
    FadeWhenDisabled(toggle);
    HighlightWhenPressed(toggle, Shapes::Tile);
    // The face is added after the caption, so it stands at the right end, and after the toggle,
    // which `SwitchMotion` reads.
    row.Add<SwitchMotion>(AddSwitchFace(row));
    return toggle;
}

SwitchFace AddSwitchFace(SceneObject& parent) {
    SceneObject& track = parent.AddChild("Switch");
    FixSize(track, {50, 30});
    // The knob is 24 wide in a track of 50 by 30. At 10 left of the middle it spans -22 to 2,
    // which leaves 3 to the track's edge at -25, the same as above and below it.
    SwitchFace face{.Track = track.Add<Image>(SwitchFace::OffColor, Shapes::Pill), .Knob = AddKnob(track, 24)};
    face.Knob->Box().SetAnchoredPosition(SwitchFace::OffPosition);
    return face;
}

TextInput& AddTextField(SceneObject& parent, std::string placeholder, int lineCount) {
    constexpr float lineHeight = 21;
    const bool isMultiLine = lineCount > 1;
    // The first line is covered by `TapSize` and each further one adds 21: three lines give 48 +
    // 42 = 90.
    SceneObject& field = AddField(parent, "Field", TapSize + lineHeight * static_cast<float>(lineCount - 1));
    auto& input = field.Add<TextInput>(isMultiLine);
    input.TextLabel = AddFieldText(field, "", Colors::Text, isMultiLine);
    input.Placeholder = AddFieldText(field, std::move(placeholder), Colors::MutedText, isMultiLine);

    // Makes a handler that redraws the field's surface with another border colour. It starts from
    // `Shapes::Field` each time, so nothing else of the shape changes. The inner capture refers to
    // the image itself, so the handlers stay valid after this function returns.
    const auto outlineIn = [&surface = field.Get<Image>()](Color color) {
        return [&surface, color](const std::string&) {
            RoundedShape shape = Shapes::Field;
            shape.BorderColor = color;
            surface.SetShape(shape);
        };
    };
    input.OnSelect.Add(outlineIn(Colors::Accent));
    input.OnDeselect.Add(outlineIn(Colors::Outline));
    return input;
}

Dropdown& AddDropdown(SceneObject& parent, std::vector<std::string> options) {
    SceneObject& field = AddField(parent, "Dropdown", TapSize);
    auto& dropdown = field.Add<Dropdown>();
    dropdown.Caption = AddFieldText(field, "", Colors::Text);
    dropdown.Caption->SetStyle(OneLine(dropdown.Caption->Style()));
    // The text ends `TapSize` short of the right edge, which leaves room for the arrow.
    dropdown.Caption->Box().SetOffsets({FieldPadding, 0}, {-TapSize, 0});
    AddIcon(field, "down", Colors::MutedText).Box().Place({1, 0.5f}, {-FieldPadding, 0}, {18, 18});

    dropdown.StyleList = [](SceneObject& list) {
        RoundedShape shape = Shapes::Panel;
        shape.Radius = Shapes::Field.Radius;
        list.Add<Image>(Color::White(), shape);
    };
    // Both callbacks are in place before `SetOptions` hands over the options.
    dropdown.BuildRow = BuildOptionRow;
    dropdown.SetOptions(std::move(options));
    return dropdown;
}

Slider& AddSlider(SceneObject& parent, float min, float max, bool isWhole) {
    constexpr float knobSize = 24;
    SceneObject& object = parent.AddChild("Slider");
    FixHeight(object, TapSize);
    Stretch(object);

    SceneObject& track = object.AddChild("Track");
    // The track is shorter than the slider by one knob, half at each end. In a slider 200 wide it
    // runs from 12 to 188, so a knob centred on either end still lies within the slider.
    track.Box().SetAnchors({0, 0.5f}, {1, 0.5f}).SetSizeDelta({-knobSize, 6});
    track.Add<Image>(Colors::Outline, Shapes::Pill);
    SceneObject& fill = track.AddChild("Fill");
    fill.Add<Image>(Colors::Accent, Shapes::Pill).Box().Fill();
    Image& knob = AddKnob(track, knobSize);

    auto& slider = object.Add<Slider>(min, max, isWhole);
    slider.Fill = fill;
    slider.Knob = knob.Object();
    // The shades act on the knob, not on the track or the fill.
    slider.Target = knob;
    return slider;
}

}  // namespace Kit
