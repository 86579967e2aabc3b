/*
 * Builds the menus' rows from two bases: a plain row, whose component sits on the caption's
 * parent, and a button row, whose component sits on the button itself. The public functions add
 * what sets their kind apart and store the parts in the row's handles. Captions and pictures start
 * empty, for the caller to fill. The order of children decides where a part stands in the row.
 */
#include "screens/menus/panel/RowTemplates.h"

#include "kit/Controls.h"

namespace EuchreGame::UI::RowTemplates {

namespace {

constexpr Vec2 PictureSize{54, 40};

template <class Row>
Row& AddPlainRow(SceneObject& list) {
    Label& caption = Kit::AddRow(list, "");
    // Kit::AddRow returns the caption, so the row's own object is its parent.
    auto& row = caption.Object().Parent()->Add<Row>();
    row.Label = caption;
    return row;
}

template <class Row>
Row& AddButtonRow(SceneObject& list) {
    Button& button = Kit::AddLinkRow(list, "");
    auto& row = button.Object().Add<Row>();
    row.Button = button;
    row.Label = Kit::CaptionOf(button);
    return row;
}

/// A place between a button row's caption and its arrow.
SceneObject& AddAccessory(const UiButton& row, Vec2 size) {
    SceneObject& accessory = row.Object().AddChild("Accessory");
    // The caption has index 0. Without this the new child would come last, after the arrow.
    accessory.SetSiblingIndex(1);
    Kit::FixSize(accessory, size);
    return accessory;
}

void SetWeight(Label& label, FontWeight weight) {
    // The style is edited as a copy and set again, which leaves size and alignment alone.
    TextStyle style = label.Style();
    style.Weight = weight;
    label.SetStyle(style);
}

void MakeHeading(const UiLabel& row) {
    SetWeight(*row.Label, FontWeight::Bold);
    row.Label->SetTint(Kit::Colors::Accent);
}

}  // namespace

SceneObject& SeparatorTemplate(SceneObject& list) {
    SceneObject& inset = Kit::AddColumn(list, "Separator", 0, Insets::Symmetric(Kit::Gap, 0));
    Kit::AddSeparator(inset);
    return inset;
}

UiLabel& GroupTemplate(SceneObject& list) {
    UiLabel& row = LabelTemplate(list);
    MakeHeading(row);
    return row;
}

UiLabel& LabelTemplate(SceneObject& list) {
    return AddPlainRow<UiLabel>(list);
}

UiButton& VersionTemplate(SceneObject& list) {
    // Starts from a plain row, since a button row would bring the arrow and the look of a link.
    auto& row = AddPlainRow<UiButton>(list);
    row.Label->SetStyle(Kit::StyleOf(Kit::TextRole::Caption, TextAlign::Center));
    row.Label->SetTint(Kit::Colors::MutedText);
    row.Button = row.Object().Add<Button>();
    return row;
}

UIStatisticsLabel& StatisticsLabelTemplate(SceneObject& list) {
    auto& row = AddPlainRow<UIStatisticsLabel>(list);
    MakeHeading(row);
    row.AddIcon("chart");
    // The image exists only after AddIcon, so the search has to follow it. It covers inactive
    // objects too, so a hidden icon is found.
    row.LabelSprite = row.Object().FindBelow<Image>(Inactive::Include);
    return row;
}

UiLabelText& LabelTextTemplate(SceneObject& list) {
    auto& row = AddPlainRow<UiLabelText>(list);
    row.Object().Get<LayoutItem>().Edit().MinHeight = 42;  // it takes no tap
    row.Text = Kit::AddText(row.Object(), "", Kit::TextRole::Body, TextAlign::Right);
    SetWeight(*row.Text, FontWeight::Bold);
    return row;
}

UiToggle& ToggleTemplate(SceneObject& list) {
    auto& row = AddPlainRow<UiToggle>(list);
    // The toggle sits on the whole row, so a tap on the caption switches it as well.
    row.Toggle = row.Object().Add<Toggle>();
    Kit::HighlightWhenPressed(*row.Toggle, Kit::Shapes::Tile);
    const Kit::SwitchFace face = Kit::AddSwitchFace(row.Object());
    // The row gets the track and the knob, so that it can show its state on them.
    row.Background = face.Track;
    row.Circle = face.Knob;
    return row;
}

UiButton& ButtonTemplate(SceneObject& list) {
    return AddButtonRow<UiButton>(list);
}

UiButtonText& ButtonTextTemplate(SceneObject& list) {
    auto& row = AddButtonRow<UiButtonText>(list);
    row.Text = Kit::AddText(row.Object(), "", Kit::TextRole::Body, TextAlign::Right);
    row.Text->SetTint(Kit::Colors::MutedText);
    // Moves the value between caption and arrow, as AddAccessory does for its places.
    row.Text->Object().SetSiblingIndex(1);
    return row;
}

UiButtonWithIndicator& ButtonWithIndicatorTemplate(SceneObject& list) {
    auto& row = AddButtonRow<UiButtonWithIndicator>(list);
    // The place is 10 by 10, which makes the pill shape a round dot.
    row.indicator = AddAccessory(row, {10, 10}).Add<Image>(Kit::Colors::Danger, Kit::Shapes::Pill);
    return row;
}

UiButtonImage& ButtonImageTemplate(SceneObject& list) {
    auto& row = AddButtonRow<UiButtonImage>(list);
    row.Image = AddAccessory(row, PictureSize).Add<Image>(Sprite());
    return row;
}

UiButtonImage& ButtonImageTemplateCrossPromo(SceneObject& list) {
    UiButtonImage& row = ButtonImageTemplate(list);
    // Both sides take the height of the common picture, so the icon is 40 by 40 within a place of
    // 54 by 40.
    row.SetImageSize({PictureSize.Y, PictureSize.Y});
    return row;
}

UiButtonMultiple& ButtonTemplateMultiple(SceneObject& list) {
    auto& row = AddButtonRow<UiButtonMultiple>(list);
    SceneObject& fan = AddAccessory(row, PictureSize);
    for (const float place : {-1.0f, 0.0f, 1.0f}) {
        auto& card = fan.AddChild("Card").Add<Image>(Sprite());
        // The cards' centres lie at x = -11, 0 and 11, with the middle one 2 units higher. At 25
        // units wide they overlap.
        card.Box().Place({0.5f, 0.5f}, {place * 11, place == 0 ? 1.0f : -1.0f}, {25, 34});
        // The tilts are 14, 0 and -14 degrees, which spreads the cards like a hand.
        card.Pose().SetLocalEuler({0, 0, place * -14});
        // The pictures are stored from left to right, so index 0 is the left card.
        row.Image.emplace_back(card);
    }
    return row;
}

}  // namespace EuchreGame::UI::RowTemplates
