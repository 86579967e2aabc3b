// Shows a sprite in the world.
#pragma once

#include <optional>
#include <utility>

#include "base/Color.h"
#include "engine/graphics/Drawable.h"
#include "engine/graphics/Sprite.h"
#include "engine/tween/ITintable.h"

/// A card is a face with its back as a child a hair behind it: turned about y, it narrows, and past 90 degrees the
/// back is the one in front. Disable the component to hide the sprite.
class SpriteRenderer : public WorldDrawable, public ITintable {
public:
    explicit SpriteRenderer(Sprite sprite = {}, Color tint = Color::White())
        : _sprite(std::move(sprite)), _tint(tint) {}

    const Sprite& GetSprite() const { return _sprite; }
    void SetSprite(Sprite sprite) { _sprite = std::move(sprite); }
    Color Tint() const override { return _tint; }
    void SetTint(Color tint) override { _tint = tint; }

    /// A one-sided sprite is not drawn while it is turned away from the camera.
    void SetOneSided(bool isOneSided) { _isOneSided = isOneSided; }

    /// In the object's own units: the sprite's size, unless one was set.
    Vec2 Size() const;
    /// Stretches the sprite to this size; its border, if it has one, keeps its width.
    void SetSize(Vec2 size) { _size = size; }

    /// The upright bounds in the world.
    Rect Bounds() const;
    /// Whether the sprite's rectangle, as the camera sees it, covers a point of the world.
    bool Contains(Vec2 worldPoint) const;

    void Draw(DrawList& list) override;

private:
    Rect LocalRect() const;

    Sprite _sprite;
    Color _tint;
    std::optional<Vec2> _size;
    bool _isOneSided = false;
};
