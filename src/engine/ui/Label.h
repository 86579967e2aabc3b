// Text in a UI rectangle.
#pragma once

#include <optional>
#include <string>

#include "base/Event.h"
#include "engine/input/Pointer.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"

class Label final : public Graphic, public Measurable {
public:
    explicit Label(std::string text = {}, TextStyle style = {}, Color tint = Color::White());

    const std::string& Text() const { return _text; }
    void SetText(std::string text);
    /// As a reader sees it: without tags.
    const std::string& PlainText() const;

    const TextStyle& Style() const { return _style; }
    void SetStyle(TextStyle style);

    /// The width of the text unwrapped, and its height at the rectangle's present width.
    float PreferredWidth() const;
    float PreferredHeight() const;
    LayoutSize Measure(Axis axis) const override;

    /// The text as it is set in the rectangle. Good until the label changes.
    TextLayout& Lines();
    /// An index into `Lines().Links()`.
    std::optional<int> LinkAt(Vec2 screenPoint);

    /// Moves the text within the rectangle, and from then on clips it there.
    void SetScroll(Vec2 offset) { _scroll = offset; }
    Vec2 Scroll() const { return _scroll.value_or(Vec2()); }

    void Draw(DrawList& list, Rect rect, const Affine& toScreen, Color shade) override;

private:
    void Forget();

    std::string _text;
    TextStyle _style;
    std::optional<Vec2> _scroll;

    std::optional<TextLayout> _lines;
    Rect _linesRect;
    mutable std::optional<std::string> _plainText;
    mutable std::optional<float> _preferredWidth;
    /// A width, and the height of the text at that width.
    mutable std::optional<Vec2> _wrappedSize;
};

/// Makes the links of the label on its object tappable.
class LinkTaps final : public Component, public PressListener {
public:
    /// Carries the link's id.
    Event<const std::string&> OnTapped;

    void OnPointerClick(const PointerEvent& event) override;
};
