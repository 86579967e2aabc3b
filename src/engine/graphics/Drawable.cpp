/*
 * Sorts the live drawables from back to front and lets each add to the frame's `DrawList`, with
 * the overlay last. World drawables reach the screen through the main camera's mapping.
 */
#include "engine/graphics/Drawable.h"

#include <map>
#include <tuple>

#include "base/Errors.h"
#include "engine/app/Screen.h"
#include "engine/app/UncaughtErrors.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Overlay.h"
#include "engine/graphics/Roster.h"

bool DrawOrder::IsBehind(const DrawOrder& other) const {
    // The z values are swapped, so that the larger is behind: at equal layer and sorting order, z
    // 5 is painted before z 2.
    return std::tie(Layer, SortingOrder, other.Z) < std::tie(other.Layer, other.SortingOrder, Z);
}

Drawable::Drawable() {
    Roster<Drawable>::Enrol(*this);
}

std::vector<Drawable*> Drawable::InOrder() {
    const auto isBehind = [](const DrawOrder& a, const DrawOrder& b) { return a.IsBehind(b); };
    // A multimap keeps equal keys in the order of insertion, so drawables that tie stay in the
    // roster's order.
    std::multimap<DrawOrder, Drawable*, decltype(isBehind)> ordered;
    for (Drawable* drawable : Roster<Drawable>::Live()) ordered.emplace(drawable->Order(), drawable);

    std::vector<Drawable*> drawables;
    drawables.reserve(ordered.size());
    for (const auto& [order, drawable] : ordered) drawables.push_back(drawable);
    return drawables;
}

Affine WorldDrawable::LocalToScreen() const {
    const Camera* camera = Camera::Main();
    if (!camera) throw InvalidOperation("There is no camera.");
    return camera->WorldToScreen() * Pose().LocalToWorld();
}

void DrawFrame(DrawList& list, float pixelScale) {
    const Camera* camera = Camera::Main();
    list.Reset(Screen::Size(), pixelScale, camera ? camera->Background() : Color::Black());
    for (Drawable* drawable : Drawable::InOrder()) {
        // Without a camera `LocalToScreen` would throw, so the world layer is left out while the
        // screen layer is still painted.
        if (!camera && drawable->Order().Layer == DrawLayer::World) continue;
        UncaughtErrors::Guard([&] { drawable->Draw(list); });
    }
    Overlay::Draw(list);
}
