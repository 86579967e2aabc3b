/*
 * Turns rectangles, sprites and meshes into one frame's vertices, indices, batches and pieces.
 * Rectangles and sprites are dropped when invisible, then divided into `Cuts` along each axis,
 * which `AddCrisp` snaps to pixels or `AddSmooth` feathers, before `AddGrid` writes the vertices.
 * Quads and meshes skip those steps. `BatchFor` must come before `EndPiece`, which records what
 * was added as a piece of the last batch.
 */
#include "engine/graphics/DrawList.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "base/Maths.h"

namespace {

/// A picture that fills the screen may be magnified this much, rather than be loaded with four times the pixels.
constexpr float BackdropStretch = 1.2f;

// True when less than half a window pixel stays uncovered on either axis. Only upright mappings
// qualify, because the bounds of a turned rectangle reach beyond the rectangle itself.
bool FillsScreen(const DrawList& list, Rect clip, Rect rect, const Affine& toScreen) {
    if (!IsUpright(toScreen)) return false;
    const Vec2 missing = list.ScreenSize() - BoundsOf(rect, toScreen).Intersection(clip).Size();
    return std::max(missing.X, missing.Y) * list.PixelScale() < 0.5f;
}

}  // namespace

/// The lines that divide a shape along one axis, in rising order.
class DrawList::Cuts {
public:
    // A position in the shape's own units, the picture's fraction there, and a factor for the
    // tint's alpha.
    struct Cut {
        float At = 0;
        float Uv = 0;
        float Coverage = 1;
    };

    Cuts(std::initializer_list<Cut> cuts) : _count(cuts.size()) { std::ranges::copy(cuts, _cuts.begin()); }

    std::span<const Cut> All() const { return {_cuts.data(), _count}; }

    /// Moves each cut to the nearest edge of a pixel, given where the axis starts and how long its unit is in pixels.
    void Snap(float origin, float unit) {
        const float first = _cuts[0].At;
        // With origin 10.3 and unit 2, a cut at 1 lies at pixel 12.3; it moves to 0.85, which maps
        // to 12.
        for (Cut& cut : std::span(_cuts.data(), _count)) cut.At = (std::round(origin + cut.At * unit) - origin) / unit;
        if (Cut& last = _cuts[_count - 1]; last.At == _cuts[0].At) {  // a hairline must not vanish
            // Cuts at 0.6 and 0.9 with unit 1 both round to 1. The first came from below, so the
            // last goes to 0 and the line fills the pixel in which it lay.
            last.At += (first < last.At ? -1 : 1) / std::abs(unit);
        }
    }

    /// Lets both ends fade out over one pixel, which smooths an edge that does not follow the grid of pixels.
    void Feather(float pixel) {
        // Both ends are copied before the shift overwrites them. Cuts at 0 and 10 with a pixel of
        // 1 become -0.5, 0.5, 9.5 and 10.5, with coverage 0, 1, 1 and 0.
        const Cut first = _cuts[0];
        const Cut last = _cuts[_count - 1];
        std::shift_right(_cuts.begin(), _cuts.end(), 1);
        _count += 2;
        // The outer cuts keep the ends' `Uv`, so the fade does not reach into the picture beyond
        // the chosen part.
        _cuts[0] = {first.At - pixel / 2, first.Uv, 0};
        _cuts[_count - 1] = {last.At + pixel / 2, last.Uv, 0};

        const float inset = std::min(pixel, last.At - first.At) / 2;
        // Both samples must be taken before the loop below changes the cuts they are read from.
        const Cut innerFirst = Sample(first.At + inset);
        const Cut innerLast = Sample(last.At - inset);
        for (Cut& cut : std::span(_cuts).subspan(1, _count - 2)) {
            if (cut.At <= innerFirst.At) {
                cut = innerFirst;
            } else if (cut.At >= innerLast.At) {
                cut = innerLast;
            }
            // A shape thinner than a pixel is dimmed instead: a width of 0.25 with a pixel of 1
            // gives an inset of 0.125 and a coverage of 0.25.
            cut.Coverage = 2 * inset / pixel;
        }
    }

private:
    // Interpolates `Uv` between the neighbouring cuts: between 0 at 0 and 1 at 10, position 2.5
    // gives 0.25.
    Cut Sample(float at) const {
        std::size_t next = 1;
        while (next + 1 < _count && _cuts[next].At < at) ++next;
        const Cut& from = _cuts[next - 1];
        const Cut& to = _cuts[next];
        return {at, Lerp(from.Uv, to.Uv, InverseLerp(from.At, to.At, at))};
    }

