// One frame's picture, as triangles in the order in which they are painted.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "base/Color.h"
#include "base/Geometry.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture.h"

/// Shapes are given in a space of the caller's, with the mapping from there to screen pixels (y up).
class DrawList {
public:
    struct Vertex {
        Vec2 Position;
        /// From the picture's top left, 0 to 1.
        Vec2 Uv;
        Rgba Tint;

        bool operator==(const Vertex&) const = default;
    };

    /// A run of triangles that share a picture and a clip rectangle.
    struct Batch {
        /// Empty for plain colour.
        Sprite Picture;
        int Level = 0;
        std::uint64_t Revision = 0;
        Rect Clip;
        int IndexCount = 0;

        bool operator==(const Batch&) const = default;
    };

    /// What one call added: a run of a batch's vertices and indices, and the screen rectangle that it may paint.
    struct Piece {
        int Batch = 0;
        int FirstVertex = 0;
        int VertexCount = 0;
        int FirstIndex = 0;
        int IndexCount = 0;
        /// Within the clip, and empty when the piece shows nowhere.
        Rect Bounds;

        bool operator==(const Piece&) const = default;
    };

    /// Starts over. `pixelScale` is the number of the window's pixels to one of the screen's.
    void Reset(Vec2 screenSize, float pixelScale, Color background);

    Vec2 ScreenSize() const { return _screenSize; }
    float PixelScale() const { return _pixelScale; }
    Color Background() const { return _background; }

    /// Until the matching `PopClip`, draws only where this screen rectangle overlaps the present one.
    void PushClip(Rect screenRect);
    void PopClip();
    /// False when nothing within `rect` could show.
    bool IsVisible(Rect rect, const Affine& toScreen) const;

    void AddRect(Rect rect, const Affine& toScreen, Color color);
    /// Stretches `part` of the sprite, in fractions from its bottom left, over `rect`. An empty sprite is plain white.
    void AddSprite(const Sprite& sprite, Rect rect, const Affine& toScreen, Color tint, Rect part = {0, 0, 1, 1});
    /// Stretches only the middle. One pixel of the border is `borderScale` units wide, or less where `rect` is too
    /// small for that.
    void AddSliced(const Sprite& sprite, Rect rect, const Affine& toScreen, Color tint, float borderScale);
    /// As it stands: edges are not smoothed. The corners go round the shape.
    void AddQuad(const Sprite& sprite, std::span<const Vertex, 4> corners);
    /// Plain colour, as it stands. Each three indices into `vertices` make a triangle.
    void AddMesh(std::span<const Vertex> vertices, std::span<const int> indices);

    std::span<const Vertex> Vertices() const { return _vertices; }
    std::span<const int> Indices() const { return _indices; }
    std::span<const Batch> Batches() const { return _batches; }
    /// In the order in which they are painted.
    std::span<const Piece> Pieces() const { return _pieces; }

    bool operator==(const DrawList&) const = default;

private:
    class Cuts;

    void AddGrid(const Sprite& sprite, int level, const Cuts& columns, const Cuts& rows, const Affine& toScreen,
                 Color tint);
    void AddCrisp(const Sprite& sprite, int level, Cuts columns, Cuts rows, const Affine& toScreen, Color tint);
    void AddSmooth(const Sprite& sprite, int level, Cuts columns, Cuts rows, const Affine& toScreen, Color tint);
    Batch& BatchFor(const Sprite& sprite, int level);
    void Join(Batch& batch, int a, int b, int c, int d);
    /// Records what was added since these sizes of the vertices and the indices, as a piece of the last batch.
    void EndPiece(int firstVertex, int firstIndex);

    Vec2 _screenSize;
    float _pixelScale = 1;
    Color _background = Color::Black();
    std::vector<Rect> _clips{Rect()};
    std::vector<Vertex> _vertices;
    std::vector<Batch> _batches;
    std::vector<int> _indices;
    std::vector<Piece> _pieces;
};

/// The upright bounds of a mapped rectangle.
Rect BoundsOf(Rect rect, const Affine& mapping);

/// Whether a mapping keeps horizontal lines horizontal and vertical ones vertical.
bool IsUpright(const Affine& mapping);
