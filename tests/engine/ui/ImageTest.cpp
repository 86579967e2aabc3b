/*
 * Draws a frame into a list and measures the painted area, so shapes and fading are checked
 * without comparing pixels. An area painted twice counts twice, which is how overlapping triangles
 * are found.
 */
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Projection.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiTest.h"

namespace {

class ImageTest : public UiTest {
protected:
    /// The area of the frame's triangles, each weighted by its alpha.
    static float Ink() {
        DrawList list;
        DrawFrame(list, 1);
        float ink = 0;
        for (std::size_t i = 0; i < list.Indices().size(); i += 3) {
            const auto corner = [&](std::size_t n) { return list.Vertices()[list.Indices()[i + n]]; };
            const Vec2 a = corner(1).Position - corner(0).Position;
            const Vec2 b = corner(2).Position - corner(0).Position;
            // Tints are bytes, so the three alphas are divided by 3 * 255 to give a mean from 0 to
            // 1.
            const float alpha = static_cast<float>(corner(0).Tint.A + corner(1).Tint.A + corner(2).Tint.A) / (3 * 255);
            // Half the cross product is the triangle's area; the absolute value makes its winding
            // irrelevant.
            ink += std::abs(Cross(a, b)) / 2 * alpha;
        }
        return ink;
    }
};

TEST_F(ImageTest, ShapesCoverTheirAreaExactlyOnce) {
    // A radius of 999 is cut to half the side, 50, so the circle has 50 * 50 * pi = 7854. The
    // outline is the ring between radius 50 and 40: 900 * pi = 2827, with a clear middle that adds
    // nothing.
    const struct {
        std::string_view what;
        Color tint;
        RoundedShape shape;
        float fill;
        float ink;
    } cases[] = {
        {"square", Color::White(), {}, 1, 10000},
        {"quarter filled", Color::White(), {}, 0.25f, 2500},
        {"circle", Color::White(), {.Radius = 999}, 1, 7854},
        {"outline", Color::Clear(), {.Radius = 999, .BorderWidth = 10}, 1, 2827},
    };
    auto& image = AddBox("Shape", {50, 50, 100, 100}).Add<Image>();
    for (const auto& c : cases) {
        image.SetTint(c.tint);
        image.SetShape(c.shape);
        image.SetFillAmount(c.fill);
        EXPECT_NEAR(Ink(), c.ink, c.ink / 100) << c.what;
    }
}

TEST_F(ImageTest, GroupsFadeAlsoWhatIsDrawnOutOfOrder) {
    SceneObject& window = AddBox("Window", {0, 0, 100, 100});
    window.Add<UiGroup>().SetAlpha(0.5f);
    SceneObject& lifted = AddBox("Lifted", {0, 0, 100, 100}, &window);
    lifted.Add<Canvas>(CanvasSettings{.OverridesOrder = true});
    lifted.Add<Image>();
    // The nested canvas has its own order but still takes the window's alpha: 100 * 100 * 0.5 =
    // 5000.
    EXPECT_NEAR(Ink(), 5000, 50);

    lifted.Pose().SetLocalScale({});
    EXPECT_EQ(Ink(), 0);
}

}  // namespace
