/*
 * Breaks styled characters into lines and gives them places in a box. The characters are shaped
 * once, in ems, and `BreakLines` can then run again at any font size, which is how shrinking
 * searches for one that fits. Lines are first laid down from zero, with y falling; cutting off
 * works on them in that state, and `Place` comes last, moves them into the box and gives the text
 * away.
 */
#include "engine/text/Typesetting.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "base/text/Unicode.h"
#include "engine/text/Fonts.h"

namespace {

constexpr char32_t NoBreakSpace = 0xA0;
constexpr char32_t ZeroWidthSpace = 0x200B;
constexpr char32_t EllipsisMark = 0x2026;
constexpr float SpacesInTab = 4;
// Each step halves the range: between 10 and 20, eight of them leave 10 / 256, about 0.04.
constexpr int ShrinkingSteps = 8;
/// A box that was made to a text's measure must hold it in spite of rounding.
constexpr float Slack = 1.0005f;

// Line breaks and other controls, the soft hyphen, zero-width marks and variation selectors: they
// stay in the text, so indexes still count them, but have no width and no face.
bool IsInvisible(char32_t code) {
    return code < ' ' || (code >= 0x7F && code < 0xA0) || code == 0xAD || (code >= 0x200B && code <= 0x200F) ||
           (code >= 0x2028 && code <= 0x202E) || (code >= 0xFE00 && code <= 0xFE0F) || code == 0xFEFF;
}

// A no-break space is left out, so it offers no place to break and counts towards a line's width.
bool IsBlank(char32_t code) {
    return code == ZeroWidthSpace || (IsWhiteSpace(code) && code != NoBreakSpace);
}

bool IsIdeograph(char32_t code) {
    return code >= 0x3040 && code <= 0x9FFF;
}

// A hyphen allows a break before a letter but not before a digit, so "3-4" and "-5" stay whole.
bool MayBreakBetween(char32_t before, char32_t after) {
    return IsBlank(before) || (before == '-' && IsLetter(after)) || IsIdeograph(after);
}

// The advance is in ems, with the character's own scale but without the font size. A missing face
// means that there is nothing to draw.
SetCharacter Shape(const StyledCharacter& styled) {
    SetCharacter character{styled};
    const bool isTab = styled.Code == '\t';
    if (IsInvisible(styled.Code) && !isTab) return character;
    const char32_t code = isTab ? ' ' : styled.Code;
    FontFace& face = Fonts::FaceFor(code, styled.Weight, styled.IsItalic);
    character.Advance = face.Advance(code) * styled.Scale * (isTab ? SpacesInTab : 1);
    if (!IsWhiteSpace(code)) character.Face = &face;
    return character;
}

/// Lines hang from y = 0 and start at x = 0 until `Place`.
class Typesetter {
public:
    Typesetter(std::span<const StyledCharacter> characters, const TextStyle& style, float width)
        : _style(style), _width(width * Slack) {
        _text.Characters.reserve(characters.size());
        for (const StyledCharacter& styled : characters) {
            const SetCharacter next = Shape(styled);
            if (SetCharacter* last = _text.Characters.empty() ? nullptr : &_text.Characters.back();
                last && next.Face && last->Face == next.Face) {
                // Kerning is added to the advance of the character before, and only within one
                // face, since a pair across two fonts has no measure.
                last->Advance += next.Face->Kerning(last->Code, next.Code) * last->Scale;
            }
            _text.Characters.push_back(next);
        }
        BreakLines(style.Size);
    }

    Vec2 Extent() const {
        // The last line's lower edge lies below zero, so its negative is the height.
        return {std::ranges::max(_text.Lines, {}, &SetLine::Width).Width, -_text.Lines.back().Area().Y};
    }

    void ShrinkToFit(float smallest, float height) {
        // A word split in the middle counts as not fitting, even if the lines are within the box.
        const auto fits = [&] { return !_splitsWord && Extent().X <= _width && Extent().Y <= height * Slack; };
        float tooLarge = _text.FontSize;
        // A minimum at or above the current size changes nothing, so the text never grows.
        if (smallest >= tooLarge || fits()) return;
        // Bisection: `tooLarge` is a size known not to fit, and `smallest` moves up to each size
        // that does. From 20 with a minimum of 10, the first try is 15.
        for (int step = 0; step < ShrinkingSteps; ++step) {
            BreakLines((smallest + tooLarge) / 2);
            (fits() ? smallest : tooLarge) = _text.FontSize;
        }
        // The last try may have been too large. If no size fitted, this sets the text at the given
        // minimum.
        BreakLines(smallest);
    }

    void CutOff(float height) {
        auto& lines = _text.Lines;
        const std::size_t lineCount = lines.size();
        while (lines.size() > 1 && -lines.back().Area().Y > height * Slack) lines.pop_back();

        // `lines` still names the member, which now holds copies of the kept lines; the loop below
        // refills the characters and renumbers each line to match.
        const SetText whole = std::exchange(_text, {.Lines = lines, .FontSize = _text.FontSize});
        for (SetLine& line : _text.Lines) {
            const auto characters = whole.Of(line);
            line.Begin = Count();
            _text.Characters.insert(_text.Characters.end(), characters.begin(), characters.end());
            line.End = Count();
            // The mark goes on a line that is too wide, and on the last one left if others were
            // dropped.
            if (line.Width > _width || (&line == &lines.back() && lines.size() < lineCount)) EndWithEllipsis(line);
        }
    }

