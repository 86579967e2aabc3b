/*
 * Edits a UTF-8 string through a caret that counts code points, and mirrors it in a label. Typing,
 * pasting, erasing and SetText all meet in Commit, which stores the text, places the caret and
 * raises OnValueChanged if anything differs. Holding the focus is what makes the field be edited,
 * so there is no flag of its own to keep in step. While that lasts, OnLateFrame scrolls the label
 * to the caret and blinks it.
 */
#include "engine/ui/controls/TextInput.h"

#include <algorithm>

#include "base/text/Unicode.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/window/Clipboard.h"

namespace {

constexpr char32_t PasswordDot = U'\u2022';
constexpr double BlinkSeconds = 1.06;
/// As a part of the line's height.
constexpr float CaretWidth = 0.07f;
/// Farther than any line is long.
constexpr float FarSideways = 1e6f;

/// The scroll along one axis that shows the caret, and no more empty room than it must.
float ScrollToShow(float scroll, Rect caret, Rect lines, Rect view, Axis axis) {
    const auto min = [axis](Rect rect) { return Along(rect.Min(), axis); };
    const auto max = [axis](Rect rect) { return Along(rect.Max(), axis); };
    // The lower bound is at most 0 and the upper at least 0, so the clamp is valid even for lines
    // shorter than the view, which it holds at 0 if they start inside it.
    scroll = std::clamp(scroll, std::min(max(view) - max(lines), 0.0f), std::max(min(view) - min(lines), 0.0f));
    // Comes last, so that showing the caret outranks filling the view. With a view from 0 to 100
    // and a caret from 180 to 182, a scroll of 0 becomes -82.
    return std::min(std::max(scroll, min(view) - min(caret)), max(view) - max(caret));
}

}  // namespace

TextInput::TextInput(bool isMultiLine) : _isMultiLine(isMultiLine) {
    Shades.Pressed = Shades.Normal;
}

void TextInput::SetText(std::string_view text) {
    const auto characters = DecodeUtf8(text);
    Commit(characters, static_cast<int>(characters.size()));
}

void TextInput::SetTextSilently(std::string_view text) {
    _text = EncodeUtf8(DecodeUtf8(text));
    // Needs the new _text, as MoveCaret clamps to its length.
    MoveCaret(Length());
    Show();
}

void TextInput::SetContent(ContentType content) {
    _content = content;
    Show();
}

void TextInput::BeginEdit() {
    if (IsEditing() || !AcceptsInput()) return;
    Focus::Give(*this);
    Show();
    MoveCaret(Length());
    // Listeners get a copy, since one that sets the text would otherwise change the string that
    // the next one reads.
    OnSelect.Raise(std::string(_text));
}

void TextInput::OnPointerClick(const PointerEvent& event) {
    BeginEdit();
    if (!IsEditing() || !TextLabel) return;
    // Lines() knows nothing of the scroll, so it is taken off here and added back in ShowCaret.
    const Vec2 point = Canvas::ToLocal(TextLabel->Object(), event.Position) - TextLabel->Scroll();
    MoveCaret(TextLabel->Lines().CaretNearest(point));
}

void TextInput::OnKey(Key key) {
    switch (key) {
        case Key::Back: return EndEdit();
        case Key::Enter: return _isMultiLine ? OnText("\n") : Submit();
        // At the start of the text this passes -1, which Erase ignores.
        case Key::Backspace: return Erase(_caret - 1);
        case Key::Delete: return Erase(_caret);
        case Key::Left: return MoveCaret(_caret - 1);
        case Key::Right: return MoveCaret(_caret + 1);
        case Key::Up: return MoveCaret(CaretMovedBy(0, 1));
        case Key::Down: return MoveCaret(CaretMovedBy(0, -1));
        case Key::Home: return MoveCaret(CaretMovedBy(-FarSideways, 0));
        case Key::End: return MoveCaret(CaretMovedBy(FarSideways, 0));
        case Key::Paste: return OnText(Clipboard::Text());
    }
}

