/*
 * Places a sprite's rectangle around its pivot and draws it through the object's pose; bounds, hit
 * test and drawing share that rectangle and so agree.
 */
#include "engine/graphics/SpriteRenderer.h"

#include "engine/graphics/DrawList.h"
#include "engine/graphics/Projection.h"

Vec2 SpriteRenderer::Size() const {
    return _size.value_or(_sprite ? _sprite.Bounds().Size() : Vec2());
}

Rect SpriteRenderer::Bounds() const {
    return BoundsOf(LocalRect(), Pose().LocalToWorld());
}

bool SpriteRenderer::Contains(Vec2 worldPoint) const {
    return Covers(LocalRect(), Pose().LocalToWorld(), worldPoint);
}

void SpriteRenderer::Draw(DrawList& list) {
    if (!_sprite) return;
    const Affine toScreen = LocalToScreen();
    // Half a turn about y points the x axis the other way, which makes the area negative.
    if (_isOneSided && Cross(toScreen.AxisX.Xy(), toScreen.AxisY.Xy()) < 0) return;
    if (_size) {
        list.AddSliced(_sprite, LocalRect(), toScreen, _tint, 1 / _sprite.PixelsPerUnit());
    } else {
        list.AddSprite(_sprite, LocalRect(), toScreen, _tint);
    }
}

Rect SpriteRenderer::LocalRect() const {
    const Vec2 size = Size();
    // Without a sprite, a size that was set is centred on the origin.
    const Vec2 min = -(size * (_sprite ? _sprite.Pivot() : Vec2{0.5f, 0.5f}));
    return Rect::Between(min, min + size);
}
