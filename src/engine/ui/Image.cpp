/*
 * Draws the shape first and the sprite over it, or a plain rectangle when there is neither, all
 * cut to the fill amount.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/graphics/DrawList.h"

namespace {

// For a rectangle from x 100 with width 200, the part from 0 to 0.25 covers x 100 to 150.
Rect PartOf(Rect rect, Rect part) {
    return Rect::Between(rect.Min() + rect.Size() * part.Min(), rect.Min() + rect.Size() * part.Max());
}

Rect FitInside(Rect rect, Vec2 proportions) {
    // The smaller ratio wins: a 50 by 50 sprite in 200 by 100 scales by 2 to 100 by 100, centred.
    const Vec2 size = proportions * std::min(rect.Width / proportions.X, rect.Height / proportions.Y);
    return Rect::Between(rect.Center() - size / 2, rect.Center() + size / 2);
}

}  // namespace

void Image::Draw(DrawList& list, Rect rect, const Affine& toScreen, Color shade) {
    if (_fillAmount <= 0 || rect.IsEmpty()) return;
    const Rect filled = PartOf(rect, FilledPart());
    const Color tint = Tint() * shade;

    if (_shape) _mesh.Draw(list, *_shape, filled, toScreen, _sprite ? Color::White() : Tint(), shade);
    if (tint.A <= 0) return;
    if (_sprite) {
        DrawSprite(list, rect, toScreen, tint);
    } else if (!_shape) {
        list.AddRect(filled, toScreen, tint);
    }
}

void Image::DrawSprite(DrawList& list, Rect rect, const Affine& toScreen, Color tint) const {
    const Rect part = FilledPart();
    if (_fit == SpriteFit::Sliced) {
        // A sliced sprite is fitted whole into the filled part; the others are cropped to it.
        list.AddSliced(_sprite, PartOf(rect, part), toScreen, tint, 1);
        return;
    }
    if (_fit == SpriteFit::KeepAspect) rect = FitInside(rect, _sprite.Size());
    list.AddSprite(_sprite, PartOf(rect, part), toScreen, tint, part);
}
