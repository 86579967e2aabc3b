/*
 * Keeps a banner or a medium rectangle on the screen while an ad is loaded and the app wants it
 * shown. Serve loads the ads, the app's Show and Hide calls set _isShown, and both paths end in
 * Present, which builds the view anew. Present also reports the revenue, and Serve waits for that
 * before it counts down to the next load. The placing methods just change _isOnTop and _corner;
 * the view follows because it keeps asking ScreenRect where it belongs.
 */
#include "desktop/ads/InLayoutSlot.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "desktop/ads/TestAdViews.h"
#include "engine/app/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Wait.h"
#include "platform/BannerBound.h"

namespace Desktop {
namespace {

// In dp.
constexpr float WidestPhone = 600;
constexpr Vec2 PhoneBanner{320, 50};
constexpr Vec2 TabletBanner{728, 90};
constexpr Vec2 MediumRectangle{300, 250};

// A screen 1080 pixels wide at density 3 is 360 dp, so it gets 320 x 50. At 800 dp it is 728 x 90,
// and at 650 dp the width shrinks to fit: 650 x 90.
Vec2 UsualBanner() {
    const float shorterSide = std::min(Screen::Size().X, Screen::Size().Y) / Screen::Density();
    if (shorterSide <= WidestPhone) return PhoneBanner;
    return {std::min(TabletBanner.X, shorterSide), TabletBanner.Y};
}

}  // namespace

int InLayoutSlot::UsualBannerHeight() {
    return static_cast<int>(UsualBanner().Y);
}

InLayoutSlot::InLayoutSlot(AdNetwork& network, Platform::JavaMembers& plugin, Format format)
    : AdSlot(network, plugin, format == Format::Banner ? "Banner" : "Mrec",
             format == Format::Banner ? network.Behaviour.BannerMicros : network.Behaviour.MrecMicros),
      _format(format) {
    plugin.Method("Show" + Name(), [this] { SetShown(true); })
        .Method("Hide" + Name(), [this] { SetShown(false); })
        .Method("Get" + Name() + "WidthInPixels", [this] { return SizeInPixels().X; })
        .Method("Get" + Name() + "HeightInPixels", [this] { return SizeInPixels().Y; });
    // Takes no position itself: the place comes from SetMrecPositionFromTopLeft, and the journal
    // shows the call as ShowMrec.
    if (format == Format::Mrec) plugin.Method("ShowMrecOnPosition", [this] { SetShown(true); });
    DefinePlacing(plugin);
}

void InLayoutSlot::DefinePlacing(Platform::JavaMembers& plugin) {
    const bool isBanner = _format == Format::Banner;
    for (const bool isOnTop : {true, false}) {
        // Gives PutBannerOnTop and PutBannerOnBottom, but PutMrecOnTopCenter and
        // PutMrecOnBottomCenter.
        const std::string method = "Put" + Name() + (isOnTop ? "OnTop" : "OnBottom") + (isBanner ? "" : "Center");
        plugin.Method(method, [this, method, isOnTop] {
            _network.Record(method);
            _isOnTop = isOnTop;
            // Without this an earlier corner would still win over the side in ScreenRect.
            _corner.reset();
        });
    }
    const char* setPosition = isBanner ? "SetBannerPosition" : "SetMrecPositionFromTopLeft";
    plugin.Method(setPosition, [this, setPosition](int x, int y) {
        _network.Record(setPosition, {{"x", x}, {"y", y}});
        _corner = {static_cast<float>(x), static_cast<float>(y)};
    });
}

void InLayoutSlot::StartLoading(double refreshSeconds) {
    _tasks.Start(Serve(refreshSeconds));
}

Task<> InLayoutSlot::Serve(double refreshSeconds) {
    do {
        co_await Load();
        Present();
        // An ad that has not been shown yet is not replaced; the refresh period runs from its
        // first appearance.
        co_await WaitUntil([this] { return _paidCreative == _creative; });
        co_await WaitRealSeconds(refreshSeconds);
    } while (refreshSeconds > 0);
}

void InLayoutSlot::SetShown(bool isShown) {
    _network.Record((isShown ? "Show" : "Hide") + Name());
    _isShown = isShown;
    Present();
}

void InLayoutSlot::Present() {
    if (const auto old = std::exchange(_view, nullptr)) {
        old->SetActive(false);
        old->Destroy();
    }
    if (!_isShown || !IsLoaded()) return;
    const auto place = [this] { return ScreenRect(); };
    _view = _format == Format::Banner ? BuildTestBanner(_creative, place, [this] { ShowLandingPage(); })
                                      : BuildTestRectangle(_creative, place);
    // Hiding and showing the same ad builds a new view but pays once, since _paidCreative already
    // equals the creative. The assignment is also what ends the wait in Serve.
    if (std::exchange(_paidCreative, _creative) != _creative) ReportImpression();
}

// The button and the Back key share one handler, so either way out sends the onDismissScreen that
// belongs to onPresentScreen.
void InLayoutSlot::ShowLandingPage() {
    Answer("onPresentScreen");
    const auto dismiss = [this] { Answer("onDismissScreen"); };
    _network.Device.Dialogs.Show({.Title = "Test ad",
                                  .Message = "A phone would open the advertiser's page. This ad has none.",
                                  .Buttons = {{"Close", dismiss}},
                                  .OnBack = dismiss});
}

// The profile's height is in dp, so it replaces the usual one before the scaling, while the bound
// is applied to pixels after it. At density 2.625 a 320 x 50 banner becomes 840 x 131, rounded
// down from 131.25.
Vec2 InLayoutSlot::SizeInPixels() const {
    Vec2 size = _format == Format::Banner ? UsualBanner() : MediumRectangle;
    if (_format == Format::Banner && _network.Behaviour.BannerHeight > 0) size.Y = _network.Behaviour.BannerHeight;
    size = size * Screen::Density();
    // As a phone lays out the banner's view: never taller than the app leaves room for.
    if (_format == Format::Banner) size.Y = std::min(size.Y, static_cast<float>(Platform::BannerBound::MostHeight()));
    return {std::floor(size.X), std::floor(size.Y)};
}

Rect InLayoutSlot::ScreenRect() const {
    const Vec2 size = SizeInPixels();
    // The app measures down from the top, but the rectangle's Y is its lower edge measured up from
    // the bottom. On a screen 2400 high, a corner at y 100 and a height of 150 give 2150.
    if (_corner) return {_corner->X, Screen::Size().Y - _corner->Y - size.Y, size.X, size.Y};
    const Rect safe = Screen::SafeArea();
    return {safe.Center().X - size.X / 2, _isOnTop ? safe.Max().Y - size.Y : safe.Y, size.X, size.Y};
}

}  // namespace Desktop
