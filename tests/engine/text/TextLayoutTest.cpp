/*
 * Checks text from its tags to its drawn vertices. RichText turns tagged text into characters with
 * a look of their own, TextLayout breaks and fits them into a box, and Drawn puts a layout into a
 * draw list whose vertices and batches can be inspected. Carets and links count characters of the
 * text left after the tags are removed. Most checks compare measured sizes with a small tolerance
 * rather than fixed pixel values.
 */
#include <set>

#include "base/Random.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Overlay.h"
#include "engine/text/Fonts.h"
#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"
#include "support/EngineTest.h"
#include "support/Shot.h"

namespace {

constexpr TextStyle Plain{.Size = 20};

// The scale goes into the transform, not into the style, so the layout stays the same while its
// glyphs appear larger.
DrawList Drawn(const TextLayout& layout, float scale = 1) {
    DrawList list;
    list.Reset({1000, 1000}, 1, Color::Black());
    layout.Draw(list, Affine::From({}, {}, Vec3::All(scale)), Color::White());
    return list;
}

using Text = EngineTest;

// Tag names match in either case, tags may close out of order, and a surplus closing tag vanishes
// too. A tag with a bad value or without its end stays as text, as does a lone "<" right before a
// real tag.
TEST_F(Text, KnownTagsVanishAndAnythingElseStays) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"<b>a</B><i><u>b</i></u>", "ab"},
        {"<color=#FF0000FF>a<color=green>b</color><color=#fc0>c", "abc"},
        {"<size=30>a</size><size=50%>b</size></size>", "ab"},
        {"<link=\"https://example.com/?a=b\">a</link><br>", "a\n"},
        {"List<int> 1 < 2 <<b>3", "List<int> 1 < 2 <3"},
        {"<color=#12345><color=plaid><size=NaN><b", "<color=#12345><color=plaid><size=NaN><b"},
    };
    for (const auto& [rich, plain] : cases) EXPECT_EQ(TextLayout::PlainText(rich), plain);
    // With IsRich off the tag is plain text, which makes four characters: "<", "b", ">" and "a".
    EXPECT_EQ(RichText::Parse("<b>a", {.IsRich = false}).Characters.size(), 4u);
}

// Size 40 over a base of 20 gives scale 2, and the alpha 80 in hex gives 128/255. Each closing tag
// brings back what held outside it, and beyond the last colour tag the tint is empty rather than a
// default colour.
TEST_F(Text, NestedTagsRestoreTheOuterLook) {
    const auto text = RichText::Parse("<color=red><size=40>a<color=#0000FF80><b>b</b></color></size>c</color>d",
                                      {.Size = 20, .Case = TextCase::Upper})
                          .Characters;
    ASSERT_EQ(text.size(), 4u);
    EXPECT_EQ(text[0].Code, U'A');
    EXPECT_EQ(text[1].Tint, Color::Hex(0x0000FF, 128.0f / 255));
    EXPECT_EQ(text[1].Weight, FontWeight::Bold);
    EXPECT_EQ(text[1].Scale, 2);
    EXPECT_EQ(text[2].Tint, Color::Hex(0xFF0000));
    EXPECT_EQ(text[2].Weight, FontWeight::Regular);
    EXPECT_EQ(text[2].Scale, 1);
    EXPECT_EQ(text[3].Tint, std::nullopt);
}

// The box is exactly as wide as "order it". Blanks at the end do not open a new line, an empty
// text still has one line, and "a\n\nb\n" has four because the empty ones count. "orderitup" has
// no blank to break at, so it is split.
TEST_F(Text, WrapsAtBlanksAndSplitsOnlyAWordThatFitsNoLine) {
    const float width = TextLayout::Measure("order it", Plain).X;
    const std::pair<std::string_view, int> cases[] = {
        {"", 1}, {"order it", 1}, {"order it   ", 1}, {"order it up", 2}, {"a\n\nb\n", 4}, {"orderitup", 2}};
    for (const auto& [text, lines] : cases) {
        const TextLayout layout(text, Plain, {0, 0, width, 100});
        EXPECT_EQ(layout.LineCount(), lines) << text;
        EXPECT_LE(layout.Bounds().Width, width * 1.001f) << text;
        // Measuring with a wrap width must agree with laying out in a box of that width.
        EXPECT_NEAR(layout.Bounds().Height, TextLayout::Measure(text, Plain, width).Y, 1e-3) << text;
    }
}

TEST_F(Text, AlignsShrinksAndCutsOffWithinItsBox) {
    // The box spans 10 to 110 across and 10 to 40 down, hence the right edge at 110 and the middle
    // at 25.
    const Rect box{10, 10, 100, 30};
    const Rect aligned =
        TextLayout("Pass", {.Align = TextAlign::Right, .Vertical = VerticalAlign::Middle}, box).Bounds();
    EXPECT_NEAR(aligned.Max().X, 110, 1e-3);
    EXPECT_NEAR(aligned.Center().Y, 25, 1e-3);

    const std::string_view text = "Going alone this hand";
    const TextLayout shrunk(text, {.Size = 20, .MinSize = 5, .Wraps = false}, box);
    EXPECT_NEAR(shrunk.Bounds().Width, 100, 1);
    // The text does not fit even at 18, so shrinking stops at the minimum. The short text below
    // fits as it is and keeps its size.
    EXPECT_EQ(TextLayout(text, {.Size = 20, .MinSize = 18}, box).FontSize(), 18);
    EXPECT_EQ(TextLayout("Go", {.Size = 20, .MinSize = 5}, box).FontSize(), 20);

    for (const bool wraps : {false, true}) {
        const TextLayout cut(text, {.Size = 20, .Wraps = wraps, .Overflow = TextOverflow::Ellipsis}, box);
        EXPECT_EQ(cut.LineCount(), 1);
        EXPECT_LE(cut.Bounds().Width, 100.1f);
    }
}

