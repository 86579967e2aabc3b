// A field that the player types into.
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Focus.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Control.h"

/// The keyboard that a phone offers for the field. The field keeps every character that is typed or pasted, whatever
/// its type, so that whoever reads it judges the text as it was typed: dropping one would make another number or
/// address of it, which the reader could not refuse. A password is shown as dots.
enum class ContentType { Standard, Integer, Decimal, Alphanumeric, Email, Password };

class TextInput : public Control, public KeyListener {
public:
    explicit TextInput(bool isMultiLine = false);

    /// Shows the text; the field sets its wrapping, switches its tags off and scrolls it to the caret.
    Handle<Label> TextLabel;
    /// Optional: active only while the field is empty.
    Handle<Label> Placeholder;

    Event<const std::string&> OnValueChanged;
    /// The edit begins.
    Event<const std::string&> OnSelect;
    /// Enter, in a one-line field. The edit then ends.
    Event<const std::string&> OnSubmit;
    /// The edit ends, whatever the cause; these two are raised in this order.
    Event<const std::string&> OnEndEdit;
    Event<const std::string&> OnDeselect;

    const std::string& Text() const { return _text; }
    /// Takes the text as it is: the content type and the limit bind only the player.
    void SetText(std::string_view text);
    void SetTextSilently(std::string_view text);

    ContentType Content() const { return _content; }
    void SetContent(ContentType content);
    /// In UTF-16 units; 0 for none.
    void SetCharacterLimit(int limit) { _characterLimit = limit; }

    bool IsEditing() const { return Focus::Holder() == this; }
    void BeginEdit();
    void EndEdit() { Focus::TakeFrom(*this); }

    void OnPointerClick(const PointerEvent& event) override;
    void OnKey(Key key) override;
    void OnText(std::string_view text) override;
    void OnFocusLost() override;

protected:
    void OnStart() override;
    void OnLateFrame() override;
    void OnDisable() override;

private:
    int Length() const;
    void Submit();
    void Erase(int index);
    void Commit(std::u32string_view characters, int caret);
    void MoveCaret(int index);
    /// The place nearest to the caret moved by so many units sideways and so many lines up.
    int CaretMovedBy(float units, float lines) const;
    void Show();
    void ShowCaret();

    bool _isMultiLine;
    std::string _text;
    ContentType _content = ContentType::Standard;
    int _characterLimit = 0;
    /// In code points.
    int _caret = 0;
    double _caretMovedAt = 0;
    Handle<Image> _caretImage;
};
