/*
 * Gathers the sprites among an object's children into items and reads their weights, which are the
 * steps that a layout spaces them by.
 */
#include "table/layout/SpriteLayout.h"

namespace EuchreGame {

std::vector<SpriteLayout::Item> SpriteLayout::CreateItems(std::span<SceneObject* const> elements) {
    std::vector<Item> items;
    for (const SceneObject* element : elements) {
        auto* sprite = element->Find<SpriteRenderer>();
        if (!sprite) continue;
        auto* pin = element->Find<SpriteTransform>();
        // A pin left enabled would set the position again in its own `OnFrame`, against the
        // layout.
        if (pin) pin->SetEnabled(false);
        items.push_back({element->Find<SpriteLayoutElement>(), sprite, pin});
    }
    return items;
}

std::vector<float> SpriteLayout::GetWeights(std::span<const Item> items) {
    std::vector<float> weights;
    weights.reserve(items.size());
    for (const Item& item : items) weights.push_back(item.Element ? item.Element->SizeWeight : 1);
    return weights;
}

}  // namespace EuchreGame
