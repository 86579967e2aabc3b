/*
 * Puts a coloured frame over a text field and hands every changed text to the caller's acceptor.
 * The acceptor both uses the text and judges it, and its answer picks the frame's colour.
 */
#include "debug/controls/InputControl.h"

#include "kit/Controls.h"

namespace TessoraCore::DebugSystem::Controls {
namespace {

constexpr Color Valid{0, 1, 0, 1};
constexpr Color Invalid{1, 0, 0, 1};

RoundedShape FrameIn(Color color) {
    return {.Radius = Kit::Shapes::Field.Radius, .BorderWidth = 2, .BorderColor = color};
}

}  // namespace

void InputControl::Setup(Acceptor accept, std::string placeholderText) {
    _inputField = Kit::AddTextField(Object(), std::move(placeholderText));
    // The frame starts out clear, so an untouched field is marked neither valid nor invalid.
    _frame = _inputField->Object().AddChild("Frame").Add<Image>(Color::Clear(), FrameIn(Color::Clear()));
    _frame->Box().Fill();
    _inputField->OnValueChanged.Add(this, [this, accept = std::move(accept)](const std::string& text) {
        _frame->SetShape(FrameIn(accept(text) ? Valid : Invalid));
    });
}

InputControl& InputControl::ChangeKeyboardType(ContentType contentType) {
    _inputField->SetContent(contentType);
    return *this;
}

void TextWithInput::Setup(std::string label, Acceptor accept, std::string placeholderText) {
    // The label is added before the field so that it comes first in the row.
    Kit::Stretch(Kit::AddText(Object(), std::move(label), Kit::TextRole::Caption, TextAlign::Center).Object());
    InputControl::Setup(std::move(accept), std::move(placeholderText));
}

}  // namespace TessoraCore::DebugSystem::Controls
