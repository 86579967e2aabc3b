// The fixture of the windows between hands and games: the shipped table, with ads that a test can watch and hold up.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/PlayTest.h"
#include "base/text/Format.h"
#include "engine/graphics/Camera.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "framework/bus/IMediator.h"
#include "framework/bus/messages/AnalyticsEvent.h"
#include "framework/contracts/ads/IAdVisibilityBanManager.h"
#include "framework/contracts/ads/PlaceholderAds.h"
#include "framework/modules/Services.h"
#include "screens/promotion/IMoreGames.h"

// A test calls `Begin` first, then plays to the window it is about, and reads what the doubles and
// the event lists have recorded.
class BetweenHandsTest : public PlayTest, public Trackable {
protected:
    // Shows nothing and records what was asked for. The using-declarations keep the base's other
    // overloads visible, which the overrides would otherwise hide.
    struct WatchedAds : TessoraCore::Ads::PlaceholderAds {
        using PlaceholderAds::ShowInterstitial;
        using PlaceholderAds::ShowMrec;

        void ShowInterstitial(TessoraCore::Ads::Types::InterstitialShowEvent moment,
                              InterstitialCallback callback) override {
            Moments.push_back(EnumName(moment));
            _callback = std::move(callback);
            // While `Withholds` is set the callback is kept, and the game waits for its ad until
            // the test calls `Answer`.
            if (!Withholds) Answer();
        }
        // The member is emptied before the call, so an ad requested from within the callback can
        // store its own. It needs a request that is still unanswered.
        void Answer() { std::exchange(_callback, {})(TessoraCore::Ads::InterstitialAdState::NotShown); }

        bool ShowMrec(Handle<SceneObject> transform, bool isCanvasOverlay) override {
            const Vec3 position = transform->Pose().Position();
            const Vec2 size = Vec2{300, 250} * Screen::Density();
            // On an overlay canvas the position is already in pixels; elsewhere the camera has to
            // project it. At a density of 2 the ad covers 600 by 500 pixels around that point. The
            // area is recorded even if there is no fill.
            const Vec2 middle = isCanvasOverlay ? position.Xy() : Camera::Main()->WorldToScreen(position);
            Mrec = Rect::Between(middle - size / 2, middle + size / 2);
            return HasFill;
        }
        void HideMrec() override { Mrec.reset(); }
        bool IsMrecLoaded() const override { return HasFill; }

        bool Withholds = false;
        bool HasFill = false;
        std::vector<std::string> Moments;
        /// Where it has been asked for, in screen pixels.
        std::optional<Rect> Mrec;

    private:
        InterstitialCallback _callback;
    };

    // `Begin` does not install this one; a test that needs it registers it itself.
    struct WatchedMoreGames : EuchreGame::UI::IMoreGames {
        bool IsAvailable() const override { return true; }
        void OpenMiniStore(const std::string& location) override { StoreLocation = location; }
        void OpenIconsPanel() override { IsPanelOpen = true; }
        void CloseIconsPanel() override { IsPanelOpen = false; }

        std::string StoreLocation;
        bool IsPanelOpen = false;
    };

    /// Sits down and starts to watch the ads and the analytics.
    void Begin(const std::string& device = "phone") {
        SitDown(device);
        // Replaced after sitting down, so ads and events from the launch are not recorded.
        TessoraCore::Services::Set<TessoraCore::Ads::IAds>(Ads);
        TessoraCore::Services::Mediator()->Listen(this, &BetweenHandsTest::Note);
    }

    /// Returns soon after a hand that the user's team has won is scored.
    void WinHand() {
        DealHearts(EuchreGame::Seat::Bottom);
        // Plays the hand at four times the speed; the scale is put back so that later waits run at
        // the normal pace.
        Time::SetScale(4);
        WaitFor("OrderUp");
        Do("tap OrderUp\nplay-hands 1");
        Time::SetScale(1);
    }

    void WaitForTopBar() { ASSERT_TRUE(RunUntil(IsTopBarLive)); }
    void TapAndBounce(std::string_view textOrName) {
        Tap(textOrName);
        RunFor(0.5);
    }

    template <class T>
    static T& The() {
        return *Handle<T>(Scenes::Find<T>());
    }
    static bool IsTopBarLive() { return CanTap("Settings") && CanTap("Statistics") && CanTap("NewGame"); }
    static bool IsFooterBanned() {
        return !TessoraCore::Services::AdVisibilityBanManager()->CanBeShown(TessoraCore::Ads::Types::AdType::Footer);
    }

    /// The parameters' values of each such event, joined by spaces.
    std::vector<std::string> Sent(const std::string& eventId) { return _events[eventId]; }

    std::shared_ptr<WatchedAds> Ads = std::make_shared<WatchedAds>();

private:
    void Note(const TessoraCore::Analytics::AnalyticsEvent& event) {
        _events[event.EventId].push_back(Join(" ", event.Parameters));
    }

    std::map<std::string, std::vector<std::string>> _events;
};