    // Room for the four cuts of a sliced sprite and the two that `Feather` adds.
    std::array<Cut, 6> _cuts;
    std::size_t _count;
};

Rect BoundsOf(Rect rect, const Affine& mapping) {
    const Vec2 center = mapping.Point(Vec3::From(rect.Center())).Xy();
    const Vec3 across = mapping.AxisX * (rect.Width / 2);
    const Vec3 up = mapping.AxisY * (rect.Height / 2);
    // Absolute values add up to the farthest corner on each axis: a 2 by 2 square turned by 45
    // degrees reaches 1.41 both ways.
    const Vec2 reach{std::abs(across.X) + std::abs(up.X), std::abs(across.Y) + std::abs(up.Y)};
    return Rect::Between(center - reach, center + reach);
}

bool IsUpright(const Affine& mapping) {
    constexpr float Tolerance = 1e-4f;
    // The tolerance is relative, so zooming does not change the answer. An axis of length zero
    // fails the strict comparison and is not upright.
    return std::abs(mapping.AxisX.Y) < Tolerance * std::abs(mapping.AxisX.X) &&
           std::abs(mapping.AxisY.X) < Tolerance * std::abs(mapping.AxisY.Y);
}

void DrawList::Reset(Vec2 screenSize, float pixelScale, Color background) {
    _screenSize = screenSize;
    _pixelScale = pixelScale;
    _background = background;
    // The whole screen is the bottom clip, which `PopClip` never removes, so `_clips.back()` is
    // valid.
    _clips.assign(1, Rect::Between({}, screenSize));
    _vertices.clear();
    _batches.clear();
    _indices.clear();
    _pieces.clear();
}

void DrawList::PushClip(Rect screenRect) {
    // Intersecting with the present clip means that a nested one can only shrink it.
    _clips.push_back(_clips.back().Intersection(screenRect));
}

void DrawList::PopClip() {
    if (_clips.size() > 1) _clips.pop_back();
}

bool DrawList::IsVisible(Rect rect, const Affine& toScreen) const {
    const Rect bounds = BoundsOf(rect, toScreen);
    // The sum is infinite or NaN if either size is, which keeps broken mappings out of the
    // vertices.
    return !rect.IsEmpty() && std::isfinite(bounds.Width + bounds.Height) && bounds.Overlaps(_clips.back());
}

void DrawList::AddRect(Rect rect, const Affine& toScreen, Color color) {
    if (color.A <= 0 || !IsVisible(rect, toScreen)) return;
    if (color.A >= 1 && FillsScreen(*this, _clips.back(), rect, toScreen)) {
        // It becomes the background. What it hides is neither painted nor a reason to present a frame.
        auto clips = std::move(_clips);
        // `Reset` also replaces the clips, so they are saved and put back; otherwise the caller's
        // pending `PopClip` calls would no longer match.
        Reset(_screenSize, _pixelScale, color);
        _clips = std::move(clips);
        return;
    }
    AddCrisp({}, 0, {{rect.X}, {rect.Max().X}}, {{rect.Y}, {rect.Max().Y}}, toScreen, color);
}

