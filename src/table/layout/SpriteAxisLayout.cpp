/*
 * Lays sprites out in a line using two numbers, across and along, which ConvertToSpritePosition
 * turns into a point, so that nothing here fixes which of them is x. Anchor settles the place
 * across, and the start and end positions bound the line along. GetPositions packs these into a
 * container for SpriteLayoutUtility and adds the offsets to what comes back. SetSpritePosition
 * then steps a sprite towards its place.
 */
#include "table/layout/SpriteAxisLayout.h"

#include <vector>

#include "engine/time/Time.h"
#include "game/AnimationTimings.h"
#include "game/GameController.h"
#include "table/motion/StepTowards.h"

namespace EuchreGame {

using namespace SpriteTransformHelper;

float SpriteAxisLayout::NormalAnchorPos() const {
    return AlongView(NormalAnchor);
}

// Where the line begins relative to its anchor: for a Size of 6 that is -3 when centred, -6 for
// Left and 0 otherwise.
float SpriteAxisLayout::SizeMin() const {
    if (SizeAlignment == LayoutAlignment::Center) return -Size / 2;
    return SizeAlignment == LayoutAlignment::Left ? -Size : 0;
}

float SpriteAxisLayout::NormalStartPos() const {
    // An anchored size stretches with the view, as both ends are anchors of their own. Otherwise
    // the line has a fixed Size about NormalAnchor. NormalOffset shifts it in either case.
    return (IsAnchoredSize ? AlongView(AnchorSizeMin) : NormalAnchorPos() + SizeMin()) + NormalOffset;
}

float SpriteAxisLayout::NormalEndPos() const {
    return (IsAnchoredSize ? AlongView(AnchorSizeMax) : NormalAnchorPos() + SizeMax()) + NormalOffset;
}

std::span<const Vec2> SpriteAxisLayout::GetPositions(std::span<const Item> items) {
    // The first item is read below, so there must be one.
    if (items.empty()) return {};
    std::vector<float> weights = GetWeights(items);
    // The first sprite's size stands for all, so sprites of other sizes are spaced as if they had
    // it.
    const std::span<Vec2> positions =
        SpriteLayoutUtility::GetPositions(weights, GetSpriteWorldContainer(GetSprite(*items.front().Sprite)));
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Offset moves the line across only. The sums are written into the memory that the utility
        // handed out, and the returned span views that same memory.
        positions[i] += ConvertToSpritePosition(Offset, 0);
        if (ApplyElementOffset && items[i].Element) positions[i] += items[i].Element->Offset;
    }
    return positions;
}

std::span<const Vec2> SpriteAxisLayout::GetPositions(std::span<SceneObject* const> elements) {
    return GetPositions(CreateItems(elements));
}

const SpriteWorldContainer& SpriteAxisLayout::GetSpriteWorldContainer(const Sprite& prototype) {
    // Overwrites the one cached container, so a reference from an earlier call shows the new
    // values.
    return _cachedContainer = {
               .Anchor = Anchor,
               .ContentNormalAlignment = ContentAlignment,
               .ContentPivot = Pivot,
               .ConvertToWorldPosition = [this](float across,
                                                float along) { return ConvertToSpritePosition(across, along); },
               .ElementNormalSize = GetSpriteNormalSize(prototype),
               .ElementSize = GetSpriteSize(prototype),
               .NormalEndPos = NormalEndPos(),
               .NormalStartPos = NormalStartPos(),
               .UseMaximumFreeSpace = UseMaximumFreeSpace,
               .WorldMax = WorldMax(),
               .WorldMin = WorldMin(),
           };
}

SpriteAxisLayout::Edge SpriteAxisLayout::GetLayoutEdge() const {
    return EdgeAt(AnchoredPos(Anchor, WorldMin(), WorldMax()));
}

float SpriteAxisLayout::GetLayoutSize() const {
    const Edge edge = GetLayoutEdge();
    return (edge.Max - edge.Min).Length();
}

SpriteAxisLayout::Edge SpriteAxisLayout::GetLayoutEdgeWithContentPivot() const {
    // Without items there is no content size to apply the pivot to, so the plain edge is given.
    if (Items().empty()) return GetLayoutEdge();
    const float size = GetSpriteSize(GetSprite(*Items().front().Sprite));
    return EdgeAt(WorldPos(Anchor, Pivot, WorldMin(), WorldMax(), size) + Offset);
}

void SpriteAxisLayout::SetSpritePosition(const SpriteRenderer& sprite, Vec2 pos) const {
    // Goes one step and not the whole way, so it has to be called repeatedly to arrive. The step
    // grows with the frame's time, which evens out the pace across frame rates.
    ApplyPosition(sprite, StepTowards(GetPosition(sprite), pos, LerpSpeed * Time::Delta()));
}

void SpriteAxisLayout::SetSpritePositionImmediate() {
    const std::span<const Vec2> positions = GetPositions();
    for (std::size_t i = 0; i < positions.size(); ++i) SetSpritePosition(*Items()[i].Sprite, positions[i]);
}

Vec2 SpriteAxisLayout::ContentSize(const Sprite& sprite) const {
    const Vec2 size{WorldWidth(sprite), WorldHeight(sprite)};
    // Swaps the sides, as for content turned by a quarter: 2 by 3 counts as 3 by 2.
    return InvertContentSize ? Vec2{size.Y, size.X} : size;
}

void SpriteAxisLayout::OnStart() {
    // Where no game controller exists, the speed set on the layout stays.
    if (GameController::Instance()) LerpSpeed = AnimationHelper::AnimationConfig().LerpMoveSpeedToHand;
}

float SpriteAxisLayout::AlongView(float anchor) const {
    return AnchoredPos(anchor, WorldNormalMin(), WorldNormalMax());
}

// Both ends share the position across and differ only along the line.
SpriteAxisLayout::Edge SpriteAxisLayout::EdgeAt(float position) const {
    return {ConvertToSpritePosition(position, NormalStartPos()), ConvertToSpritePosition(position, NormalEndPos())};
}

}  // namespace EuchreGame
