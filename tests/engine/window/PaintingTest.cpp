/*
 * Checks that repainting only the changed parts of a frame gives the same picture as painting all
 * of it. PaintAfter runs frames, compares the new draw list with the last one and paints the
 * difference into the picture that the Painter keeps; LargestDifference then paints the same list
 * afresh and compares pixels. The two draw lists are the shared state, and `_shown` matches the
 * kept picture once PaintAfter has returned, so comparisons come after a paint.
 */
#include <array>
#include <memory>
#include <optional>
#include <string>

#include <SDL.h>

#include "base/Random.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Drawable.h"
#include "engine/graphics/FrameChange.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTest.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/TextInput.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/layout/LinearLayout.h"
#include "engine/window/Painter.h"
#include "engine/window/Video.h"
#include "engine/window/Window.h"

namespace {

constexpr std::array CardNames{"9C", "TC", "JC", "QC", "KC", "AC", "9D", "TD", "JD", "QD", "KD", "AD",
                               "9H", "TH", "JH", "QH", "KH", "AH", "9S", "TS", "JS", "QS", "KS", "AS"};

/// Paints as the window does, into a hidden window of its own, whose shape leaves bars beside the screen.
class Painting : public UiTest {
protected:
    static constexpr int Width = 320;
    static constexpr int Height = 600;

    void OnEngineStarted() override {
        UiTest::OnEngineStarted();
        Time::SetScale(1);
        SceneObject::Create("Camera").Add<Camera>(6.0f, Color::Hex(0x0B5D3B));
    }

    /// Runs frames, and paints in the kept picture what has changed since it was last painted.
    FrameChange PaintAfter(int frames) {
        RunFrames(frames);
        DrawFrame(_next, Viewport(Screen::Size(), Brush.OutputSize()).Scale);
        const FrameChange change = CompareFrames(_shown, _next);
        if (!change.IsNone()) Brush.PaintWindow(_next, change);
        // Swapped even when nothing was painted, since the lists then look alike. The next call
        // compares against `_shown`.
        std::swap(_shown, _next);
        return change;
    }

    /// Of each pixel's colour channels in `picture` (by default the kept one), the one furthest from the whole list
    /// painted afresh.
    int LargestDifference(std::optional<Texture> picture = std::nullopt) {
        // Moving the texture out leaves the optional itself engaged, so `picture` can still be
        // tested in the loop below.
        const Texture kept = picture ? std::move(*picture) : Brush.KeptPicture();
        const Texture whole = Brush.PaintPicture(_shown, Width, Height);
        int largest = 0;
        // One index walks both pictures, so a picture passed in must be Width by Height, as the
        // fresh one is.
        for (std::size_t i = 0; i < kept.Pixels().size(); ++i) {
            const Rgba a = kept.Pixels()[i];
            const Rgba b = whole.Pixels()[i];
            // Alpha counts for the kept picture alone. For one passed in, the last pair holds the
            // fresh alpha twice and adds 0.
            for (const auto [x, y] : {std::pair(a.R, b.R), {a.G, b.G}, {a.B, b.B}, {picture ? b.A : a.A, b.A}}) {
                largest = std::max(largest, std::abs(x - y));
            }
        }
        return largest;
    }

