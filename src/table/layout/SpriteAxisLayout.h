// Layouts that slide child sprites to their places along a band of the view.
#pragma once

#include <span>

#include "table/layout/SpriteLayout.h"
#include "table/layout/SpriteLayoutUtility.h"

namespace EuchreGame {

/// "Normal" values run along the band, and the others across it. Anchors are fractions of the view; lengths and offsets
/// are world units.
class SpriteAxisLayout : public SpriteLayout {
public:
    struct Edge {
        Vec2 Min;
        Vec2 Max;

        Vec2 Centre() const { return (Min + Max) / 2; }
    };

    float NormalAnchorPos() const;
    float SizeMin() const;
    float SizeMax() const { return SizeMin() + Size; }
    float NormalStartPos() const;
    float NormalEndPos() const;

    /// Where each item belongs; good until any layout computes again. Throws when the first item has no sprite.
    std::span<const Vec2> GetPositions() { return GetPositions(Items()); }
    std::span<const Vec2> GetPositions(std::span<const Item> items);
    std::span<const Vec2> GetPositions(std::span<SceneObject* const> elements);
    const SpriteWorldContainer& GetSpriteWorldContainer(const Sprite& prototype);

    /// The ends of the band's anchor line.
    Edge GetLayoutEdge() const;
    Vec2 GetCentrePoint() const { return GetLayoutEdge().Centre(); }
    float GetLayoutSize() const;
    /// The ends of the line that the items' centres lie on; without items, those of the anchor line.
    Edge GetLayoutEdgeWithContentPivot() const;
    Vec2 GetCentrePointOfContentPivot() const { return GetLayoutEdgeWithContentPivot().Centre(); }

    /// Both slide by one frame's way.
    void SetSpritePosition(const SpriteRenderer& sprite, Vec2 pos) const;
    void SetSpritePositionImmediate();

    virtual Vec2 ConvertToSpritePosition(float position, float normalPosition) const = 0;

    float Anchor = 0.5f;
    float AnchorSizeMax = 1;
    float AnchorSizeMin = 0;
    bool ApplyElementOffset = true;
    LayoutAlignment ContentAlignment = LayoutAlignment::Center;
    /// The band's ends are `AnchorSizeMin` and `AnchorSizeMax`, rather than `Size` apart around `NormalAnchor`.
    bool IsAnchoredSize = false;
    float LerpSpeed = 10;
    float NormalAnchor = 0.5f;
    float NormalOffset = 0;
    float Offset = 0;
    float Pivot = 0.5f;
    float Size = 5;
    /// `Left` ends the band at its anchor, and `Right` starts it there.
    LayoutAlignment SizeAlignment = LayoutAlignment::Center;
    bool UseMaximumFreeSpace = false;
    /// For sprites that are drawn turned by a quarter.
    bool InvertContentSize = false;

protected:
    virtual float WorldMin() const = 0;
    virtual float WorldMax() const = 0;
    virtual float WorldNormalMin() const = 0;
    virtual float WorldNormalMax() const = 0;
    virtual float GetSpriteSize(const Sprite& sprite) const = 0;
    virtual float GetSpriteNormalSize(const Sprite& sprite) const = 0;

    Vec2 ContentSize(const Sprite& sprite) const;

    void OnStart() override;
    void OnFrame() override { SetSpritePositionImmediate(); }

private:
    float AlongView(float anchor) const;
    Edge EdgeAt(float position) const;

    SpriteWorldContainer _cachedContainer;
};

/// `Anchor` runs from the top down.
class SpriteHorizontalLayout final : public SpriteAxisLayout {
public:
    Vec2 ConvertToSpritePosition(float position, float normalPosition) const override {
        return {normalPosition, position};
    }

protected:
    float WorldMin() const override { return SpriteTransformHelper::Up(); }
    float WorldMax() const override { return SpriteTransformHelper::Down(); }
    float WorldNormalMin() const override { return SpriteTransformHelper::Left(); }
    float WorldNormalMax() const override { return SpriteTransformHelper::Right(); }
    float GetSpriteSize(const Sprite& sprite) const override { return ContentSize(sprite).Y; }
    float GetSpriteNormalSize(const Sprite& sprite) const override { return ContentSize(sprite).X; }
};

class SpriteVerticalLayout final : public SpriteAxisLayout {
public:
    Vec2 ConvertToSpritePosition(float position, float normalPosition) const override {
        return {position, normalPosition};
    }

protected:
    float WorldMin() const override { return SpriteTransformHelper::Left(); }
    float WorldMax() const override { return SpriteTransformHelper::Right(); }
    float WorldNormalMin() const override { return SpriteTransformHelper::Down(); }
    float WorldNormalMax() const override { return SpriteTransformHelper::Up(); }
    float GetSpriteSize(const Sprite& sprite) const override { return ContentSize(sprite).X; }
    float GetSpriteNormalSize(const Sprite& sprite) const override { return ContentSize(sprite).Y; }
};

}  // namespace EuchreGame
