/*
 * Builds the text layout on first use, then shares it between measuring and drawing until the text
 * changes.
 */
#include "engine/text/WorldText.h"

#include <utility>

#include "engine/graphics/DrawList.h"

WorldText::WorldText(std::string text, TextStyle style, Vec2 size, Color tint)
    : _text(std::move(text)), _style(style), _size(size), _tint(tint) {}

void WorldText::SetText(std::string text) {
    // The comparison needs the old text, so it comes before the move. Setting an equal text keeps
    // the layout.
    if (text != _text) _layout.reset();
    _text = std::move(text);
}

Rect WorldText::Bounds() const {
    return BoundsOf(Layout().Bounds(), Pose().LocalToWorld());
}

void WorldText::Draw(DrawList& list) {
    Layout().Draw(list, LocalToScreen(), _tint);
}

const TextLayout& WorldText::Layout() const {
    return _layout ? *_layout : _layout.emplace(_text, _style, Rect::Between(-_size / 2, _size / 2));
}
