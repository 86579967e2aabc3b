// A text set in a box: measured, broken into lines and ready to draw.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/Color.h"
#include "base/Geometry.h"
#include "engine/text/TextStyle.h"

class DrawList;

struct TextLink {
    std::string Id;
    std::string Text;
};

/// Needs no display, and does not depend on the window's size. Making one is the costly step, so keep it until the
/// text, the style or the box changes. All positions are in the box's space, y up. Main thread only.
class TextLayout {
public:
    /// No text.
    TextLayout();
    TextLayout(std::string_view text, const TextStyle& style, Rect box);

    /// The room that the text takes at its full size, wrapped at `width` if the style wraps.
    static Vec2 Measure(std::string_view text, const TextStyle& style, std::optional<float> width = {});
    /// The text without its tags.
    static std::string PlainText(std::string_view richText);

    /// What the lines cover.
    Rect Bounds() const;
    int LineCount() const;
    /// After shrinking to fit.
    float FontSize() const;

    std::span<const TextLink> Links() const;
    /// An index into `Links`.
    std::optional<int> LinkAt(Vec2 point) const;
    /// Draws one link in another colour; nothing restores it.
    void SetLinkColor(int link, std::optional<Color> color);

    /// Where the caret stands before a character, with no width and the height of the line. Characters are counted
    /// in code points, without tags; an index past the last one means the end of the text.
    Rect CaretAt(int index) const;
    int CaretNearest(Vec2 point) const;

    /// `color` is that of text outside colour tags; its alpha applies to all of the text.
    void Draw(DrawList& list, const Affine& toScreen, Color color) const;

private:
    struct Content;

    std::shared_ptr<Content> _content;
};
