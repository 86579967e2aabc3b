// A label that stands in the world.
#pragma once

#include <optional>
#include <string>

#include "engine/graphics/Drawable.h"
#include "engine/text/TextLayout.h"
#include "engine/tween/ITintable.h"

/// The text is set in a box of `size` around the object's origin. The box and the style's sizes are in world units.
class WorldText : public WorldDrawable, public ITintable {
public:
    WorldText(std::string text, TextStyle style, Vec2 size, Color tint = Color::White());

    const std::string& Text() const { return _text; }
    void SetText(std::string text);
    const TextStyle& Style() const { return _style; }
    Vec2 Size() const { return _size; }
    Color Tint() const override { return _tint; }
    void SetTint(Color tint) override { _tint = tint; }

    /// The upright bounds of the lines in the world.
    Rect Bounds() const;

    void Draw(DrawList& list) override;

private:
    const TextLayout& Layout() const;

    std::string _text;
    TextStyle _style;
    Vec2 _size;
    Color _tint;
    mutable std::optional<TextLayout> _layout;
};
