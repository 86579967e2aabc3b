// Fills a UI rectangle with a colour, a rounded shape or a sprite.
#pragma once

#include <optional>
#include <utility>

#include "base/Maths.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RoundedShape.h"

enum class SpriteFit { Stretch, KeepAspect, Sliced };

/// A sprite is drawn over the shape, if there are both; the tint then colours only the sprite.
class Image final : public Graphic {
public:
    explicit Image(Color tint = Color::White()) : Graphic(tint, true) {}
    Image(Color tint, RoundedShape shape) : Graphic(tint, true), _shape(shape) {}
    explicit Image(Sprite sprite, SpriteFit fit = SpriteFit::KeepAspect, Color tint = Color::White())
        : Graphic(tint, true), _sprite(std::move(sprite)), _fit(fit) {}

    const Sprite& GetSprite() const { return _sprite; }
    void SetSprite(Sprite sprite) { _sprite = std::move(sprite); }

    const std::optional<RoundedShape>& Shape() const { return _shape; }
    void SetShape(std::optional<RoundedShape> shape) { _shape = shape; }

    /// The part that is shown, from 0 to 1, starting at the left edge.
    void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }

    void Draw(DrawList& list, Rect rect, const Affine& toScreen, Color shade) override;

private:
    /// In fractions, from the bottom left.
    Rect FilledPart() const { return {0, 0, _fillAmount, 1}; }
    void DrawSprite(DrawList& list, Rect rect, const Affine& toScreen, Color tint) const;

    Sprite _sprite;
    SpriteFit _fit = SpriteFit::KeepAspect;
    std::optional<RoundedShape> _shape;
    RoundedMesh _mesh;
    float _fillAmount = 1;
};