void DrawList::AddSprite(const Sprite& sprite, Rect rect, const Affine& toScreen, Color tint, Rect part) {
    if (!sprite) return AddRect(rect, toScreen, tint);
    if (tint.A <= 0 || !IsVisible(rect, toScreen)) return;
    const Vec2 source = sprite.Size() * part.Size();
    // Screen units per source pixel, on the axis that is stretched more: 512 pixels across 256
    // units give 0.5.
    const float magnification =
        std::max(toScreen.AxisX.Length() * rect.Width / source.X, toScreen.AxisY.Length() * rect.Height / source.Y);
    const Cuts columns{{rect.X, part.X}, {rect.Max().X, part.Max().X}};
    const Cuts rows{{rect.Y, part.Y}, {rect.Max().Y, part.Max().Y}};
    if (FillsScreen(*this, _clips.back(), rect, toScreen)) {
        // The edges coincide with the screen's, so they need no fading.
        AddCrisp(sprite, sprite.LevelFor(magnification * _pixelScale / BackdropStretch), columns, rows, toScreen, tint);
    } else {
        AddSmooth(sprite, sprite.LevelFor(magnification * _pixelScale), columns, rows, toScreen, tint);
    }
}

void DrawList::AddSliced(const Sprite& sprite, Rect rect, const Affine& toScreen, Color tint, float borderScale) {
    const SpriteBorder border = sprite ? sprite.Border() : SpriteBorder();
    const Vec2 rim{border.Left + border.Right, border.Bottom + border.Top};
    if (rim == Vec2()) return AddSprite(sprite, rect, toScreen, tint);
    if (tint.A <= 0 || !IsVisible(rect, toScreen)) return;

    // Both axes shrink alike, so that round corners stay round.
    if (rim.X > 0) borderScale = std::min(borderScale, rect.Width / rim.X);
    if (rim.Y > 0) borderScale = std::min(borderScale, rect.Height / rim.Y);
    // From 0 to 100, with borders of 10 in a 40 pixel sprite at scale 1, the cuts are 0, 10, 90
    // and 100, with `Uv` 0, 0.25, 0.75 and 1.
    const auto slice = [borderScale](float min, float max, float before, float after, float size) {
        return Cuts{{min, 0},
                    {min + before * borderScale, before / size},
                    {max - after * borderScale, 1 - after / size},
                    {max, 1}};
    };
    const int level = sprite.LevelFor(borderScale * toScreen.AxisY.Length() * _pixelScale);
    AddCrisp(sprite, level, slice(rect.X, rect.Max().X, border.Left, border.Right, sprite.Size().X),
             slice(rect.Y, rect.Max().Y, border.Bottom, border.Top, sprite.Size().Y), toScreen, tint);
}

void DrawList::AddQuad(const Sprite& sprite, std::span<const Vertex, 4> corners) {
    const int first = static_cast<int>(_vertices.size());
    const int firstIndex = static_cast<int>(_indices.size());
    _vertices.insert(_vertices.end(), corners.begin(), corners.end());
    Join(BatchFor(sprite, 0), first, first + 1, first + 2, first + 3);
    EndPiece(first, firstIndex);
}

void DrawList::AddMesh(std::span<const Vertex> vertices, std::span<const int> indices) {
    const int first = static_cast<int>(_vertices.size());
    const int firstIndex = static_cast<int>(_indices.size());
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
    BatchFor({}, 0).IndexCount += static_cast<int>(indices.size());
    const auto added = _indices.insert(_indices.end(), indices.begin(), indices.end());
    // The caller counts from its own first vertex: with 100 vertices already in the list, index 2
    // becomes 102.
    std::for_each(added, _indices.end(), [first](int& index) { index += first; });
    EndPiece(first, firstIndex);
}

void DrawList::AddCrisp(const Sprite& sprite, int level, Cuts columns, Cuts rows, const Affine& toScreen, Color tint) {
    // Snapping treats each axis alone, which works only while columns and rows follow the pixel
    // grid.
    if (!IsUpright(toScreen)) return AddSmooth(sprite, level, columns, rows, toScreen, tint);
    columns.Snap(toScreen.Origin.X * _pixelScale, toScreen.AxisX.X * _pixelScale);
    rows.Snap(toScreen.Origin.Y * _pixelScale, toScreen.AxisY.Y * _pixelScale);
    AddGrid(sprite, level, columns, rows, toScreen, tint);
}