TEST_F(Text, FindsLinksAndCaretsAcrossLines) {
    const TextLayout layout("See <link=\"terms\">the\nterms</link> now", Plain, {0, 0, 300, 100});
    ASSERT_EQ(layout.Links().size(), 1u);
    EXPECT_EQ(layout.Links()[0].Id, "terms");
    // Without tags the text is "See the\nterms now", 17 characters, so carets run from 0 to 17.
    // The link covers 4 to 12 except 7, the line break, which has no width to hit.
    for (int index = 0; index <= 17; ++index) {
        // One unit to the right lands inside the character after the caret, yet still nearer to
        // this caret than to the next.
        const Vec2 justAfter = layout.CaretAt(index).Center() + Vec2{1, 0};
        EXPECT_EQ(layout.CaretNearest(justAfter), index);
        EXPECT_EQ(layout.LinkAt(justAfter).has_value(), index >= 4 && index < 13 && index != 7) << index;
    }
    EXPECT_EQ(layout.CaretAt(99), layout.CaretAt(17));
}

TEST_F(Text, KernsPairsAndBorrowsMissingGlyphs) {
    const auto width = [](std::string_view text) { return TextLayout::Measure(text, Plain).X; };
    // "T" and "o" are kerned together, so the pair is narrower than its parts, while "nn" must add
    // up with no such correction.
    EXPECT_LT(width("To"), width("T") + width("o") - 0.5f);
    EXPECT_NEAR(width("nn"), 2 * width("n"), 0.05f);
    EXPECT_TRUE(Fonts::FaceFor(U'♠', FontWeight::Bold, false).Has(U'♠'));
}

// The first vertex's texture position tells which stored glyph is drawn. Over 60 scales from 1 to
// almost 2 at most four may appear, so a glyph must be reused for a range of scales instead of
// being made anew each frame.
TEST_F(Text, AScaleAnimationReusesAFewGlyphs) {
    const TextLayout layout("W", Plain, {0, 0, 100, 100});
    std::set<std::pair<float, float>> placesInAtlas;
    for (int frame = 0; frame < 60; ++frame) {
        const Vec2 uv = Drawn(layout, 1 + static_cast<float>(frame) / 60).Vertices().front().Uv;
        placesInAtlas.emplace(uv.X, uv.Y);
        RunFrames();
    }
    EXPECT_LE(placesInAtlas.size(), 4u);
}

// Nothing is compared here: the test passes when parsing, layout, hit tests and drawing all come
// to an end without a crash or an exception.
TEST_F(Text, HostileTextIsHarmless) {
    // The pieces mix broken tags, absurd sizes, bytes that are not UTF-8 and a lone combining
    // accent. The NUL needs its explicit length, as it would otherwise end the string and give an
    // empty piece.
    const std::string_view pieces[] = {"<size=1e30>", "<size=-999%>", "</size>",  "<link=",  "</link>", ">",
                                       "<u>",         "<color=#",     "\xFF\xC0", {"\0", 1}, "\n",      "\t ",
                                       "\u0301",      "\U0001F0A1",   "\u4E00",   "W"};
    // The fixed seed gives the same texts in each run, so a failing round can be repeated.
    Random random(1);
    for (int round = 0; round < 200; ++round) {
        std::string text;
        for (int i = random.Range(0, 30); i > 0; --i) text += pieces[random.Range(0, std::size(pieces))];
        const TextStyle style{.Size = 20, .MinSize = 0, .Wraps = round % 2 == 0, .Overflow = TextOverflow::Ellipsis};
        // Width and height may come out negative, so the layout must cope with a box that has no
        // room at all.
        const TextLayout layout(text, style, {0, 0, random.Range(-10.0f, 200.0f), random.Range(-10.0f, 200.0f)});
        layout.CaretAt(layout.CaretNearest({50, 50}));
        layout.LinkAt({50, 50});
        Drawn(layout);
    }
}

// Bold, italic, other sizes and symbols such as the hearts must all be drawn without a change of
// state that would split the batch.
TEST_F(Text, AParagraphIsOneBatch) {
    const std::string text =
        "The <b>right bower</b> is the <i>Jack of trump</i>: <color=#FFD54F>J♥</color> beats <size=150%>A♥</size>. "
        "To AVOID a <color=red>euchre</color>, take five tricks. Żółć, Привет, jiffy office 0123456789";
    EXPECT_EQ(Drawn(TextLayout(text, Plain, {0, 0, 400, 400})).Batches().size(), 1u);

    float top = 20;
    for (const float size : {28.0f, 38.0f, 48.0f, 80.0f}) {
        Overlay::Label({40, top, 1000, 100}, text + " <u>Terms of use</u>", size);
        // A larger size makes both taller lines and more of them, so the height grows with the
        // square of the size. Size 28 moves the next label down by 784 / 7 + 60 = 172.
        top += size * size / 7 + 60;
    }
    Shot("text");
}

}  // namespace
