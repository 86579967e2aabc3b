/*
 * Builds small draw lists from coloured squares and checks what CompareFrames finds between two of
 * them. One test compares a single earlier frame with a table of later ones, by the areas marked
 * and the size of a change of colours alone. It then tries a new background and a clip. The other
 * test scatters 20 and then 100 new squares and expects their areas to be joined into one.
 */
#include <functional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/graphics/FrameChange.h"

namespace {

constexpr Vec2 ScreenSize{400, 800};

struct Square {
    Rect Place;
    Color Tint = Color::White();
};

DrawList ListOf(std::initializer_list<Square> squares, Color background = Color::Black()) {
    DrawList list;
    list.Reset(ScreenSize, 1, background);
    for (const Square& square : squares) list.AddRect(square.Place, {}, square.Tint);
    return list;
}

TEST(FrameChange, MarksWhatMovedCameOrWentAndMeasuresAChangeOfColoursAlone) {
    const Rect a{0, 0, 10, 10};
    const Rect b{100, 100, 20, 20};
    const Rect c{300, 500, 10, 10};
    const Color grey = Color::Hex(0x808080);
    const Color lighter = Color::Hex(0x8A8A8A);
    const DrawList before = ListOf({{a}, {b, grey}, {c}});
    // A move marks the union of the old and new places: x 100 to 120 and x 110 to 130 give {100,
    // 100, 30, 20}. Colour steps are the largest channel difference: 0x8A - 0x80 = 10, and white
    // against grey 255 - 128 = 127.
    const struct {
        const char* what;
        DrawList after;
        std::vector<Rect> areas;
        int colourStep;  // none when more than colours changed
    } cases[] = {
        {"nothing", ListOf({{a}, {b, grey}, {c}}), {}, -1},
        {"a fade", ListOf({{a}, {b, lighter}, {c}}), {b}, 10},
        {"a fade of two", ListOf({{a}, {b, lighter}, {c, grey}}), {b, c}, 127},
        {"a move", ListOf({{a}, {{110, 100, 20, 20}, grey}, {c}}), {{100, 100, 30, 20}}, -1},
        {"one more", ListOf({{a}, {{200, 0, 5, 5}}, {b, grey}, {c}}), {{200, 0, 5, 5}}, -1},
        {"one less", ListOf({{a}, {c}}), {b}, -1},
        {"the last in front", ListOf({{b, grey}, {c}, {a}}), {a}, -1},
    };
    for (const auto& each : cases) {
        const FrameChange change = CompareFrames(before, each.after);
        EXPECT_FALSE(change.IsWhole) << each.what;
        EXPECT_THAT(change.Areas, testing::UnorderedElementsAreArray(each.areas)) << each.what;
        EXPECT_EQ(change.IsOnlyColours, each.colourStep >= 0) << each.what;
        EXPECT_EQ(change.LargestColourStep, std::max(each.colourStep, 0)) << each.what;
    }
    EXPECT_TRUE(CompareFrames(before, ListOf({{a}, {b, grey}, {c}}, grey)).IsWhole);

    // The same square, cut by a clip, paints less than before: more than its colours changed.
    DrawList clipped = ListOf({{a}});
    // The clip leaves the left half of b, yet the whole of b is expected as changed, since the
    // earlier frame painted all of it.
    clipped.PushClip({100, 100, 10, 20});
    clipped.AddRect(b, {}, grey);
    clipped.PopClip();
    clipped.AddRect(c, {}, Color::White());
    const FrameChange change = CompareFrames(before, clipped);
    EXPECT_FALSE(change.IsOnlyColours);
    EXPECT_THAT(change.Areas, testing::ElementsAre(b));
}

TEST(FrameChange, ManyScatteredChangesBecomeOneArea) {
    for (const int count : {20, 100}) {
        DrawList after = ListOf({});
        for (int i = 0; i < count; ++i) after.AddRect({i * 3.0f, i * 7.0f, 5, 5}, {}, Color::White());
        const auto last = static_cast<float>(count - 1);
        // The bounds of all squares: for 20 the last starts at (57, 133), so the area is 62 by
        // 138.
        EXPECT_THAT(CompareFrames(ListOf({}), after).Areas,
                    testing::ElementsAre(Rect{0, 0, last * 3 + 5, last * 7 + 5}))
            << count;
    }
}

}  // namespace
