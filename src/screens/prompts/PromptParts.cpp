/*
 * Builds the prompts' panel, question, switch and hint from kit parts, then overrides padding,
 * height or style where a prompt differs.
 */
#include "screens/prompts/PromptParts.h"

#include "kit/Surfaces.h"

namespace EuchreGame::UI {

SceneObject& AddPromptPanel(SceneObject& parent, float width) {
    SceneObject& panel = Kit::AddPanel(parent, "Panel", width);
    // The pivot is at the bottom edge, so added rows make the panel grow upwards, not down over
    // what lies below.
    panel.Box().SetPivot({0.5f, 0});
    LinearLayoutSettings& layout = panel.Get<VerticalLayout>().Edit();
    layout.Padding = Insets::All(Kit::Gap);
    layout.Spacing = PromptGap;
    return panel;
}

Label& AddQuestion(SceneObject& parent, std::string text, TextAlign align) {
    Label& question = Kit::AddText(parent, std::move(text), Kit::TextRole::Title, align);
    question.SetStyle(Kit::OneLine(question.Style()));
    return question;
}

Toggle& AddGoAloneSwitch(SceneObject& parent) {
    Toggle& toggle = Named("GoAlone", Kit::AddSwitchRow(parent, "Go alone"));
    // The panel pads its content already; the row's own padding would indent the switch twice.
    toggle.Object().Get<RowLayout>().Edit().Padding = {};
    Kit::FixHeight(toggle.Object(), GoAloneHeight);
    return toggle;
}

Label& AddHint(SceneObject& parent, std::string text) {
    // A copy, so the shadow changes here leave the kit's shared panel shape alone.
    RoundedShape shape = Kit::Shapes::Panel;
    shape.ShadowBlur = 6;
    shape.ShadowOffset = {0, -3};

    SceneObject& plate = Kit::AddLine(parent, "Plate", 0, Insets::Symmetric(14, 8));
    plate.Add<FitToContent>(FitSettings{.Width = true});
    plate.Add<Image>(Color::White(), shape);

    Label& label = Kit::AddText(plate, std::move(text), Kit::TextRole::Body, TextAlign::Center);
    TextStyle style = label.Style();
    style.Weight = FontWeight::Bold;
    label.SetStyle(style);
    return label;
}

}  // namespace EuchreGame::UI
