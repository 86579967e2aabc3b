/*
 * Drives the screen helpers with made-up screen shapes, devices and footer messages. Most results
 * are anchors, which are fractions of the screen: a length in pixels divided by the screen's
 * height. Changes counts the events a test subscribes to, and frames or seconds must pass before a
 * watcher notices a new shape.
 */
#include "base/Files.h"
#include "core/utilities/screen/DeviceData.h"
#include "core/utilities/screen/DeviceNotchUtility.h"
#include "core/utilities/screen/NotchProviders.h"
#include "core/utilities/screen/OrientationManager.h"
#include "core/utilities/screen/RectSafeAreaBehavior.h"
#include "core/utilities/screen/SafeAreaRectResizer.h"
#include "framework/bus/messages/SharedMessages.h"
#include "support/ServiceTest.h"

namespace {

using namespace TessoraCore::Mediator;
using namespace TessoraCore::SafeArea;
using Notch::DeviceNotchUtility;
using Tessora::Utilities::SafeAreaRectResizer;

const ScreenShape Plain{.Width = 1000, .Height = 2000};
// Heights count from the bottom, so the cutout reaches from 1920 to the top edge at 2000 and
// leaves 1920 / 2000 = 0.96 of the height free.
const ScreenShape Notched{.Width = 1000, .Height = 2000, .Cutouts = {{400, 1920, 200, 80}}};

class ScreenUtilities : public PhoneServiceTest {
protected:
    // Nothing here assigns safeAreaTransform, so the resizer must come by it itself; the child is
    // in place before the resizer is added.
    static SafeAreaRectResizer& AddResizer() {
        SceneObject& canvas = SceneObject::Create("Canvas");
        canvas.Add<Canvas>();
        canvas.AddChild("SafeArea").Box().Fill();
        return canvas.Add<SafeAreaRectResizer>();
    }

    void CountChanges(Event<>& event) {
        event.Add([this] { ++Changes; });
    }

    int Changes = 0;
};

// Both size and shape count: 1920 by 1200 has the proportions of 800 by 1280 but is too large, and
// 1200 by 600 is small but twice as wide as high.
TEST_F(ScreenUtilities, OnlySmallSquarishScreensAreSuperSmall) {
    const struct {
        int width;
        int height;
        bool isSuperSmall;
    } cases[] = {
        {1024, 768, true}, {800, 1280, true}, {1920, 1200, false}, {1200, 600, false}, {1300, 1000, false},
    };
    for (const auto& c : cases) {
        Screen::SetShape({.Width = c.width, .Height = c.height});
        EXPECT_EQ(DeviceData::IsSuperSmall(), c.isSuperSmall) << c.width << " by " << c.height;
    }
}

TEST_F(ScreenUtilities, ALargeTabletIsTurnedToLandscapeAndASmallOneToPortrait) {
    for (const auto& [device, isPortrait] : {std::pair("phone", true), {"tablet", false}, {"tablet-small", true}}) {
        UseDevice(device);
        Restart();
        OrientationManager::SetupScreenOrientation();
        EXPECT_EQ(Screen::Width() < Screen::Height(), isPortrait) << device;
    }
}

TEST_F(ScreenUtilities, TheManagerReportsANewWidthAndOneLateNotch) {
    Screen::SetShape(Plain);
    OrientationManager::Create();
    CountChanges(OrientationManager::OnScreenChanged());
    // These frames let the manager take in the plain screen, so that the notch comes as a change.
    RunFrames();
    Screen::SetShape(Notched);
    // The width is still 1000, so the notch alone causes the report, and it comes between 1.4 and
    // 1.6 seconds.
    RunFor(1.4);
    EXPECT_EQ(Changes, 0);
    RunFor(0.2);
    EXPECT_EQ(Changes, 1);

    // Here the height shrinks and the cutout goes, yet nothing is reported: the width is the same
    // and the late notch has had its one report.
    Screen::SetShape({.Width = 1000, .Height = 1800});
    RunFor(2);
    EXPECT_EQ(Changes, 1);
    Screen::SetShape({.Width = 900, .Height = 1800});
    RunFrames(3);
    EXPECT_EQ(Changes, 2);
}

TEST_F(ScreenUtilities, ContentKeepsClearOfTheNotchAndTheFooter) {
    Screen::SetShape(Notched);
    auto& canvas = SceneObject::Create("Canvas").Add<Canvas>();
    SceneObject& content = canvas.Object().AddChild("Content");
    TkFullscreenRectSafeAreaBehavior behavior(Bus(), canvas, content, true, true, true);

    // The footer takes 150 / 2000 = 0.075 from the bottom, while the notch sets the top at 0.96.
    Bus().Send(FooterHeightChanged(150));
    behavior.CompensateForNotches();
    EXPECT_FLOAT_EQ(content.Box().AnchorMin().Y, 0.075f);
    EXPECT_FLOAT_EQ(content.Box().AnchorMax().Y, 0.96f);

    // Now the bottom is free again and the footer's share comes off the top, below the notch: 0.96
    // - 0.075 = 0.885.
    Bus().Send(FooterToggled(FooterToggled::FooterState::Hide, FooterToggled::FooterPosition::Top));
    behavior.CompensateForNotches();
    EXPECT_FLOAT_EQ(content.Box().AnchorMin().Y, 0);
    EXPECT_FLOAT_EQ(content.Box().AnchorMax().Y, 0.885f);
}

TEST_F(ScreenUtilities, SimulatedInsetsTurnWithTheScreenAndOnlyInTheEditor) {
    WriteFile(Options.App.PersistentDataPath / "notches.json", R"({"Top": 80, "Bottom": 30})");
    // The file is there, but outside the editor it must not count; the provider below is asked
    // directly.
    EXPECT_FALSE(DeviceNotchUtility::HasNotch());

    const Notch::NotchProviders::RawDataProvider simulated;
    EXPECT_EQ(simulated.TopNotchHeight(), 80);
    // Turning moves the upright top inset of 80 to the right and the bottom inset of 30 to the
    // left.
    Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(simulated.TopNotchHeight(), 0);
    EXPECT_EQ(simulated.LeftNotchWidth(), 30);
    EXPECT_EQ(simulated.RightNotchWidth(), 80);
}

TEST_F(ScreenUtilities, OneResizerWatchesTheScreenForAll) {
    Screen::SetShape(Plain);
    auto& first = AddResizer();
    auto& second = AddResizer();
    CountChanges(SafeAreaRectResizer::OnResolutionOrOrientationChanged());

    Screen::SetShape(Notched);
    RunFrames();
    EXPECT_FLOAT_EQ(second.safeAreaTransform->Box().AnchorMax().Y, 0.96f);
    // A new notch resizes the area without raising the event, which is for resolution and
    // orientation.
    EXPECT_EQ(Changes, 0);

    // The second resizer must go on watching once the first is gone.
    first.Object().Destroy();
    RunFrames();
    Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
    RunFrames(2);
    EXPECT_EQ(Changes, 1);
    // In landscape the notch sits at a side, so the full height is free.
    EXPECT_FLOAT_EQ(second.safeAreaTransform->Box().AnchorMax().Y, 1);
}

}  // namespace
