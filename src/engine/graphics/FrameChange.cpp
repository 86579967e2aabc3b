#include "engine/graphics/FrameChange.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <limits>
#include <numeric>
#include <optional>
#include <span>
#include <unordered_map>

namespace {

using Piece = DrawList::Piece;

constexpr int Nowhere = std::numeric_limits<int>::max();

/// How far the colours of piece `b` of one list are from those of piece `a` of another, when both paint the same
/// shape from the same picture, or else nothing. `bound` ends the count early: beyond it, any step is as good.
std::optional<int> ColourStep(const DrawList& listA, int a, const DrawList& listB, int b, int bound) {
    const Piece& pieceA = listA.Pieces()[a];
    const Piece& pieceB = listB.Pieces()[b];
    const DrawList::Batch& batchA = listA.Batches()[pieceA.Batch];
    const DrawList::Batch& batchB = listB.Batches()[pieceB.Batch];
    if (batchA.Picture != batchB.Picture || batchA.Level != batchB.Level || batchA.Revision != batchB.Revision ||
        batchA.Clip != batchB.Clip || pieceA.VertexCount != pieceB.VertexCount ||
        pieceA.IndexCount != pieceB.IndexCount) {
        return std::nullopt;
    }
    const auto indicesA = listA.Indices().subspan(pieceA.FirstIndex, pieceA.IndexCount);
    const auto indicesB = listB.Indices().subspan(pieceB.FirstIndex, pieceB.IndexCount);
    for (std::size_t i = 0; i < indicesA.size(); ++i) {
        if (indicesA[i] - pieceA.FirstVertex != indicesB[i] - pieceB.FirstVertex) return std::nullopt;
    }
    const auto verticesA = listA.Vertices().subspan(pieceA.FirstVertex, pieceA.VertexCount);
    const auto verticesB = listB.Vertices().subspan(pieceB.FirstVertex, pieceB.VertexCount);
    int step = 0;
    for (std::size_t i = 0; i < verticesA.size(); ++i) {
        const DrawList::Vertex& x = verticesA[i];
        const DrawList::Vertex& y = verticesB[i];
        if (x.Position != y.Position || x.Uv != y.Uv) return std::nullopt;
        step = std::max({step, std::abs(x.Tint.R - y.Tint.R), std::abs(x.Tint.G - y.Tint.G),
                         std::abs(x.Tint.B - y.Tint.B), std::abs(x.Tint.A - y.Tint.A)});
        if (step > bound) return step;
    }
    return step;
}

/// Whether piece `a` of one list paints just what piece `b` of another does.
bool IsAlike(const DrawList& listA, int a, const DrawList& listB, int b) {
    return ColourStep(listA, a, listB, b, 0) == 0;
}

std::size_t HashOf(const DrawList& list, const Piece& piece) {
    const DrawList::Batch& batch = list.Batches()[piece.Batch];
    std::size_t hash = static_cast<std::size_t>(piece.IndexCount);
    const auto mix = [&hash](std::size_t value) { hash ^= value + 0x9e3779b97f4a7c15 + (hash << 6) + (hash >> 2); };
    if (batch.Picture) {
        mix(std::hash<const void*>{}(batch.Picture.SharedTexture()));
        mix(std::hash<std::string>{}(batch.Picture.Name()));
    }
    for (const DrawList::Vertex& vertex : list.Vertices().subspan(piece.FirstVertex, piece.VertexCount)) {
        for (const float value : {vertex.Position.X, vertex.Position.Y, vertex.Uv.X, vertex.Uv.Y}) {
            mix(std::hash<float>{}(value));
        }
        const Rgba tint = vertex.Tint;
        mix(std::uint32_t{tint.R} << 24 | std::uint32_t{tint.G} << 16 | std::uint32_t{tint.B} << 8 | tint.A);
    }
    return hash;
}

/// The pieces of one list between two places, found by what they paint.
class PieceIndex {
public:
    PieceIndex(const DrawList& list, int first, int last) : _list(list) {
        for (int i = first; i < last; ++i) _places[HashOf(list, list.Pieces()[i])].push_back(i);
    }

