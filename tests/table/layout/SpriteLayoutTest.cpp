/*
 * Checks the layout of sprites from the arithmetic up: first the positions along a band as plain
 * numbers, then a row whose children glide to such positions, then two components that pin an
 * object to the camera's view. The later tests share a camera whose view reaches from -6 to 6 in
 * height, which their expected coordinates rely on.
 */
#include "engine/graphics/Camera.h"
#include "support/EngineTest.h"
#include "table/layout/AnchorTransform.h"
#include "table/layout/SpriteAxisLayout.h"
#include "table/layout/SpriteSorting.h"

namespace EuchreGame {
namespace {

using testing::FloatNear;
using testing::Pointwise;

// An element's weight is the distance from its centre to the next one's. Five of weight 1 fill 5
// of a band of 7, so centring leaves 1 free on each side and the first centre lies at 1.5. In a
// band of 3 the four steps share the 2 left beside one element, which makes them 0.5 each.
TEST(SpriteLayoutUtility, PlacesElementsOfSizeOneAlongABandFromZero) {
    using enum LayoutAlignment;
    // Spreading widens only the steps shorter than an element. The weights 0.5, 0.5, 1, 1, 1 take
    // 4; a band of 4.5 gives each half step another 0.25, and a band of 6 widens them to 1 and
    // centres the rest.
    const struct {
        const char* What;
        std::vector<float> Weights;
        float Band;
        LayoutAlignment Alignment;
        bool Spreads;
        std::vector<float> Centres;
    } cases[] = {
        {"centred", {1, 1, 1, 1, 1}, 7, Center, false, {1.5, 2.5, 3.5, 4.5, 5.5}},
        {"at the start", {0.5, 1}, 7, Left, false, {0.5, 1}},
        {"at the end", {1, 1}, 7, Right, false, {5.5, 6.5}},
        {"squeezed", {1, 1, 1, 1, 1}, 3, Right, false, {0.5, 1, 1.5, 2, 2.5}},
        {"spread apart", {0.5, 0.5, 1, 1, 1}, 6, Center, true, {1, 2, 3, 4, 5}},
        {"spread to fill", {0.5, 0.5, 1, 1, 1}, 4.5, Center, true, {0.5, 1.25, 2, 3, 4}},
        {"too wide, left", {1}, 0.5, Left, false, {0.5}},
        {"too wide, centred", {1}, 0.5, Center, true, {0.25}},
        {"too wide, right", {1}, 0.5, Right, false, {0}},
        {"none", {}, 1, Center, false, {}},
    };
    for (auto c : cases) {
        // The coordinate along the band arrives as the second argument and ends up in X, which is
        // what the loop below collects.
        const SpriteWorldContainer container{.ContentNormalAlignment = c.Alignment,
                                             .ConvertToWorldPosition = [](float y, float x) { return Vec2{x, y}; },
                                             .ElementNormalSize = 1,
                                             .NormalEndPos = c.Band,
                                             .UseMaximumFreeSpace = c.Spreads};
        std::vector<float> centres;
        for (const Vec2 place : SpriteLayoutUtility::GetPositions(c.Weights, container)) centres.push_back(place.X);
        EXPECT_THAT(centres, Pointwise(FloatNear(1e-5f), c.Centres)) << c.What;
    }
}

class SpriteLayoutTest : public EngineTest {
protected:
    void OnEngineStarted() override { SceneObject::Create("Camera").Add<Camera>(6); }

    /// 1.3 by 1.8.
    static SceneObject& AddCard(SceneObject& parent) {
        return parent.AddChild("Card").Add<SpriteRenderer>(Sprite::Load("cards/faces/classic/AS")).Object();
    }
};

TEST_F(SpriteLayoutTest, ChildrenSlideToTheirPlacesWithTheLaterOnesInFront) {
    SceneObject& row = SceneObject::Create("Row");
    auto& layout = row.Add<SpriteHorizontalLayout>();
    row.Add<SpriteSorting>();
    layout.Anchor = layout.Pivot = 1;
    layout.Offset = 0.1f;
    SceneObject& first = AddCard(row);
    SceneObject& second = AddCard(row);
    // A child without a sprite must take no place in the row; otherwise the two cards would not
    // lie evenly about zero.
    row.AddChild("No sprite");

    // Six frames are a tenth of a second, so the card has covered one unit of the roughly five to
    // its place.
    RunFrames(6);
    EXPECT_NEAR(first.Pose().Position().Xy().Length(), 1, 0.001) << "ten units a second";
    RunFor(1);
    EXPECT_LT((first.Pose().Position() - Vec3{-0.65f, -5, 0}).Length(), 0.001f);
    EXPECT_LT((second.Pose().Position() - Vec3{0.65f, -5, -0.1f}).Length(), 0.001f);

    // Once the first card has left, the second becomes the only one: it moves to the middle, and
    // its depth goes back from -0.1 to 0.
    first.SetParent(nullptr);
    RunFor(1);
    EXPECT_LT((second.Pose().Position() - Vec3{0, -5, 0}).Length(), 0.001f);
}

// The same anchor of 0.5 and 1 puts one object at the top of the view and the other at the bottom,
// both in the middle across.
TEST_F(SpriteLayoutTest, TheTwoPinsCountTheirHeightFromOppositeEdges) {
    SceneObject& root = SceneObject::Create("Root");
    const auto& anchored = root.AddChild("Anchored").Add<AnchorTransform>(Vec2{0.5f, 1});
    auto& pinned = AddCard(root).Add<SpriteTransform>();
    pinned.Anchor = {0.5f, 1};
    RunFrames();
    EXPECT_EQ(anchored.Pose().Position(), (Vec3{0, 6, 0}));
    EXPECT_EQ(pinned.Pose().Position(), (Vec3{0, -6, 0}));

    pinned.Sprite->SetSprite({});
    RunFrames();
    // Switched off after a single frame, so that the missing sprite is reported exactly once.
    pinned.SetEnabled(false);
    EXPECT_THAT(TakeUncaught(), testing::ElementsAre(testing::HasSubstr("Set a sprite to the SpriteRenderer Card")));
}

}  // namespace
}  // namespace EuchreGame
