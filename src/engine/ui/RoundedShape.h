// A rounded rectangle made of triangles, so that it is sharp at any size.
#pragma once

#include <optional>
#include <vector>

#include "base/Color.h"
#include "base/Geometry.h"
#include "engine/graphics/DrawList.h"

/// Lengths are in the units of the canvas.
struct RoundedShape {
    /// At most half the shorter side is used, so a large radius gives a pill or a circle.
    float Radius = 0;

    /// The fill runs between these two, each multiplied by the image's tint.
    Color Top = Color::White();
    Color Bottom = Color::White();

    /// Lies inside the rectangle. The tint leaves it alone, so a clear tint gives an outline.
    float BorderWidth = 0;
    Color BorderColor = Color::Black();

    /// Fades with the tint's alpha. Its edge is soft for `ShadowBlur` to either side.
    Color ShadowColor = Color::Clear();
    float ShadowBlur = 0;
    Vec2 ShadowOffset;

    bool operator==(const RoundedShape&) const = default;
};

/// Keeps a shape's triangles for as long as it looks the same and stays where it is.
class RoundedMesh {
public:
    /// `shade` multiplies the fill, the border and the shadow alike.
    void Draw(DrawList& list, const RoundedShape& shape, Rect rect, const Affine& toScreen, Color tint, Color shade);

private:
    struct Recipe {
        RoundedShape Shape;
        Rect Area;
        Affine ToScreen;
        Color Tint;
        Color Shade;
        float PixelScale;

        bool operator==(const Recipe&) const = default;
    };

    void Build(const Recipe& recipe);

    std::optional<Recipe> _builtFrom;
    std::vector<DrawList::Vertex> _vertices;
    std::vector<int> _indices;
};