    /// The first place from `from` on of a piece that paints what `piece` of `other` does, or `Nowhere`.
    int Find(const DrawList& other, int piece, int from) const {
        const auto found = _places.find(HashOf(other, other.Pieces()[piece]));
        if (found == _places.end()) return Nowhere;
        for (auto place = std::ranges::lower_bound(found->second, from); place != found->second.end(); ++place) {
            if (IsAlike(other, piece, _list, *place)) return *place;
        }
        return Nowhere;
    }

private:
    const DrawList& _list;
    std::unordered_map<std::size_t, std::vector<int>> _places;
};

Rect Union(Rect a, Rect b) {
    if (a.IsEmpty()) return b;
    if (b.IsEmpty()) return a;
    return Rect::Between({std::min(a.X, b.X), std::min(a.Y, b.Y)},
                         {std::max(a.Max().X, b.Max().X), std::max(a.Max().Y, b.Max().Y)});
}

bool Touches(Rect a, Rect b) {
    return a.X <= b.Max().X && b.X <= a.Max().X && a.Y <= b.Max().Y && b.Y <= a.Max().Y;
}

Rect Bounds(std::span<const Rect> areas) {
    return std::accumulate(areas.begin(), areas.end(), Rect(), Union);
}

/// Joins rectangles that touch until none do, and all of them when they stay too many.
std::vector<Rect> Joined(std::vector<Rect> areas) {
    std::erase_if(areas, [](Rect area) { return area.IsEmpty(); });
    // Joining takes a time that grows with the square of their number, and so many would end as one anyway.
    if (areas.size() > 8 * FrameChange::MostAreas) return {Bounds(areas)};
    for (bool hasJoined = true; hasJoined;) {
        hasJoined = false;
        for (std::size_t i = 0; i < areas.size(); ++i) {
            for (std::size_t j = i + 1; j < areas.size(); ++j) {
                if (!Touches(areas[i], areas[j])) continue;
                areas[i] = Union(areas[i], areas[j]);
                areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(j));
                hasJoined = true;
                --j;
            }
        }
    }
    if (areas.size() > FrameChange::MostAreas) return {Bounds(areas)};
    return areas;
}

}  // namespace

FrameChange CompareFrames(const DrawList& before, const DrawList& after) {
    if (before.ScreenSize() != after.ScreenSize() || before.PixelScale() != after.PixelScale() ||
        before.Background() != after.Background()) {
        return {.IsWhole = true};
    }
    // Most frames change little, in one place, so the pieces before and after it need no index.
    int i = 0;
    int j = 0;
    int oldEnd = static_cast<int>(before.Pieces().size());
    int newEnd = static_cast<int>(after.Pieces().size());
    for (; i < oldEnd && j < newEnd && IsAlike(before, i, after, j); ++i) ++j;
    for (; i < oldEnd && j < newEnd && IsAlike(before, oldEnd - 1, after, newEnd - 1); --oldEnd) --newEnd;

    std::vector<Rect> areas;
    bool isOnlyColours = true;
    int largestStep = 0;
    const auto mark = [&areas](const DrawList& list, int from, int to) {
        for (int k = from; k < to; ++k) areas.push_back(list.Pieces()[k].Bounds);
    };
    const PieceIndex oldPieces(before, i, oldEnd);
    const PieceIndex newPieces(after, j, newEnd);

    // Pairs are taken in the order of both lists, so that whatever is left paints alike in both. Where one list has
    // a run that the other lacks, the shorter of the two runs that could be missing is taken to be.
    while (i < oldEnd && j < newEnd) {
        if (IsAlike(before, i, after, j)) {
            ++i;
            ++j;
            continue;
        }
        const int nextOld = oldPieces.Find(after, j, i);
        const int nextNew = newPieces.Find(before, i, j);
        if (nextOld == Nowhere && nextNew == Nowhere) {
            const auto step = isOnlyColours ? ColourStep(before, i, after, j, 255) : std::nullopt;
            isOnlyColours = step.has_value();
            largestStep = std::max(largestStep, step.value_or(0));
            mark(before, i, i + 1);
            mark(after, j, j + 1);
            ++i;
            ++j;
        } else if (nextNew != Nowhere && (nextOld == Nowhere || nextNew - j <= nextOld - i)) {
            isOnlyColours = false;
            mark(after, j, nextNew);
            j = nextNew;
        } else {
            isOnlyColours = false;
            mark(before, i, nextOld);
            i = nextOld;
        }
    }
    if (i < oldEnd || j < newEnd) isOnlyColours = false;
    mark(before, i, oldEnd);
    mark(after, j, newEnd);

    FrameChange change{.Areas = Joined(std::move(areas))};
    change.IsOnlyColours = isOnlyColours && !change.Areas.empty();
    change.LargestColourStep = change.IsOnlyColours ? largestStep : 0;
    return change;
}
