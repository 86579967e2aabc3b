/*
 * Measures, lays out, draws and hit-tests one text, doing each costly step only when its result is
 * first asked for. Lines, plain text, preferred width and wrapped height are each kept until
 * `Forget` drops them, which a new text or style does. The lines also depend on the rectangle, and
 * the height on its width, so these two are checked again on each use.
 */
#include "engine/ui/Label.h"

#include <utility>

#include "engine/graphics/DrawList.h"
#include "engine/ui/Canvas.h"

namespace {

/// Added to the preferred size, so that no rounding error in a layout makes the text wrap or shrink.
constexpr float Slack = 0.02f;

}  // namespace

Label::Label(std::string text, TextStyle style, Color tint)
    : Graphic(tint, false), _text(std::move(text)), _style(style) {}

void Label::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    Forget();
}

const std::string& Label::PlainText() const {
    if (!_plainText) _plainText = _style.IsRich ? TextLayout::PlainText(_text) : _text;
    return *_plainText;
}

void Label::SetStyle(TextStyle style) {
    if (std::exchange(_style, style) != style) Forget();
}

float Label::PreferredWidth() const {
    if (!_preferredWidth) _preferredWidth = TextLayout::Measure(_text, _style).X + Slack;
    return *_preferredWidth;
}

float Label::PreferredHeight() const {
    const float width = Box().Size().X;
    if (!_wrappedSize || _wrappedSize->X != width) {
        _wrappedSize = Vec2{width, TextLayout::Measure(_text, _style, width).Y + Slack};
    }
    return _wrappedSize->Y;
}

LayoutSize Label::Measure(Axis axis) const {
    if (axis == Axis::Horizontal) return {.Preferred = PreferredWidth()};
    const bool canGiveWay = _style.MinSize || _style.Overflow == TextOverflow::Ellipsis || _scroll;
    return {.Min = canGiveWay ? 0 : PreferredHeight(), .Preferred = PreferredHeight()};
}

TextLayout& Label::Lines() {
    const Rect rect = Box().Local();
    // The exchange stands first so that it always runs. Behind `!_lines` it would be skipped on a
    // fresh build, and the remembered rectangle would no longer be the one the lines were set in.
    if (std::exchange(_linesRect, rect) != rect || !_lines) _lines.emplace(_text, _style, rect);
    return *_lines;
}

std::optional<int> Label::LinkAt(Vec2 screenPoint) {
    // `Draw` shifts the text by the scroll, so the point is shifted back before the lines are
    // asked.
    return Lines().LinkAt(Canvas::ToLocal(Object(), screenPoint) - Scroll());
}

void Label::Draw(DrawList& list, Rect rect, const Affine& toScreen, Color shade) {
    const Color color = Tint() * shade;
    if (_text.empty() || color.A <= 0) return;
    if (_scroll) list.PushClip(BoundsOf(rect, toScreen));
    Lines().Draw(list, toScreen * Affine{.Origin = Vec3::From(Scroll())}, color);
    if (_scroll) list.PopClip();
}

void Label::Forget() {
    _lines.reset();
    _plainText.reset();
    _preferredWidth.reset();
    _wrappedSize.reset();
    if (IsLive()) UiRect::InvalidateLayout();
}

void LinkTaps::OnPointerClick(const PointerEvent& event) {
    Label& label = Object().Get<Label>();
    // The id is copied because a listener may change the label's text, which destroys the lines
    // that hold it.
    if (const auto link = label.LinkAt(event.Position)) OnTapped.Raise(std::string(label.Lines().Links()[*link].Id));
}
