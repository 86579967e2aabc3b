/*
 * Checks how the footer's height is first chosen, corrected by a loaded banner, bounded, stored
 * for the next launch and passed on to a UI strip. The provider tells each height over the bus,
 * and the fixture gathers them in the order they come. The preference store carries the height
 * from one run to the next, so the tests use Restart or write the stored value themselves before
 * they create a provider.
 */
#include <limits>

#include <gmock/gmock.h>

#include "ads/AdsTest.h"
#include "ads/height/BannerHeightProvider.h"
#include "ads/height/BannerHeightUiAutoAdjuster.h"
#include "ads/height/TkFooterAdHeightInitializer.h"
#include "engine/app/Screen.h"
#include "engine/storage/PreferenceStore.h"

namespace {

using namespace Tessora::Modules::Advertisement::Helpers::BannerHeight;
using TessoraCore::Mediator::FooterHeightChanged;
using testing::ElementsAre;

class BannerHeight : public AdsTest {
protected:
    // Listens before it creates the provider, because the provider tells its starting height while
    // it is being created and a later listener would miss it.
    BannerHeightProvider& CreateProvider() {
        Tessora::Helpers::NativeUtils::TkFooterAdHeightInitializer::InstallSupplier();
        Bus().Listen([this](const FooterHeightChanged& changed) { Heights.push_back(changed.NewHeight); });
        return Create<BannerHeightProvider>(*Ads, Configurations(), Bus());
    }

    std::vector<int> Heights;
};

// The starting height of 150 gives way to 168 once the first banner has loaded. The load raised
// after the screen has changed adds no third height. After the restart 168 is there before any
// banner loads, so it was stored.
TEST_F(BannerHeight, TheFirstBannerCorrectsItAndTheNextLaunchStartsFromThere) {
    UseNetwork({{"BannerHeight", 56}});
    CreateProvider();
    Start();
    Screen::SetShape({.Width = 1080, .Height = 1920, .Dpi = 515});  // banners are now 180 pixels high
    Mediation->Banner().OnAdLoaded.Raise();
    EXPECT_THAT(Heights, ElementsAre(150, 168));

    Restart();
    EXPECT_EQ(CreateProvider().FooterHeight(), 168);
}

// The bound of 576 is 0.3 of 1920. A stored 1920 still fits the screen and is cut to 576, while
// 1921 does not fit and falls back to 150. Zero is a valid height and stays.
TEST_F(BannerHeight, AStoredHeightThatFitsNoScreenIsSetAsideAndOneTallerThanABannerMayBeIsBounded) {
    constexpr int Most = 576;  // of a screen 1920 pixels high
    const struct {
        int stored;
        int height;
        bool isSetAside;
    } cases[] = {
        {-1, 150, true},     {std::numeric_limits<int>::min(), 150, true},
        {1921, 150, true},   {std::numeric_limits<int>::max(), 150, true},
        {1920, Most, false}, {Most + 1, Most, false},
        {Most, Most, false}, {0, 0, false},
    };
    for (const auto& c : cases) {
        Restart();
        // Also removes the set-aside copy of the case before, which would otherwise be found by
        // the last check.
        PreferenceStore::DeleteAll();
        Heights.clear();
        PreferenceStore::SetInt(BannerHeightProvider::CachedFooterHeightKey, c.stored);
        EXPECT_EQ(CreateProvider().FooterHeight(), c.height) << c.stored;
        EXPECT_THAT(Heights, ElementsAre(c.height)) << c.stored;
        // So the next launch has nothing to tell.
        EXPECT_EQ(PreferenceStore::HasKey(BannerHeightProvider::CachedFooterHeightKey), !c.isSetAside) << c.stored;
        EXPECT_EQ(PreferenceStore::HasKey("Game_LastFooterHeight.damaged-1"), c.isSetAside) << c.stored;
    }
}

TEST_F(BannerHeight, ABannerTallerThanABannerMayBeIsShownWithinTheBoundAndSoStored) {
    UseNetwork({{"BannerHeight", 600}});
    BannerHeightProvider& provider = CreateProvider();
    Start();
    EXPECT_EQ(provider.FooterHeight(), 576);
    EXPECT_EQ(PreferenceStore::GetInt(BannerHeightProvider::CachedFooterHeightKey, 0), 576);
    EXPECT_EQ(Ads->FooterSizeInPixels().Y, 576) << "as the plug-in shows it";
}

// With no footer unit there is no banner to make room for. The strip keeps its 50 until PostInit
// of the provider, which brings it down to 0.
TEST_F(BannerHeight, AStripFollowsItDownToNothingWithoutAFooterUnit) {
    Config->Max.AdUnitIds.Footer.clear();
    BannerHeightProvider& provider = CreateProvider();
    auto& canvas = SceneObject::Create("Canvas").Add<Canvas>();
    SceneObject& strip = canvas.Object().AddChild("Strip");
    auto& adjuster = strip.Add<BannerHeightUiAutoAdjuster>();
    adjuster.rectTransform = strip;
    adjuster.parentCanvas = canvas;
    Start();
    EXPECT_EQ(strip.Box().SizeDelta().Y, 50);
    provider.PostInit();
    EXPECT_EQ(strip.Box().SizeDelta().Y, 0);
}

}  // namespace
