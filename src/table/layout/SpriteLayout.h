// The base of the layouts that place an object's child sprites.
#pragma once

#include <span>
#include <vector>

#include "engine/graphics/SpriteRenderer.h"
#include "table/layout/SpriteTransform.h"

namespace EuchreGame {

/// How one sprite differs from the others of its layout.
class SpriteLayoutElement final : public Component {
public:
    Vec2 Offset;
    /// The way to the next element, as a part of this one's size: below 1 they overlap.
    float SizeWeight = 1;
};

class SpriteLayout : public Component {
public:
    struct Item {
        Handle<SpriteLayoutElement> Element;
        Handle<SpriteRenderer> Sprite;
        Handle<SpriteTransform> Transform;
    };

    /// Passes over objects without a sprite, and disables the others' own `SpriteTransform`.
    static std::vector<Item> CreateItems(std::span<SceneObject* const> elements);
    static std::vector<float> GetWeights(std::span<const Item> items);

    void UpdateItems() { _items = CreateItems(Object().Children()); }
    std::span<const Item> Items() const { return _items; }

protected:
    void OnCreate() override { UpdateItems(); }
    void OnChildrenChanged() override { UpdateItems(); }

private:
    std::vector<Item> _items;
};

}  // namespace EuchreGame
