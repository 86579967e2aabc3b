/*
 * Joins the parser, the typesetter and the painter behind one class, and answers questions about
 * the lines that result. The constructor does the parsing and setting once; drawing, hit tests and
 * caret places then read the stored lines. Copies of a layout share their content until one of
 * them changes a link's colour.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "base/Maths.h"
#include "base/text/Unicode.h"
#include "engine/text/GlyphPainter.h"
#include "engine/text/RichText.h"
#include "engine/text/Typesetting.h"
#include "engine/time/Time.h"

namespace {

// In ems.
constexpr float UnderlineDepth = 0.16f;
constexpr float UnderlineThickness = 0.06f;

Rect Grown(Rect rect, float margin) {
    return Rect::Between(rect.Min() - Vec2{margin, margin}, rect.Max() + Vec2{margin, margin});
}

}  // namespace

struct TextLayout::Content {
    // There is at least one line even without text, which `Bounds` and the caret methods rely on
    // when they take the first or last line.
    SetText Text{.Lines = {SetLine()}};
    std::vector<TextLink> Links;
    std::map<int, Color> LinkColors;
    float DrawnScale = 0;
    std::optional<int> DrawnInFrame;

    /// Whether the text was drawn at another scale in the frame before.
    bool NoteScale(float scale) {
        // Before the first drawing the frame is empty and equals no number. After a pause of a
        // frame or more, a new scale also counts as being at rest.
        const bool isChanging = DrawnInFrame == Time::FrameCount() - 1 && !Approximately(scale, DrawnScale);
        DrawnScale = scale;
        DrawnInFrame = Time::FrameCount();
        return isChanging;
    }

    Color ColorOf(const SetCharacter& character, Color plain) const {
        std::optional<Color> own = character.Tint;
        // A colour set for the link wins over one from a colour tag.
        if (character.Link && LinkColors.contains(*character.Link)) own = LinkColors.at(*character.Link);
        // The alphas multiply: a tint at 0.5 in a text drawn at 0.5 comes out at 0.25.
        return own ? own->WithAlpha(own->A * plain.A) : plain;
    }

    void Underline(DrawList& list, const Affine& toScreen, const SetLine& line, Color plain) const {
        const float size = Text.FontSize;
        for (const SetCharacter& character : Text.Of(line)) {
            // The line's width leaves out blanks at its end, so these get no underline.
            if (!character.IsUnderlined || character.X >= line.Area().Max().X) continue;
            // One bar for each character, as colour and width may differ; neighbours meet because
            // each character starts where the last one ended.
            list.AddRect({character.X, line.Baseline - UnderlineDepth * size, Text.WidthOf(character),
                          UnderlineThickness * size},
                         toScreen, ColorOf(character, plain));
        }
    }
};

TextLayout::TextLayout() : _content(std::make_shared<Content>()) {}

TextLayout::TextLayout(std::string_view text, const TextStyle& style, Rect box) : TextLayout() {
    RichText rich = RichText::Parse(text, style);
    _content->Text = SetText::InBox(rich.Characters, style, box);
    _content->Links = std::move(rich.Links);
}

Vec2 TextLayout::Measure(std::string_view text, const TextStyle& style, std::optional<float> width) {
    return SetText::Measure(RichText::Parse(text, style).Characters, style, width);
}

std::string TextLayout::PlainText(std::string_view richText) {
    std::string plain;
    // The default style keeps the case as written and obeys tags, so "<br>" comes out as a line
    // break.
    const RichText rich = RichText::Parse(richText, {});
    for (const StyledCharacter& character : rich.Characters) AppendUtf8(plain, character.Code);
    return plain;
}

Rect TextLayout::Bounds() const {
    const auto& lines = _content->Text.Lines;
    // All lines share one alignment, so the widest spans the others from side to side.
    const Rect widest = std::ranges::max(lines, {}, &SetLine::Width).Area();
    return Rect::Between({widest.X, lines.back().Area().Y}, {widest.Max().X, lines.front().Area().Max().Y});
}

int TextLayout::LineCount() const {
    return static_cast<int>(_content->Text.Lines.size());
}

float TextLayout::FontSize() const {
    return _content->Text.FontSize;
}

std::span<const TextLink> TextLayout::Links() const {
    return _content->Links;
}

std::optional<int> TextLayout::LinkAt(Vec2 point) const {
    const SetText& text = _content->Text;
    for (const SetLine& line : text.Lines) {
        if (!line.Area().Contains(point)) continue;
        for (const SetCharacter& character : text.Of(line)) {
            // Positions grow along the line, so the first character whose right edge lies beyond
            // the point is the one under it. Without a link of its own, it ends the search with no
            // result.
            if (point.X < character.X + text.WidthOf(character)) return character.Link;
        }
    }
    return {};
}

void TextLayout::SetLinkColor(int link, std::optional<Color> color) {
    // Copies the content when another layout shares it, so that layout keeps its colours.
    if (_content.use_count() > 1) _content = std::make_shared<Content>(*_content);
    if (color) {
        _content->LinkColors[link] = *color;
    } else {
        _content->LinkColors.erase(link);
    }
}

Rect TextLayout::CaretAt(int index) const {
    const SetText& text = _content->Text;
    index = std::max(index, 0);
    const auto holder = std::ranges::upper_bound(text.Lines, index, {}, &SetLine::End);
    const SetLine& line = holder == text.Lines.end() ? text.Lines.back() : *holder;
    Rect caret = line.Area();
    caret.Width = 0;
    if (index < line.End) {
        caret.X = text.Characters[index].X;
    } else if (line.End > line.Begin) {
        // An empty last line skips this, so after a final line break the caret stands at that
        // line's left.
        caret.X = text.Characters.back().X + text.WidthOf(text.Characters.back());
    }
    return caret;
}

int TextLayout::CaretNearest(Vec2 point) const {
    const SetText& text = _content->Text;
    const auto distance = [point](const SetLine& line) { return std::abs(line.Area().Center().Y - point.Y); };
    const SetLine& line = *std::ranges::min_element(text.Lines, {}, distance);
    // The place after a line's last character belongs to the next line, if there is one.
    const int last = &line == &text.Lines.back() ? line.End : line.End - 1;
    // Steps past each character whose middle lies left of the point, so the caret goes to the
    // nearer side.
    int index = line.Begin;
    while (index < last && point.X > text.Characters[index].X + text.WidthOf(text.Characters[index]) / 2) ++index;
    return index;
}

void TextLayout::Draw(DrawList& list, const Affine& toScreen, Color color) const {
    // Returns before the scale is noted, so frames in which the text is fully transparent do not
    // count as drawn.
    if (color.A <= 0) return;
    const SetText& text = _content->Text;
    GlyphPainter painter(list, toScreen, _content->NoteScale(toScreen.AxisY.Length()));
    for (const SetLine& line : text.Lines) {
        // Glyphs may reach beyond their line's area, so a line is skipped only when a margin
        // around it is out of view as well.
        if (!list.IsVisible(Grown(line.Area(), line.Descent), toScreen)) continue;
        for (const SetCharacter& character : text.Of(line)) {
            // White space and invisible characters have no face.
            if (!character.Face) continue;
            painter.Add(*character.Face, character.Code, {character.X, line.Baseline}, text.FontSize * character.Scale,
                        _content->ColorOf(character, color));
        }
        _content->Underline(list, toScreen, line, color);
    }
}