void TextInput::OnText(std::string_view text) {
    if (!AcceptsInput()) return;
    std::u32string characters = DecodeUtf8(_text);
    std::size_t units = Utf16Length(_text);
    auto caret = static_cast<std::size_t>(_caret);

    for (char32_t character : DecodeUtf8(text)) {
        if (character == '\t' || (character == '\n' && !_isMultiLine)) character = ' ';
        // Carriage returns fall here, so a pasted "\r\n" adds one line break, or one space in a
        // one-line field.
        const bool isControl = (character < ' ' && character != '\n') || character == U'\x7F';
        if (isControl) continue;
        units += character > 0xFFFF ? 2 : 1;
        // The count starts from the text already there, and a character beyond 0xFFFF takes two
        // units: with a limit of 5 and 4 used, an emoji would make 6. The break drops the rest of
        // the input too, rather than picking out later characters that fit.
        if (_characterLimit > 0 && units > static_cast<std::size_t>(_characterLimit)) break;
        characters.insert(caret++, 1, character);
    }
    Commit(characters, static_cast<int>(caret));
}

void TextInput::OnFocusLost() {
    if (_caretImage) _caretImage->SetEnabled(false);
    if (TextLabel) TextLabel->SetScroll({});
    OnEndEdit.Raise(std::string(_text));
    OnDeselect.Raise(std::string(_text));
}

void TextInput::OnStart() {
    Control::OnStart();
    Show();
}

void TextInput::OnLateFrame() {
    if (IsEditing() && TextLabel) ShowCaret();
}

void TextInput::OnDisable() {
    Control::OnDisable();
    EndEdit();
}

int TextInput::Length() const {
    return static_cast<int>(DecodeUtf8(_text).size());
}

void TextInput::Submit() {
    // Raised while the field is still being edited, so it precedes OnEndEdit and OnDeselect.
    OnSubmit.Raise(std::string(_text));
    EndEdit();
}

void TextInput::Erase(int index) {
    if (index >= 0 && index < Length() && AcceptsInput()) Commit(DecodeUtf8(_text).erase(index, 1), index);
}

void TextInput::Commit(std::u32string_view characters, int caret) {
    const std::string text = EncodeUtf8(characters);
    if (text == _text) return;
    SetTextSilently(text);
    // Has to follow SetTextSilently, which leaves the caret at the end. Listeners are told last
    // and find both text and caret settled.
    MoveCaret(caret);
    OnValueChanged.Raise(text);
}

void TextInput::MoveCaret(int index) {
    _caret = std::clamp(index, 0, Length());
    // Restarts the blink, so the caret stays lit while it is moving.
    _caretMovedAt = Time::UnscaledNow();
}

int TextInput::CaretMovedBy(float units, float lines) const {
    if (!TextLabel) return _caret;
    const Rect caret = TextLabel->Lines().CaretAt(_caret);
    return TextLabel->Lines().CaretNearest(caret.Center() + Vec2{units, lines * caret.Height});
}

void TextInput::Show() {
    if (Placeholder) Placeholder->Object().SetActive(_text.empty());
    if (!TextLabel) return;

    TextStyle style = TextLabel->Style();
    style.IsRich = false;
    style.Wraps = _isMultiLine;
    style.Overflow = TextOverflow::Show;
    TextLabel->SetStyle(style);
    TextLabel->SetScroll(TextLabel->Scroll());
    // One dot for each code point keeps caret positions the same in the dots as in the hidden
    // text.
    TextLabel->SetText(_content == ContentType::Password ? EncodeUtf8(std::u32string(Length(), PasswordDot)) : _text);
}

void TextInput::ShowCaret() {
    Canvas::RefreshAll();
    const Rect view = TextLabel->Box().Local();
    const Rect lines = TextLabel->Lines().Bounds();
    Rect caret = TextLabel->Lines().CaretAt(_caret);
    caret.Width = caret.Height * CaretWidth;

    const Axis axis = _isMultiLine ? Axis::Vertical : Axis::Horizontal;
    Vec2 scroll = TextLabel->Scroll();
    Along(scroll, axis) = ScrollToShow(Along(scroll, axis), caret, lines, view, axis);
    TextLabel->SetScroll(scroll);

    if (!_caretImage) _caretImage = TextLabel->Object().AddChild("Caret").Add<Image>(Color::White(), RoundedShape());
    // Lit for the first 0.53 s after a move, then dark for as long, and so on.
    const bool isLit = std::fmod(Time::UnscaledNow() - _caretMovedAt, BlinkSeconds) < BlinkSeconds / 2;
    _caretImage->SetEnabled(true);
    _caretImage->SetTint(isLit ? TextLabel->Tint() : Color::Clear());
    _caretImage->Box().SetSizeDelta(caret.Size());
    _caretImage->Pose().SetLocalPosition(Vec3::From(caret.Center() + scroll));
}
