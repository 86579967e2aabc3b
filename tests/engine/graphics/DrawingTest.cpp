/*
 * Draws sprites, sheets, overlays, text and particles and checks the result, mostly by reading
 * pixels from a captured picture of the screen. Place puts a sprite into the scene and Middle
 * reads the colour at the centre, so a test can change one thing and see at once what lies on top.
 * Some tests fill a DrawList directly to look at its batches. World positions have y pointing up,
 * and a smaller z is nearer to the camera.
 */
#include <memory>

#include "base/Errors.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Overlay.h"
#include "engine/graphics/Particles.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/input/Input.h"
#include "engine/text/WorldText.h"
#include "engine/window/Screenshot.h"
#include "support/EngineTest.h"
#include "support/Shot.h"

namespace {

constexpr Color Red = Color::Hex(0xFF0000);
constexpr Color Green = Color::Hex(0x00FF00);
constexpr Color Blue = Color::Hex(0x0000FF);

/// One world unit wide and high.
Sprite Square(Color color) {
    // 4 pixels at 4 pixels per unit make one unit, and the pivot in the middle centres it on its
    // position.
    return Sprite(std::make_shared<Texture>(4, 4, color), {0.5f, 0.5f}, 4);
}

// Fills the whole screen but shows only inside its clip, so a test chooses which part is covered.
class Sheet : public Drawable {
public:
    Sheet(Color color, Rect clip) : _color(color), _clip(clip) {}

    DrawOrder Order() const override { return {DrawLayer::Screen, -100}; }
    void Draw(DrawList& list) override {
        list.PushClip(_clip);
        list.AddRect(Rect::Between({}, list.ScreenSize()), {}, _color);
        list.PopClip();
    }

private:
    Color _color;
    Rect _clip;
};

class OverlayButton : public Component {
public:
    int Taps = 0;

protected:
    // The button reports a tap by returning true, which adds 1; otherwise the count stays as it
    // is.
    void OnOverlay() override { Taps += Overlay::Button({0, 0, 400, 100}, "Again", 40); }
};

class Drawing : public EngineTest {
protected:
    // The size of 6 is half the visible height in world units.
    void OnEngineStarted() override { View = SceneObject::Create("Camera").Add<Camera>(6.0f, Color::White()); }

    static SpriteRenderer& Place(Sprite sprite, Vec3 position, SceneObject* parent = nullptr) {
        SceneObject& object = SceneObject::Create("Sprite", parent);
        object.Pose().SetLocalPosition(position);
        return object.Add<SpriteRenderer>(std::move(sprite));
    }

    // Takes a new picture on each call, so a change shows without running a frame in between.
    static Color Middle() {
        const Texture picture = CaptureScreen(200);
        return picture.Pixel(picture.Width() / 2, picture.Height() / 2);
    }

