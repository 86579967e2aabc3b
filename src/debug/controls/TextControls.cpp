/*
 * Builds rows that show a text or a colour, either fixed or read from a function. The Setup
 * overloads that take a function first build the row through the fixed version, then store the
 * function and let Refresh read it. A row without a function ignores Refresh. Setup creates the
 * labels, so it must come before the other calls, and once only, as a second call would add a
 * second set.
 */
#include "debug/controls/TextControls.h"

#include "kit/Controls.h"

namespace TessoraCore::DebugSystem::Controls {
namespace {

template <class Edit>
void Restyle(Label& label, Edit edit) {
    // The style is copied, edited and set back whole, so the fields that the edit leaves alone
    // keep their values.
    TextStyle style = label.Style();
    edit(style);
    label.SetStyle(style);
}

/// Italics tell a tester that the value is live.
void MarkAsLive(Label& label) {
    Restyle(label, [](TextStyle& style) { style.IsItalic = true; });
}

Label& AddValue(SceneObject& parent, TextAlign align = TextAlign::Left) {
    Label& value = Kit::AddText(parent, "", Kit::TextRole::Caption, align);
    value.SetTint(Kit::Colors::Text);
    return value;
}

}  // namespace

void TextControl::Setup(std::string name, std::string value) {
    // This is a virtual call, so LongTextControl gets its own arrangement from the same Setup.
    AddParts();
    // An empty name switches the label off, which leaves the row to the value.
    _labelText->Object().SetActive(!name.empty());
    _labelText->SetText(std::move(name));
    SetValueText(std::move(value));
}

void TextControl::Setup(std::string name, TextSource getValue) {
    Setup(std::move(name), std::string());
    MarkAsLive(*_labelText);
    SetValueText(std::move(getValue));
}

void TextControl::Refresh() {
    if (_getValue) _valueText->SetText(_getValue());
}

void TextControl::SetValueText(std::string value) {
    // The function is dropped first, or the next refresh would overwrite this text.
    _getValue = nullptr;
    _valueText->SetText(std::move(value));
}

void TextControl::SetValueText(TextSource getValue) {
    // An empty function does not replace the one in use. The call then amounts to a plain refresh.
    if (getValue) _getValue = std::move(getValue);
    Refresh();
}

void TextControl::SetValueTextAlignment(TextAlign align, VerticalAlign vertical) {
    Restyle(*_valueText, [&](TextStyle& style) {
        style.Align = align;
        style.Vertical = vertical;
    });
}

void TextControl::SetValueFont(FontWeight weight) {
    Restyle(*_valueText, [weight](TextStyle& style) { style.Weight = weight; });
}

TextControl& TextControl::SetValuePlain() {
    Restyle(*_valueText, [](TextStyle& style) { style.IsRich = false; });
    return *this;
}

void TextControl::AddParts() {
    // With a value of several lines, the label stays level with the first of them.
    Object().Get<RowLayout>().Edit().ChildAlignment = Alignment::TopLeft;
    _labelText = Kit::AddText(Object(), "", Kit::TextRole::Caption);
    _valueText = AddValue(Object(), TextAlign::Right);

    // Each takes what it needs, but neither can squeeze the other out.
    const LayoutItemSettings wish{.MinWidth = 120, .FlexibleWidth = 1};
    _labelText->Object().Add<LayoutItem>(wish);
    _valueText->Object().Add<LayoutItem>(wish);
}

void LongTextControl::AddParts() {
    SceneObject& column = Kit::AddColumn(Object(), "Lines", 4);
    Kit::Stretch(column);
    _labelText = Kit::AddText(column, "", Kit::TextRole::Caption);
    _valueText = AddValue(column);
}

void StateControl::Setup(std::string name, Color value) {
    _labelText = Kit::AddText(Object(), std::move(name), Kit::TextRole::Caption);
    Kit::Stretch(_labelText->Object());
    _state = Object().AddChild("State").Add<Image>(value, Kit::Shapes::Pill);
    Kit::FixSize(_state->Object(), {16, 16});
}

void StateControl::Setup(std::string name, std::function<Color()> getValue) {
    // The function is called here for the first colour, so it must not be empty, and it can be
    // moved away only afterwards.
    Setup(std::move(name), getValue());
    MarkAsLive(*_labelText);
    _getValueFunc = std::move(getValue);
}

void StateControl::Refresh() {
    if (_getValueFunc) _state->SetTint(_getValueFunc());
}

void TextWithButton::Setup(std::string label, std::string buttonText, Handler<> callback) {
    _valueText = AddValue(Object());
    _valueText->SetText(std::move(label));
    Kit::Stretch(_valueText->Object(), 1.4f);
    Kit::AddSecondaryButton(Object(), std::move(buttonText), std::move(callback));
}

void TextWithButton::Setup(TextSource getValue, std::string buttonText, Handler<> callback) {
    Setup(std::string(), std::move(buttonText), std::move(callback));
    // The row was built with an empty text, and the refresh below fills it at once, without
    // waiting for the page.
    _getValue = std::move(getValue);
    Refresh();
}

void TextWithButton::Refresh() {
    if (_getValue) _valueText->SetText(_getValue());
}

}  // namespace TessoraCore::DebugSystem::Controls
