// The rows of a developer page that are typed into.
#pragma once

#include <functional>
#include <string>

#include "debug/controls/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/TextInput.h"

namespace TessoraCore::DebugSystem::Controls {

/// Its frame turns green or red at every edit.
class InputControl : public Control {
public:
    /// Takes a text, and tells whether it was valid.
    using Acceptor = std::function<bool(const std::string&)>;

    void Setup(Acceptor accept, std::string placeholderText = {});

    const std::string& Value() const { return _inputField->Text(); }
    /// A different text counts as an edit.
    void SetValue(std::string_view value) { _inputField->SetText(value); }
    InputControl& ChangeKeyboardType(ContentType contentType);

    Color FrameColor() const { return _frame->Shape()->BorderColor; }

private:
    Handle<TextInput> _inputField;
    Handle<Image> _frame;
};

class TextWithInput final : public InputControl {
public:
    void Setup(std::string label, Acceptor accept, std::string placeholderText = {});
};

}  // namespace TessoraCore::DebugSystem::Controls