    Handle<Camera> View;
};

TEST_F(Drawing, PaintsBySortingOrderThenDepthThenAgeAndTheScreenLayerLast) {
    EXPECT_EQ(Middle(), Color::White());
    SpriteRenderer& near = Place(Square(Red), {0, 0, -1});
    SpriteRenderer& far = Place(Square(Green), {0, 0, 1});
    EXPECT_EQ(Middle(), Red);
    // Sorting order is compared before depth, so the farther square now covers the nearer one.
    far.SetSortingOrder(1);
    EXPECT_EQ(Middle(), Green);
    far.SetEnabled(false);
    // Same order and same depth as the red square, so only age decides: the newer one is on top.
    Place(Square(Blue), near.Pose().Position());
    EXPECT_EQ(Middle(), Blue);

    // Its clip lies in a corner, away from the middle, so it must not be seen there.
    SceneObject::Create("Elsewhere").Add<Sheet>(Red, Rect{0, 0, 100, 100});
    EXPECT_EQ(Middle(), Blue);
    SceneObject::Create("Over").Add<Sheet>(Green, Rect{500, 1100, 100, 100});
    EXPECT_EQ(Middle(), Green);
    // The same rectangle as the sheet above, given from its opposite corner: 600 - 100 = 500 and
    // 1200 - 100 = 1100. Negative sizes must be accepted.
    Overlay::Box({600, 1200, -100, -100}, Red);
    EXPECT_EQ(Middle(), Red);
    // Overlay drawings last for one frame, so the sheet shows again.
    RunFrames();
    EXPECT_EQ(Middle(), Green);
}

TEST_F(Drawing, ACardNarrowsAsItTurnsAndShowsItsBackPastNinetyDegrees) {
    SpriteRenderer& face = Place(Square(Red), {});
    // A child that lies a little behind the face, so it turns along and comes to the front past 90
    // degrees.
    Place(Square(Blue), {0, 0, 0.001f}, &face.Object());
    const struct {
        float angle;
        Color seen;
        float width;
    } cases[] = {{0, Red, 1}, {60, Red, 0.5f}, {90, Color::White(), 0}, {120, Blue, 0.5f}, {180, Blue, 1}};
    for (const auto& c : cases) {
        face.Pose().SetLocalEuler({0, c.angle, 0});
        EXPECT_EQ(Middle(), c.seen) << c.angle;
        EXPECT_NEAR(face.Bounds().Width, c.width, 1e-4) << c.angle;
        // At full width the square reaches 0.5 to each side and holds 0.4; at half width it
        // reaches only 0.25.
        EXPECT_EQ(face.Contains({0.4f, 0}), c.width == 1) << c.angle;
    }
}

TEST_F(Drawing, TurnedEdgesAreSmoothAndHaveNoDarkFringe) {
    const auto holed = std::make_shared<Texture>(4, 4, Red);
    holed->SetPixel(1, 1, Color::Clear());
    Place(Sprite(holed, {0.5f, 0.5f}, 1), {}).Pose().SetLocalEuler({0, 0, 10});

    const Texture picture = CaptureScreen(300);
    // Red and white both have a full red channel, so any mix of the two keeps it near 255. A lower
    // value would mean that the black of clear pixels had bled in, at the hole or along the edge.
    EXPECT_THAT(picture.Pixels(), testing::Each(testing::Field(&Rgba::R, testing::Ge(253))));
    int softened = 0;
    for (int x = 40; x < 100; ++x) {
        int y = 0;
        while (picture.Pixel(x, y) == Color::White()) ++y;
        softened += picture.Pixel(x, y) != Red;
    }
    EXPECT_GT(softened, 50);
}

TEST_F(Drawing, OnlyAnOpaqueSheetOverTheWholeScreenDropsWhatIsBehindIt) {
    const Rect screen = Rect::Between({}, Screen::Size());
    // Leaves a strip 2 pixels high uncovered, which is enough to keep what lies behind.
    const Rect most = Rect::Between({0, 2}, Screen::Size());
    const struct {
        Rect Sheet;
        Rect Clip;
        float Alpha;
        bool Hides;
    } cases[] = {
        {screen, screen, 1, true}, {screen, screen, 0.9f, false}, {most, screen, 1, false}, {screen, most, 1, false}};
    for (const auto& c : cases) {
        DrawList list;
        list.Reset(Screen::Size(), 1, Color::Black());
        list.AddSprite(Square(Red), {0, 0, 100, 100}, {}, Color::White());
        list.PushClip(c.Clip);
        list.AddRect(c.Sheet, {}, Blue.WithAlpha(c.Alpha));
        // A covering sheet drops the sprite and itself: no batch remains, and its colour becomes
        // the background.
        EXPECT_EQ(list.Batches().empty(), c.Hides);
        EXPECT_EQ(list.Background(), c.Hides ? Blue : Color::Black());
    }
}

TEST_F(Drawing, AnAssetIsDrawnFromTheSmallestLevelThatCoversIt) {
    const Sprite card = Sprite::Load("cards/faces/classic/AS");
    for (const float height : {900.0f, 400.0f, 140.0f, 60.0f}) {
        DrawList list;
        list.Reset(Screen::Size(), 0.5f, Color::Black());
        // Twice the height at a scale of 0.5 covers exactly height pixels. For 400, the level
        // loaded must have at least 400 rows but fewer than 800; above the picture's own size, the
        // full picture has to do.
        list.AddSprite(card, {0, 0, height, height * 2}, {}, Color::White());
        const auto loaded = static_cast<float>(card.ReadPixels(list.Batches().front().Level).Height());
        EXPECT_GE(loaded, std::min(height, card.Size().Y));
        EXPECT_LT(loaded, height * 2);
    }
    EXPECT_THAT(Sprite::LoadFolder("cards/faces/classic"), testing::Contains(card));
    // Pictures in subfolders are not collected.
    EXPECT_THAT(Sprite::LoadFolder("cards"), testing::IsEmpty());
    EXPECT_THROW(Sprite::Load("cards/faces/classic/2S"), std::invalid_argument);
}

TEST_F(Drawing, TheCameraConvertsBothWays) {
    View->Pose().SetPosition({1, 2, -10});
    // The camera stands at y = 2 and sees 6 units up, so y = 8 meets the top edge, and x = 1 lies
    // in the centre.
    EXPECT_NEAR(View->WorldToScreen({1, 8, 0}).X, Screen::Size().X / 2, 1e-2);
    EXPECT_NEAR(View->WorldToScreen({1, 8, 0}).Y, Screen::Size().Y, 1e-2);
    EXPECT_NEAR((View->ScreenToWorld(View->WorldToScreen({-2, 3, 0})) - Vec3{-2, 3, 0}).Length(), 0, 1e-4);
    View->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(Drawing, AnOverlayButtonTakesOnlyATapThatBeginsAndEndsOnIt) {
    const auto& button = SceneObject::Create("Aid").Add<OverlayButton>();
    // Overlay rectangles are measured from the top and pointer positions from the bottom, so a
    // point 50 below the top edge lies on the button.
    const Vec2 on{50, Screen::Size().Y - 50};
    const Vec2 off{50, 50};
    for (const auto& [from, to] : {std::pair(on, off), {off, on}, {on, on}}) {
        Input::PressPointer(from);
        Input::ReleasePointer(to);
        RunFrames(3);
        // The count stays 0 for the two taps that cross the edge and becomes 1 with the last.
        EXPECT_EQ(button.Taps, from == to);
    }
}

TEST_F(Drawing, ParticlesComeInABurstAndAtTheirRateAndDieOut) {
    Particles particles({.Burst = 5, .Rate = 8, .Duration = 1, .Life = {2, 2}});
    particles.Play();
    EXPECT_EQ(particles.Count(), 5);
    // 24 steps of 1/16 s make 1.5 s, but particles are emitted only during the first: 5 + 8 * 1 =
    // 13, and none has yet reached its life of 2 s.
    for (int i = 0; i < 24; ++i) particles.Advance(1.0f / 16);
    EXPECT_EQ(particles.Count(), 13);
    // The last particle is born by 1 s and gone by 3 s; this goes on to 3.5 s.
    particles.Advance(2);
    EXPECT_FALSE(particles.IsPlaying());
}

TEST_F(Drawing, ATableLooksTheSameInEveryLaunch) {
    const auto layTable = [] {
        Place(Sprite::Load("backgrounds/default"), {0, 0, 5});
        float offset = -2;
        for (const std::string card : {"9C", "JH", "QS", "KD", "AS"}) {
            // Fans the five cards out: offset runs from -2 to 2, so the outer cards sit 0.25 lower
            // and lean 12 degrees, and each card lies nearer than the one before.
            Place(Sprite::Load("cards/faces/classic/" + card), {offset * 0.8f, -4 - offset * offset / 16, -offset})
                .Pose()
                .SetLocalEuler({0, 0, -offset * 6});
            offset += 1;
        }
        Place(Sprite::Load("table/name-plate"), {0, -2, 1}).SetSize({2.4f, 0.5f});
        const TextStyle centred{.Size = 0.26f, .Align = TextAlign::Center, .Vertical = VerticalAlign::Middle};
        SceneObject::Create("Name")
            .Add<WorldText>("Your <b>turn</b>", centred, Vec2{2.4f, 0.5f})
            .Pose()
            .SetPosition({0, -2, 0});
        auto& stars = SceneObject::Create("Stars").Add<ParticleEffect>(ParticleSettings{
            .Picture = Sprite::Load("table/star-particle"), .Burst = 20, .Speed = {1, 4}, .Size = {0.2f, 0.4f}});
        stars.Play();
    };
    layTable();
    RunFor(0.4);
    Shot("table");
    const Texture first = CaptureScreen(200);
    // The restart clears the scene, so the table is laid again. After the same 0.4 s every pixel
    // must match, including the particles in flight.
    Restart();
    layTable();
    RunFor(0.4);
    EXPECT_TRUE(std::ranges::equal(CaptureScreen(200).Pixels(), first.Pixels()));
}

TEST(Texture, SurvivesPngAndRefusesWhatIsNoPicture) {
    Texture texture(3, 2);
    texture.SetPixel(2, 0, Color::Hex(0x336699, 0.2f));
    const Texture decoded = Texture::Decode(texture.EncodePng());
    EXPECT_TRUE(std::ranges::equal(decoded.Pixels(), texture.Pixels()));
    // Row y = 0 is stored last, so the pixel set at (2, 0) is the final one. Its alpha of 0.2
    // becomes 0.2 * 255 = 51.
    EXPECT_EQ(decoded.Pixels().back(), (Rgba{0x33, 0x66, 0x99, 51}));
    EXPECT_THROW(decoded.Pixel(3, 0), std::out_of_range);
    EXPECT_THROW(Texture::Decode(""), FormatError);
    EXPECT_THROW(Texture::Decode(texture.EncodePng().substr(0, 40)), FormatError);
}

}  // namespace