    SetText Place(Rect box) && {
        // Left or top gives 0, the middle 0.5, and right or bottom 1. In a box 100 high, a
        // middle-aligned text of 40 starts 30 below the top.
        const auto share = [](auto alignment) { return static_cast<float>(alignment) / 2; };
        const float top = box.Max().Y - (box.Height - Extent().Y) * share(_style.Vertical);
        for (SetLine& line : _text.Lines) {
            line.Baseline += top;
            line.Left = box.X + (box.Width - line.Width) * share(_style.Align);
            float x = line.Left;
            for (int i = line.Begin; i < line.End; ++i) {
                SetCharacter& character = _text.Characters[i];
                character.X = std::exchange(x, x + _text.WidthOf(character));
            }
        }
        return std::move(_text);
    }

private:
    int Count() const { return static_cast<int>(_text.Characters.size()); }
    char32_t CodeAt(int index) const { return _text.Characters[index].Code; }

    void BreakLines(float fontSize) {
        _text.FontSize = fontSize;
        _text.Lines.clear();
        _splitsWord = false;
        int begin = 0;
        do {
            const int end = EndOfLine(begin);
            // Passes the old start to `AddLine` and moves `begin` on to the next line.
            AddLine(std::exchange(begin, end), end);
        } while (begin < Count());
        // A final line break opens one more line, without characters, so that the caret has
        // somewhere to stand.
        if (Count() > 0 && CodeAt(Count() - 1) == '\n') AddLine(Count(), Count());
    }

    int EndOfLine(int begin) {
        float width = 0;
        int lastChance = begin;
        for (int i = begin; i < Count(); ++i) {
            // The line break belongs to the line that it ends.
            if (CodeAt(i) == '\n') return i + 1;
            width += _text.WidthOf(_text.Characters[i]);
            // A line takes its first character however narrow the box is, or `BreakLines` would
            // not move on. Blanks never cause a break; they hang over the edge.
            if (!_style.Wraps || i == begin || IsBlank(CodeAt(i))) continue;
            // Comes before the width test, so a break right before this character counts. With
            // characters 10 wide and room for 35, "ab cd" overflows at "c" and breaks there.
            if (MayBreakBetween(CodeAt(i - 1), CodeAt(i))) lastChance = i;
            if (width <= _width) continue;
            if (lastChance > begin) return lastChance;
            _splitsWord = true;
            return i;
        }
        return Count();
    }

    void AddLine(int begin, int end) {
        SetLine line{.Begin = begin, .End = end};
        // Starts from 0 for a line with characters, so one that holds only small text is low; an
        // empty line has the full height.
        float scale = begin == end ? 1 : 0;
        float width = 0;
        for (const SetCharacter& character : _text.Of(line)) {
            scale = std::max(scale, character.Scale);
            width += _text.WidthOf(character);
            // The width stops at the last character that is not blank, which keeps trailing blanks
            // out of alignment and fitting.
            if (!IsBlank(character.Code)) line.Width = width;
        }
        line.Ascent = Fonts::Ascent * scale * _text.FontSize;
        line.Descent = Fonts::Descent * scale * _text.FontSize;
        line.Baseline = -line.Ascent;
        if (!_text.Lines.empty()) {
            const SetLine& above = _text.Lines.back();
            // At size 10 and scale 1 the baselines are 2.44 + 9.28 = 11.72 apart, and 17.58 with a
            // spacing of 1.5.
            line.Baseline = above.Baseline - (above.Descent + line.Ascent) * _style.LineSpacing;
        }
        _text.Lines.push_back(line);
    }

    /// For the line that holds the last characters.
    void EndWithEllipsis(SetLine& line) {
        auto& characters = _text.Characters;
        // The mark takes the look of the line's first character, including its colour and link.
        StyledCharacter styled = line.End > line.Begin ? characters[line.Begin] : StyledCharacter();
        styled.Code = EllipsisMark;
        const SetCharacter mark = Shape(styled);

        line.Width = _text.WidthOf(mark);
        // Added up afresh because the stored width leaves out trailing blanks, which the loop
        // below subtracts as it removes them.
        for (const SetCharacter& character : _text.Of(line)) line.Width += _text.WidthOf(character);
        // Blanks go too, so the mark follows a visible character. In a very narrow box nothing but
        // the mark may remain.
        while (Count() > line.Begin && (line.Width > _width || IsBlank(characters.back().Code))) {
            line.Width -= _text.WidthOf(characters.back());
            characters.pop_back();
        }
        characters.push_back(mark);
        line.End = Count();
    }

    const TextStyle& _style;
    float _width;
    SetText _text;
    bool _splitsWord = false;
};

}  // namespace

SetText SetText::InBox(std::span<const StyledCharacter> characters, const TextStyle& style, Rect box) {
    Typesetter typesetter(characters, style, box.Width);
    // Shrinking comes before cutting, so text is cut only if it is still too large afterwards.
    if (style.MinSize) typesetter.ShrinkToFit(*style.MinSize, box.Height);
    if (style.Overflow == TextOverflow::Ellipsis && !characters.empty()) typesetter.CutOff(box.Height);
    return std::move(typesetter).Place(box);
}

Vec2 SetText::Measure(std::span<const StyledCharacter> characters, const TextStyle& style, std::optional<float> width) {
    // Without a width the room is infinite, so lines end only at line breaks. `MinSize` plays no
    // part here.
    return Typesetter(characters, style, width.value_or(std::numeric_limits<float>::infinity())).Extent();
}
