// A component that adds to the frame's picture, and the order in which such components paint.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

class DrawList;

/// `World` is seen through the main camera, and not at all without one. `Screen` lies over it.
enum class DrawLayer { World, Screen };

struct DrawOrder {
    DrawLayer Layer = DrawLayer::World;
    int SortingOrder = 0;
    /// Within a sorting order, a smaller z is in front.
    float Z = 0;

    bool IsBehind(const DrawOrder& other) const;
};

/// Is drawn while it is live. Of two with the same order, the one made later is in front.
class Drawable : public Component {
public:
    Drawable();

    /// The live ones, from back to front.
    static std::vector<Drawable*> InOrder();

    virtual DrawOrder Order() const = 0;
    /// Called only for a frame that somebody will see, so it must not change what the app does.
    virtual void Draw(DrawList& list) = 0;
};

/// Something that stands in the world, at its object's depth.
class WorldDrawable : public Drawable {
public:
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    DrawOrder Order() const override { return {DrawLayer::World, _sortingOrder, Pose().Position().Z}; }

protected:
    /// From the object's own space to screen pixels. Throws without a main camera.
    Affine LocalToScreen() const;

private:
    int _sortingOrder = 0;
};

/// Fills the list with what the screen shows now: the camera's background, every `Drawable`, and then the `Overlay`.
void DrawFrame(DrawList& list, float pixelScale);
