// How a text is set.
#pragma once

#include <optional>

enum class FontWeight { Regular, Medium, Bold };
enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };
enum class TextCase { AsWritten, Upper, Lower, SmallCaps };

/// What becomes of text that does not fit its box.
enum class TextOverflow { Show, Ellipsis };

struct TextStyle {
    /// The height of an em, in the units of the text's box.
    float Size = 14;
    /// When set, the text shrinks from `Size`, as far as this, until it fits its box.
    std::optional<float> MinSize;
    FontWeight Weight = FontWeight::Regular;
    bool IsItalic = false;
    bool IsUnderlined = false;
    TextCase Case = TextCase::AsWritten;

    TextAlign Align = TextAlign::Left;
    VerticalAlign Vertical = VerticalAlign::Top;
    bool Wraps = true;
    TextOverflow Overflow = TextOverflow::Show;
    /// A factor on the distance between lines.
    float LineSpacing = 1;

    /// Whether the tags b, i, u, color, size, link and br are obeyed. Anything else in angle brackets is text.
    bool IsRich = true;

    bool operator==(const TextStyle&) const = default;
};
