/*
 * Checks that the table makes room for an advertising strip of whatever height is reported. For
 * each device it measures the table under the usual strip, then reports a series of heights and
 * compares the new measure with the first. `Report` sends the height over the bus and waits for
 * the hands to settle; `Measure` reduces the sprites in sight to one `Reach` in screen pixels. The
 * heights follow one another without a reset, so each is also a change from the one before.
 */
#include <algorithm>
#include <limits>
#include <string>

#include "core/native/Native.h"
#include "engine/app/Screen.h"
#include "engine/graphics/DrawList.h"
#include "framework/bus/messages/SharedMessages.h"
#include "platform/BannerBound.h"
#include "support/TableTest.h"
#include "table/scene/TableParts.h"

namespace EuchreGame {
namespace {

/// In the screen's pixels, from the bottom.
struct Reach {
    // The extremes start inside out, so that the first sprite measured replaces both. `lowest` is
    // needed for the top because `min` of a float is a small positive number.
    float Bottom = std::numeric_limits<float>::max();
    float Top = std::numeric_limits<float>::lowest();
    bool IsOnScreen = true;
    /// Between the centres of neighbouring cards of the user's hand, in dp.
    float NarrowestStep = std::numeric_limits<float>::max();
};

class FooterMarginTest : public TableTest {
protected:
    /// Every sprite in sight but the cloth and the glows, which spread beyond what they light.
    static Reach Measure() {
        Reach reach;
        const Rect screen{0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
        const auto take = [&](const SpriteRenderer& sprite) {
            if (!IsInSight(sprite)) return;
            const Rect place = BoundsOf(sprite.Bounds(), Camera::Main()->WorldToScreen());
            reach.Bottom = std::min(reach.Bottom, place.Min().Y);
            reach.Top = std::max(reach.Top, place.Max().Y);
            // A sprite partly outside the view still counts as in sight and fails here, whereas
            // one wholly outside was skipped above.
            reach.IsOnScreen &= screen.Contains(place.Min()) && screen.Contains(place.Max());
        };
        for (const SpriteRenderer* sprite : Scenes::FindAll<SpriteRenderer>()) {
            if (!sprite->GetSprite().Name().ends_with("glow") && sprite->SortingOrder() != TableParts::Layer::Cloth)
                take(*sprite);
        }
        const auto cards = HandAt(Seat::Bottom).Cards();
        for (std::size_t i = 1; i < cards.size(); ++i) {
            // The sign is kept: cards must run from left to right, and a pair in the wrong order
            // gives a negative step that fails the test.
            const float step = Camera::Main()->WorldToScreen(cards[i]->Pose().Position()).X -
                               Camera::Main()->WorldToScreen(cards[i - 1]->Pose().Position()).X;
            // Divided by the density because a tap target is measured in dp: at a density of 3, a
            // step of 132 px is 44 dp.
            reach.NarrowestStep = std::min(reach.NarrowestStep, step / Screen::Density());
        }
        return reach;
    }

    void Report(int pixels) {
        Bus().Send(TessoraCore::Mediator::FooterHeightChanged(pixels));
        RunFor(2);  // the hands slide to their places
    }
};

TEST_F(FooterMarginTest, TheTableStaysWholeAndPlayableAboveTheStripOfAnyReportedHeight) {
    constexpr int Most = std::numeric_limits<int>::max();
    constexpr int Bound = -1;  // the most of the screen that a banner may take
    // A row gives its height in dp, in pixels, or as `Bound`, which is a mark and not a height.
    // Where `isStripFree` is false the cards need not clear the strip, but the table must still be
    // whole and playable.
    const struct {
        float dp;
        int pixels;  // when there is no dp
        bool isStripFree;
    } heights[] = {{200, 0, true},   {250, 0, true},   {0, Bound, true},
                   {0, 5000, false}, {0, Most, false}, {0, -Most, true}};
    for (const char* device : {"phone", "phone-notch", "tablet", "tablet-small", "tester"}) {
        UseDevice(device);
        Restart();
        StartBidding();
        // The strip starts above the safe area's lower edge, so both heights are added.
        const float usualStrip = Screen::SafeArea().Y + TessoraCore::Utilities::Native::AdDefaultHeightInPx();
        RunFor(2);
        const Reach usual = Measure();
        ASSERT_GE(usual.Bottom, usualStrip) << device;
        for (const auto& h : heights) {
            // For example, 200 dp at a density of 2 is reported as 400 px. The largest integer and
            // its negative go through unchanged.
            const int pixels = h.dp > 0            ? static_cast<int>(h.dp * Screen::Density())
                               : h.pixels == Bound ? Platform::BannerBound::MostHeight()
                                                   : h.pixels;
            const std::string name = std::string(device) + " under " + std::to_string(pixels) + " px";
            Report(pixels);
            const Reach reach = Measure();
            // A negative height counts as no strip at all, so the table then only has to clear the
            // safe area.
            if (h.isStripFree)
                EXPECT_GE(reach.Bottom, Screen::SafeArea().Y + static_cast<float>(std::max(pixels, 0))) << name;
            EXPECT_LE(reach.Top, usual.Top + 1) << name << ": nothing rises towards the top bar";
            EXPECT_TRUE(reach.IsOnScreen) << name;
            EXPECT_GE(reach.NarrowestStep, 44) << name << ": the user's cards are tap targets";
        }
        // Going back to the usual height must undo every shift, including those from the extreme
        // reports.
        Report(static_cast<int>(TessoraCore::Utilities::Native::AdDefaultHeightInPx()));
        EXPECT_NEAR(Measure().Bottom, usual.Bottom, 1) << device << ": the usual banner again";

        OrderUp();
        RunFor(3);  // the deck has gone off the screen, and the kitty waits above it
        Report(static_cast<int>(250 * Screen::Density()));
        // A pile drawn partly into view by the new height would now be measured and found to cross
        // the screen's edge.
        EXPECT_TRUE(Measure().IsOnScreen) << device << ": what lay out of sight stays so";
    }
}

}  // namespace
}  // namespace EuchreGame