    // The order of these members matters: the window needs the video subsystem and the painter
    // needs the window, and destruction runs the other way round.
    Video Subsystem{Video::Need::Anything};
    SdlPtr<SDL_Window> Hidden = Own<NoDisplay>(SDL_CreateWindow("", 0, 0, Width, Height, SDL_WINDOW_HIDDEN), "");
    Painter Brush{*Hidden};

private:
    DrawList _shown;
    DrawList _next;
};

SpriteRenderer& Place(const std::string& sprite, Vec3 position, SceneObject* parent = nullptr) {
    SceneObject& object = SceneObject::Create(sprite, parent);
    object.Pose().SetLocalPosition(position);
    return object.Add<SpriteRenderer>(Sprite::Load(sprite));
}

/// A backdrop, a seeded hand, a card that flips, a glow that pulses and one of each control.
void LayTable(SceneObject& canvas, std::uint64_t seed) {
    Place("backgrounds/default", {0, 0, 5});
    Random chance(seed);
    auto deck = CardNames;
    Shuffle(deck, chance);
    // A fan: x runs from -1.4 to 1.4 and the tilt from 12 to -12 degrees, while z falls by 0.01 a
    // card to give the overlapping cards an order. The middle one, i = 2, moves out of the fan.
    for (int i = 0; i < 5; ++i) {
        auto& view = Place(std::string("cards/faces/classic/") + deck[static_cast<std::size_t>(i)],
                           {(i - 2) * 0.7f, -4.2f, -0.01f * i});
        view.Pose().SetLocalEuler({0, 0, (2 - i) * 6.0f});
        if (i == 2) Tween::Move(view.Object(), {0.3f, -1, -1}, 0.8f);
    }
    SpriteRenderer& flipping = Place("cards/faces/classic/AS", {1.5f, 1, 0});
    // The back is a child just behind the face and turned by 180 degrees, so it comes to the front
    // once its parent has turned by 180.
    Place("cards/backs/rosette", {0, 0, 0.001f}, &flipping.Object()).Pose().SetLocalEuler({0, 180, 0});
    Tween::RotateLocal(flipping.Object(), {0, 180, 0}, 1);
    Tween::Fade(Place("table/name-glow", {-1.2f, -2, 1}).Object(), 0, 0.7f).PingPong();

    const auto box = [&canvas](std::string name, Rect rect, SceneObject* parent = nullptr) -> SceneObject& {
        SceneObject& object = SceneObject::Create(std::move(name), parent ? parent : &canvas);
        object.Box().Place({0, 0}, rect.Min(), rect.Size());
        return object;
    };
    SceneObject& button = box("Go", {20, 720, 160, 60});
    button.Add<Image>(Color::Hex(0x2E7D32), RoundedShape{.Radius = 12});
    button.Add<Button>();
    box("Caption", {0, 0, 160, 60}, &button).Add<Label>("Go <b>on</b>").Box().Fill();

    SceneObject& toggle = box("Sound", {220, 730, 80, 40});
    toggle.Add<Image>(Color::Hex(0x555555), RoundedShape{.Radius = 20});
    auto& mark = box("Mark", {44, 4, 32, 32}, &toggle);
    mark.Add<Image>(Color::White(), RoundedShape{.Radius = 16});
    toggle.Add<Toggle>().Mark = mark;

    SceneObject& slider = box("Speed", {20, 660, 360, 30});
    slider.Add<Image>(Color::Hex(0x333333));
    SceneObject& knob = box("Knob", {0, 0, 30, 30}, &slider);
    knob.Add<Image>(Color::Hex(0xF2B632), RoundedShape{.Radius = 15});
    slider.Add<Slider>(0, 10).Knob = knob;

    SceneObject& field = box("Field", {20, 600, 360, 44});
    field.Add<Image>(Color::Hex(0x1A237E));
    auto& input = field.Add<TextInput>();
    input.TextLabel = box("Text", {8, 0, 344, 44}, &field).Add<Label>();
    input.Placeholder = box("Hint", {8, 0, 344, 44}, &field).Add<Label>("Name");

    SceneObject& choice = box("Choice", {20, 540, 200, 44});
    choice.Add<Image>(Color::Hex(0xDDDDDD));
    auto& dropdown = choice.Add<Dropdown>();
    dropdown.Caption = box("Chosen", {8, 0, 184, 44}, &choice).Add<Label>();
    // Each row names its child "Option", so the label's text is what tells rows apart when the
    // test taps "Clubs".
    dropdown.BuildRow = [](SceneObject& row, const std::string& option, bool) {
        row.Add<Image>(Color::Hex(0xEEEEEE));
        row.AddChild("Option").Add<Label>(option).Box().Fill();
    };
    dropdown.SetOptions({"Hearts", "Spades", "Clubs", "Diamonds"});

    SceneObject& list = box("List", {240, 300, 140, 220});
    list.Add<Image>(Color::Hex(0x20304A).WithAlpha(0.8f));
    SceneObject& rows = list.Add<ScrollView>().AddContent();
    // Rows are made with width 0 and height 40; the layout stretches the width and leaves the
    // height. Twelve take at least 480 in a list 220 high, so there is something to scroll.
    rows.Add<VerticalLayout>(LinearLayoutSettings{.ControlsHeight = false, .ExpandsWidth = true});
    for (int i = 0; i < 12; ++i)
        box("Row " + std::to_string(i), {0, 0, 0, 40}, &rows).Add<Label>("Row " + std::to_string(i));
}

TEST_F(Painting, WhatIsPaintedInPartsEqualsTheWholeRepaint) {
    LayTable(*Root, 7);
    PaintAfter(1);
    int partial = 0;
    const auto paintAndCompare = [&](int frames) {
        const FrameChange change = PaintAfter(frames);
        // Counts the paints that touched some areas but not the whole; if all were whole repaints,
        // the comparison below would prove nothing.
        partial += !change.IsWhole && !change.Areas.empty();
        EXPECT_LE(LargestDifference(), 1);
    };
    // The order counts: the field is tapped before text is typed, and the dropdown is opened
    // before "Clubs" is tapped. The first action does nothing and leaves the changes to the
    // tweens.
    const std::function<void()> actions[] = {
        [] {},
        [this] { Tap("Sound"); },
        [this] { Drag({40, 675}, {300, 675}); },
        [this] { Tap("Field"); },
        [this] { Type("Zoë"); },
        [this] { Tap("Choice"); },
        [this] { Tap("Clubs"); },
        [this] { Drag({300, 340}, {300, 480}); },
        [this] { Tap("Go"); },
    };
    for (const auto& act : actions) {
        act();
        for (const int frames : {1, 1, 3, 7}) paintAndCompare(frames);
    }
    // Nine actions with four paints each make 36 paints, of which at least 21 must be partial.
    EXPECT_GT(partial, 20);
}

TEST_F(Painting, AWindowWhoseDriverHandsOverAnotherBufferIsCopiedWhole) {
    LayTable(*Root, 7);
    PaintAfter(1);
    // As a graphics card does: after presenting, the back buffer is another, with an older picture in it.
    SDL_Renderer& renderer = Brush.Renderer();
    // The window itself becomes the target and its clip is lifted, so that the red covers all of
    // it. Red left behind by a partial copy would show as a difference far above 1.
    SDL_SetRenderTarget(&renderer, nullptr);
    SDL_RenderSetClipRect(&renderer, nullptr);
    SDL_SetRenderDrawColor(&renderer, 255, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderFillRect(&renderer, nullptr);

    for (const int frames : {1, 3, 7}) {
        // The change has to be partial, or a whole repaint would cover the red without any special
        // care.
        ASSERT_FALSE(PaintAfter(frames).IsWhole);
        EXPECT_LE(LargestDifference(Brush.BackBuffer()), 1) << frames;
    }
}

}  // namespace