void DrawList::AddSmooth(const Sprite& sprite, int level, Cuts columns, Cuts rows, const Affine& toScreen, Color tint) {
    const Vec2 across = toScreen.AxisX.Xy() * _pixelScale;
    const Vec2 up = toScreen.AxisY.Xy() * _pixelScale;
    // The window pixels that a unit square of the shape covers.
    const float area = std::abs(across.X * up.Y - across.Y * up.X);
    if (area <= 1e-3f * across.Length() * up.Length() || !std::isnormal(area)) return;  // seen edge-on
    // One pixel measured across the edge, in the shape's units. With perpendicular axes 2 and 4
    // pixels long the area is 8, so columns feather by 4 / 8 = 0.5 units, which is one pixel.
    columns.Feather(up.Length() / area);
    rows.Feather(across.Length() / area);
    AddGrid(sprite, level, columns, rows, toScreen, tint);
}

void DrawList::AddGrid(const Sprite& sprite, int level, const Cuts& columns, const Cuts& rows, const Affine& toScreen,
                       Color tint) {
    // The reference stays valid because nothing below adds a batch.
    Batch& batch = BatchFor(sprite, level);
    const int firstVertex = static_cast<int>(_vertices.size());
    const int firstIndex = static_cast<int>(_indices.size());
    const int stride = static_cast<int>(columns.All().size());
    for (const auto& row : rows.All()) {
        for (const auto& column : columns.All()) {
            const int index = static_cast<int>(_vertices.size());
            // Rows count from the bottom but `Uv` from the top, so a row at 0.25 reads the picture
            // at 0.75.
            _vertices.push_back({.Position = toScreen.Point({column.At, row.At, 0}).Xy(),
                                 .Uv = {Clamp01(column.Uv), Clamp01(1 - row.Uv)},
                                 .Tint = Rgba::From(tint.WithAlpha(tint.A * column.Coverage * row.Coverage))});
            // Each vertex beyond the first row and column closes a cell with its three earlier
            // neighbours: 4 by 4 cuts make 16 vertices, 9 cells and 54 indices.
            if (&row != rows.All().data() && &column != columns.All().data()) {
                Join(batch, index - stride - 1, index - stride, index, index - 1);
            }
        }
    }
    EndPiece(firstVertex, firstIndex);
}

DrawList::Batch& DrawList::BatchFor(const Sprite& sprite, int level) {
    // Only the last batch may grow, since adding to an earlier one would change the order of
    // painting.
    if (_batches.empty() || _batches.back().Picture != sprite || _batches.back().Level != level ||
        _batches.back().Clip != _clips.back()) {
        _batches.push_back({.Picture = sprite, .Level = level, .Clip = _clips.back()});
    }
    Batch& batch = _batches.back();
    // `CompareFrames` compares revisions, so a texture with a new one counts as changed even where
    // the vertices are equal.
    if (const Texture* texture = sprite ? sprite.SharedTexture() : nullptr) batch.Revision = texture->Revision();
    return batch;
}

void DrawList::Join(Batch& batch, int a, int b, int c, int d) {
    // Two triangles that share the diagonal from `a` to `c`, so the corners must go round the
    // shape.
    _indices.insert(_indices.end(), {a, b, c, a, c, d});
    batch.IndexCount += 6;
}

void DrawList::EndPiece(int firstVertex, int firstIndex) {
    const int vertexCount = static_cast<int>(_vertices.size()) - firstVertex;
    const int indexCount = static_cast<int>(_indices.size()) - firstIndex;
    if (indexCount == 0) return;
    // Measured from the vertices, because snapping and feathering have moved the edges away from
    // the caller's rectangle.
    Vec2 min = _vertices[firstVertex].Position;
    Vec2 max = min;
    for (const Vertex& vertex : std::span(_vertices).subspan(firstVertex)) {
        min = {std::min(min.X, vertex.Position.X), std::min(min.Y, vertex.Position.Y)};
        max = {std::max(max.X, vertex.Position.X), std::max(max.Y, vertex.Position.Y)};
    }
    const Rect bounds = Rect::Between(min, max).Intersection(_batches.back().Clip);
    _pieces.push_back({.Batch = static_cast<int>(_batches.size()) - 1,
                       .FirstVertex = firstVertex,
                       .VertexCount = vertexCount,
                       .FirstIndex = firstIndex,
                       .IndexCount = indexCount,
                       .Bounds = bounds.IsEmpty() ? Rect() : bounds});
}
